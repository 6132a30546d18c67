// Two small vocabularies the program shares: the display names of the
// component type codes of the identification-prefix table, and the nine text
// anchors of a rectangle, which turn and mirror with the orientation
// operations.
#pragma once

#include "platform/CString.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

// Anchor codes: 0 centre, then clockwise from the top-left corner: 1 top left,
// 2 top centre, 3 top right, 4 middle right, 5 bottom right, 6 bottom centre,
// 7 bottom left, 8 middle left.
CString GetAnchorName(BYTE anchor);
// The point of r that the anchor names; (0, 0) for an unknown code.
CPointD GetRectAnchorPoint(const CRectD& r, BYTE anchor);
// The anchor that the given one becomes under orientation operation op (1 to
// 3 quarter turns, 4 to 7 mirrors); the centre, unknown anchors and unknown
// operations stay as they are.
BYTE TransformAnchor(BYTE op, BYTE anchor);

// Component type codes 0 to 268; "???" for code 242 and any other code.
CString GetPrefixTypeName(WORD code);
