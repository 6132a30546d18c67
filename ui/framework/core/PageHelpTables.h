// Context help of the shared pages, the sheets and the tool dialogs: for
// each, which help topic (help id of the popup help file) a control opens
// when the user asks for help on it. One table per owner, looked up by the
// owner's class name; FindHelpId reads a table.
#pragma once

#include "ui/framework/core/DialogLayout.h"

#include <span>
#include <string_view>

// The table of an owner ("CPPControlPoints", "CPSCommon", ...); empty for an
// owner without context help.
std::span<const CHelpEntry> GetPageHelpTable(std::string_view owner);
