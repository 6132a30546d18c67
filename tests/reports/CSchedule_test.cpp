#include "reports/CSchedule.h"

#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

// A page laid out with four columns: TAG, WEIGHT (lb/kg), a group heading over
// columns 2-3, and NOTES.
struct PageFixture : ::testing::Test {
    TestProject project;
    CSchedulePage page;

    void LayOut()
    {
        page.m_pProject = &project;
        page.SetHeadings("Pumps", "Pump Sheet", "Pumps (P)");
        page.Init(4, 3, "PUMP SCHEDULE");
        std::vector<CString> lines = {"TAG"};
        page.SetNoteCells(0, lines, 1, 1);
        lines = {"WEIGHT"};
        page.FormatPairCell(1, lines, 600);
        page.SetNoteCells(1, lines, 1, 0);
        page.MergeCells(1, 2, 2, "GROUP", nullptr);
        lines = {"A"};
        page.SetNoteCells(2, lines, 0.5, 0);
        lines = {"NOTES"};
        page.SetNoteCells(3, lines, 1, 1);
    }
};

} // namespace

TEST_F(PageFixture, FormatNoteRefsWritesRunsOfConsecutiveNumbers)
{
    struct Case {
        std::vector<int> refs;
        const char* text;
    } cases[] = {
        {{0, 1, 2, 4}, "1-3, 5"},
        {{0, 1}, "1-2"},
        {{3}, "4"},
        {{}, ""},
    };
    for (Case& c : cases)
        EXPECT_EQ(page.FormatNoteRefs(c.refs), c.text);
}

TEST_F(PageFixture, SameNoteTextSharesItsNumberAndCountsItsLinesOnce)
{
    std::vector<int> row1, row2;
    page.AddNote(row1, "FIRST", 1);
    page.AddNote(row1, "SECOND\nLINE", 2);
    page.AddNote(row2, "SECOND\nLINE", 2);
    page.AddNote(row2, "FIRST", 1);
    page.AddNote(row2, "first", 1); // differs in case: a note of its own
    EXPECT_EQ(page.m_Notes.size(), 3u);
    EXPECT_EQ(page.m_nNoteLines, 4);
    EXPECT_EQ(row1, (std::vector<int>{0, 1}));
    EXPECT_EQ(row2, (std::vector<int>{0, 1, 2}));
}

TEST_F(PageFixture, TypeNoteOfNewEquipmentAddsNothing)
{
    std::vector<int> refs;
    page.AddTypeNote(refs, 1);
    page.AddTypeNote(refs, 7);
    EXPECT_TRUE(refs.empty());
    page.AddTypeNote(refs, 3);
    ASSERT_EQ(page.m_Notes.size(), 1u);
    EXPECT_EQ(page.m_Notes[0], "EXISTING TO BE DEMOLISHED EQUIPMENT");
}

TEST_F(PageFixture, DualUnitsAddAHeaderRowAndMakeColumnsWithDifferentLabelsDual)
{
    project.m_dwFlags |= ProjectFlag_BothUnits;
    LayOut();
    EXPECT_EQ(page.m_nHeaderRows, 4);
    EXPECT_TRUE(page.IsDualUnitColumn(1));
    EXPECT_EQ(page.GetCell(2, 1).m_strText, "(LB)");
    EXPECT_EQ(page.GetCell(3, 1).m_strText, "(KG)");
    EXPECT_EQ(page.GetLinesPerRow(), 2);

    CSchedulePage dollars;
    dollars.m_pProject = &project;
    dollars.Init(9, 4, "BILL");
    EXPECT_EQ(dollars.m_nHeaderRows, 5);
    std::vector<CString> lines = {"TOTAL"};
    dollars.FormatPairCell(0, lines, 3100); // "$" in both systems
    EXPECT_FALSE(dollars.IsDualUnitColumn(0));
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(PageFixture, DualUnitValuesGoToTheSecondLine)
{
    project.m_dwFlags |= ProjectFlag_BothUnits;
    LayOut();
    const int row = page.GetNextRow();
    page.AddRows(2);
    page.FormatCellValue(1, 0, 600, 100.0, 0);
    page.SetCellFromBuffer(row, 2, 1);
    EXPECT_EQ(page.GetCell(row, 1).m_strText, "100");
    EXPECT_EQ(page.GetCell(row + 1, 1).m_strText, "45");
}

TEST_F(PageFixture, NonZeroFormattersLeaveOnlyTheSeparatorForZero)
{
    LayOut();
    page.FormatCellValueNonZero(0, 0, 802, 48, 0);
    page.FormatCellValueNonZero(0, '/', 802, 0, 0);
    page.FormatCellValueNonZero(0, '/', 802, 30, 0);
    EXPECT_EQ(page.GetCellBuffer(0), "48//30");
    page.FormatCellIntNonZero(0, 0, 0);
    EXPECT_EQ(page.GetCellBuffer(0), "");
    page.FormatCellInt(0, 0, 7);
    page.FormatCellIntNonZero(0, ' ', 0);
    EXPECT_EQ(page.GetCellBuffer(0), "7 ");
}

TEST_F(PageFixture, ControlPointListsCountRunsOfEqualValues)
{
    LayOut();
    page.FormatControlPoints(0, 0, {5, 5, 10});
    EXPECT_EQ(page.GetCellBuffer(0), "2 @ 5.0, 10.0");
}

TEST_F(PageFixture, CellBufferIsCutAtItsLength)
{
    LayOut();
    page.FormatCellText(0, 0, CString('x', 150));
    EXPECT_EQ(page.GetCellBuffer(0).GetLength(), CSchedulePage::CellBufferLength);
}

TEST_F(PageFixture, StoredTextsAreUpperCaseAndTakeTheColumnWrap)
{
    LayOut();
    const int row = page.GetNextRow();
    page.AddRows(1);
    page.SetCell(row, 1, 0, "p-1a");
    page.SetCellDash(row, 1, 1);
    EXPECT_EQ(page.GetCell(row, 0).m_strText, "P-1A");
    EXPECT_EQ(page.GetCell(row, 0).m_bWrap, 1);
    EXPECT_EQ(page.GetCell(row, 1).m_strText, "-----");
    EXPECT_EQ(page.GetCell(row, 1).m_bWrap, 0);
}

TEST_F(PageFixture, SpansCoverTheTitleRowAndGroupHeadings)
{
    LayOut();
    EXPECT_EQ(page.GetCellSpan(0, 0), 4);
    EXPECT_EQ(page.GetCellSpan(1, 2), 2);
    EXPECT_EQ(page.GetCellSpan(2, 1), 1);
    EXPECT_EQ(page.GetCellSpan(1, 4), 0);
    // The column frame of column 2 starts under its group heading.
    EXPECT_EQ(page.GetCell(1, 2).m_nBorderBottom, 1);
    EXPECT_EQ(page.GetCell(1, 2).m_nBorderRight, 0);
    EXPECT_EQ(page.GetCell(1, 3).m_nBorderRight, 1);
}

TEST_F(PageFixture, NotesFollowTheBodyAfterOneEmptyLine)
{
    LayOut();
    const int row = page.GetNextRow();
    page.AddRows(1);
    std::vector<int> refs;
    page.AddNote(refs, "ENDS WITH A FEED\n", 2);
    page.AddNote(refs, "", 1);
    page.AddNote(refs, "TWO\r\nLINES", 2);
    page.Finish();
    EXPECT_EQ(page.m_nLines, row + 1 + 1 + 5);
    EXPECT_EQ(page.GetCell(row + 2, 0).m_strText, "1. ENDS WITH A FEED");
    EXPECT_EQ(page.GetCell(row + 3, 0).m_strText, "3. TWO");
    EXPECT_EQ(page.GetCell(row + 4, 0).m_strText, "LINES");
    EXPECT_EQ(page.GetCell(row + 4, 0).m_bNote, 1);
    EXPECT_EQ(page.GetCell(row + 2, 0).m_nBorderTop, 0);
    // Heavy outer frame around title, headings and body.
    EXPECT_EQ(page.GetCell(0, 0).m_nBorderTop, 2);
    EXPECT_EQ(page.GetCell(row, 3).m_nBorderRight, 2);
    EXPECT_EQ(page.GetCell(row, 0).m_nBorderBottom, 2);
}

TEST_F(PageFixture, NoteCountedAsOneLineKeepsAllItsLines)
{
    LayOut();
    page.AddRows(1);
    std::vector<int> refs;
    page.AddNote(refs, "LINE ONE\nLINE TWO", 1);
    page.Finish();
    EXPECT_EQ(page.GetCell(page.m_nLines - 2, 0).m_strText, "1. LINE ONE");
    EXPECT_EQ(page.GetCell(page.m_nLines - 1, 0).m_strText, "LINE TWO");
}

TEST_F(PageFixture, HeadingsAndObjects)
{
    LayOut();
    EXPECT_EQ(page.GetHeading(1), "Pump Sheet");
    EXPECT_EQ(page.GetHeading(3), "");
    TestObject a("P-10"), b("P-2"), c("P-1");
    page.AddObject(&a, FALSE);
    page.AddObject(&b, FALSE);
    page.AddObject(&b, FALSE);
    page.AddObject(nullptr, FALSE);
    EXPECT_EQ(page.GetSingleObject(), nullptr);
    page.AddObject(&c, TRUE);
    ASSERT_EQ(page.m_Objects.size(), 3u);
    EXPECT_EQ(page.m_Objects[0], &b);
    EXPECT_EQ(page.m_Objects[1], &a);
    EXPECT_EQ(page.m_Objects[2], &c);
}

TEST(CSchedule, PagesAreListedByHeadingAfterTheFixedOnes)
{
    TestProject project;
    CSchedule schedule(&project);
    const char* names[] = {"Fixed", "Pumps 10", "Boilers", "Pumps 9"};
    for (const char* n : names) {
        auto* page = new CSchedulePage();
        page->SetHeadings(n, n, n);
        schedule.AddPage(page);
    }
    schedule.m_nFixedPages = 1;
    CSchedulePageArray sorted;
    schedule.GetSortedPages(sorted, 1);
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0]->GetHeading(0), "Fixed");
    EXPECT_EQ(sorted[1]->GetHeading(0), "Boilers");
    EXPECT_EQ(sorted[2]->GetHeading(0), "Pumps 9");
    EXPECT_EQ(sorted[3]->GetHeading(0), "Pumps 10");
    EXPECT_EQ(schedule.GetPageAt(-1), nullptr);
    EXPECT_EQ(schedule.GetPageAt(4), nullptr);
    EXPECT_EQ(schedule.m_Pages[1]->m_pProject, &project);
}

TEST(CSchedule, PagesByWidthThenByName)
{
    CSchedule schedule(nullptr);
    struct Def {
        const char* name;
        double width;
    } defs[] = {{"Wide", 9}, {"Narrow B", 2}, {"Narrow A", 2}, {"Middle", 5}};
    for (const Def& d : defs) {
        auto* page = new CSchedulePage();
        page->SetHeadings(d.name, d.name, d.name);
        page->Init(1, 1, nullptr);
        page->m_ColumnWidths[0] = d.width;
        schedule.AddPage(page);
    }
    CSchedulePageArray ordered;
    schedule.GetPagesByWidth(ordered);
    ASSERT_EQ(ordered.size(), 4u);
    EXPECT_EQ(ordered[0]->GetHeading(0), "Narrow A");
    EXPECT_EQ(ordered[1]->GetHeading(0), "Narrow B");
    EXPECT_EQ(ordered[2]->GetHeading(0), "Middle");
    EXPECT_EQ(ordered[3]->GetHeading(0), "Wide");
}

TEST(CSchedule, FillPagesDropsPagesThatNothingLaidOut)
{
    TestProject project;
    CSchedule schedule(&project);
    schedule.AddPage(new CSchedulePage());
    schedule.FillPages();
    EXPECT_EQ(schedule.GetPageCount(), 0);
}

TEST(CSchedule, BorrowedPagesOutliveTheSchedule)
{
    CSchedulePage page;
    {
        CSchedule borrowing(nullptr);
        borrowing.m_bKeepPages = 1;
        borrowing.AddPage(&page);
    }
    page.SetHeadings("Still", "here", "");
    EXPECT_EQ(page.GetHeading(0), "Still");
}

TEST(CompareDoublesDescending, PutsLargerValuesFirst)
{
    EXPECT_EQ(CompareDoublesDescending(2, 2), 0);
    EXPECT_EQ(CompareDoublesDescending(3, 2), -1);
    EXPECT_EQ(CompareDoublesDescending(2, 3), 1);
}
