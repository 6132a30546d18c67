#include "reports/CUnitFormatterCoordinationProject.h"

#include "model/units/CUnitFormatter.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CStructuralSchedule.h"

#include <gtest/gtest.h>

namespace {

class FormatterProject : public CUnitFormatterCoordinationProject {
public:
    explicit FormatterProject(DWORD flags) : m_dwFlags(flags), m_Formatter(CUnitFormatter::NoLocale{})
    {
        m_Formatter.ApplyProjectFlags(flags);
    }
    DWORD GetProjectFlags() const override { return m_dwFlags; }
    CString GetProjectName() const override { return "Lab"; }
    CUnitFormatter& GetCoordinationUnitFormatter() const override { return m_Formatter; }

    DWORD m_dwFlags;
    mutable CUnitFormatter m_Formatter;
};

} // namespace

TEST(CUnitFormatterCoordinationProject, SecondSystemTextsLeaveTheFormatterAsItWas)
{
    FormatterProject project(ProjectFlag_BothUnits);
    const int before = project.m_Formatter.GetCurrentSystem();
    const CString primary = project.FormatUnits(600, FALSE);
    const CString second = project.FormatUnits(600, TRUE);
    EXPECT_NE(primary, second);
    EXPECT_EQ(project.m_Formatter.GetCurrentSystem(), before);
    // 5 hp is rated 3.7 kW.
    EXPECT_DOUBLE_EQ(project.ConvertUnitValue(5, 1355, 1356, TRUE), 3.7);
}

TEST(CUnitFormatterCoordinationProject, StructuralScheduleInBothSystems)
{
    FormatterProject project(ProjectFlag_BothUnits);
    CStructuralSchedule schedule(&project);
    CStructuralData d;
    d.m_strDescription = "Chiller";
    d.m_strIdentification = "CH-1";
    d.m_dWeight = 1000;
    d.m_dLength = 120;
    schedule.m_pPage->InsertEntry(new CStructuralSchedulePage::CEntry(nullptr, d));
    schedule.Build();
    const CSchedulePage& page = *schedule.m_pPage;
    const int row = page.m_nHeaderRows;
    EXPECT_TRUE(page.IsDualUnitColumn(4));
    EXPECT_EQ(page.GetCell(row, 4).m_strText, project.FormatValue(600, 1000, 1, FALSE));
    EXPECT_EQ(page.GetCell(row + 1, 4).m_strText, project.FormatValue(600, 1000, 1, TRUE));
    EXPECT_NE(page.GetCell(row, 4).m_strText, page.GetCell(row + 1, 4).m_strText);
    EXPECT_EQ(page.GetCell(0, 0).m_strText, "LAB STRUCTURAL COORDINATION SCHEDULE");
}
