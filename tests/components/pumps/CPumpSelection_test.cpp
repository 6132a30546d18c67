#include "components/pumps/CPump.h"

#include "components/pumps/PumpFamily.h"
#include "model/project/CProject.h"
#include "model/selection/SelectionFolder.h"
#include "model/update/CUpdateInfo.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using pumptest::GiveDuty;
using pumptest::PumpProject;

namespace {

PumpSpecificationData Candidate(const char* model, BYTE priority, double efficiency, double speed = 1750.0)
{
    PumpSpecificationData c;
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.Manufacturer, "Kavo");
    std::strcpy(c.Model, model);
    c.Priority = priority;
    c.Efficiency = efficiency;
    c.Speed = speed;
    c.MotorSize = 3.0;
    c.MotorSizeNonOverloading = 5.0;
    c.BrakeHorsepower = 2.2;
    c.NonOverloadingHorsepower = 2.9;
    c.NPSHR = 6.0;
    return c;
}

TEST(CPumpCandidateChoice, PriorityThenSpeedThenEfficiencyThenSizes)
{
    struct Case {
        const char* what;
        std::vector<PumpSpecificationData> list;
        double preferredSpeed;  // below 0: no preference
        int chosen;
    } cases[] = {
        {"priority 1 beats priority 2 though less efficient", {Candidate("A", 2, 80), Candidate("B", 1, 60)}, -1, 1},
        {"any priority beats unprioritised ones",
         {Candidate("A", 0, 90), Candidate("B", 3, 50), Candidate("C", 0, 95)}, -1, 1},
        {"equal priorities: the more efficient", {Candidate("A", 0, 72), Candidate("B", 0, 75)}, -1, 1},
        {"a preferred speed before efficiency",
         {Candidate("A", 0, 80, 3500), Candidate("B", 0, 70, 1750)}, 1750, 1},
        {"a full tie keeps the first", {Candidate("A", 1, 70), Candidate("B", 1, 70)}, -1, 0},
        {"nothing to choose from", {}, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoosePumpCandidate(c.list, c.preferredSpeed), c.chosen) << c.what;

    std::vector<PumpSpecificationData> sizes = {Candidate("A", 0, 70), Candidate("B", 0, 70), Candidate("C", 0, 70)};
    sizes[1].MotorSizeNonOverloading = 3.0;  // smaller non-overloading motor wins
    sizes[2].MotorSizeNonOverloading = 3.0;
    sizes[2].NPSHR = 4.0;                   // and then the smaller NPSHR
    EXPECT_EQ(ChoosePumpCandidate(sizes, -1), 2);
}

TEST(CPumpTakeCandidate, MotorSizeFollowsTheMethod)
{
    struct Case {
        BYTE method;
        double nonOverloadingMotor, motor;
    } cases[] = {{0, 5.0, 3.0}, {1, 5.0, 5.0}, {2, 5.0, 5.0}, {0, 0.0, 3.0}, {1, 0.0, 3.0}, {2, 0.0, 3.0}};
    PumpProject project(1);
    for (const Case& c : cases) {
        CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
        pump.m_MotorSizeMethod = c.method;
        PumpSpecificationData candidate = Candidate("1510-2AC", 1, 70);
        candidate.MotorSizeNonOverloading = c.nonOverloadingMotor;
        EXPECT_TRUE(pump.TakeCandidate(candidate, PumpSelectionData{}, FALSE));
        EXPECT_EQ(pump.m_MotorSize, c.motor) << int(c.method) << " " << c.nonOverloadingMotor;
        EXPECT_EQ(pump.m_SelectedMotorSizeMethod, c.method);
    }
}

TEST(CPumpTakeCandidate, SameModelInAnotherCaseChangesNothingButStoresTheRequest)
{
    PumpProject project(1);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    project.objects.push_back(&pump);
    PumpSpecificationData c = Candidate("1510-2AC", 1, 100);
    EXPECT_TRUE(pump.TakeCandidate(c, PumpSelectionData{}, TRUE));
    EXPECT_EQ(project.undoItems, 1);
    EXPECT_EQ(pump.m_Efficiency, 1.0) << "100 % is stored as 1: efficiency does not apply";

    std::strcpy(c.Model, "1510-2ac");
    PumpSelectionData request{};
    request.ConditionCount = 1;
    request.Flow[0] = 42.0;
    EXPECT_FALSE(pump.TakeCandidate(c, request, TRUE));
    EXPECT_EQ(project.undoItems, 1) << "no undo item for no change";
    EXPECT_EQ(pump.GetModelText(), CString("1510-2AC"));
    EXPECT_EQ(pump.GetSelectionInput().Flow[0], 42.0);
}

TEST(CPumpRequest, ConditionsAreTheScenariosWithFlow)
{
    PumpProject project(6);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    GiveDuty(pump, 0.0, 0.0);
    pump.GetScenarioData(2).m_Flow = 80.0;
    pump.GetScenarioData(2).m_FlowPortion = 0.5;
    pump.GetScenarioData(5).m_Flow = 120.0;
    pump.m_Fluid.Set(CFluid::kEthyleneGlycol, 0.25);
    PumpSelectionData r;
    pump.BuildSelectionInput(r);
    EXPECT_EQ(r.ConditionCount, 2);
    EXPECT_EQ(r.Flow[0], 80.0);
    EXPECT_EQ(r.Flow[1], 120.0);
    EXPECT_EQ(r.Flow[2], 0.0);
    EXPECT_EQ(r.FlowPercentage[0], 100.0) << "parallel pumps ignored by default";
    EXPECT_EQ(r.Concentration, 25.0);
    EXPECT_EQ(r.MotorSpeed, 0.0);
    EXPECT_EQ(r.SuctionPipeSize, 4.0);

    pump.m_Flags &= static_cast<WORD>(~PF_IGNORE_PARALLEL);
    pump.BuildSelectionInput(r);
    EXPECT_EQ(r.FlowPercentage[0], 50.0);
}

TEST(CPumpRequest, InputCheckFindsTheFirstFault)
{
    struct Case {
        const char* what;
        void (*spoil)(CPump&);
        int status;
        const char* text;
    } cases[] = {
        {"ready", [](CPump&) {}, -1, nullptr},
        {"type other", [](CPump& p) { p.SetType(0); }, static_cast<int>(0x80000000), "Type is not selectable."},
        {"domestic", [](CPump& p) { p.SetMedium(PUMP_MEDIUM_DOMESTIC); }, static_cast<int>(0x80000023),
         "Medium is not selectable."},
        {"no flow", [](CPump& p) { GiveDuty(p, 0.0, 60.0); }, static_cast<int>(0x80000006), "Flow is invalid."},
        {"suction pipe", [](CPump& p) { p.m_SuctionPipeSize = 0.0; }, static_cast<int>(0x8000001C), nullptr},
        {"discharge pipe", [](CPump& p) { p.m_DischargePipeSize = -1.0; }, static_cast<int>(0x8000001F), nullptr},
        {"head", [](CPump& p) { p.GetScenarioData(1).m_HeadLoss = 0.0; }, static_cast<int>(0x80000009),
         "Head loss is invalid."},
        {"temperature", [](CPump& p) { p.GetScenarioData(0).m_MaxSystemTemperature = -999.0; },
         static_cast<int>(0x80000010), nullptr},
        {"specific gravity", [](CPump& p) { p.GetScenarioData(0).m_SpecificGravity = 0.0; },
         static_cast<int>(0x80000022), "Minimum system temperature is below the minimum accepted value."},
    };
    PumpProject project(2);
    for (const Case& c : cases) {
        CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
        GiveDuty(pump, 100.0, 60.0);
        c.spoil(pump);
        pump.CheckSelectionInput();
        EXPECT_EQ(pump.GetSelectionStatus(), c.status) << c.what;
        if (c.text) {
            EXPECT_EQ(pump.GetSelectionStatusMessage(), CString(c.text)) << c.what;
        }
    }
}

TEST(CPumpRequest, ReselectionFollowsMakerMethodAndMaterialChanges)
{
    PumpProject project(1);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    GiveDuty(pump, 100.0, 60.0);
    PumpSelectionData r;
    pump.BuildSelectionInput(r);
    pump.TakeCandidate(Candidate("X", 1, 70), r, FALSE);
    EXPECT_FALSE(pump.NeedsReselection());

    pump.GetScenarioData(0).m_Flow += 0.005;
    EXPECT_FALSE(pump.NeedsReselection()) << "a flow within 0.01 gpm asks nothing new";
    pump.GetScenarioData(0).m_Flow += 1.0;
    EXPECT_TRUE(pump.NeedsReselection());
    pump.GetScenarioData(0).m_Flow -= 1.0;

    pump.m_MotorSizeMethod = 0;
    EXPECT_TRUE(pump.NeedsReselection());
    pump.m_MotorSizeMethod = 1;
    pump.SetManufacturer(2);
    EXPECT_TRUE(pump.NeedsReselection());
}

TEST(CPumpRequest, DomesticAndOtherTypesAreNotSelected)
{
    PumpProject project(1);
    CPump domestic(&project, PUMP_MEDIUM_DOMESTIC, 6);
    domestic.SetModelText("typed by the user");
    EXPECT_FALSE(domestic.SelectAutomatically(0, FALSE));
    EXPECT_EQ(domestic.GetModelText(), CString("typed by the user"));
    CPump other(&project, PUMP_MEDIUM_HYDRONIC, 0);
    EXPECT_FALSE(other.CanSelect());
}

// --- through the built plug-in --------------------------------------------------------------

class PumpPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetSelectionFolder(ORVANE_SELECTION_DIR);
        pumpfamily::SelectionModules<CAPISelectionPump>().clear();
    }
    void TearDown() override
    {
        SetSelectionFolder("");
        pumpfamily::SelectionModules<CAPISelectionPump>().clear();
    }
};

TEST_F(PumpPluginTest, UnavailableSelectionKeepsTheSelectedModel)
{
    struct Case {
        const char* what;
        WORD maker;
        const char* folder;
        int status;
    } cases[] = {
        {"no plug-in for the maker", 2, ORVANE_SELECTION_DIR, -7},
        {"plug-in file missing", 1, "/nonexistent/Selection", -6},
    };
    for (const Case& c : cases) {
        SetSelectionFolder(c.folder);
        PumpProject project(1);
        CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
        GiveDuty(pump, 100.0, 60.0);
        pump.TakeCandidate(Candidate("1510-2AC", 1, 70), PumpSelectionData{}, FALSE);
        pump.SetManufacturer(c.maker);
        EXPECT_FALSE(pump.SelectAutomatically(0, FALSE)) << c.what;
        EXPECT_EQ(pump.GetSelectionStatus(), c.status) << c.what;
        EXPECT_EQ(pump.GetManufacturerText(), CString("Kavo")) << c.what;
        EXPECT_EQ(pump.GetModelText(), CString("1510-2AC")) << c.what;
        EXPECT_EQ(pump.m_Efficiency, 0.7) << c.what;
        EXPECT_TRUE(pump.NeedsReselection()) << c.what << ": asked again once the plug-in is back";
    }
}

TEST_F(PumpPluginTest, ACatalogueWithoutAnAnswerEmptiesTheSelection)
{
    PumpProject project(1);
    CPump pump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    GiveDuty(pump, 100.0, 60.0);
    pump.TakeCandidate(Candidate("1510-2AC", 1, 70), PumpSelectionData{}, FALSE);
    // far beyond any catalogue curve
    GiveDuty(pump, 1.0e6, 5000.0);
    pump.SelectAutomatically(0, FALSE);
    EXPECT_NE(pump.GetSelectionStatus(), -1);
    EXPECT_FALSE(IsSelectionModuleFailure(pump.GetSelectionStatus()));
    EXPECT_EQ(pump.GetModelText(), CString(""));
    EXPECT_EQ(pump.m_MotorSize, 0.0);
}

// A project whose dispatcher answers the pump's final-pass requests as a
// chilled-water loop of water at 44 to 56 degF with 4 in and 3 in pipes.
class LoopProject : public CProject {
public:
    void ProcessUpdate(CUpdateInfo& info) override
    {
        const bool discharge = info.m_Points.GetSize() > 0 && info.m_Points[0] == 1;
        switch (info.m_nCode) {
        case 0x05020000: info.SetDouble(0, 56.0); break;
        case 0x05030000: info.SetDouble(0, 44.0); break;
        case 0x05080000: info.SetDouble(0, 1.0); break;
        case 0x06110000: info.SetDouble(0, discharge ? 3.0 : 4.0); break;
        case 0x03080000: info.SetDouble(0, 45.0); break;
        default: return;
        }
        info.SetStatus(0, 2);
        ++answered;
    }
    int answered = 0;
};

TEST_F(PumpPluginTest, APumpInAProjectIsCalculatedAndSelectedFromTheCatalogue)
{
    LoopProject project;
    ASSERT_GT(project.GetScenarioCount(), 0);
    auto* pump = new CPump(&project, PUMP_MEDIUM_HYDRONIC, 1);
    project.AddComponent(pump);

    pump->PrepareCalculation();
    project.ClearUpdateQueue();
    // The system's answers to the first pass, and the head of the critical
    // circuit that the project's path passes give.
    for (int i = 0; i < pump->GetScenarioRecordCount(); ++i)
        pump->GetScenarioData(i).m_SystemFlow = i == 0 ? 100.0 : 80.0;
    pump->Calculate();
    for (int i = 0; i < pump->GetScenarioRecordCount(); ++i)
        pump->GetScenarioData(i).m_HeadLoss = 60.0;
    pump->FinishCalculation();
    EXPECT_GT(project.answered, 0);
    EXPECT_EQ(pump->m_SuctionPipeSize, 4.0);
    EXPECT_EQ(pump->GetScenarioData(0).m_Flow, 100.0);
    EXPECT_EQ(pump->GetScenarioData(0).m_SpecificGravity, 1.0);

    ASSERT_TRUE(pump->NeedsReselection());
    EXPECT_TRUE(pump->SelectAutomatically(0, FALSE));
    EXPECT_EQ(pump->GetSelectionStatus(), -1) << pump->GetSelectionStatusMessage().GetString();
    EXPECT_EQ(pump->GetManufacturerText(), CString("Kavo"));
    ASSERT_FALSE(pump->GetModelText().IsEmpty());
    EXPECT_GT(pump->m_Efficiency, 0.3);
    EXPECT_LE(pump->m_Efficiency, 1.0);
    EXPECT_GT(pump->m_MotorSize, 0.0);
    EXPECT_GT(pump->m_BrakeHorsepower, 0.0);
    EXPECT_FALSE(pump->NeedsReselection());

    // The chosen model is the rule's pick from the catalogue's answer, and its
    // curves come back for the performance windows.
    std::vector<PumpSpecificationData> list;
    ASSERT_TRUE(pump->RunSelection(list, pump->GetSelectionInput()));
    const int best = pump->ChooseCandidate(list);
    ASSERT_GE(best, 0);
    EXPECT_EQ(pumpfamily::FieldText(list[static_cast<size_t>(best)].Model), pump->GetModelText());
    PumpSpecificationData selected;
    pump->GetSelectedSpecificationData(selected);
    EXPECT_EQ(pumpfamily::FieldText(selected.Model), pump->GetModelText());
    EXPECT_EQ(selected.CurveFlow[0], 0.1);
    EXPECT_GT(selected.CurveHeadTrimmed[1], 0.0);
    EXPECT_EQ(selected.BrakeHorsepower, pump->m_BrakeHorsepower);

    // Selecting again with the same duty changes nothing.
    EXPECT_FALSE(pump->SelectAutomatically(0, FALSE));
}

}  // namespace
