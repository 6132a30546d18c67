#include "components/pumps/CPumpCondensateMechanical.h"

#include "components/pumps/CPumpCondensateElectrical.h"
#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentRegistry.h"
#include "model/document/Serialization.h"
#include "model/project/CProject.h"
#include "model/selection/SelectionFolder.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;
using pumptest::PumpProject;

namespace {

using Pump = CPumpCondensateMechanical;

TEST(CPumpCondensateMechanicalCalculation, FlowsWithoutARatedDischarge)
{
    PumpProject project(1);
    Pump pump(&project, 6);
    pump.m_AverageDischargeFlow = 0.0;
    Pump::CScenarioData& s = pump.GetScenarioData(0);
    s.m_SystemInletFlow = 1000.0;
    s.m_FlowPortion = 0.5;
    pump.Calculate();
    EXPECT_EQ(s.m_ComponentInletFlow, 500.0);
    EXPECT_EQ(s.m_SystemOutletFlow, 3000.0);
    EXPECT_EQ(s.m_ComponentOutletFlow, 1500.0);
    EXPECT_DOUBLE_EQ(s.m_SystemMotiveFlow, 4.0);
    EXPECT_DOUBLE_EQ(s.m_ComponentMotiveFlow, 2.0);
    EXPECT_EQ(pump.m_CycleVolume, 0.0);
}

TEST(CPumpCondensateMechanicalCalculation, RatedDischargeOnlyWhileCondensateArrives)
{
    PumpProject project(2);
    Pump pump(&project, 6);
    pump.GetScenarioData(0).m_SystemInletFlow = 0.0;
    pump.GetScenarioData(1).m_SystemInletFlow = 800.0;
    pump.m_VerticalLift = 10.0;
    pump.Calculate();
    ASSERT_GT(pump.m_AverageDischargeFlowMass, 40000.0) << "90 gpm of condensate";
    const Pump::CScenarioData& still = pump.GetScenarioData(0);
    const Pump::CScenarioData& running = pump.GetScenarioData(1);
    EXPECT_EQ(still.m_SystemOutletFlow, 0.0);
    EXPECT_EQ(still.m_ComponentOutletFlowVolume, 0.0);
    EXPECT_EQ(running.m_SystemOutletFlow, pump.m_AverageDischargeFlowMass);
    EXPECT_EQ(running.m_ComponentOutletFlow, pump.m_AverageDischargeFlowMass);
    EXPECT_EQ(running.m_ComponentOutletFlowVolume, 90.0);

    // The lift adds its pressure only where condensate is pumped; without a
    // return path the pump discharges 4 psi above its back pressure.
    EXPECT_EQ(still.m_TotalBackPressure, 0.0);
    EXPECT_NEAR(running.m_TotalBackPressure, 10.0 / 2.3067, 1e-9);
    pump.CalcPressures(1);
    EXPECT_NEAR(running.m_LeavingPressure, 10.0 / 2.3067 + 4.0, 1e-9);
    EXPECT_GT(pump.m_CycleVolume, 0.0);
}

TEST(CPumpCondensateMechanicalCalculation, MaxOperatingPressureFallsBackToMotive)
{
    struct Case {
        double received, entering, expected;
    } cases[] = {{-998.0, 5.0, 80.0}, {3.0, 5.0, 80.0}, {5.0, 5.0, 80.0}, {100.0, 5.0, 100.0}};
    PumpProject project(1);
    Pump pump(&project, 6);
    for (const Case& c : cases) {
        pump.GetScenarioData(0).m_MaxOperatingPressure = c.received;
        pump.GetScenarioData(0).m_EnteringPressure = c.entering;
        EXPECT_EQ(pump.GetMaxOperatingPressure(0), c.expected) << c.received;
    }
}

TEST(CPumpCondensateMechanicalCalculation, InputCheckOrder)
{
    struct Case {
        const char* what;
        void (*set)(Pump&);
        unsigned status;
    } cases[] = {
        {"filling head first", [](Pump& p) { p.m_UseMaxFillingHead = 1; p.m_MaxFillingHead = 0; p.GetScenarioData(0).m_ComponentInletFlow = 0; }, 0x80000010},
        {"no flow", [](Pump& p) { p.GetScenarioData(0).m_ComponentInletFlow = 0; }, 0x80000001},
        {"back pressure before motive", [](Pump& p) { p.GetScenarioData(0).m_TotalBackPressure = -998; p.GetScenarioData(0).m_MotivePressure = -998; }, 0x80000007},
        {"motive", [](Pump& p) { p.GetScenarioData(0).m_MotivePressure = -998; }, 0x8000000A},
        {"ready", [](Pump&) {}, 0xFFFFFFFF},
    };
    PumpProject project(1);
    for (const Case& c : cases) {
        Pump pump(&project, 6);
        pump.GetScenarioData(0).m_ComponentInletFlow = 500.0;
        c.set(pump);
        pump.CheckSelectionInput();
        EXPECT_EQ(static_cast<unsigned>(pump.GetSelectionStatus()), c.status) << c.what;
    }
    Pump pump(&project, 6);
    pump.SetSelectionStatus(static_cast<int>(0x80000010u));
    EXPECT_EQ(pump.GetSelectionStatusMessage(), CString("Maximum filling head is invalid."));
}

TEST(CPumpCondensateMechanicalTypes, ManufacturerChangesMoveTheType)
{
    struct Case {
        WORD maker;
        BYTE from, to;
        double fillingHead;
    } cases[] = {{0, 5, 1, 6.0}, {0, 6, 2, 12.0}, {0, 7, 2, 12.0}, {5, 1, 5, 6.0},
                 {5, 2, 6, 12.0}, {5, 4, 6, 12.0}, {0, 4, 4, 24.0}, {5, 7, 7, 12.0}};
    PumpProject project(1);
    for (const Case& c : cases) {
        Pump pump(&project, c.from);
        pump.SetManufacturer(c.maker);
        EXPECT_EQ(pump.MatchTypeToManufacturer() != FALSE, c.from != c.to);
        EXPECT_EQ(pump.GetType(), c.to) << int(c.maker) << " " << int(c.from);
        EXPECT_EQ(pump.m_MinFillingHead, c.fillingHead) << int(c.to);
    }
    EXPECT_EQ(GetPumpCondensateMechanicalManufacturerOfType(6), 5);
    EXPECT_EQ(GetPumpCondensateMechanicalManufacturerOfType(2), 0);
    EXPECT_EQ(GetPumpCondensateMechanicalManufacturerOfType(9), 0xFFFF);
    EXPECT_EQ(GetPumpCondensateMechanicalTypeText(7, TRUE), CString("Bottom Inlet"));
    EXPECT_EQ(GetPumpCondensateMechanicalConstructionText(0, TRUE), CString("All"));
}

// --- archive ------------------------------------------------------------------------------

struct OldCondensatePump {
    int version = 4;
    BYTE type = 2;
    int records = 1;
    std::vector<std::string> labels;  // version 0: one per record
    int blockCount = 24;

    Bytes Build() const
    {
        const int v = version;
        ByteBuilder b;
        b.b(0).b(type).s("").d(90).d(9);
        if (v >= 1)
            b.s("Strainer");
        for (int k = 0; k < 9; ++k)
            b.d(k == 5 ? 1.5 : 0.0);
        b.b(7).d(12).d(250).b(0).d(39);
        b.b(1).b(type).d(80).d(0).b(0);
        for (int i = 0; i < records; ++i) {
            b.d(1.0);
            if (v >= 2)
                b.d(500).d(80).d(5);
            b.d(0.5);
            if (v == 0)
                b.s(i < static_cast<int>(labels.size()) ? labels[static_cast<size_t>(i)] : "");
            b.d(0.25);
            if (v < 4)
                b.d(500 + i).d(80).d(5).d(80);
        }
        if (v >= 4) {
            b.b(static_cast<unsigned>(blockCount));
            for (int n = 0; n < blockCount && n < 24; ++n)
                b.d(n == 0 ? 500 : 0).d(0).d(0).d(0);
        }
        return b;
    }
};

void LoadOld(PumpProject& project, const OldCondensatePump& old, Pump& pump, const CString& model = CString())
{
    TestFile file(&project);
    CComponent base(&project);
    base.SetModelText(model);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(Pump::ClassId, static_cast<WORD>(old.version));
    const Bytes own = old.Build();
    bytes.insert(bytes.end(), own.begin(), own.end());
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { pump.Serialize(ar, f); }), 0u);
}

TEST(CPumpCondensateMechanicalArchive, CurrentVersionRoundTrips)
{
    PumpProject project(2);
    Pump pump(&project, 7);
    pump.m_OtherPressureDropLabel = "Check valve";
    pump.m_VerticalLift = 12.0;
    pump.GetScenarioData(1).m_MotivePressure = 60.0;
    pump.GetScenarioData(1).m_SystemInletFlow = 700.0;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pump.Serialize(ar, f); });
    Pump back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(back != pump);
    EXPECT_EQ(back.GetScenarioData(1).m_SystemInletFlow, 700.0);
}

TEST(CPumpCondensateMechanicalArchive, Version1TypesMoveToTheCatalogueTypes)
{
    struct Case {
        BYTE stored;
        const char* model;
        BYTE type;
        WORD maker;
    } cases[] = {{1, "", 5, 5}, {2, "PTF 2", 7, 5}, {2, "PTC", 6, 5}, {2, "", 6, 5}, {3, "", 3, 0}};
    for (const Case& c : cases) {
        PumpProject project(1);
        OldCondensatePump old;
        old.version = 1;
        old.type = c.stored;
        Pump pump(&project);
        LoadOld(project, old, pump, c.model);
        EXPECT_EQ(pump.GetType(), c.type) << int(c.stored) << " " << c.model;
        EXPECT_EQ(pump.GetManufacturer(), c.maker) << int(c.stored) << " " << c.model;
    }
}

TEST(CPumpCondensateMechanicalArchive, Version0KeepsTheFirstLabel)
{
    PumpProject project(2);
    OldCondensatePump old;
    old.version = 0;
    old.records = 2;
    old.labels = {"A", "B"};
    Pump pump(&project);
    LoadOld(project, old, pump);
    EXPECT_EQ(pump.m_OtherPressureDropLabel, CString("A"));
}

TEST(CPumpCondensateMechanicalArchive, Version3RowsPerScenarioAreKept)
{
    PumpProject project(2);
    OldCondensatePump old;
    old.version = 3;
    old.records = 2;
    Pump pump(&project);
    LoadOld(project, old, pump);
    EXPECT_EQ(pump.GetSelectionInput().Flow[1], 501.0);
    EXPECT_EQ(pump.GetSelectionInput().MotivePressure[0], 80.0);
    EXPECT_EQ(pump.GetScenarioData(0).m_ComponentPressureDrop, 0.5);
}

TEST(CPumpCondensateMechanicalArchive, LoadRejectsConditionCountAboveTheLimit)
{
    PromptGuard prompt;
    PumpProject project(1);
    OldCondensatePump old;
    old.blockCount = 25;
    Pump pump(&project);
    try {
        LoadOld(project, old, pump);
        FAIL() << "a count of 25 was read";
    } catch (const CException& e) {
        EXPECT_NE(CString(e.what()).Find("CPumpCondensateMechanical: bCount > ORVN_MaxConditions"), -1) << e.what();
    }
}

TEST(CPumpCondensateElectricalArchive, OldVersionsReadTheirFields)
{
    for (int v : {0, 1, 2}) {
        PumpProject project(1);
        TestFile file(&project);
        CComponent base(&project);
        Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
        file.SetVersion(CPumpCondensateElectrical::ClassId, static_cast<WORD>(v));
        file.SetVersion(38, 0);  // supply record
        ByteBuilder b;
        b.b(1).d(0.75);
        if (v <= 1)
            b.d(1).d(2);
        b.w(230).b(1);
        if (v >= 1)
            b.b(1).b(2).b(2).b(2).b(1);
        b.d(1).d(2).d(3).d(4).b(3).d(150).d(1).d(1);
        const Bytes own = b;
        bytes.insert(bytes.end(), own.begin(), own.end());
        CPumpCondensateElectrical pump(&project, nullptr);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { pump.Serialize(ar, f); }), 0u) << v;
        EXPECT_EQ(pump.m_VoltPhase, CVoltPhase(230, 1)) << v;
        EXPECT_EQ(pump.m_Rating, 150.0) << v;
    }
}

// --- selection ---------------------------------------------------------------------------

PumpCondensateMechanicalSpecificationData Model(double flow, double in, double out)
{
    PumpCondensateMechanicalSpecificationData c;
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.Manufacturer, "Spirax Sarco");
    std::strcpy(c.Model, "PTC");
    c.AverageDischargeFlow = flow;
    c.ConnectionCondensateIn = in;
    c.ConnectionCondensateOut = out;
    return c;
}

TEST(CPumpCondensateMechanicalSelection, SmallestPumpThatServes)
{
    EXPECT_EQ(ChoosePumpCondensateMechanicalCandidate({Model(30, 1.5, 1), Model(30, 1, 1), Model(90, 1, 1)}), 1);
    EXPECT_EQ(ChoosePumpCondensateMechanicalCandidate({Model(30, 1, 1), Model(30, 1, 1)}), 0);
    EXPECT_EQ(ChoosePumpCondensateMechanicalCandidate({}), -1);
}

TEST(CPumpCondensateMechanicalSelection, RequestTakesTheLargestSystemPressure)
{
    PumpProject project(3);
    Pump pump(&project, 6);
    pump.GetScenarioData(0).m_ComponentInletFlow = 400.0;
    pump.GetScenarioData(0).m_MotivePressure = 50.0;
    pump.GetScenarioData(2).m_ComponentInletFlow = 600.0;
    pump.GetScenarioData(2).m_MotivePressure = 80.0;
    PumpCondensateMechanicalSelectionData r;
    pump.FillSelectionData(r);
    EXPECT_EQ(r.ConditionCount, 2);
    EXPECT_EQ(r.Flow[1], 600.0);
    EXPECT_EQ(r.MaxSystemPressure, 80.0);
    EXPECT_EQ(r.MaxFillingHead, 0.0) << "no limit unless asked";
    pump.m_MaxSystemPressure = 125.0;
    pump.FillSelectionData(r);
    EXPECT_EQ(r.MaxSystemPressure, 125.0);

    const PumpCondensateMechanicalSpecificationData taken = Model(30, 1, 1);
    pump.ApplySelection(&taken, r, FALSE);
    EXPECT_FALSE(pump.NeedsReselection());
    pump.GetScenarioData(2).m_ComponentInletFlow += 0.005;
    EXPECT_FALSE(pump.NeedsReselection());
    pump.GetScenarioData(2).m_MotivePressure += 0.5;
    EXPECT_TRUE(pump.NeedsReselection());
}

TEST(CPumpCondensateMechanicalSelection, NoPlugInForTheMakerKeepsTheModel)
{
    PumpProject project(1);
    Pump pump(&project, 2);  // manufacturer 0: no plug-in
    pump.GetScenarioData(0).m_ComponentInletFlow = 500.0;
    pump.SetModelText("typed by the user");
    pump.m_Length = 30.0;
    EXPECT_FALSE(pump.SelectAutomatically(0, FALSE));
    EXPECT_EQ(pump.GetSelectionStatus(), -7);
    EXPECT_EQ(pump.GetModelText(), CString("typed by the user"));
    EXPECT_EQ(pump.m_Length, 30.0);
    EXPECT_EQ(pump.GetSelectionStatusMessage(), GetSelectionStatusText(-7, TRUE));
}

TEST(CPumpCondensateMechanicalRegistry, TypesDrawTheirSymbols)
{
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterPumpFamilyKinds());
    PumpProject project(1);
    const WORD side[] = {724, 720, 721, 722, 723, 1428, 1437, 1441};
    for (BYTE type = 0; type < 8; ++type) {
        Pump pump(&project, type);
        EXPECT_EQ(pump.GetShapeId(pump), side[type]) << int(type);
        pump.SetSymbolVariant2(TRUE);
        EXPECT_EQ(pump.GetShapeId(pump), 4464 + type) << int(type);
        const ComponentKindEntry* kind = FindComponentKind(side[type]);
        ASSERT_NE(kind, nullptr);
        EXPECT_STREQ(kind->className, "CPumpCondensateMechanical");
    }
    ResetComponentRegistry();
}

}  // namespace

namespace {

TEST(CPumpCondensateMechanicalOutput, PointsCostScheduleAndReport)
{
    CProject project;
    auto* pump = new CPumpCondensateMechanical(&project, 6);
    project.AddComponent(pump);
    EXPECT_EQ(pump->GetControlPoints().GetSize(), 4);
    EXPECT_EQ(pump->GetTypeAbbreviation(), project.GetIDPrefix(180));
    pump->SetManufacturerText("Spirax Sarco");
    pump->SetModelText("PTC");
    pump->UpdateCostData();
    EXPECT_EQ(pump->GetCostData().m_strDescription,
              CString("Pump, Condensate, Mechanical, Bottom Inlet (Spirax Sarco PTC)"));

    CEquipmentSchedule schedule(&project);
    pump->AddToEquipmentSchedule(&schedule);
    schedule.FillPages();
    CEquipmentSchedulePage* page = schedule.GetPage(239, nullptr, FALSE);
    EXPECT_EQ(page->GetCell(page->m_nHeaderRows, 9).m_strText, CString("")) << "no dimensions: an empty cell";
    EXPECT_EQ(page->GetCell(page->m_nHeaderRows, 3).m_strText, CString("BOTTOM INLET"));

    CDetailedReport report(&project);
    pump->AddToDetailedReport(&report);
    report.FillSections();
    bool zeroFlowNoted = false;
    for (const CReportDataSet* row : report.GetSection(105, nullptr)->m_DataSets)
        zeroFlowNoted = zeroFlowNoted || (row && row->m_strLabel == "Scenario data not shown because the flow is 0.");
    EXPECT_TRUE(zeroFlowNoted);
}

}  // namespace

namespace {

TEST(CPumpCondensateMechanicalCalculation, AnswersByConnection)
{
    PumpProject project(1);
    Pump pump(&project, 6);
    Pump::CScenarioData& s = pump.GetScenarioData(0);
    s.m_SystemInletFlow = 1000.0;
    s.m_EnteringPressure = 5.0;
    pump.Calculate();

    struct Case {
        int position;
        BYTE inletMedium;
        int status;
        BYTE medium;
    } media[] = {{0, 0, 8, 0}, {1, 0, 0, 5}, {1, 7, 0, 9}, {2, 0, 2, 2}, {3, 0, 2, 4}};
    for (const Case& c : media) {
        pump.m_InletMedium = c.inletMedium;
        BYTE medium = 0;
        EXPECT_EQ(pump.QueryValue(&medium, 0x07080000, 0, c.position), c.status) << c.position;
        if (c.status != 8) {
            EXPECT_EQ(medium, c.medium) << c.position;
        }
    }

    double value = 0.0;
    EXPECT_EQ(pump.QueryValue(&value, 0x07140000, 0, 0), 8);
    pump.QueryValue(&value, 0x07140000, 0, 3);
    EXPECT_DOUBLE_EQ(value, 5.0 - 0.5) << "the exhaust leaves at the entering pressure less the pump's drop";
    s.m_EnteringPressure = -998.0;
    pump.QueryValue(&value, 0x07140000, 0, 3);
    EXPECT_EQ(value, -998.0);
    pump.QueryValue(&value, 0x08000000, -1, 2);
    EXPECT_DOUBLE_EQ(value, 4.0) << "motive steam for 1000 lb/h of condensate";
    EXPECT_EQ(pump.QueryValue(&value, 0x08000000, 0, 3), 8);
    CSteamBackPressureInfo* path = nullptr;
    EXPECT_EQ(pump.QueryValue(&path, 0x08170000, 0, 1), 8) << "no back-pressure path traced";
}

}  // namespace

namespace {

// An electric pump of version 2 as an owner's array holds it.
Bytes ElectricPumpBytes(TestFile& file, PumpProject& project)
{
    CPumpCondensateElectrical pump(&project, nullptr);
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { pump.Serialize(ar, f); });
}

TEST(CPumpCondensateElectricalArray, OwnersDropTheirOldElectricPumps)
{
    PumpProject project(1);
    TestFile file(&project);
    const Bytes one = ElectricPumpBytes(file, project);
    Bytes bytes = ByteBuilder().dw(2).w(CPumpCondensateElectrical::ClassId);
    bytes.insert(bytes.end(), one.begin(), one.end());
    const Bytes id = ByteBuilder().w(CPumpCondensateElectrical::ClassId);
    bytes.insert(bytes.end(), id.begin(), id.end());
    bytes.insert(bytes.end(), one.begin(), one.end());
    EXPECT_EQ(Load(file, bytes,
                   [&](CArchive& ar, COrvaneFile* f) {
                       ReadLegacyElectricCondensatePumps(ar, f, &project, nullptr, "CDeaerator: pumpArray: Unsupported Object Type");
                   }),
              0u);
}

TEST(CPumpCondensateElectricalArray, LoadRejectsAnotherClassInThePumpArray)
{
    PromptGuard prompt;
    struct Case {
        Bytes bytes;
    } cases[] = {
        {ByteBuilder().dw(1).w(0x1042)},
        {ByteBuilder().dw(0xFFFFFFFFul)},
    };
    for (const Case& c : cases) {
        PumpProject project(1);
        TestFile file(&project);
        try {
            Load(file, c.bytes, [&](CArchive& ar, COrvaneFile* f) {
                ReadLegacyElectricCondensatePumps(ar, f, &project, nullptr, "CBoilerFeed: pumpArray: Unsupported Object Type");
            });
            FAIL() << "read";
        } catch (const CException& e) {
            EXPECT_NE(CString(e.what()).Find("CBoilerFeed: pumpArray: Unsupported Object Type"), -1) << e.what();
        }
    }
}

}  // namespace
