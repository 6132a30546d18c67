#include "ui/framework/core/ProjectObjectSession.h"

#include <gtest/gtest.h>

namespace {

// A placed object that counts its undo records and carries one edited value.
class TestTag : public CProjectDispObj {
public:
    double m_dLength = 0.0;  // ft
    CString m_strName;
    int* m_pUndoCount = nullptr;

    CString GetTypeName() override { return "Tag"; }
    CString GetIdentification(int) override { return m_strName; }
    void PushUndoModify() override
    {
        if (m_pUndoCount)
            ++*m_pUndoCount;
    }
    bool operator==(const TestTag& o) const { return !IsDifferent(o) && m_dLength == o.m_dLength; }
};

}  // namespace

TEST(ProjectObjectSession, ObjectsRecordTheirOwnUndoAndNameTheTitle)
{
    int undoCount = 0;
    TestTag a, b;
    a.m_strName = "T-1";
    b.m_strName = "T-2";
    a.m_pUndoCount = b.m_pUndoCount = &undoCount;
    b.m_dLength = 4.0;
    CPageDescriptor<TestTag> page;
    page.m_Fields = {DoubleField<TestTag>(1, "Length:", 0, &TestTag::m_dLength)};
    CEditSession<TestTag> session(ProjectObjectTypeName(a), {&a, &b}, {page});
    UseProjectObjectHooks(session);
    EXPECT_EQ(session.GetTitle(), "Tag (T-1, T-2)");
    EXPECT_TRUE(session.GetLists().IsControlMixed(-1, 1, 0));
    session.GetWorkingCopy()->m_dLength = 9.0;
    session.GetLists().SetControlChanged(-1, 1, 0);
    ASSERT_TRUE(session.Apply());
    EXPECT_EQ(undoCount, 2);
    EXPECT_DOUBLE_EQ(a.m_dLength, 9.0);
    EXPECT_DOUBLE_EQ(b.m_dLength, 9.0);
    EXPECT_EQ(b.m_strName, "T-2");
}
