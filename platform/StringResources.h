// Texts that the model cites by a numeric id (message and prompt texts,
// labels). Each module registers its table once at start-up; CString::LoadString
// looks them up.
#pragma once

#include "platform/Types.h"

#include <utility>
#include <initializer_list>

namespace StringResources {

// Registers (or replaces) the text of an id.
void Register(UINT id, const char* text);
// Registers a table of (id, text) pairs.
void Register(std::initializer_list<std::pair<UINT, const char*>> table);
// The text of an id, or null when none is registered. The pointer stays valid
// until the id is registered again or the table is cleared.
const char* Find(UINT id);
// Empties the table (tests).
void Clear();

}  // namespace StringResources
