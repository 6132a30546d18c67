#include "model/component/CPtMove.h"

#include <gtest/gtest.h>

namespace {

TEST(CPtMove, MovesByCodeOnEitherAxis)
{
    const CPointD p1(1, 2), p2(5, 6);
    const CRectD r1(0, 0, 2, 3), r2(10, 20, 14, 24);
    struct Case { int code; double d; CPointD expected; };
    const Case cases[] = {
        {0, 2.0, {8, 10}}, {1, 2.0, {12, 10}}, {2, 7.0, {7, 10}}, {5, 0.5, {1.5, 10}},
        {12, 1.0, {3, 10}}, {18, 1.0, {-1, 10}}, {20, 1.0, {15, 10}}, {21, 0, {3, 10}},
        {27, 0, {6, 10}}, {PTMOVE_Y | 0, 2.0, {10, 8}}, {PTMOVE_Y | 2, 5.0, {10, 5}},
        {PTMOVE_Y | 19, 0, {10, 24}}, {PTMOVE_Y | 26, 0, {10, 12}}, {28, 1.0, {10, 10}},
        {-1, 1.0, {10, 10}}, {PTMOVE_Y | 28, 1.0, {10, 10}},
    };
    for (const Case& c : cases) {
        CPointD pt(10, 10);
        CPtMove(c.code, 2, c.d).Apply(pt, p1, p2, r1, r2);
        EXPECT_EQ(pt, c.expected) << std::hex << c.code;
    }
}

TEST(CPtMove, OffsetShiftsOnlyAbsoluteMoves)
{
    CPtMoveArray moves;
    CPtMove a(2, 2, 10.0), b(PTMOVE_Y | 2, 4, 5.0), c(1, 2, 3.0);
    moves.Add(a);
    moves.Add(b);
    moves.Add(c);
    moves.OffsetAbsoluteMoves(CSizeD(3, 4));
    EXPECT_EQ(moves[0].m_Distance, 13.0);
    EXPECT_EQ(moves[1].m_Distance, 9.0);
    EXPECT_EQ(moves[2].m_Distance, 3.0);
}

TEST(CPtMove, DirectionCodes)
{
    EXPECT_EQ(DirectionToMoveCode(1), 0);
    EXPECT_EQ(DirectionToMoveCode(2), 1);
    EXPECT_EQ(DirectionToMoveCode(3), PTMOVE_Y);
    EXPECT_EQ(DirectionToMoveCode(4), PTMOVE_Y | 1);
    EXPECT_EQ(DirectionToMoveCode(0), -1);
    EXPECT_EQ(DirectionToMoveCode(255), -1);
    EXPECT_EQ(CPtMove().m_Code, -1);
    EXPECT_EQ(CPtMove().m_Direction, 255);
    EXPECT_EQ(CPtMove().m_Distance, 0.1);
}

} // namespace
