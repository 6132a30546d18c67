#include "reports/CStructuralSchedule.h"

#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

CStructuralData Piece(const char* description, const char* id, double weight, double l, double w, double h)
{
    CStructuralData d;
    d.m_strDescription = description;
    d.m_strIdentification = id;
    d.m_dWeight = weight;
    d.m_dLength = l;
    d.m_dWidth = w;
    d.m_dHeight = h;
    return d;
}

} // namespace

TEST(CStructuralData, DefaultsAndExactComparison)
{
    CStructuralData a;
    EXPECT_EQ(a.m_nQuantity, 1);
    EXPECT_EQ(a.m_dWeight, 0);
    a.m_strLocation = "Roof";
    CStructuralData b = a;
    b.m_strLocation = "ROOF";
    EXPECT_TRUE(a != b);
    b.Clear();
    EXPECT_EQ(b.m_strLocation, "");
}

TEST(CStructuralSchedule, DimensionsKeepTheSeparatorsOfMissingValues)
{
    TestProject project;
    CStructuralSchedule schedule(&project);
    TestObject unit("AHU-1");
    CStructuralData d = Piece("Air handler", "AHU-1", 0, 48, 0, 30);
    d.m_nQuantity = 0;
    d.m_strNotes = "On curb";
    schedule.m_pPage->InsertEntry(new CStructuralSchedulePage::CEntry(&unit, d));
    schedule.Build();
    const CSchedulePage& page = *schedule.m_pPage;
    const int row = page.m_nHeaderRows;
    EXPECT_EQ(page.GetCell(row, 3).m_strText, "0");
    EXPECT_EQ(page.GetCell(row, 4).m_strText, "");
    EXPECT_EQ(page.GetCell(row, 5).m_strText, "48//30");
    EXPECT_EQ(page.GetCell(row, 6).m_strText, "1");
    EXPECT_EQ(page.GetCell(row + 2, 0).m_strText, "1. ON CURB");
    EXPECT_EQ(page.GetCell(2, 4).m_strText, "(LB)");
}

TEST(CStructuralSchedule, DualUnitsGiveEachPieceTwoLines)
{
    TestProject project;
    project.m_dwFlags |= ProjectFlag_BothUnits;
    CStructuralSchedule schedule(&project);
    schedule.m_pPage->InsertEntry(new CStructuralSchedulePage::CEntry(nullptr, Piece("Chiller", "CH-1", 1000, 100, 50, 0)));
    schedule.m_pPage->InsertEntry(new CStructuralSchedulePage::CEntry(nullptr, Piece("Boiler", "B-1", 500, 0, 0, 0)));
    schedule.Build();
    const CSchedulePage& page = *schedule.m_pPage;
    EXPECT_EQ(page.m_nBodyLines, 4);
    const int row = page.m_nHeaderRows;
    EXPECT_EQ(page.GetCell(row, 0).m_strText, "BOILER");
    EXPECT_EQ(page.GetCell(row, 4).m_strText, "500");
    EXPECT_EQ(page.GetCell(row + 1, 4).m_strText, "227");
    EXPECT_EQ(page.GetCell(row + 2, 5).m_strText, "100/50/");
    EXPECT_EQ(page.GetCell(row + 3, 5).m_strText, "2540/1270/");
    EXPECT_EQ(page.GetCell(row + 1, 0).m_nBorderBottom, 1);
}

TEST(CStructuralSchedule, EmptyScheduleKeepsTitleAndHeadings)
{
    TestProject project;
    project.m_strName = "Clinic";
    CStructuralSchedule schedule(&project);
    schedule.Build();
    ASSERT_EQ(schedule.GetPageCount(), 1);
    EXPECT_EQ(schedule.m_pPage->m_nLines, schedule.m_pPage->m_nHeaderRows);
    EXPECT_EQ(schedule.m_pPage->GetCell(0, 0).m_strText, "CLINIC STRUCTURAL COORDINATION SCHEDULE");
}
