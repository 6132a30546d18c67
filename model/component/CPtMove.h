// One move of a layout path: a path starts at a connect point and goes on by
// moves, each of which sets or shifts one coordinate and records the direction
// in which the path then runs. Layout routines build them while they place and
// join components; they are never stored.
#pragma once

#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

// Move codes 0 to 27 set x; the same codes with the high bit set
// (0x80000000 to 0x8000001B) set y by the same formulas on the other axis.
// Any other code leaves the point alone.
constexpr int PTMOVE_Y = static_cast<int>(0x80000000u);

class CPtMove {
public:
    CPtMove() = default;
    CPtMove(int code, BYTE direction) : m_Code(code), m_Direction(direction) {}
    CPtMove(int code, BYTE direction, double distance) : m_Code(code), m_Direction(direction), m_Distance(distance) {}

    // Changes pt by the move, with two reference points and two reference
    // rectangles (the two ends of a route and the bounds of their objects).
    void Apply(CPointD& pt, const CPointD& p1, const CPointD& p2, const CRectD& r1, const CRectD& r2) const;

    bool operator==(const CPtMove&) const = default;

    int m_Code = -1;            // -1 does nothing
    BYTE m_Direction = 255;     // 1 -x, 2 +x, 3 -y, 4 +y; 255 none
    double m_Distance = 0.1;    // drawing units, or an absolute coordinate
};

class CPtMoveArray : public CArray<CPtMove, CPtMove&> {
public:
    DECLARE_DYNAMIC_INLINE(CPtMoveArray, CObject)
    // Shifts the absolute coordinates (codes 2 and 0x80000002) when a laid-out
    // group is moved; relative moves keep their distances.
    void OffsetAbsoluteMoves(const CSizeD& delta);
};

// The code that moves a point a distance in the direction (1 -x, 2 +x, 3 -y,
// 4 +y); -1 for any other direction.
int DirectionToMoveCode(BYTE direction);
