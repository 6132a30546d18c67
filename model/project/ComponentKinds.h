// Component kind numbers: the numbers by which per-kind settings (the hidden
// annotation items above all) name a kind of component, with the name shown
// to the user and the component class of each. The numbers are stored in
// project files and in the stored defaults and never change meaning.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CProjectDispObj;

// The number of an object without kind (connectors, annotations, ...).
constexpr WORD kNoComponentKind = 0xFFFF;
// Numbers 0 to kComponentKindCount - 1 name kinds (134 excepted).
constexpr WORD kComponentKindCount = 167;

// The kind's name; empty for kNoComponentKind, "???" for 134 and numbers
// beyond the table.
CString GetComponentKindName(WORD kind);
// The kind of a component class (its class type code, 0x1000 and up) with
// its medium code: fluid indicators, sensors and test ports are steam kinds
// with medium 2 and domestic kinds with medium 18. kNoComponentKind for any
// other code.
WORD GetComponentKindOfClass(WORD classCode, BYTE medium);
// The component class (its class type code) of a kind; 0 for a number that
// names no kind.
WORD GetComponentKindClass(WORD kind);
// The kind of a placed object by its object type; kNoComponentKind for
// objects that are not components.
WORD GetComponentKind(const CProjectDispObj* object, BYTE medium = 0);
