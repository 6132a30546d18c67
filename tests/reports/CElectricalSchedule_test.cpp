#include "reports/CElectricalSchedule.h"

#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

CElectricalData Load(const char* description, const char* id, BYTE type, double value)
{
    CElectricalData d;
    d.m_strDescription = description;
    d.m_strIdentification = id;
    d.m_nDataType = type;
    d.m_dValue = value;
    d.m_VoltPhase = CVoltPhase(460, 3);
    return d;
}

struct ElectricalFixture : ::testing::Test {
    TestProject project;

    // Builds a schedule of the given loads and returns the cells of the
    // first body row.
    std::vector<CString> FirstRow(const std::vector<CElectricalData>& loads, CElectricalSchedule** keep = nullptr)
    {
        schedule = std::make_unique<CElectricalSchedule>(&project);
        for (const CElectricalData& d : loads)
            schedule->m_pPage->InsertEntry(new CElectricalSchedulePage::CEntry(nullptr, d));
        schedule->Build();
        const CSchedulePage& page = *schedule->m_pPage;
        std::vector<CString> cells;
        for (int c = 0; c < page.m_nColumns && page.m_nBodyLines > 0; ++c)
            cells.push_back(page.GetCell(page.m_nHeaderRows, c).m_strText);
        return cells;
    }
    std::unique_ptr<CElectricalSchedule> schedule;
};

} // namespace

TEST_F(ElectricalFixture, SupplyCellShowsVoltsPhasesAndHertz)
{
    EXPECT_EQ(FirstRow({Load("Fan", "EF-1", 0, 5)})[3], "460/3/60");
    project.m_dwFlags |= ProjectFlag_50Hz;
    CElectricalData d = Load("Fan", "EF-1", 0, 5);
    d.m_VoltPhase = CVoltPhase(400, 3);
    EXPECT_EQ(FirstRow({d})[3], "400/3/50");
    d.m_VoltPhase = CVoltPhase();
    EXPECT_EQ(FirstRow({d})[3], "");
}

TEST_F(ElectricalFixture, EachValueGoesToTheColumnOfItsKind)
{
    const std::vector<CString> row = FirstRow({Load("Fan", "EF-1", CElectricalData::Data_FLA, 4.2)});
    EXPECT_EQ(row[9], "4.2");
    for (int c = 4; c <= 8; ++c)
        EXPECT_EQ(row[c], "") << c;
    const std::vector<CString> zero = FirstRow({Load("Fan", "EF-1", CElectricalData::Data_FLA, 0)});
    for (int c = 4; c <= 9; ++c)
        EXPECT_EQ(zero[c], "") << c;
}

TEST_F(ElectricalFixture, MotorSizeInMetricProjectsShowsTheSnappedKilowatts)
{
    project.m_dwFlags |= ProjectFlag_Metric;
    std::vector<CString> row = FirstRow({Load("Pump", "P-1", CElectricalData::Data_MotorSize, 5)});
    EXPECT_EQ(row[6], "");
    EXPECT_EQ(row[7], "4.0"); // 5 hp = 3.73 kW, next standard rating 4 kW

    project.m_dwFlags |= ProjectFlag_BothUnits;
    row = FirstRow({Load("Pump", "P-1", CElectricalData::Data_MotorSize, 5)});
    EXPECT_EQ(row[6], "5.0"); // horsepower in the inch-pound (second) system
    EXPECT_EQ(row[7], "4.0");

    project.m_dwFlags = 0;
    row = FirstRow({Load("Pump", "P-1", CElectricalData::Data_MotorSize, 5)});
    EXPECT_EQ(row[6], "5.0");
    EXPECT_EQ(row[7], "");
}

TEST_F(ElectricalFixture, CountAndResponsibilitiesAndIntegralDrive)
{
    CElectricalData d = Load("Pump", "P-1", CElectricalData::Data_MCA, 12);
    d.m_nCount = 3;
    d.m_nPowerBy = 3;
    d.m_nStarterBy = 2;
    d.m_nDisconnectBy = 0;
    d.m_nVSDBy = 3;
    d.m_bFlags = CElectricalData::Flag_EmergencyPower;
    const std::vector<CString> row = FirstRow({d});
    EXPECT_EQ(row[5], "12.0 (3)");
    EXPECT_EQ(row[10], "");
    EXPECT_EQ(row[12], "X");
    EXPECT_EQ(row[14], "X");
    EXPECT_EQ(row[15], "");
    EXPECT_EQ(row[16], "");
    EXPECT_EQ(row[17], "");
    EXPECT_EQ(row[18], "X");
    EXPECT_EQ(row[19], "X");
    EXPECT_EQ(row[20], "1");
    EXPECT_EQ(row[21], "P-1");
    EXPECT_EQ(schedule->m_pPage->m_Notes[0], "INTEGRAL VSD");
}

TEST_F(ElectricalFixture, LoadsSortByDescriptionIdentificationAndLocation)
{
    FirstRow({Load("pump", "P-10", 0, 1), Load("Pump", "P-9", 0, 1), Load("Fan", "EF-1", 0, 1)});
    const CElectricalSchedulePage& page = *schedule->m_pPage;
    EXPECT_EQ(page.m_Entries[0]->m_ElectricalData.m_strIdentification, "EF-1");
    EXPECT_EQ(page.m_Entries[1]->m_ElectricalData.m_strIdentification, "P-9");
    EXPECT_EQ(page.m_Entries[2]->m_ElectricalData.m_strIdentification, "P-10");
}

TEST_F(ElectricalFixture, GroupHeadingsSitOverTheirColumns)
{
    FirstRow({});
    const CSchedulePage& page = *schedule->m_pPage;
    EXPECT_EQ(page.GetCell(1, 3).m_strText, "ELECTRICAL");
    EXPECT_EQ(page.GetCellSpan(1, 3), 7);
    EXPECT_EQ(page.GetCell(1, 13).m_strText, "START-");
    EXPECT_EQ(page.GetCell(2, 13).m_strText, "ER BY");
    EXPECT_EQ(page.GetCell(1, 19).m_strText, "EMER-");
    EXPECT_EQ(page.GetCell(3, 19).m_strText, "POWER");
    EXPECT_EQ(page.GetCell(3, 10).m_strText, "E");
}
