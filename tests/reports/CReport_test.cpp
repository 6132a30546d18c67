#include "reports/CReport.h"

#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

class NoteSection : public CReportSection {
public:
    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x2) != 0; }
};

} // namespace

TEST(CReportDataSet, EmptyTextsPrintAsBlankWithoutSecondText)
{
    TestProject project;
    project.m_dwFlags |= ProjectFlag_BothUnits;
    CReportDataSet row(&project, "Label", 0, 0);
    row.AddValue("", 0);
    row.AddValuePair("", "second", 1);
    row.AddValuePair("10 FT", "3 M", 0);
    row.AddValuePair("SAME", "SAME", 0);
    ASSERT_EQ(row.m_Values.size(), 4u);
    EXPECT_EQ(row.m_Values[0].m_strText, "(Blank)");
    EXPECT_EQ(row.m_Values[1].m_strText, "(Blank)");
    EXPECT_EQ(row.m_Values[1].m_strSecond, "");
    EXPECT_EQ(row.m_Values[2].m_strSecond, "3 M");
    EXPECT_EQ(row.m_Values[3].m_strSecond, "");

    project.m_dwFlags &= ~ProjectFlag_BothUnits;
    row.AddValuePair("10 FT", "3 M", 0);
    EXPECT_EQ(row.m_Values[4].m_strSecond, "");
}

TEST(CReportDataSet, NumberValuesCarryTheirSecondUnitsOnlyWhenShownAndDifferent)
{
    TestProject project;
    CReportDataSet row(&project, "Flow", 0, 0);
    row.AddNumberValue(1100, 1000, 1);
    EXPECT_EQ(row.m_Values[0].m_strText, "1000 CFM");
    EXPECT_EQ(row.m_Values[0].m_strSecond, "");
    EXPECT_EQ(row.m_Values[0].m_bBold, 1);

    project.m_dwFlags |= ProjectFlag_BothUnits;
    row.AddNumberValue(1100, 1000, 0);
    EXPECT_EQ(row.m_Values[1].m_strSecond, "472 L/S");
    row.AddNumberValue(3100, 25, 0); // "$" prints alike in both systems
    EXPECT_EQ(row.m_Values[2].m_strSecond, "");
}

TEST(CReportDataSet, CodeTextsOfStatusAndResponsibilities)
{
    CReportDataSet row(nullptr, "x", 0, 0);
    row.AddStatusValue(3);
    row.AddVSDByValue(3);
    row.AddPowerByValue(0);
    row.AddYesNoValue(TRUE, 0);
    EXPECT_EQ(row.m_Values[0].m_strText, "Existing to be Demolished Equipment");
    EXPECT_EQ(row.m_Values[0].m_bBold, 1);
    EXPECT_EQ(row.m_Values[1].m_strText, "Integral by Mechanical");
    EXPECT_EQ(row.m_Values[2].m_strText, "");
    EXPECT_EQ(row.m_Values[3].m_strText, "Yes");
}

TEST(CReportSection, NotesAreNumberedAmongTheIncludedOnesOnly)
{
    NoteSection section;
    section.AddNotes(TestNotes{{0x1, "Schedule only"}});
    ASSERT_EQ(section.m_DataSets.size(), 1u);
    EXPECT_EQ(section.m_DataSets[0], nullptr);
    EXPECT_FALSE(section.IsEmpty());

    NoteSection two;
    two.AddNotes(TestNotes{{0x2, "First"}, {0x1, "Skipped"}, {0x3, "Second"}});
    ASSERT_EQ(two.m_DataSets.size(), 5u);
    EXPECT_EQ(two.m_DataSets[1]->m_strLabel, "Notes");
    EXPECT_EQ(two.m_DataSets[2]->m_strLabel, "1. First");
    EXPECT_EQ(two.m_DataSets[3]->m_strLabel, "2. Second");
    EXPECT_EQ(two.m_DataSets[4], nullptr);
}

TEST(CReportSection, RowsOfTheDetailedReportBlocks)
{
    TestProject project;
    CReportSection section;
    section.m_pProject = &project;
    TestObject pump("P-1");
    section.m_nLevel = 2;
    section.AddTypeNameDataSet(&pump);
    section.AddEquipmentDataSet(&pump, 1);
    section.AddScenarioHeading(0);
    section.AddEquipmentTextRows({{&pump, "spare", -999999.0}, {&pump, "", 12.0}}, 1100);
    const CReportDataSetArray& rows = section.m_DataSets;
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0]->m_nKind, ReportRow_Heading);
    EXPECT_EQ(rows[0]->m_strLabel, "Pump");
    EXPECT_EQ(rows[0]->m_nLevel, 0);
    EXPECT_EQ(rows[1]->m_strLabel, "");
    EXPECT_EQ(rows[2]->m_nKind, ReportRow_EquipmentSub);
    EXPECT_EQ(rows[2]->m_nLevel, 2);
    EXPECT_EQ(rows[4]->m_strLabel, "Scenario 1");
    EXPECT_EQ(rows[4]->m_Values[0].m_strText, "Peak cooling");
    EXPECT_EQ(rows[4]->m_nKind, ReportRow_Scenario);
    EXPECT_EQ(rows[5]->m_strLabel, "P-1 (spare)");
    EXPECT_FALSE(rows[5]->HasValues());
    EXPECT_EQ(rows[6]->m_Values[0].m_strText, "12 CFM");
}

TEST(CReport, SectionsSortByTheLabelOfTheirFirstRealRow)
{
    CReport report(nullptr);
    auto* pumps = new CReportSection();
    pumps->AddSeparator();
    pumps->AddDataSet("pumps");
    auto* empty = new CReportSection();
    auto* boilers = new CReportSection();
    boilers->AddDataSet("Boilers");
    report.AddSection(pumps, nullptr);
    report.AddSection(empty, nullptr);
    report.AddSection(boilers, nullptr);
    CReportSectionArray sorted;
    report.GetSortedSections(sorted);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], empty);
    EXPECT_EQ(sorted[1], boilers);
    EXPECT_EQ(sorted[2], pumps);
}

TEST(CReport, SectionOfClassIsFoundOrCreatedOnce)
{
    TestProject project;
    CReport report(&project);
    TestObject a("A-10"), b("A-9");
    NoteSection* s1 = report.GetSectionOfClass<NoteSection>(&a);
    NoteSection* s2 = report.GetSectionOfClass<NoteSection>(&b);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(s1->m_pProject, &project);
    ASSERT_EQ(s1->m_Objects.size(), 2u);
    EXPECT_EQ(s1->m_Objects[0], &b);
}
