// The tee kinds as the rest of the program meets them: built by their
// object-type code through the registry, with their medium, names and report
// words; copied only onto a tee of their own kind; kept through a project
// file; and made by the project for a line of their medium.
#include "components/tees/CTeeDuct.h"
#include "components/tees/CTeePipeHydronic.h"
#include "components/tees/CTeePipeSteam.h"
#include "components/tees/CTeeWiringControl.h"
#include "components/tees/TeeKinds.h"
#include "model/component/CComponentRegistry.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/project/CProject.h"
#include "model/project/CProjectObjectFactory.h"
#include "model/project/ProjectImage.h"
#include "reports/CBillOfMaterials.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/project/ProjectTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

struct KindCase {
    WORD code;
    const char* className;
    BYTE medium;
    const char* typeName;
    const char* connectorClass;
    bool billOfMaterialsOnly;
};

class TeeKindRows : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override
    {
        ResetComponentRegistry();
        ASSERT_TRUE(RegisterTeeKinds());
    }
    void TearDown() override { ResetComponentRegistry(); }
};

TEST_P(TeeKindRows, TheProjectReaderBuildsEachKindByItsCode)
{
    const KindCase& k = GetParam();
    CProject project;
    std::unique_ptr<CComponent> made(ProjectObjectFactory::CreateComponent(&project, k.code));
    ASSERT_NE(made, nullptr);
    auto* tee = dynamic_cast<CTee*>(made.get());
    ASSERT_NE(tee, nullptr);
    EXPECT_STREQ(tee->GetRuntimeClass()->m_lpszClassName, k.className);
    EXPECT_EQ(tee->GetObjectType(), k.code);
    EXPECT_EQ(tee->GetTypeName(), CString(k.typeName));
    EXPECT_EQ(tee->GetTypeAbbreviation(), CString("TEE"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tee->GetConnectPointMedium(i), k.medium) << "connection " << i;
    ASSERT_NE(tee->GetConnectorClass(), nullptr);
    EXPECT_STREQ(tee->GetConnectorClass()->m_lpszClassName, k.connectorClass);
    EXPECT_EQ(tee->GetScenarioRecordCount(), project.GetScenarioCount());
    if (k.billOfMaterialsOnly) {
        EXPECT_EQ(tee->GetDocumentFlags(), 0u);
        EXPECT_EQ(tee->GetSupportedDocuments(), 0x8u);
    }

    std::unique_ptr<CComponent> copy(tee->Clone());
    EXPECT_EQ(copy->GetRuntimeClass(), tee->GetRuntimeClass());
    EXPECT_EQ(copy->GetObjectType(), k.code);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TeeKindRows,
    ::testing::Values(
        KindCase{0x100A, "CTeeDuct", 1, "Tee, Duct", "CDuct", false},
        KindCase{0x1010, "CTeePipeHydronic", 0, "Tee, Pipe, Hydronic", "CPipeHydronic", true},
        KindCase{0x103E, "CTeePipeSteam", 2, "Tee, Pipe, Steam", "CPipeSteam", true},
        KindCase{0x107B, "CTeeWiringControlAnalog", 14, "Tee, Wiring, Control, Analog", "CWiringControlAnalog", true},
        KindCase{0x107C, "CTeeWiringControlDigital", 15, "Tee, Wiring, Control, Digital", "CWiringControlDigital",
                 true},
        KindCase{0x107D, "CTeeWiringControlNetwork", 16, "Tee, Wiring, Control, Network", "CWiringControlNetwork",
                 true},
        KindCase{0x1080, "CTeeWiringControlPower", 17, "Tee, Wiring, Control, Power", "CWiringControlPower", true},
        KindCase{0x1081, "CTeePipeDomestic", 18, "Tee, Pipe, Domestic", "CPipeDomestic", true},
        KindCase{0x1082, "CTeePipeDWV", 19, "Tee, Pipe, Drain-Waste-Vent", "CPipeDWV", true},
        KindCase{0x10A0, "CTeePipeRefrigerant", 20, "Tee, Pipe, Refrigerant", "CPipeRefrigerant", true},
        KindCase{0x10A2, "CTeePipeVRF", 21, "Tee, Pipe, VRF", "CPipeVRF", true},
        KindCase{0x10B6, "CTeePipePressurizedWater", 23, "Tee, Pipe, Pressurized Water", "CPipePressurizedWater",
                 true}));

TEST(TeeKinds, ABareTeeIsNeverReadFromAFile)
{
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterTeeKinds());
    CProject project;
    EXPECT_EQ(ProjectObjectFactory::CreateComponent(&project, 0x103D), nullptr);
    EXPECT_FALSE(RegisterTeeKinds()) << "a kind registers once";
    ResetComponentRegistry();
}

TEST(TeeKinds, CopyingTakesOnlyATeeOfTheSameKind)
{
    testsupport::TestProject project;
    project.AddScenario("Winter", 0);
    CTeeWiringControlAnalog analog(&project);
    CTeeWiringControlAnalog other(&project);
    CTeeWiringControlDigital digital(&project);
    other.SetFlowState(0, 1, 2);
    other.SetPositionRaw(CPointD(4, 5));
    digital.SetFlowState(0, 2, 1);

    analog.CopyFrom(digital);
    EXPECT_EQ(analog.GetFlowState(0, 2), 0);
    EXPECT_EQ(analog.GetConnectPointMedium(0), 14);

    analog.CopyFrom(other);
    EXPECT_EQ(analog.GetFlowState(0, 1), 2);
    EXPECT_EQ(analog.GetPosition().x, 4.0);
}

TEST(TeeKinds, AWiringTeeJoinsTheBillOfMaterialsWithItsOwnCostLine)
{
    testsupport::TestProject project;
    CTeeWiringControlAnalog tee(&project);
    tee.SetInstallationStatus(1);
    CBillOfMaterials bill{nullptr};
    CBillOfMaterialsPage& page = *bill.m_pPage;
    tee.AddToBillOfMaterials(bill);
    EXPECT_EQ(page.m_Entries.size(), 0u) << "in no report by default";
    tee.SetDocumentFlags(0x8);
    tee.AddToBillOfMaterials(bill);
    EXPECT_EQ(page.m_Entries.size(), 1u);
}

TEST(TeeKinds, TeesSurviveAProjectFile)
{
    testsupport::PromptGuard prompt;
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterTeeKinds());

    // A tee with fewer than three lines does not survive reading: join
    // every kind's tees in pairs by three lines of their medium.
    const std::map<WORD, WORD> lineCodes = {
        {0x100A, 0x212}, {0x1010, 0x211}, {0x103E, 0x213}, {0x107B, 0x214}, {0x107C, 0x215}, {0x107D, 0x216},
        {0x1080, 0x217}, {0x1081, 0x218}, {0x1082, 0x219}, {0x10A0, 0x21A}, {0x10A2, 0x21B}, {0x10B6, 0x21C},
    };
    CProject original;
    std::vector<WORD> codes;
    for (int k = 0; k < static_cast<int>(TeeKind::Count); ++k) {
        const STeeKind& row = GetTeeKind(static_cast<TeeKind>(k));
        CComponent* pair[2];
        for (int t = 0; t < 2; ++t) {
            pair[t] = row.create(&original);
            pair[t]->SetPositionRaw(CPointD(k, 2.0 * k + t));
            original.AddComponent(pair[t]);
            codes.push_back(row.objectType);
        }
        for (int i = 0; i < 3; ++i) {
            auto* line = static_cast<CConnector*>(ProjectObjectFactory::CreateConnector(&original,
                                                                                         lineCodes.at(row.objectType)));
            ASSERT_NE(line, nullptr);
            ASSERT_TRUE(line->IsKindOf(row.connectorClass));
            line->SetEnds(pair[0], i, pair[1], i);
            line->GetPoints().Add(CPointD(k, 2.0 * k));
            line->GetPoints().Add(CPointD(k, 2.0 * k + 1));
            line->SyncScenarioRecords();
            original.AddConnector(line);
        }
    }
    original.Calculate(1);
    const std::vector<BYTE> first = WriteProjectImage(original);

    CProject loaded;
    ReadProjectImage(loaded, first);
    ASSERT_EQ(loaded.GetComponentCount(), static_cast<int>(codes.size()));
    for (size_t i = 0; i < codes.size(); ++i) {
        auto* tee = dynamic_cast<CTee*>(loaded.GetComponent(static_cast<int>(i)));
        ASSERT_NE(tee, nullptr) << i;
        EXPECT_EQ(tee->GetObjectType(), codes[i]);
        EXPECT_EQ(tee->GetPosition().y, static_cast<double>(i));
        EXPECT_EQ(tee->GetScenarioRecordCount(), loaded.GetScenarioCount());
    }
    EXPECT_TRUE(first == WriteProjectImage(loaded)) << "a second save writes the same bytes";
    ResetComponentRegistry();
}

class TeeForLine : public projecttest::ProjectTest {};

TEST_F(TeeForLine, TheProjectMakesTheTeeOfTheLinesMedium)
{
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterTeeKinds());
    CProject p(Document());
    const std::vector<std::pair<std::function<CConnector*()>, WORD>> lines = {
        {[&] { return new CDuct(&p); }, 0x100A},
        {[&] { return new CPipeHydronic(&p); }, 0x1010},
        {[&] { return new CPipeSteam(&p); }, 0x103E},
        {[&] { return new CWiringControlAnalog(&p); }, 0x107B},
        {[&] { return new CWiringControlPower(&p); }, 0x1080},
        {[&] { return new CPipeDomestic(&p); }, 0x1081},
        {[&] { return new CPipeDWV(&p); }, 0x1082},
        {[&] { return new CPipeRefrigerant(&p); }, 0x10A0},
        {[&] { return new CPipeVRF(&p); }, 0x10A2},
        {[&] { return new CPipePressurizedWater(&p); }, 0x10B6},
    };
    for (const auto& [make, code] : lines) {
        std::unique_ptr<CConnector> line(make());
        std::unique_ptr<CComponent> tee(p.CreateTee(line.get()));
        ASSERT_NE(tee, nullptr) << code;
        EXPECT_EQ(tee->GetObjectType(), code);
        EXPECT_EQ(tee->GetProject(), &p);
    }
    ResetComponentRegistry();
}

}  // namespace

namespace {

// Every tee kind joined to three components by lines of its medium, in a
// project that settles its tees and calculates: nothing throws, and every
// tee ends with a record per scenario.
TEST_F(TeeForLine, EveryKindTakesPartInAWholeCalculation)
{
    testsupport::PromptGuard prompt;
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterTeeKinds());
    const std::map<WORD, WORD> lineCodes = {
        {0x100A, 0x212}, {0x1010, 0x211}, {0x103E, 0x213}, {0x107B, 0x214}, {0x107C, 0x215}, {0x107D, 0x216},
        {0x1080, 0x217}, {0x1081, 0x218}, {0x1082, 0x219}, {0x10A0, 0x21A}, {0x10A2, 0x21B}, {0x10B6, 0x21C},
    };
    CProject p(Document());
    std::vector<CTee*> tees;
    for (int k = 0; k < static_cast<int>(TeeKind::Count); ++k) {
        const STeeKind& row = GetTeeKind(static_cast<TeeKind>(k));
        auto* tee = static_cast<CTee*>(row.create(&p));
        p.AddComponent(tee);
        tees.push_back(tee);
        const BYTE dirs[3] = {2, 1, 1};
        for (int i = 0; i < 3; ++i) {
            auto* end = new projecttest::TestComponent("E");
            end->WithPoints({0});
            end->GetKindPoints()[0].Set(0, row.medium, dirs[i]);
            p.AddComponent(end);
            auto* line = static_cast<CConnector*>(ProjectObjectFactory::CreateConnector(&p, lineCodes.at(row.objectType)));
            line->SetEnds(end, 0, tee, i);
            line->GetPoints().Add(CPointD(k, i));
            line->GetPoints().Add(CPointD(k + 0.5, i));
            line->SyncScenarioRecords();
            p.AddConnector(line);
        }
    }
    EXPECT_NO_THROW(p.RebuildConnectionGraph(TRUE));
    EXPECT_NO_THROW(p.Calculate(1));
    for (CTee* tee : tees)
        EXPECT_EQ(tee->GetScenarioRecordCount(), p.GetScenarioCount()) << tee->GetRuntimeClass()->m_lpszClassName;
    ResetComponentRegistry();
}

}  // namespace
