#include "components/pumps/CHydraulicSeparator.h"

#include "model/annotations/CAnnotationLineWriter.h"
#include "model/document/Serialization.h"
#include "tests/components/pumps/PumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace testsupport;
using pumptest::PumpProject;

namespace {

// Primary and secondary flows as a calculation of the loops leaves them.
void GiveFlows(CHydraulicSeparator& separator, std::initializer_list<std::pair<double, double>> flows)
{
    int i = 0;
    for (const auto& [primary, secondary] : flows) {
        CBypassHydronic::CScenarioData& d = separator.GetBypassData(i++);
        d.m_PrimaryFlow = primary;
        d.m_SecondaryFlow = secondary;
        d.m_PrimaryFlowStatus = d.m_SecondaryFlowStatus = 4;
    }
}

HydraulicSeparatorSpecificationData Candidate(double connection, BYTE certified, const char* model = "HS")
{
    HydraulicSeparatorSpecificationData c;
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.Manufacturer, "Kavo");
    std::strcpy(c.Model, model);
    c.ConnectionSize = connection;
    c.AsmeCertified = certified;
    return c;
}

TEST(CHydraulicSeparatorModel, DefaultsPointsAndShapes)
{
    PumpProject project(2);
    CHydraulicSeparator separator(&project);
    EXPECT_EQ(separator.GetObjectType(), 0x105B);
    EXPECT_EQ(separator.GetManufacturer(), 1);
    EXPECT_EQ(separator.GetDocumentFlags(), 0x1ABu);
    EXPECT_EQ(separator.m_FluidVolume, 0.1);
    EXPECT_EQ(separator.m_PrimaryConnectionType, 2);
    EXPECT_EQ(separator.GetConnectionCount(), 6);
    ASSERT_EQ(separator.GetScenarioRecordCount(), 2);
    EXPECT_EQ(separator.GetScenarioData(1).m_DesignSecondaryHeadLoss, 2.0);
    EXPECT_EQ(separator.GetControlPoints().GetSize(), 1);
    separator.NameConnectPoint(4);
    separator.NameConnectPoint(5);
    separator.NameConnectPoint(0);
    EXPECT_EQ(separator.GetConnectPoint(4)->GetName(), CString("Vent"));
    EXPECT_EQ(separator.GetConnectPoint(5)->GetName(), CString("Drain"));
    EXPECT_EQ(separator.GetConnectPoint(0)->GetName(), CString("Primary In"));

    struct {
        BOOL floorPlan;
        BOOL topView;
        WORD shape;
    } shapes[] = {{0, 0, 731}, {0, 1, 4195}, {1, 0, 2371}, {1, 1, 764}};
    for (const auto& s : shapes) {
        separator.SetSymbolVariant(s.floorPlan);
        separator.SetSymbolVariant2(s.topView);
        EXPECT_EQ(separator.GetShapeId(separator), s.shape);
    }
    EXPECT_FALSE(separator.IsDeletable()) << "a floor-plan separator goes with its schematic one";
    separator.SetSymbolVariant(FALSE);
    EXPECT_TRUE(separator.IsDeletable());

    EXPECT_EQ(GetHydraulicSeparatorTypeText(FALSE, TRUE), CString("Standard"));
    EXPECT_EQ(GetHydraulicSeparatorTypeText(TRUE, TRUE), CString("Air Removal"));
    EXPECT_EQ(GetHydraulicSeparatorTypeText(TRUE, FALSE), CString("Micro Bubble Removal"));

    CArray<int> insert;
    insert.Add(-2);
    insert.Add(0);
    separator.GetScenarioData(0).m_DesignPrimaryHeadLoss = 5.0;
    separator.GetScenarioData(0).m_ActualPrimaryHeadLoss = 4.0;
    separator.ApplyScenarioEdits(insert);
    ASSERT_EQ(separator.GetScenarioRecordCount(), 3);
    EXPECT_EQ(separator.GetBypassScenarioCount(), 3);
    EXPECT_EQ(separator.GetScenarioData(0).m_DesignPrimaryHeadLoss, 2.0);
    EXPECT_EQ(separator.GetScenarioData(0).m_ActualPrimaryHeadLoss, 0.0);
    EXPECT_EQ(separator.GetScenarioData(1).m_ActualPrimaryHeadLoss, 4.0);
}

TEST(CHydraulicSeparatorCalculation, HeadLossesAnswersAndSystemPressure)
{
    PumpProject project(2);
    CHydraulicSeparator separator(&project);
    GiveFlows(separator, {{0.0, 30.0}, {40.0, 30.0}});
    separator.GetScenarioData(1).m_DesignPrimaryHeadLoss = 3.0;

    // With actual head losses asked for but no selection made, the design value stands.
    project.flags |= 0x800;
    EXPECT_EQ(separator.GetPrimaryHeadLoss(1), 3.0);
    separator.GetScenarioData(1).m_ActualPrimaryHeadLoss = 1.2;
    EXPECT_EQ(separator.GetPrimaryHeadLoss(1), 1.2);
    project.flags &= ~0x800u;
    EXPECT_EQ(separator.GetPrimaryHeadLoss(1), 3.0);

    double value = -1.0;
    EXPECT_EQ(separator.QueryValue(&value, 0x060B0000, 0, 1), 6);
    EXPECT_EQ(value, 0.0) << "no primary flow, no primary head";
    separator.QueryValue(&value, 0x060B0000, -1, 3);
    EXPECT_EQ(value, 2.0) << "the secondary side still answers";
    CMyPtrArray<CQueryObjectItem> items;
    separator.QueryValue(&items, 0x060C0000, 1, 0);
    separator.QueryValue(&items, 0x060C0000, 0, 0);
    ASSERT_EQ(items.GetSize(), 1);
    EXPECT_EQ(items[0]->m_description, CString("Hydraulic Separator"));
    EXPECT_EQ(items[0]->m_value, 3.0);
    items.DeleteAll();
    EXPECT_EQ(separator.QueryValue(&value, 0x060D0000, 0, 4), 2);
    EXPECT_EQ(value, 0.1);
    EXPECT_EQ(separator.QueryValue(&value, 0x06000000, 1, 2), 4);
    EXPECT_EQ(value, 30.0) << "flows come from the bypass base";

    // Nothing in the system answers the pressure: the default stands.
    separator.FinishCalculation();
    EXPECT_EQ(separator.m_MaxSystemPressure, 30.0);
}

TEST(CHydraulicSeparatorCalculation, InputCheck)
{
    PumpProject project(2);
    CHydraulicSeparator separator(&project);
    struct Case {
        double p0, s0, p1, s1;
        double primaryHead, secondaryHead;
        const char* text;
    } cases[] = {
        {0, 0, 0, 0, 2, 2, "Primary flow is invalid."},
        // Reported even when the head losses are 0 as well.
        {40, 0, 10, 0, 0, 0, "Secondary flow is invalid."},
        {40, 30, 0, 0, 0, 2, "Primary head loss is invalid."},
        {40, 30, 0, 0, 2, 0, "Secondary head loss is invalid."},
    };
    for (const Case& c : cases) {
        GiveFlows(separator, {{c.p0, c.s0}, {c.p1, c.s1}});
        separator.GetScenarioData(0).m_DesignPrimaryHeadLoss = c.primaryHead;
        separator.GetScenarioData(0).m_DesignSecondaryHeadLoss = c.secondaryHead;
        separator.CheckSelectionInput();
        EXPECT_EQ(separator.GetSelectionStatusMessage(), CString(c.text));
    }
    // A scenario with only one flow is not checked.
    GiveFlows(separator, {{40, 30}, {10, 0}});
    separator.GetScenarioData(0).m_DesignPrimaryHeadLoss = 2.0;
    separator.GetScenarioData(0).m_DesignSecondaryHeadLoss = 2.0;
    separator.GetScenarioData(1).m_DesignPrimaryHeadLoss = 0.0;
    separator.CheckSelectionInput();
    EXPECT_EQ(separator.GetSelectionStatus(), -1);
    separator.SetSelectionStatus(static_cast<int>(0x8000000F));
    EXPECT_EQ(separator.GetSelectionStatusMessage(), CString("ASME certification is not selectable."));
}

TEST(CHydraulicSeparatorSelection, CandidateChoicePrefersUncertifiedVessels)
{
    struct Case {
        std::vector<HydraulicSeparatorSpecificationData> list;
        int expected;
    } cases[] = {
        {{Candidate(3.0, 1), Candidate(4.0, 0)}, 1},  // certified at distance 0 loses to uncertified at 2
        {{Candidate(4.0, 0), Candidate(2.0, 0)}, 0},  // equal distance: the earlier stays
        {{Candidate(5.0, 0), Candidate(3.5, 0), Candidate(3.0, 1)}, 1},
        {{Candidate(5.0, 1), Candidate(3.5, 1)}, 1},  // only certified: the closer
        {{}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseHydraulicSeparatorCandidate(c.list, 3.0, 3.0), c.expected);
}

TEST(CHydraulicSeparatorSelection, RequestCopyBackAndReselection)
{
    PumpProject project(3);
    CHydraulicSeparator separator(&project);
    GiveFlows(separator, {{100.0, 80.0}, {0.0, 50.0}, {60.0, 70.0}});
    separator.m_Options = SEPARATOR_MICRO_BUBBLE | SEPARATOR_ASME_REQUIRED;
    separator.m_SelectionConnectionType = 8;
    separator.GetScenarioData(2).m_DesignSecondaryHeadLoss = 1.5;
    HydraulicSeparatorSelectionData request;
    separator.FillSelectionData(request);
    EXPECT_EQ(request.ConditionCount, 2) << "only scenarios with both flows";
    EXPECT_EQ(request.MicroBubbleType, 1);
    EXPECT_EQ(request.AsmeRequired, 1);
    EXPECT_EQ(request.ConnectionType, 8);
    EXPECT_EQ(request.PrimaryFlow[1], 60.0);
    EXPECT_EQ(request.SecondaryHeadLoss[1], 1.5);

    HydraulicSeparatorSelectionData other = request;
    other.SecondaryFlow[1] += 0.005;
    EXPECT_TRUE(IsSameHydraulicSeparatorSelectionData(request, other));
    other.PrimaryHeadLoss[0] += 1e-9;
    EXPECT_FALSE(IsSameHydraulicSeparatorSelectionData(request, other));

    HydraulicSeparatorSpecificationData c = Candidate(4.0, 1, "HS-400");
    c.Length = 20.0;
    c.Weight = 150.0;
    c.DrainSize = 1.0;
    c.ConnectionType = 8;
    c.PrimaryHeadLoss[0] = 1.1;
    c.SecondaryHeadLoss[1] = 0.9;
    EXPECT_TRUE(separator.ApplySelection(c, request, FALSE));
    EXPECT_EQ(separator.GetModelText(), CString("HS-400"));
    EXPECT_EQ(separator.m_SecondaryConnectionSize, 4.0);
    EXPECT_EQ(separator.m_SecondaryConnectionType, 8);
    EXPECT_TRUE(separator.m_Options & SEPARATOR_ASME_CERTIFIED);
    EXPECT_EQ(separator.GetScenarioData(0).m_ActualPrimaryHeadLoss, 1.1);
    EXPECT_EQ(separator.GetScenarioData(1).m_ActualSecondaryHeadLoss, 0.0) << "not an active scenario";
    EXPECT_EQ(separator.GetScenarioData(2).m_ActualSecondaryHeadLoss, 0.9);
    EXPECT_FALSE(separator.ApplySelection(c, request, FALSE));
    EXPECT_FALSE(separator.NeedsReselection());

    separator.GetBypassData(2).m_SecondaryFlow += 0.005;
    EXPECT_FALSE(separator.NeedsReselection()) << "a flow within 0.01 gpm";
    separator.GetScenarioData(2).m_DesignPrimaryHeadLoss += 0.01;
    EXPECT_TRUE(separator.NeedsReselection());
}

TEST(CHydraulicSeparatorSelection, UnavailablePluginKeepsTheModel)
{
    PumpProject project(1);
    CHydraulicSeparator separator(&project);
    GiveFlows(separator, {{100.0, 80.0}});
    separator.SetManufacturerText("Kavo");
    separator.SetModelText("HS-400");
    separator.m_Length = 20.0;
    for (WORD maker : {0, 1}) {
        separator.SetManufacturer(maker);
        EXPECT_FALSE(separator.SelectAutomatically(0, FALSE));
        EXPECT_EQ(separator.GetSelectionStatus(), maker == 0 ? -7 : -6);
        EXPECT_EQ(separator.GetModelText(), CString("HS-400"));
        EXPECT_EQ(separator.m_Length, 20.0);
    }
    EXPECT_EQ(separator.GetSelectionStatusMessage(), CString("Selection module unavailable."));
    // An input that cannot be selected empties the vessel.
    GiveFlows(separator, {{0.0, 0.0}});
    EXPECT_TRUE(separator.SelectAutomatically(0, FALSE));
    EXPECT_TRUE(separator.GetModelText().IsEmpty());
    EXPECT_EQ(separator.m_Length, 0.0);
}

class TextCollector : public IAnnotationTextSink {
public:
    void NewItem() override {}
    void NewLine() override { text += "\n"; }
    void AddSegment(const CString& s, int) override { text += s.str(); }
    void AddText(const CString& s, int) override { text += s.str(); }
    void AddVerticalText(const CString& s, int) override { text += s.str(); }
    std::string text;
};

TEST(CHydraulicSeparatorOutput, CalloutTemperaturesFollowTheInletRoles)
{
    PumpProject project(1);
    CHydraulicSeparator separator(&project);
    CBypassHydronic::CScenarioData& d = separator.GetBypassData(0);
    d.m_PrimaryFlow = 40.0;
    d.m_PrimaryEnteringTemp = 181.0;
    d.m_PrimaryLeavingTemp = 163.0;
    d.m_PrimaryIn = 1;  // the loop runs reversed
    d.m_PrimaryOut = 0;
    auto write = [&](WORD field) {
        TextCollector sink;
        CAnnotationLineWriter writer(sink, project.formatter);
        separator.AddAnnotationField(field, writer);
        return sink.text;
    };
    EXPECT_NE(write(77).find("163"), std::string::npos) << write(77);
    EXPECT_NE(write(78).find("181"), std::string::npos) << write(78);
}

// --- archive -----------------------------------------------------------------------------------

TEST(CHydraulicSeparatorArchive, CurrentVersionRoundTripsAndCopiesKeepThePressure)
{
    PumpProject project(2);
    CHydraulicSeparator separator(&project);
    separator.m_Options = SEPARATOR_MICRO_BUBBLE;
    separator.m_Location = "Plant";
    separator.m_Weight = 150.0;
    separator.m_DrainConnectionSize = 1.0;
    separator.GetScenarioData(1).m_ActualSecondaryHeadLoss = 0.75;
    separator.m_SelectionData.ConditionCount = 2;
    separator.m_SelectionData.SecondaryHeadLoss[23] = 3.0;
    separator.m_SelectionData.MaxSystemPressure = 90.0;
    separator.m_MaxSystemPressure = 90.0;
    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { separator.Serialize(ar, f); });
    CHydraulicSeparator back(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_TRUE(back == separator);
    EXPECT_EQ(back.m_MaxSystemPressure, 0.0) << "fetched again by the next calculation";

    std::unique_ptr<CComponent> clone(separator.Clone());
    EXPECT_EQ(dynamic_cast<CHydraulicSeparator&>(*clone).m_MaxSystemPressure, 90.0);
    CHydraulicSeparator copy(&project);
    copy.CopyFrom(separator);
    EXPECT_TRUE(copy == separator);
    EXPECT_EQ(copy.m_MaxSystemPressure, 90.0);
}

Bytes OldSeparator(TestFile& file, PumpProject& project, int version, int scenarios, int count)
{
    CComponent base(&project);
    Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { base.CComponent::Serialize(ar, f); });
    file.SetVersion(CHydraulicSeparator::ClassId, static_cast<WORD>(version));
    ByteBuilder b;
    if (version == 0) {
        b.s("Roof");
        for (double v : {0.5, 20.0, 10.0, 30.0, 150.0, 3.0, 4.0})
            b.d(v);
    } else {
        b.b(1).s("Roof");
        for (double v : {0.5, 20.0, 10.0, 30.0, 150.0, 3.0})
            b.d(v);
        b.b(1).d(4.0).b(8).d(1.0).b(0);
        b.b(2).b(1).b(0).b(0).b(0).d(0.0).d(3.0).d(4.0).d(60.0);
        for (int i = 0; i < scenarios; ++i) {
            b.d(3.0).d(0.0).d(2.5).d(0.0);
            if (version < 3)
                b.d(100.0 + i).d(80.0).d(3.0).d(2.5);
        }
        if (version >= 3) {
            b.b(static_cast<unsigned>(count));
            for (int k = 0; k < count && k < 30; ++k)
                b.d(50.0 + k).d(40.0).d(3.0).d(2.5);
        }
    }
    const Bytes own = b;
    bytes.insert(bytes.end(), own.begin(), own.end());
    return bytes;
}

TEST(CHydraulicSeparatorArchive, OlderVersions)
{
    PumpProject project(3);
    {
        TestFile file(&project);
        const Bytes bytes = OldSeparator(file, project, 0, 3, 0);
        CHydraulicSeparator separator(&project);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { separator.Serialize(ar, f); }), 0u);
        EXPECT_EQ(separator.m_Location, CString("Roof"));
        EXPECT_EQ(separator.m_SecondaryConnectionSize, 4.0);
        EXPECT_EQ(separator.m_Options, 0);
        EXPECT_EQ(separator.m_SecondaryConnectionType, 2);
        EXPECT_EQ(separator.m_DrainConnectionSize, 0.0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(separator.GetScenarioData(i).m_DesignPrimaryHeadLoss, 2.0);
    }
    for (int version : {1, 2}) {
        TestFile file(&project);
        const Bytes bytes = OldSeparator(file, project, version, 3, 0);
        CHydraulicSeparator separator(&project);
        EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { separator.Serialize(ar, f); }), 0u);
        EXPECT_EQ(separator.m_SecondaryConnectionType, 8);
        EXPECT_EQ(separator.m_DrainConnectionSize, 1.0);
        EXPECT_EQ(separator.m_SelectionData.PrimaryFlow[2], 102.0);
        EXPECT_EQ(separator.m_SelectionData.MaxSystemPressure, 60.0);
        EXPECT_EQ(separator.GetScenarioData(2).m_DesignPrimaryHeadLoss, 3.0);
    }
    TestFile file(&project);
    const Bytes bytes = OldSeparator(file, project, 3, 3, 5);
    CHydraulicSeparator separator(&project);
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { separator.Serialize(ar, f); }), 0u);
    EXPECT_EQ(separator.m_SelectionData.PrimaryFlow[4], 54.0);
    EXPECT_EQ(separator.m_SelectionData.PrimaryFlow[5], 0.0);
}

TEST(CHydraulicSeparatorArchive, LoadRejectsConditionCountAboveTheLimitAndNewerVersions)
{
    PromptGuard prompt;
    PumpProject project(1);
    {
        TestFile file(&project);
        const Bytes bytes = OldSeparator(file, project, 3, 1, 25);
        CHydraulicSeparator separator(&project);
        try {
            Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { separator.Serialize(ar, f); });
            FAIL() << "a count of 25 was read";
        } catch (const CException& e) {
            EXPECT_NE(CString(e.what()).Find("CHydraulicSeparator: bCount > ORVN_MaxConditions"), -1) << e.what();
        }
    }
    TestFile file(&project);
    const Bytes bytes = OldSeparator(file, project, 4, 1, 0);
    CHydraulicSeparator separator(&project);
    EXPECT_ANY_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { separator.Serialize(ar, f); }));
}

}  // namespace
