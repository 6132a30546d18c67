// The context menu of the schematic view as data: the items of the menu
// resource 20010 in order (a popup has id -1 and children; an empty text is
// a separator).
#pragma once

#include "app/ComponentButtons.h"

const ShellMenuItem& GetViewContextMenu();
