#include "components/pumps/CDeaerator.h"

#include "model/annotations/CAnnotationLineWriter.h"
#include "model/project/CProject.h"
#include "reports/CDetailedReport.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pumptest::PumpProject;

namespace {

class TextCollector : public IAnnotationTextSink {
public:
    void NewItem() override {}
    void NewLine() override { text += "\n"; }
    void AddSegment(const CString& s, int) override { text += s.str(); }
    void AddText(const CString& s, int) override { text += s.str(); }
    void AddVerticalText(const CString& s, int) override { text += s.str(); }
    std::string text;
};

TEST(CDeaeratorOutput, CalloutFieldsShowTheInputFlowAndASharedPortion)
{
    PumpProject project(2);
    CDeaerator deaerator(&project);
    for (int i = 0; i < 2; ++i)
        deaerator.GetScenarioData(i).m_ComponentInputFlow.m_Value = 4000.0 + i;
    auto write = [&](WORD field) {
        TextCollector sink;
        CAnnotationLineWriter writer(sink, project.formatter);
        deaerator.AddAnnotationField(field, writer);
        return sink.text;
    };
    const WORD* fields = deaerator.GetAnnotationFields();
    std::vector<WORD> list;
    for (; *fields != 0xFFFF; ++fields)
        list.push_back(*fields);
    EXPECT_EQ(list, (std::vector<WORD>{2, 10, 19, 663}));
    CMyArray<WORD> group;
    deaerator.AddAnnotationFields(group, 32);
    ASSERT_EQ(group.GetSize(), 2);
    EXPECT_EQ(group[0], 10);
    EXPECT_EQ(group[1], 19);

    EXPECT_NE(write(10).find("001"), std::string::npos) << write(10);
    EXPECT_EQ(write(19), "") << "the whole flow: no portion shown";
    deaerator.GetScenarioData(1).m_FlowPortion = 0.5;
    const std::string portion = write(19);
    EXPECT_NE(portion.find("(50"), std::string::npos) << portion;
    EXPECT_EQ(portion.back(), ')') << portion;
}

TEST(CDeaeratorOutput, BackPressureSummaryListsTheVerticalLift)
{
    CProject project;
    auto* deaerator = new CDeaerator(&project);
    project.AddComponent(deaerator);
    deaerator->GetScenarioData(0).m_ComponentInputFlow.m_Value = 3000.0;
    deaerator->m_VerticalLiftPressure = 4.33;
    CDetailedReport report(&project);
    deaerator->AddToDetailedReport(&report);
    report.FillSections();
    CDetailedReportSection* section = report.GetSection(35, nullptr);
    ASSERT_NE(section, nullptr);
    int summaryLevel = -1;
    bool lift = false;
    for (const CReportDataSet* row : section->m_DataSets) {
        if (!row)
            continue;
        const std::string label = row->m_strLabel.str();
        if (label == "Back pressure summary")
            summaryLevel = row->m_nLevel;
        else if (summaryLevel >= 0 && row->m_nLevel == summaryLevel + 1 && label.find("Vertical lift") != std::string::npos)
            lift = true;
    }
    EXPECT_GE(summaryLevel, 0);
    EXPECT_TRUE(lift);
}

}  // namespace
