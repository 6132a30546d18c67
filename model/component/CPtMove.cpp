#include "model/component/CPtMove.h"

#include <algorithm>

namespace {

// The coordinates of one axis of the references: for x the x of the points and
// the left and right of the rectangles, for y the y and the top and bottom.
struct Axis {
    double pt, p1, p2, r1lo, r1hi, r2lo, r2hi;
};

double Mid(double a, double b) { return a + (b - a) * 0.5; }

bool MoveOnAxis(int code, double d, const Axis& a, double& result)
{
    switch (code) {
    case 0: result = a.pt - d; return true;
    case 1: result = a.pt + d; return true;
    case 2: result = d; return true;
    case 3: result = a.p1; return true;
    case 4: result = a.p1 - d; return true;
    case 5: result = a.p1 + d; return true;
    case 6: result = a.p2; return true;
    case 7: result = a.p2 - d; return true;
    case 8: result = a.p2 + d; return true;
    case 9: result = a.r1lo; return true;
    case 10: result = a.r1lo - d; return true;
    case 11: result = a.r1hi; return true;
    case 12: result = a.r1hi + d; return true;
    case 13: result = a.r2lo; return true;
    case 14: result = a.r2lo - d; return true;
    case 15: result = a.r2hi; return true;
    case 16: result = a.r2hi + d; return true;
    case 17: result = std::min(a.r1lo, a.r2lo); return true;
    case 18: result = std::min(a.r1lo, a.r2lo) - d; return true;
    case 19: result = std::max(a.r1hi, a.r2hi); return true;
    case 20: result = std::max(a.r1hi, a.r2hi) + d; return true;
    case 21: result = Mid(a.p1, a.p2); return true;
    case 22: result = Mid(a.r1lo, a.p2); return true;
    case 23: result = Mid(a.r1hi, a.p2); return true;
    case 24: result = Mid(a.r2lo, a.p1); return true;
    case 25: result = Mid(a.r2hi, a.p1); return true;
    case 26: result = Mid(a.r1lo, a.r2hi); return true;
    case 27: result = Mid(a.r1hi, a.r2lo); return true;
    default: return false;
    }
}

} // namespace

void CPtMove::Apply(CPointD& pt, const CPointD& p1, const CPointD& p2, const CRectD& r1, const CRectD& r2) const
{
    const unsigned code = static_cast<unsigned>(m_Code);
    if (code & 0x80000000u) {
        const Axis y{pt.y, p1.y, p2.y, r1.top, r1.bottom, r2.top, r2.bottom};
        MoveOnAxis(static_cast<int>(code & 0x7FFFFFFFu), m_Distance, y, pt.y);
    } else {
        const Axis x{pt.x, p1.x, p2.x, r1.left, r1.right, r2.left, r2.right};
        MoveOnAxis(static_cast<int>(code), m_Distance, x, pt.x);
    }
}

void CPtMoveArray::OffsetAbsoluteMoves(const CSizeD& delta)
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        CPtMove& m = ElementAt(i);
        if (m.m_Code == 2)
            m.m_Distance += delta.cx;
        else if (m.m_Code == (PTMOVE_Y | 2))
            m.m_Distance += delta.cy;
    }
}

int DirectionToMoveCode(BYTE direction)
{
    switch (direction) {
    case 1: return 0;
    case 2: return 1;
    case 3: return PTMOVE_Y;
    case 4: return PTMOVE_Y | 1;
    default: return -1;
    }
}
