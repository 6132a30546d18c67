#include "model/project/CProject.h"

#include "ProjectTestSupport.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;

class CProjectReportsTest : public ProjectTest {
protected:
    std::unique_ptr<CProject> ThreeScenarios()
    {
        auto p = std::make_unique<CProject>(Document());
        p->m_strName = "Office";
        p->m_strLocation = "Denver";
        p->m_ScenarioArray.Add(new CScenario("Spring", 2));
        p->m_ScenarioDataArray.Add(CProjectScenarioData());
        return p;
    }
    // The texts of column col in the body rows.
    static std::vector<std::string> Column(const CSchedulePage& page, int col)
    {
        std::vector<std::string> out;
        for (int r = page.m_nHeaderRows; r < page.m_nHeaderRows + page.m_nBodyLines; ++r)
            out.push_back(page.GetCell(r, col).m_strText.GetString());
        return out;
    }
};

TEST_F(CProjectReportsTest, ProjectPageHasARowPerScenarioAndSpansTheRest)
{
    auto p = ThreeScenarios();
    CEquipmentSchedulePage page(0);
    page.m_pProject = p.get();
    p->FillEquipmentSchedulePage(&page);
    ASSERT_EQ(page.m_nColumns, 6);
    EXPECT_EQ(page.m_nHeaderRows, 4);
    EXPECT_EQ(page.m_nBodyLines, 3);
    EXPECT_EQ(Column(page, 0), (std::vector<std::string>{"OFFICE", "", ""}));
    EXPECT_EQ(Column(page, 2)[2], "SPRING");
    EXPECT_EQ(Column(page, 4)[1], "");

    // A second fill adds rows only; another kind's page is left alone.
    p->FillEquipmentSchedulePage(&page);
    EXPECT_EQ(page.m_nHeaderRows, 4);
    EXPECT_EQ(page.m_nBodyLines, 6);
    CEquipmentSchedulePage pumps(7);
    pumps.m_pProject = p.get();
    p->FillEquipmentSchedulePage(&pumps);
    EXPECT_EQ(pumps.m_nColumns, 0);
}

TEST_F(CProjectReportsTest, ProjectSectionListsOptionsSuppliesAndEveryScenario)
{
    auto p = ThreeScenarios();
    p->m_dwFlags |= ProjectFlag_Motor50Hz | ProjectFlag_HydronicActualHeadLossPipe;
    CDetailedReportSection section(0);
    section.m_pProject = p.get();
    p->WriteDetailedReport(&section);
    std::vector<std::string> labels;
    std::map<std::string, std::vector<std::string>> values;
    for (const CReportDataSet* row : section.m_DataSets) {
        if (!row || row->m_strLabel.IsEmpty())
            continue;
        labels.push_back(row->m_strLabel.GetString());
        for (const CReportDataValue& v : row->m_Values)
            values[row->m_strLabel.GetString()].push_back(v.m_strText.GetString());
    }
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "Project");
    EXPECT_EQ(values["Name"], std::vector<std::string>{"Office"});
    EXPECT_EQ(values["Motor default cycles"], std::vector<std::string>{"50 Hz"});
    EXPECT_EQ(values["Use actual instead of design head loss (Component, Pipe)"],
              (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Scenario 3"), 1);
    EXPECT_EQ(values["Outside air (Dry bulb, Wet bulb, Relative humidity, Enthalpy)"].size(), 12u);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Terminal unit, fan powered, DOA"), 1);

    CDetailedReportSection other(3);
    other.m_pProject = p.get();
    p->WriteDetailedReport(&other);
    EXPECT_TRUE(other.IsEmpty());
}

TEST_F(CProjectReportsTest, RelatedDocumentsReportWithoutDocumentsKeepsItsThreeSections)
{
    auto p = ThreeScenarios();
    CReport report(p.get());
    p->BuildRelatedDocumentsReport(report);
    ASSERT_EQ(report.m_Sections.size(), 3u);
    const CReportSection& list = *report.m_Sections[2];
    ASSERT_FALSE(list.m_DataSets.empty());
    EXPECT_EQ(list.m_DataSets.front()->m_strLabel, "Related Documents");
    for (size_t i = 1; i < list.m_DataSets.size(); ++i)
        EXPECT_EQ(list.m_DataSets[i], nullptr);
}

}  // namespace
