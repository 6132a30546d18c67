#include "model/component/CComponent.h"

#include "model/document/Serialization.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A kind with a settable abbreviation and a number of kind points.
class TestKind : public CComponent {
public:
    explicit TestKind(CProjectServices* project = nullptr, const char* abbreviation = "P", int points = 0)
        : CComponent(project), m_abbreviation(abbreviation), m_points(points)
    {
    }
    CString GetTypeAbbreviation() override { return m_abbreviation; }
    CString GetTypeName() override { return "Test Kind"; }
    int GetConnectionCount() override { return m_points; }
    CComponent* Clone() const override { return new TestKind(*this); }

    CString m_abbreviation;
    int m_points;
};

Bytes StoreEquipmentPart(CComponent& c)
{
    // The CEquipment part of the same object: stored through the base.
    TestFile file;
    CEquipment& eq = c;
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { eq.CEquipment::Serialize(ar, f); });
}

// Loads the CComponent part alone (the two bases stored nothing: version 0
// of CProjectDispObj and an equipment of version 4 with empty texts).
Bytes EquipmentV4Prefix()
{
    Bytes cost;
    {
        TestFile f;
        CCostData c;
        cost = Store(f, [&](CArchive& ar, COrvaneFile* ff) { c.Serialize(ar, ff); });
    }
    Bytes b = ByteBuilder().b(0).b(1).s("").s("");
    b.insert(b.end(), cost.begin(), cost.end());
    const Bytes tail = ByteBuilder().dw(0);   // no additional cost lines
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

void LoadComponent(CComponent& c, const Bytes& componentBytes, WORD version, CProjectServices* project = nullptr)
{
    Bytes all = EquipmentV4Prefix();
    all.insert(all.end(), componentBytes.begin(), componentBytes.end());
    TestFile file(project);
    file.SetVersionTable({{CProjectDispObj::ClassId, 0}, {CEquipment::ClassId, 4}, {CCostData::ClassId, 0},
                          {CComponent::ClassId, version}});
    EXPECT_EQ(Load(file, all, [&](CArchive& ar, COrvaneFile* f) { c.Serialize(ar, f); }), 0u);
}

} // namespace

TEST(CComponent, NewComponentWithoutProject)
{
    CComponent c;
    EXPECT_FALSE(c.IsFloorPlanSymbol());
    EXPECT_FALSE(c.IsTopView());
    EXPECT_EQ(c.GetHorizontalScale(), 1.0);
    EXPECT_EQ(c.GetVerticalScale(), 1.0);
    EXPECT_EQ(c.GetPosition(), CPointD(-1, -1));
    EXPECT_EQ(c.GetOrientation(), 0);
    EXPECT_TRUE(c.IsNotPlaced());
    EXPECT_EQ(c.GetObjectType(), 0x1000);
    EXPECT_TRUE(c.GetBounds().IsNull());

    TestComponentProject project;
    project.floorPlanInsert = TRUE;
    project.topViewInsert = TRUE;
    CComponent d(&project);
    EXPECT_TRUE(d.IsFloorPlanSymbol());
    EXPECT_TRUE(d.IsTopView());
}

TEST(CComponent, StoresVersion9InFieldOrder)
{
    TestComponentProject project;
    TestKind owner(&project);
    TestKind c(&project);
    project.objects = {&owner, &c};
    c.SetPositionRaw(CPointD(12.5, -3.0));
    c.SetScaleRaw(1.5, 0.5);
    c.SetSymbolVariant(TRUE);
    c.SetSymbolVariant2(TRUE);
    c.SetPartType(3);
    c.SetShowControlPoints(TRUE);
    c.SetOwner(&owner);
    c.SetOrientationAndUpdate(5);
    c.SetOwnHiddenFields(TRUE);
    c.SetAnnotationFieldHidden(96, TRUE);
    c.SetAnnotationFieldHidden(620, TRUE);

    TestFile file(&project);
    const Bytes stored = Store(file, [&](CArchive& ar, COrvaneFile* f) { c.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CComponent::ClassId), 9);

    Bytes expected = StoreEquipmentPart(c);
    const Bytes own = ByteBuilder()
                          .d(12.5).d(-3.0).d(1.5).d(0.5)
                          .b(1).b(1).b(3)          // floor plan, top view, part code
                          .b(0).b(1).b(0)          // viewport copy, show control points, networked
                          .b(5)                    // orientation
                          .dw(0)                   // the owner's global index
                          .b(1).dw(2).w(96).w(620);
    expected.insert(expected.end(), own.begin(), own.end());
    EXPECT_EQ(stored, expected);

    // Without its own hidden fields neither the count nor the fields follow.
    c.SetOwnHiddenFields(FALSE);
    TestFile file2(&project);
    const Bytes shorter = Store(file2, [&](CArchive& ar, COrvaneFile* f) { c.Serialize(ar, f); });
    EXPECT_EQ(shorter.size(), stored.size() - 4 - 2 * 2);

    TestKind back(&project);
    TestFile readFile(&project);
    readFile.SetVersionTable({{CProjectDispObj::ClassId, 4}, {CEquipment::ClassId, 10}, {CCostData::ClassId, 0},
                              {CControlPoint::ClassId, 1}, {CNote::ClassId, CNote::CurrentVersion},
                              {CComponent::ClassId, 9}});
    EXPECT_EQ(Load(readFile, stored, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    c.SetOwnHiddenFields(TRUE);
    EXPECT_FALSE(back.IsDifferent(c));
    EXPECT_EQ(back.GetOwner(), &owner);
}

TEST(CComponent, Version0ConvertsTheOldOrientation)
{
    CComponent c;
    // Position as int hundredths, scales, old orientation byte 0x06, part
    // code, orientation 1, owner none.
    LoadComponent(c, ByteBuilder().i32(100).i32(200).d(1).d(1).b(0x06).b(0).b(1).dw(0xFFFFFFFF), 0);
    EXPECT_EQ(c.GetOrientation(), 7);
    EXPECT_TRUE(c.HasLegacyPosition());
}

TEST(CComponent, Version2ReadsHundredths)
{
    CComponent c;
    LoadComponent(c, ByteBuilder().i32(1250).i32(-300).d(1).d(2).b(4).b(0).dw(0xFFFFFFFF), 2);
    EXPECT_EQ(c.GetPosition(), CPointD(12.5, -3.0));
    EXPECT_TRUE(c.HasLegacyPosition());
    EXPECT_EQ(c.GetVerticalScale(), 2.0);
    EXPECT_EQ(c.GetPartType(), 4);
}

TEST(CComponent, Version7FloorPlanPartCodeAndLateTopView)
{
    CComponent c;
    LoadComponent(c, ByteBuilder().d(1).d(2).d(1).d(1).b(9).b(1).b(0).b(1).b(1).b(3).dw(0xFFFFFFFF), 7);
    EXPECT_EQ(c.GetPartType(), 3);
    EXPECT_TRUE(c.IsFloorPlanSymbol());
    EXPECT_TRUE(c.IsViewportCopy());
    EXPECT_FALSE(c.ShowsControlPoints());
    EXPECT_TRUE(c.HasNetworkedControls());
    EXPECT_TRUE(c.IsTopView());
    EXPECT_EQ(c.GetOrientation(), 3);
    EXPECT_FALSE(c.HasLegacyPosition());
}

TEST(CComponent, Version8ReadsNoHiddenFields)
{
    CComponent c;
    LoadComponent(c, ByteBuilder().d(1).d(2).d(1).d(1).b(0).b(0).b(0).b(0).b(0).b(0).b(2).dw(0xFFFFFFFF), 8);
    EXPECT_FALSE(c.HasOwnHiddenFields());
    EXPECT_EQ(c.GetHiddenFields().GetSize(), 0);
    EXPECT_EQ(c.GetOrientation(), 2);
}

TEST(CComponent, LoadRejectsHiddenFieldCountBeyondTheFile)
{
    CComponent c;
    Bytes all = EquipmentV4Prefix();
    const Bytes own = ByteBuilder().d(1).d(2).d(1).d(1).b(0).b(0).b(0).b(0).b(0).b(0).b(0).dw(0xFFFFFFFF)
                          .b(1).dw(0x7FFFFFFF).w(1);
    all.insert(all.end(), own.begin(), own.end());
    TestFile file;
    file.SetVersionTable({{CProjectDispObj::ClassId, 0}, {CEquipment::ClassId, 4}, {CCostData::ClassId, 0},
                          {CComponent::ClassId, 9}});
    EXPECT_THROW(Load(file, all, [&](CArchive& ar, COrvaneFile* f) { c.Serialize(ar, f); }), CException);
}

TEST(CComponent, LoadRejectsNewerVersionAndIgnoresForeignOwner)
{
    PromptGuard guard;
    CComponent c;
    Bytes all = EquipmentV4Prefix();
    TestFile file;
    file.SetVersionTable({{CProjectDispObj::ClassId, 0}, {CEquipment::ClassId, 4}, {CCostData::ClassId, 0}});
    // No entry for the class: 0xFFFF is newer than 9.
    EXPECT_THROW(Load(file, all, [&](CArchive& ar, COrvaneFile* f) { c.Serialize(ar, f); }), CException);

    TestComponentProject project;
    CProjectDispObj notAComponent(&project);
    project.objects = {&notAComponent};
    CComponent d(&project);
    LoadComponent(d, ByteBuilder().d(1).d(2).d(1).d(1).b(0).b(0).b(0).b(0).b(0).b(0).b(0).dw(0).b(0), 9, &project);
    EXPECT_EQ(d.GetOwner(), nullptr);
}

TEST(CComponent, MapsConnectionIndexesOfOldFiles)
{
    TestKind c(nullptr, "P", 5);
    TestFile v5;
    v5.SetVersionTable({{CComponent::ClassId, 5}});
    EXPECT_EQ(c.MapStoredConnectionIndex(7, &v5), AddedPointIndex(2));
    EXPECT_EQ(c.MapStoredConnectionIndex(3, &v5), 3);
    TestFile v6;
    v6.SetVersionTable({{CComponent::ClassId, 6}});
    EXPECT_EQ(c.MapStoredConnectionIndex(7, &v6), 7);
}

TEST(CComponent, CloneAndCompare)
{
    TestKind a(nullptr, "P", 2);
    a.GetKindPoints().Resize(2, 1);
    a.SetPositionRaw(CPointD(3, 4));
    a.SetScaleRaw(2, 2);
    std::unique_ptr<CComponent> b(a.Clone());
    EXPECT_FALSE(b->IsDifferent(a));
    EXPECT_EQ(b->GetKindPoints().GetSize(), 2);
    EXPECT_EQ(b->GetDisplayObjectCount(), 0);

    // Hidden-field lists count even while neither uses them.
    a.SetOwnHiddenFields(TRUE);
    a.SetAnnotationFieldHidden(2, TRUE);
    a.SetOwnHiddenFields(FALSE);
    EXPECT_TRUE(b->IsDifferent(a));
}

TEST(CComponent, PartsAnswerThroughTheirOwner)
{
    TestComponentProject project;
    TestKind owner(&project, "AHU");
    owner.SetIdentification("AHU-1");
    CComponent part(&project, &owner, 2);
    EXPECT_EQ(part.GetTypeName(), "Test Kind");
    EXPECT_EQ(part.GetIdentification(-1), "AHU-1");
    CObArray list;
    part.CollectEquipment(list);
    EXPECT_EQ(list.GetSize(), 0);
    owner.CollectEquipment(list);
    EXPECT_EQ(list.GetSize(), 1);

    owner.SetOwnHiddenFields(TRUE);
    owner.SetAnnotationFieldHidden(96, TRUE);
    EXPECT_TRUE(part.IsAnnotationFieldHidden(96));
    EXPECT_FALSE(part.IsAnnotationFieldHidden(2));
}

TEST(CComponent, IdentificationOnAHost)
{
    TestComponentProject project;
    TestKind host(&project, "P");
    TestKind drive1(&project, "VFD"), drive2(&project, "VFD");
    project.sequence[&host] = 5;
    project.host[&drive1] = &host;
    project.host[&drive2] = &host;
    project.count[&drive1] = project.count[&drive2] = 2;
    project.sequence[&drive1] = 1;
    project.sequence[&drive2] = 2;
    EXPECT_EQ(drive2.GetIdentification(-1), "VFD-5.2");
    EXPECT_EQ(drive1.GetIdentification(0), "VFD-5.1");

    TestKind single(&project, "VFD");
    project.host[&single] = &host;
    EXPECT_EQ(single.GetIdentification(-1), "VFD-5");

    host.SetIdentification("CHWP-1");
    EXPECT_EQ(drive2.GetIdentification(-1), "VFD-CHWP-1.2");
    drive2.SetIdentification("VSD-X");
    EXPECT_EQ(drive2.GetIdentification(-1), "VSD-X");
}

TEST(CComponent, DriveIdentification)
{
    class PumpHost : public TestKind {
    public:
        using TestKind::TestKind;
        CString GetPumpIdentification(int index) override { return index == 1 ? CString("P-2") : CString(); }
    };
    PumpHost host(nullptr, "HP");
    host.SetIdentification("HP-1");
    TestKind drive(nullptr, "VFD");
    EXPECT_EQ(host.GetDriveIdentification(drive, 1), "VFD-P-2-HP-1");
    EXPECT_EQ(host.GetDriveIdentification(drive, 0), "VFD-HP-1");
    drive.SetIdentification("VFD-9");
    EXPECT_EQ(host.GetDriveIdentification(drive, 1), "VFD-9");
}

TEST(CComponent, OrientationComposition)
{
    for (BYTE code = 0; code < 8; ++code) {
        BYTE c = code;
        for (int i = 0; i < 4; ++i)
            c = ComposeOrientation(c, 1);
        EXPECT_EQ(c, code);
        EXPECT_EQ(ComposeOrientation(ComposeOrientation(code, 4), 4), code);
    }
    EXPECT_EQ(ComposeOrientation(5, 3), 4);
    EXPECT_EQ(ComposeOrientation(5, 1), 6);
    EXPECT_EQ(ComposeOrientation(9, 1), 9);
    EXPECT_EQ(ComposeOrientation(2, 8), 2);
    EXPECT_EQ(ConvertLegacyOrientation(1, 0x06), 7);
    EXPECT_EQ(ConvertLegacyOrientation(7, 1), 4);
}

TEST(CComponent, ConnectPointAddressing)
{
    TestKind c(nullptr, "P", 3);
    c.GetKindPoints().Resize(3, 1);
    c.GetAddedPoints().Resize(2, 1);
    EXPECT_EQ(c.GetConnectPoint(static_cast<int>(0x80000001u)), &c.GetAddedPoints()[1]);
    EXPECT_EQ(c.GetConnectPoint(3), nullptr);
    EXPECT_EQ(c.GetConnectPoint(-1), nullptr);
    EXPECT_EQ(c.GetConnectPoint(static_cast<int>(0x80000002u)), nullptr);
    EXPECT_EQ(c.GetConnectPointMedium(7), Medium_Unknown);

    c.GetKindPoints()[0].Set(0, Medium_Hydronic, Flow_Out);
    c.GetKindPoints()[1].Set(0, Medium_Hydronic, Flow_In);
    c.GetKindPoints()[2].Set(0, Medium_Hydronic, Flow_Out);
    c.GetAddedPoints()[0].Set(0, Medium_Hydronic, Flow_Out);
    for (int i = 0; i < 3; ++i)
        c.GetKindPoints()[i].SetAllScenarios(c.GetKindPoints()[i].GetDefaultFlow());
    c.GetAddedPoints()[0].SetAllScenarios(Flow_Out);
    EXPECT_EQ(c.FindConnectPoint(0, Medium_Hydronic, Flow_Out, 1), 2);
    EXPECT_EQ(c.FindConnectPoint(0, Medium_Hydronic, Flow_Out, 2), AddedPointIndex(0));
    EXPECT_EQ(c.FindConnectPoint(0, Medium_Hydronic, Flow_Out, 3), -1);
}

TEST(CComponent, ThreeValuePlanAndRelativeHumidity)
{
    CComponent c;
    EXPECT_EQ(c.GetThreeValueCalcPlan(FALSE, FALSE, FALSE, FALSE), 0x02040402u);
    EXPECT_EQ(c.CalcRelativeHumidity(-999, 60), 0.99);
    EXPECT_NEAR(c.CalcRelativeHumidity(95, 75), 0.399, 0.002);
}

TEST(CComponent, NaturalSortIsStable)
{
    TestKind a(nullptr), b(nullptr), c(nullptr);
    a.SetIdentification("P-10");
    b.SetIdentification("P-2");
    c.SetIdentification("p-2");
    CObArray list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    CComponent::SortByIdentificationNatural(list);
    EXPECT_EQ(list[0], &b);
    EXPECT_EQ(list[1], &c);
    EXPECT_EQ(list[2], &a);
}
