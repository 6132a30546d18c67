#include "reports/CControlsSchedule.h"

#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

using namespace coordination_test;

namespace {

CControlPoint Point(const char* type, BYTE signal, const char* signalName, BYTE common = 0)
{
    CControlPoint p;
    p.SetCustomPointType(type);
    p.SetSignalType(signal);
    p.SetCustomDeviceType("Relay");
    p.SetCommon(common);
    EXPECT_EQ(p.GetSignalTypeName(), signalName);
    return p;
}

using CEntry = CControlsScheduleControlPointPage::CEntry;

std::vector<CString> Column(const CSchedulePage& page, int col)
{
    std::vector<CString> texts;
    for (int r = page.m_nHeaderRows; r < page.m_nHeaderRows + page.m_nBodyLines; ++r)
        texts.push_back(page.GetCell(r, col).m_strText);
    return texts;
}

// A controller writes one line on its own equipment page.
class TestController : public TestObject {
public:
    explicit TestController(const char* tag) : TestObject(tag, "Controller") {}
    BOOL m_bWrites = TRUE;
    void FillControlsEquipmentPage(CControlsSchedule* schedule, CControlsScheduleEquipmentPage* page) override
    {
        if (!m_bWrites || !page->BeginCell())
            return;
        page->SetHeadings(m_strTag, m_strTag, m_strTag);
        page->Init(1, 1, CString::Formatted("CONTROLLER %d", schedule->GetEquipmentPageNumber<TestController>(this)));
    }
};

} // namespace

TEST(CControlsSchedule, ProjectPointsSortFirstAndMergedPointsShareALine)
{
    TestProject project;
    CControlsSchedule schedule(&project);
    TestObject p1("P-1", "Pump"), p2("P-2", "Pump");
    schedule.AddControlPoint(new CEntry(&p2, Point("Start/Stop", 3, "DO", 1)));
    schedule.AddControlPoint(new CEntry(&p1, Point("Start/Stop", 3, "DO", 1)));
    schedule.AddControlPoint(new CEntry(&p1, Point("Status", 2, "DI")));
    schedule.AddControlPoint(new CEntry(&p2, Point("Status", 2, "DI")));
    schedule.AddControlPoint(new CEntry(nullptr, Point("Outdoor air temperature", 0, "AI")));
    schedule.Build();

    const CSchedulePage& byEquipment = *schedule.m_pEquipmentSortPage;
    EXPECT_EQ(Column(byEquipment, 1), (std::vector<CString>{"", "PUMP", "PUMP", "PUMP"}));
    EXPECT_EQ(Column(byEquipment, 2), (std::vector<CString>{"", "", "P-1", "P-2"}));
    EXPECT_EQ(Column(byEquipment, 3), (std::vector<CString>{"OUTDOOR AIR TEMPERATURE", "START/STOP", "STATUS", "STATUS"}));
    EXPECT_EQ(Column(byEquipment, 0), (std::vector<CString>{"1", "2", "3", "4"}));
    EXPECT_EQ(schedule.m_pEquipmentSortPage->m_Entries[1]->m_Equipment.size(), 2u);
}

TEST(CControlsSchedule, TypePageRestartsNumbersAfterEachInputOutputType)
{
    TestProject project;
    CControlsSchedule schedule(&project);
    TestObject p1("P-1", "Pump"), f1("EF-1", "Fan");
    schedule.AddControlPoint(new CEntry(&p1, Point("Status", 2, "DI")));
    schedule.AddControlPoint(new CEntry(&f1, Point("Start/Stop", 3, "DO")));
    schedule.AddControlPoint(new CEntry(&p1, Point("Start/Stop", 3, "DO")));
    schedule.Build();
    const CSchedulePage& byType = *schedule.m_pTypeSortPage;
    EXPECT_EQ(Column(byType, 0), (std::vector<CString>{"1", "", "1", "2"}));
    EXPECT_EQ(Column(byType, 4), (std::vector<CString>{"DI", "", "DO", "DO"}));
    EXPECT_EQ(byType.GetCell(byType.m_nHeaderRows + 1, 3).m_nBorderTop, 1);
    EXPECT_EQ(Column(*schedule.m_pEquipmentSortPage, 0), (std::vector<CString>{"1", "2", "3"}));
}

TEST(CControlsSchedule, EquipmentPagesAreNumberedAndEmptyOnesRemoved)
{
    TestProject project;
    CControlsSchedule schedule(&project);
    TestController c1("C-1"), c2("C-2"), silent("C-3");
    silent.m_bWrites = FALSE;
    for (TestController* c : {&c1, &c2, &silent})
        schedule.AddEquipmentPage(new CControlsScheduleEquipmentPage(), c);
    EXPECT_EQ(schedule.GetEquipmentPageNumber<TestController>(&c2), 2);
    TestController stranger("C-9");
    EXPECT_EQ(schedule.GetEquipmentPageNumber<TestController>(&stranger), 3);
    schedule.Build();
    ASSERT_EQ(schedule.GetPageCount(), 4);
    EXPECT_EQ(schedule.GetPageAt(3)->GetCell(0, 0).m_strText, "CONTROLLER 2");
    CSchedulePageArray sorted;
    schedule.GetSortedPages(sorted, 1);
    EXPECT_EQ(sorted[0], schedule.m_pEquipmentSortPage);
    EXPECT_EQ(sorted[1], schedule.m_pTypeSortPage);
}

TEST(CControlsScheduleEntry, TagsOfManyPiecesBecomeMultiple)
{
    TestObject a("AIR-HANDLER-01"), b("AIR-HANDLER-02");
    CEntry entry(&a, Point("Status", 2, "DI"));
    EXPECT_EQ(entry.GetIdentificationText(), "AIR-HANDLER-01");
    entry.m_Equipment.push_back(&b);
    EXPECT_EQ(entry.GetIdentificationText(), "MULTIPLE");
    entry.m_ControlPoint.SetCommon(TRUE);
    EXPECT_EQ(entry.GetIdentificationText(), "");
}

TEST(CControlsScheduleEntry, DeviceRelativeDirectionIsClearedInTheCopy)
{
    TestObject valve("V-1", "Valve");
    CControlPoint point = Point("Position", Signal_AnalogOutput, "AO");
    point.SetDeviceRelative(TRUE);
    EXPECT_EQ(point.GetSignalTypeName(), "AI");
    CEntry entry(&valve, point);
    EXPECT_EQ(entry.m_ControlPoint.GetSignalTypeName(), "AO");
}
