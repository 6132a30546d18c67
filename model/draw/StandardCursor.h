// The system cursors that edit handles ask for. Cursors are opaque below the
// user interface: the view maps each token to its own cursor. (The cross
// cursor is the placed objects' default null answer.)
#pragma once

#include "model/display/CProjectDispObj.h"

enum class StandardCursor { SizeNWSE, SizeNS, SizeNESW, SizeWE, SizeAll, Count };

HCURSOR GetStandardCursor(StandardCursor which);

// The sizing cursor of rectangle handle 1-8 (corners and edge centres
// clockwise from the top-left); four-way for any other number.
HCURSOR GetRectangleHandleCursor(int handle);
