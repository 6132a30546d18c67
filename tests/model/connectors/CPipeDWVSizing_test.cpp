#include "model/component/CComponent.h"
#include "model/connectors/CPipeDWV.h"
#include "model/project/CProject.h"
#include "model/values/CScenario.h"

#include <gtest/gtest.h>

namespace {

// PVC has no 2 1/2 in size; the Lilac table has.
enum : BYTE { CastIron = 0, PVC = 2, Lilac = 20 };

struct DwvSizing : ::testing::Test {
    // An automatically sized pipe of a service carrying some fixture units.
    CPipeDWV& Pipe(BYTE type, BYTE material, double dfu)
    {
        pipe.m_bType = type;
        pipe.m_bMaterial = material;
        pipe.m_dFixtureUnits = dfu;
        return pipe;
    }
    CProject project;
    CPipeDWV pipe{&project};
};

TEST_F(DwvSizing, ServicesSizeByTheirTables)
{
    struct Case {
        const char* what;
        BYTE type, material;
        double dfu, drain, minDrain, minVent, length, expected;
    };
    const Case cases[] = {
        {"branch", 3, Lilac, 7, 0, 0, 0, 10, 2.5},
        {"branch, bigger drain upstream", 3, Lilac, 7, 0, 3, 0, 10, 3},
        {"branch vent, 3 in drain", 4, PVC, 0, 3, 0, 0, 10, 1.5},
        {"branch vent, 2 in drain", 4, PVC, 0, 2, 0, 0, 10, 1.25},
        {"branch vent, long", 4, PVC, 0, 2, 0, 0, 45, 1.5},
        {"branch vent, cast iron", 4, CastIron, 0, 2, 0, 0, 10, 2},
        {"branch vent, no drain", 4, PVC, 0, 0, 0, 3, 10, 0},
        {"vent stack", 8, PVC, 43, 4, 0, 0, 100, 3},
        {"vent stack, long", 8, PVC, 43, 4, 0, 0, 300, 4},
        {"stack, one interval", 5, PVC, 30, 0, 0, 0, 10, 4},
        {"stack, up to three", 6, PVC, 30, 0, 0, 0, 10, 3},
        {"stack, more", 7, Lilac, 30, 0, 0, 0, 10, 2.5},
        {"stack, no 2 1/2 in size", 7, PVC, 30, 0, 0, 0, 10, 3},
        {"other", 0, PVC, 30, 3, 3, 3, 10, 0},
        {"drainage, other", 1, PVC, 30, 3, 3, 3, 10, 0},
        {"vent, other", 2, PVC, 30, 3, 3, 3, 10, 0},
    };
    for (const Case& c : cases) {
        Pipe(c.type, c.material, c.dfu);
        pipe.m_dDrainSize = c.drain;
        pipe.m_dMinDrainSize = c.minDrain;
        pipe.m_dMinVentSize = c.minVent;
        pipe.m_dEnteredLength = c.length;
        pipe.m_dDevelopedLength = 0;
        pipe.SelectSize();
        EXPECT_EQ(pipe.m_dNominalSize, c.expected) << c.what;
        EXPECT_EQ(pipe.m_dInsideDiameter, c.expected > 0 ? pipe.GetInsideDiameter(c.expected) : 0.0) << c.what;
    }
}

TEST_F(DwvSizing, VentLengthIncludesTheDevelopedLengthBeyond)
{
    Pipe(8, PVC, 43);
    pipe.m_dDrainSize = 4;
    pipe.m_dEnteredLength = 50;
    pipe.m_dDevelopedLength = 250;
    pipe.SelectSize();
    EXPECT_EQ(pipe.m_dNominalSize, 4.0);
}

TEST_F(DwvSizing, BuildingDrainBySlope)
{
    project.m_nDrainageSlope = 0;  // 1/16 in per ft
    Pipe(9, PVC, 36).SelectSize();
    EXPECT_EQ(pipe.m_dNominalSize, 8.0);
    project.m_nDrainageSlope = 1;
    pipe.SelectSize();
    EXPECT_EQ(pipe.m_dNominalSize, 3.0);
}

TEST_F(DwvSizing, FixedAndConnectedSizesAreKept)
{
    Pipe(3, PVC, 500);
    pipe.m_bFlags = CPipeDWV::Flag_SizeFixed;
    pipe.m_dNominalSize = 2;
    pipe.SelectSize();
    EXPECT_EQ(pipe.m_dNominalSize, 2.0);
    EXPECT_EQ(pipe.m_dInsideDiameter, 2.067);

    pipe.m_bFlags = CPipeDWV::Flag_DiameterFixed;
    pipe.m_dInsideDiameter = 3.068;
    pipe.SelectSize();
    EXPECT_EQ(pipe.m_dNominalSize, 3.0);

    pipe.m_bFlags = CPipeDWV::Flag_ConnectedSize;
    pipe.m_dConnectedSize = 6;
    pipe.m_dConnectedDiameter = 6.065;
    pipe.SelectSize();
    EXPECT_EQ(pipe.m_dNominalSize, 6.0);
    EXPECT_EQ(pipe.m_dInsideDiameter, 6.065);
}

TEST_F(DwvSizing, LargestFixtureUnitsOverTheScenarios)
{
    CScenarioArray list;
    list.Add(new CScenario("Heating", 1));
    list.Add(new CScenario("Cooling", 2));
    project.ApplyScenarioList(list);
    list.DeleteAll();
    pipe.SyncRecords();
    ASSERT_EQ(pipe.GetDWVData().GetSize(), project.GetScenarioCount());
    pipe.m_bType = 3;
    pipe.m_bMaterial = PVC;
    for (INT_PTR i = 0; i < pipe.GetDWVData().GetSize(); ++i) {
        pipe.GetDWVData()[i].m_dFixtureUnits = i == 1 ? 18 : 4;
        pipe.GetDWVData()[i].m_nFixtureUnitsStatus = i == 1 ? 0x100 : 0x200;
    }
    pipe.Calculate();
    EXPECT_EQ(pipe.m_dFixtureUnits, 18.0);
    EXPECT_EQ(pipe.m_nFixtureUnitsStatus & 0x300, 0x300u);
    EXPECT_EQ(pipe.m_dNominalSize, 3.0);
    EXPECT_TRUE(pipe.m_nSizeStatus & 0x100);
}

TEST_F(DwvSizing, ValueQueriesByService)
{
    Pipe(3, Lilac, 7).SelectSize();
    double v = 0;
    EXPECT_EQ(pipe.QueryValue(&v, 0x0D000000, -1, nullptr, 0), static_cast<int>(pipe.m_nSizeStatus));
    EXPECT_EQ(v, 2.5);
    EXPECT_EQ(pipe.QueryValue(&v, 0x0D010000, -1, nullptr, 0), 1);  // a drain answers no vent size
    EXPECT_EQ(pipe.QueryValue(&v, 0x0D080000, -1, nullptr, 0), static_cast<int>(pipe.m_nSizeStatus));
    EXPECT_EQ(v, 2.0);
    pipe.m_bType = 8;
    EXPECT_EQ(pipe.QueryValue(&v, 0x0D040000, -1, nullptr, 0), 1);
    EXPECT_NE(pipe.QueryValue(&v, 0x0D010000, -1, nullptr, 0), 1);
    EXPECT_EQ(pipe.QueryValue(nullptr, 0x0D070000, -1, nullptr, 0), static_cast<int>(pipe.m_nDiameterStatus));
    EXPECT_EQ(pipe.QueryValue(&v, 0x12340000, -1, nullptr, 0), 1);
}

TEST_F(DwvSizing, FloorPlanCouplingsAreCountedByTheProject)
{
    CComponent a(&project), b(&project);
    a.SetSymbolVariant(TRUE);
    b.SetSymbolVariant(TRUE);
    pipe.SetEnds(&a, 0, &b, 0);
    ASSERT_TRUE(pipe.IsOnFloorPlan());
    project.m_CalcPassFlags = 0;
    pipe.PrepareCalculation();
    EXPECT_NE(project.m_CalcPassFlags & 0x8000u, 0u);
    pipe.m_nFittingCount[4] = 1;
    pipe.Calculate();
    pipe.SetJointCount(4);
    EXPECT_EQ(pipe.m_nTotalFittingCount[4], 5u);
    pipe.Calculate();
    EXPECT_EQ(pipe.m_nTotalFittingCount[4], 5u) << "the project's count is kept";
    pipe.SetEnds(nullptr, -1, nullptr, -1);
}

TEST_F(DwvSizing, FixtureUnitsArriveThroughTheGatheredRecords)
{
    CScenarioArray list;
    list.Add(new CScenario("Heating", 1));
    list.Add(new CScenario("Cooling", 2));
    project.ApplyScenarioList(list);
    list.DeleteAll();
    pipe.SyncScenarioRecords();
    pipe.SyncRecords();
    pipe.GetScenarioData()[0].m_nFlowState = FlowState_Forward;
    pipe.GetScenarioData()[1].m_nFlowState = FlowState_None;
    pipe.m_bFlags = CPipeDWV::Flag_TypeFixed;
    pipe.m_bType = 3;
    pipe.m_bMaterial = PVC;
    pipe.PrepareCalculation();
    // What the project gathers: a fixture reached twice counts once.
    CComponent lavatory(&project), shower(&project);
    auto& r = pipe.GetDWVData()[0];
    EXPECT_EQ(r.m_FixtureUnitInfo.m_nScenario, 0);
    r.m_FixtureUnitInfo.AddEntry(&lavatory, -1, 10, 2, 1);
    r.m_FixtureUnitInfo.AddEntry(&shower, -1, 8, 2, 1);
    r.m_FixtureUnitInfo.AddEntry(&lavatory, -1, 10, 2, 1);
    r.m_nFixtureUnitInfoStatus = 0x100;
    pipe.Calculate();
    EXPECT_EQ(r.m_dFixtureUnits, 18.0);
    EXPECT_EQ(pipe.m_dFixtureUnits, 18.0);
    EXPECT_TRUE(pipe.m_nFixtureUnitsStatus & 0x100);
    EXPECT_EQ(pipe.m_dNominalSize, 3.0) << "a horizontal branch of 18 DFU";
    EXPECT_EQ(pipe.GetDWVData()[1].m_dFixtureUnits, 0.0);
    pipe.FinishCalculation();
}

}  // namespace

namespace {

TEST(CPipeDWVTables, MaterialsConnectionsAndSharedSizeTables)
{
    struct Case {
        BYTE material;
        double nominal;
        double inside;
    };
    // Stainless, galvanized, ductile iron and polypropylene drains are the
    // domestic pipes of the same make.
    const Case cases[] = {{3, 2, 2.245}, {6, 12, 11.75}, {11, 4, 3.97}, {13, 5, 5.0}, {14, 0.5, 0.546},
                          {15, 64, 64.55}, {17, 1.5, 1.61}, {18, 6, 5.761}, {16, 3, 3.01}, {0, 15, 15.16}};
    for (const Case& c : cases) {
        CPipeDWV pipe;
        pipe.m_bMaterial = c.material;
        EXPECT_EQ(pipe.GetInsideDiameter(c.nominal), c.inside) << int(c.material) << " " << c.nominal;
    }
    CPipeDWV tall;
    tall.m_bMaterial = 13;
    EXPECT_EQ(tall.FindSizeAtLeast(4.5), 6.0) << "galvanized has no 5 in";
    EXPECT_EQ(CPipeDWV::GetSizeTable(21), nullptr);
    EXPECT_EQ(CPipeDWV::GetMaterialText(20, FALSE), "Lilac Pipe; SDR 7.4/11 (Aquatherm)");
    EXPECT_EQ(CPipeDWV::GetMaterialText(5, TRUE), "Stainless Steel 304, 40S");
    EXPECT_EQ(CPipeDWV::GetConnectionTypeText(2, FALSE), "Viega - ProPress Stainless");

    CPipeDWV lilac(nullptr, 20);
    EXPECT_EQ(lilac.GetManufacturerText(), "Aquatherm");
    EXPECT_EQ(lilac.m_bConnectionType, 3);
    CPipeDWV copper(nullptr, 19);
    copper.m_bConnectionType = 1;
    EXPECT_FALSE(copper.CorrectConnectionType());
    copper.m_bMaterial = 12;
    EXPECT_TRUE(copper.CorrectConnectionType());
    EXPECT_EQ(copper.m_bConnectionType, 2);
}

}  // namespace

#include "model/values/CNote.h"

namespace {

TEST(CPipeDWVTables, DrawnPipeTakesTheTemplatesChoicesButNotItsLength)
{
    CProject project;
    CPipeDWV templ(&project, 20);
    templ.m_bType = 4;
    templ.m_dNominalSize = 2.0;
    templ.m_dEnteredLength = 30.0;
    templ.m_nFittingCount[1] = 2;
    templ.m_strLocation = "Basement";
    templ.CProjectDispObj::GetNotes().Add(new CNote("Slope 1/4 in per ft", 0));
    CComponent start(&project);
    CPipeDWV pipe(&project, &start, 0, &templ);
    EXPECT_EQ(pipe.GetStartObject(), &start);
    EXPECT_EQ(pipe.m_bType, 4);
    EXPECT_EQ(pipe.m_bMaterial, 20);
    EXPECT_EQ(pipe.m_bConnectionType, 3);
    EXPECT_EQ(pipe.m_dNominalSize, 2.0);
    EXPECT_EQ(pipe.m_strLocation, "Basement");
    EXPECT_EQ(pipe.GetManufacturerText(), "Aquatherm");
    EXPECT_EQ(pipe.GetNotes().GetSize(), 1);
    EXPECT_EQ(pipe.m_dEnteredLength, 0.0);
    EXPECT_EQ(pipe.m_nFittingCount[1], 0u);
    pipe.SetStart(nullptr, -1, FALSE);
}

}  // namespace
