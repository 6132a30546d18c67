#include "model/draw/StandardCursor.h"

HCURSOR GetStandardCursor(StandardCursor which)
{
    // One token per cursor; only its address matters.
    static BYTE tokens[int(StandardCursor::Count)];
    return &tokens[int(which)];
}

HCURSOR GetRectangleHandleCursor(int handle)
{
    switch (handle) {
    case 1: case 5: return GetStandardCursor(StandardCursor::SizeNWSE);
    case 2: case 6: return GetStandardCursor(StandardCursor::SizeNS);
    case 3: case 7: return GetStandardCursor(StandardCursor::SizeNESW);
    case 4: case 8: return GetStandardCursor(StandardCursor::SizeWE);
    default: return GetStandardCursor(StandardCursor::SizeAll);
    }
}
