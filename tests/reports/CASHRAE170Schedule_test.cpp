#include "reports/CASHRAE170Schedule.h"

#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

class TestSpace : public TestObject {
public:
    explicit TestSpace(const char* tag) : TestObject(tag, "Space") {}
    void FillASHRAE170SchedulePage(CASHRAE170SchedulePage* page) override
    {
        if (page->BeginCell()) {
            page->SetHeadings("ASHRAE 170", "ASHRAE 170", "ASHRAE170");
            page->Init(1, 2, "ASHRAE 170 SPACE SCHEDULE");
            std::vector<CString> lines = {"SPACE"};
            page->SetNoteCells(0, lines, 2, 1);
        }
        const int row = page->GetNextRow();
        page->AddRows(1);
        page->SetCell(row, 1, 0, m_strTag);
    }
};

} // namespace

TEST(CASHRAE170Schedule, SpacesAreListedInNaturalOrder)
{
    TestProject project;
    CASHRAE170Schedule schedule(&project);
    TestSpace s10("S-10"), s2("S-2");
    schedule.AddObject(&s10);
    schedule.AddObject(&s2);
    schedule.AddObject(nullptr);
    schedule.FillPages();
    ASSERT_EQ(schedule.GetPageCount(), 1);
    const CSchedulePage& page = *schedule.m_pPage;
    EXPECT_EQ(page.GetCell(page.m_nHeaderRows, 0).m_strText, "S-2");
    EXPECT_EQ(page.GetCell(page.m_nHeaderRows + 1, 0).m_strText, "S-10");
    const CNote note("x", 0x200);
    EXPECT_TRUE(page.IncludesNote(&note));
}

TEST(CASHRAE170Schedule, PageWithoutSpacesIsRemoved)
{
    TestProject project;
    CASHRAE170Schedule schedule(&project);
    schedule.FillPages();
    EXPECT_EQ(schedule.GetPageCount(), 0);
    EXPECT_EQ(schedule.m_pPage, nullptr);
}
