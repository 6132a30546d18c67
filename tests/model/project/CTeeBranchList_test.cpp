// Set and query operations of tee branch lists.
#include "model/project/CTeeBranchList.h"
#include "tests/model/project/FlowTestSupport.h"

using namespace projecttest;

namespace {

CTeeBranchEntry Entry(CProjectDispObj* obj, double factor = 1.0, BYTE tag = 0)
{
    CTeeBranchEntry e;
    e.m_pComponent = obj;
    e.m_nPoint = 0;
    e.m_pObject = obj;
    e.m_dFactor = factor;
    e.m_nTag = tag;
    return e;
}

CTeeBranchList List(std::initializer_list<CTeeBranchEntry> entries)
{
    CTeeBranchList l;
    for (const CTeeBranchEntry& e : entries)
        l.m_Entries.Add(e);
    return l;
}

}  // namespace

TEST(CTeeBranchList, EmptyListsAnswerFalseEverywhere)
{
    FlowComponent a({1});
    const CTeeBranchList empty;
    const CTeeBranchList one = List({Entry(&a)});
    EXPECT_FALSE(empty.AllFirstFlagsClear());
    EXPECT_FALSE(empty.AllFirstFlagsSet());
    EXPECT_FALSE(empty.AllSecondFlagsSet());
    EXPECT_FALSE(empty.AllAnswerSideThree());
    EXPECT_FALSE(empty.SameObjects(empty));
    EXPECT_FALSE(one.ContainsObjectsOf(empty));
    EXPECT_FALSE(empty.ContainsEntriesOf(one));
    EXPECT_TRUE(one.AllFirstFlagsClear());
}

TEST(CTeeBranchList, SumsTheCountedFlowAnswers)
{
    FlowComponent answering({1}), silent({1});
    answering.m_flowAnswer = true;
    double sum = -1.0;
    int status = -1;
    List({Entry(&silent)}).SumFlow(sum, status);
    EXPECT_EQ(sum, 0.0);
    EXPECT_EQ(status, 0);
    List({Entry(&silent), Entry(&answering, 2.0)}).SumFlow(sum, status);
    EXPECT_DOUBLE_EQ(sum, 10.0);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(HasFlowAnswer(&answering, 0, 0));
    EXPECT_FALSE(HasFlowAnswer(&silent, 0, 0));
    EXPECT_FALSE(HasFlowAnswer(nullptr, 0, 0));
}

TEST(CTeeBranchList, ObjectComparisonsIgnoreOrder)
{
    FlowComponent a({1}), b({1}), c({1});
    const CTeeBranchList ab = List({Entry(&a), Entry(&b)});
    const CTeeBranchList ba = List({Entry(&b), Entry(&a)});
    const CTeeBranchList abc = List({Entry(&a), Entry(&b), Entry(&c)});
    EXPECT_TRUE(ab.SameObjects(ba));
    EXPECT_FALSE(abc.SameObjects(ab));
    EXPECT_TRUE(abc.ContainsObjectsOf(ab));
    EXPECT_FALSE(ab.ContainsObjectsOf(abc));
    // Only entries of the tag take part.
    const CTeeBranchList tagged = List({Entry(&a, 1.0, 7), Entry(&c, 1.0, 0)});
    const CTeeBranchList other = List({Entry(&a, 1.0, 7), Entry(&b, 1.0, 0)});
    EXPECT_TRUE(tagged.SameObjectsOfTag(other, 7));
    EXPECT_FALSE(tagged.SameObjects(other));
}

TEST(CTeeBranchList, EntriesEqualWithinTheirTolerances)
{
    FlowComponent a({1});
    struct Case {
        double factorDelta, valueDelta;
        bool equal;
    };
    const Case cases[] = {{1e-7, 0.0, true}, {1e-5, 0.0, false}, {0.0, 0.0009, true}, {0.0, 0.002, false}};
    for (const Case& c : cases) {
        CTeeBranchEntry x = Entry(&a), y = Entry(&a);
        y.m_dFactor += c.factorDelta;
        y.m_dValue += c.valueDelta;
        EXPECT_EQ(x == y, c.equal) << c.factorDelta << " " << c.valueDelta;
        EXPECT_EQ(List({x}).ContainsEntriesOf(List({y})), c.equal);
    }
}

TEST(CTeeBranchList, SideThreeAnswersOfEveryTarget)
{
    FlowComponent a({1}), b({1});
    a.Yes(0x03020000);
    EXPECT_TRUE(List({Entry(&a)}).AllAnswerSideThree());
    EXPECT_FALSE(List({Entry(&a), Entry(&b)}).AllAnswerSideThree());
}
