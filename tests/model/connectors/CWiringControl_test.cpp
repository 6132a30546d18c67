#include "model/connectors/CWiringControl.h"

#include "model/document/Serialization.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testsupport;

namespace {

std::unique_ptr<CWiringControl> MakeWire(int kind, CProjectServices* project)
{
    switch (kind) {
    case 0: return std::make_unique<CWiringControlAnalog>(project);
    case 1: return std::make_unique<CWiringControlDigital>(project);
    case 2: return std::make_unique<CWiringControlNetwork>(project);
    default: return std::make_unique<CWiringControlPower>(project);
    }
}

TEST(CWiringControl, KindsAndDefaults)
{
    const BYTE media[] = {14, 15, 16, 17};
    const COLORREF colours[] = {0x008000, 0x000080, 0x800000, 0x000000};
    const char* names[] = {"Wiring, Control, Analog", "Wiring, Control, Digital", "Wiring, Control, Network",
                           "Wiring, Control, Power"};
    for (int k = 0; k < 4; ++k) {
        auto wire = MakeWire(k, nullptr);
        EXPECT_EQ(wire->GetMediumType(), media[k]);
        EXPECT_EQ(wire->GetWarningColor(), colours[k]);
        EXPECT_EQ(wire->GetWarningState(FALSE), 12 + k);
        EXPECT_EQ(wire->GetTypeName(), names[k]);
        EXPECT_EQ(wire->GetObjectType(), 0x214 + k);
        EXPECT_EQ(wire->GetWireCount(), 1);
        EXPECT_EQ(wire->m_bFlowArrows, 0);
        EXPECT_EQ(wire->m_bWireIndicators, 1);
        EXPECT_EQ(wire->m_bNoFlowColors, 1);
        EXPECT_DOUBLE_EQ(wire->m_dWasteAllowance, 0.05);
    }
}

TEST(CWiringControl, RoundTripOfEveryKind)
{
    TestProject project;
    project.AddScenario("S", 1);
    for (int k = 0; k < 4; ++k) {
        auto wire = MakeWire(k, &project);
        wire->GetPoints().Add(CPointD(0, 0));
        wire->GetPoints().Add(CPointD(0, 3));
        wire->m_strLocation = "Plant room";
        wire->m_nWireCount = 3;
        wire->m_dLength = 42.5;
        wire->m_dWasteAllowance = 0.1;
        TestFile file(&project);
        const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { wire->Serialize(ar, f); });
        EXPECT_EQ(file.GetVersion(wire->GetKind().classId), wire->GetKind().currentVersion);
        auto back = MakeWire(k, &project);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back->Serialize(ar, f); }), 0u);
        EXPECT_FALSE(wire->DiffersFrom(*back)) << k;
    }
}

TEST(CWiringControl, AnalogVersion0HasOneWire)
{
    TestProject project;
    CWiringControlAnalog wire(&project);
    TestFile file(&project);
    wire.m_nWireCount = 4;
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { static_cast<CConnector&>(wire).CConnector::Serialize(ar, f); });
    const Bytes own = ByteBuilder().s("Roof").d(12.0).d(0.2);
    bytes.insert(bytes.end(), own.begin(), own.end());
    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        versions.emplace_back(v.m_wClassId, v.m_wVersion);
    versions.emplace_back(0x214, 0);
    TestFile old(&project);
    old.SetVersionTable(versions);
    CWiringControlAnalog back(&project);
    back.m_nWireCount = 7;
    EXPECT_EQ(Load(old, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_EQ(back.m_nWireCount, 1);
    EXPECT_EQ(back.m_strLocation, "Roof");
    EXPECT_DOUBLE_EQ(back.m_dLength, 12.0);
}

TEST(CWiringControl, PowerWithoutVersionEntryCannotBeRead)
{
    PromptGuard guard;
    TestProject project;
    CWiringControlPower wire(&project);
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { wire.Serialize(ar, f); });
    std::vector<std::pair<WORD, WORD>> versions;
    for (const CObjectVersion& v : file.GetVersionTable())
        if (v.m_wClassId != 0x217)
            versions.emplace_back(v.m_wClassId, v.m_wVersion);
    TestFile old(&project);
    old.SetVersionTable(versions);
    CWiringControlPower back(&project);
    EXPECT_ANY_THROW(Load(old, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }));
}

TEST(CWiringControl, CostJoinSplitAndTemplate)
{
    CWiringControlDigital wire;
    wire.m_dLength = 100;
    wire.UpdateCostData();
    EXPECT_DOUBLE_EQ(wire.GetCostData().m_dQuantity, 105.0);
    EXPECT_EQ(wire.GetCostData().m_strDescription, "Wiring, Control, Digital");

    CWiringControlAnalog a, b;
    a.m_dLength = 10;
    b.m_dLength = 15;
    a.JoinLength(&b);
    EXPECT_DOUBLE_EQ(a.m_dLength, 25.0);
    a.JoinLength(&wire);  // another kind adds nothing
    EXPECT_DOUBLE_EQ(a.m_dLength, 25.0);
    std::unique_ptr<CWiringControl> part(a.CreateSplitPart());
    EXPECT_DOUBLE_EQ(part->m_dLength, 0.0);
    EXPECT_DOUBLE_EQ(a.m_dLength, 25.0);
    EXPECT_TRUE(part->IsKindOf(RUNTIME_CLASS(CWiringControlAnalog)));

    CWiringControlDigital existing;
    existing.m_strLocation = "AHU-1";
    existing.m_dWasteAllowance = 0.2;
    existing.m_nWireCount = 4;
    existing.m_dLength = 30;
    existing.SetManufacturerText("Belden");
    CWiringControlDigital fresh;
    fresh.TakeTemplate(existing);
    EXPECT_EQ(fresh.m_strLocation, "AHU-1");
    EXPECT_DOUBLE_EQ(fresh.m_dWasteAllowance, 0.2);
    EXPECT_EQ(fresh.m_nWireCount, 1);
    EXPECT_DOUBLE_EQ(fresh.m_dLength, 0.0);
    EXPECT_EQ(fresh.GetManufacturerText(), "Belden");
    EXPECT_EQ(fresh.CopyProperties(&a), nullptr);  // another kind
}

}  // namespace
