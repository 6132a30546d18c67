#include "model/equipment/CEquipment.h"

#include "model/document/Serialization.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace testsupport;

namespace {

Bytes StoreCost(const CCostData& cost)
{
    TestFile file;
    CCostData copy(cost);
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { copy.Serialize(ar, f); });
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Loads an equipment whose CProjectDispObj part is of version 0 (nothing
// stored), so that the bytes are the equipment's own.
void LoadLegacy(CEquipment& eq, const Bytes& bytes, WORD version, CProjectServices* project = nullptr)
{
    TestFile file(project);
    file.SetVersionTable({{CProjectDispObj::ClassId, 0}, {CEquipment::ClassId, version}, {CNote::ClassId, CNote::CurrentVersion},
                          {CCostData::ClassId, CCostData::CurrentVersion}, {CControlPoint::ClassId, 1}});
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { eq.Serialize(ar, f); }), 0u);
}

} // namespace

TEST(CEquipment, ManufacturerCodeAndItsFlag)
{
    CEquipment eq;
    eq.SetManufacturer(0xFFFF);
    EXPECT_EQ(eq.GetManufacturer(), 0);
    EXPECT_TRUE(eq.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
    eq.SetManufacturer(5);
    EXPECT_EQ(eq.GetManufacturer(), 5);
    EXPECT_FALSE(eq.GetEquipmentFlags() & CEquipment::Flag_NoManufacturer);
}

TEST(CEquipment, StoresVersion10InFieldOrder)
{
    CEquipment eq;
    eq.SetEquipmentFlags(0x80);
    eq.SetQuantity(3);
    eq.SetInstallationStatus(2);
    eq.SetAuxiliaryText("aux");
    eq.SetManufacturer(7);
    eq.SetSelectedManufacturer(9);
    eq.SetManufacturerText("Kavo");
    eq.SetModelText("K-1");
    eq.GetCostData().m_bFlags = CCostData::Flag_UserDescription;
    eq.GetCostData().m_strDescription = "Pump";
    eq.GetCostDataArray().Add(new CCostData(CCostData::Flag_UserDescription | CCostData::Flag_UserQuantity, "Valve", 2.0, 0.0));
    eq.GetControlPoints().Add(new CControlPoint(1, 1, 0, 75));

    TestFile file;
    const Bytes stored = Store(file, [&](CArchive& ar, COrvaneFile* f) { eq.Serialize(ar, f); });
    EXPECT_EQ(file.GetVersion(CEquipment::ClassId), 10);

    TestFile baseFile;
    CProjectDispObj base;
    const Bytes baseBytes = Store(baseFile, [&](CArchive& ar, COrvaneFile* f) { base.Serialize(ar, f); });
    CControlPoint point(1, 1, 0, 75);
    TestFile pointFile;
    const Bytes pointBytes = Store(pointFile, [&](CArchive& ar, COrvaneFile* f) { point.Serialize(ar, f); });

    const Bytes expected = Concat({
        baseBytes,
        ByteBuilder().b(0x80).i32(3).b(2).s("aux").w(7).w(9).s("Kavo").s("K-1"),
        StoreCost(eq.GetCostData()),
        ByteBuilder().dw(1).w(39),
        StoreCost(*eq.GetCostDataArray()[0]),
        ByteBuilder().dw(1).w(42),
        pointBytes,
    });
    EXPECT_EQ(stored, expected);

    // And back.
    CEquipment back;
    TestFile readFile;
    readFile.SetVersionTable({{CProjectDispObj::ClassId, 4}, {CEquipment::ClassId, 10}, {CCostData::ClassId, 0},
                              {CControlPoint::ClassId, 1}, {CNote::ClassId, CNote::CurrentVersion}});
    EXPECT_EQ(Load(readFile, stored, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_FALSE(back.IsDifferent(eq));
    EXPECT_FALSE(static_cast<const CProjectDispObj&>(back).IsDifferent(eq));
    EXPECT_EQ(back.GetQuantity(), 3);
    EXPECT_EQ(back.GetAuxiliaryText(), "aux");
    EXPECT_TRUE(back.GetCostData() == eq.GetCostData());
    ASSERT_EQ(back.GetCostDataArray().GetSize(), 1);
    EXPECT_TRUE(*back.GetCostDataArray()[0] == *eq.GetCostDataArray()[0]);
    ASSERT_EQ(back.GetControlPoints().GetSize(), 1);
    EXPECT_FALSE(back.GetControlPoints()[0]->IsDifferent(*eq.GetControlPoints()[0]));
    EXPECT_EQ(back.GetSelectionStatus(), -1);
}

TEST(CEquipment, Version2MovesFlagsIntoTheObjectAndDocumentBits)
{
    TestComponentProject project;
    CEquipment eq(&project);
    eq.SetDocumentFlags(0x004);
    // flags 0x05, the extra document byte 0x03, status, identification, the
    // two texts, then the notes; no cost line before version 3.
    const Bytes bytes = ByteBuilder().b(0x05).b(0x03).b(1).s("P-9").s("").s("").dw(0);
    LoadLegacy(eq, bytes, 2, &project);
    EXPECT_TRUE(eq.HasUserIdentification());
    EXPECT_EQ(eq.GetUserIdentification(), "P-9");
    EXPECT_EQ(eq.GetDocumentFlags() & 0x7, 0x3u);
    EXPECT_EQ(eq.GetEquipmentFlags(), 0x01);
    EXPECT_EQ(eq.GetQuantity(), 1);
}

TEST(CEquipment, Version7ReadsTheSelectedManufacturerOnly)
{
    CEquipment eq;
    const Bytes bytes = Concat({ByteBuilder().b(0).i32(2).b(1).w(12).s("M").s("X"), StoreCost(CCostData()),
                                ByteBuilder().dw(0).dw(0)});
    LoadLegacy(eq, bytes, 7);
    EXPECT_EQ(eq.GetSelectedManufacturer(), 12);
    EXPECT_EQ(eq.GetManufacturer(), 0);
    EXPECT_EQ(eq.GetQuantity(), 2);
    EXPECT_EQ(eq.GetModelText(), "X");
}

TEST(CEquipment, Version3ReadsNotesAndNoControlPoints)
{
    CEquipment eq;
    CNote note("hello", 0x001);
    TestFile noteFile;
    const Bytes noteBytes = Store(noteFile, [&](CArchive& ar, COrvaneFile* f) { note.Serialize(ar, f); });
    const Bytes bytes = Concat({ByteBuilder().b(0).b(1).s("").s("").s(""), StoreCost(CCostData()),
                                ByteBuilder().dw(0).dw(1).w(37), noteBytes});
    LoadLegacy(eq, bytes, 3);
    EXPECT_EQ(eq.GetNotes().GetSize(), 1);
    EXPECT_EQ(eq.GetControlPoints().GetSize(), 0);
}

TEST(CEquipment, LoadRejectsForeignCostElementAndNewerVersion)
{
    PromptGuard guard;
    CEquipment eq;
    const Bytes bytes = Concat({ByteBuilder().b(0).i32(1).b(1).s("").w(0).w(0).s("").s(""), StoreCost(CCostData()),
                                ByteBuilder().dw(1).w(38)});
    TestFile file;
    file.SetVersionTable({{CProjectDispObj::ClassId, 0}, {CEquipment::ClassId, 10}, {CCostData::ClassId, 0}});
    try {
        Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { eq.Serialize(ar, f); });
        FAIL() << "a cost line of code 38 was accepted";
    } catch (const CException& e) {
        EXPECT_THAT(std::string(e.what()), ::testing::HasSubstr("CEquipment: m_CostDataArray: Unsupported Object Type"))
            << e.what();
    }

    CEquipment newer;
    TestFile file11;
    file11.SetVersionTable({{CProjectDispObj::ClassId, 0}, {CEquipment::ClassId, 11}});
    EXPECT_THROW(Load(file11, ByteBuilder().b(0), [&](CArchive& ar, COrvaneFile* f) { newer.Serialize(ar, f); }),
                 CException);
}

TEST(CEquipment, DesignScenarios)
{
    TestComponentProject project;
    project.AddScenario("Heating", 0);
    project.AddScenario("Cooling", 1);
    project.AddScenario("Economizer", 2);
    project.AddScenario("Cooling 2", 1);
    CEquipment eq(&project);

    CDesignScenarios r;
    const std::vector<double> loads{10, 20, 30, 20};
    eq.FindDesignScenarios(r, loads, 0.0, 0.001);
    EXPECT_TRUE(r.heatingFound && r.nonHeatingFound && r.coolingFound && r.economizerFound);
    EXPECT_EQ(r.heating, 0);
    EXPECT_EQ(r.nonHeating, 2);
    EXPECT_EQ(r.cooling, 1);
    EXPECT_EQ(r.economizer, 2);

    const std::vector<double> noHeating{0, 20, 30, 20};
    eq.FindDesignScenarios(r, noHeating, 0.0, 0.001);
    EXPECT_FALSE(r.heatingFound);
    EXPECT_TRUE(r.nonHeatingFound);

    const std::vector<BYTE> used{1, 0, 1, 1};
    eq.FindDesignScenariosUsed(r, loads, 0.0, 0.001, used);
    EXPECT_FALSE(r.coolingFound);
    EXPECT_TRUE(r.economizerFound);
}

TEST(CEquipment, SelectionStatusMessages)
{
    struct Case { int status; const char* text; };
    const Case cases[] = {
        {-1, ""},
        {0, "Selection is not available."},
        {-3, "Selection module unavailable."},   // the base cannot select
        {-7, "No manufacturer is available for this type of equipment."},
        {static_cast<int>(0x8FFFFFFBu), "Unable to connect to web service."},
        {static_cast<int>(0x80000005u), "Selection error code: 80000005."},
        {17, "Selection error code:   11."},
    };
    for (const Case& c : cases) {
        CEquipment eq;
        eq.SetSelectionStatus(c.status);
        EXPECT_EQ(eq.GetSelectionStatusMessage(), c.text) << c.status;
    }
    EXPECT_EQ(GetSelectionStatusText(-3, TRUE), "Automatic selection needed.");
}

TEST(CEquipment, WebQueryEncodesMakerAndModel)
{
    TestComponentProject project;
    project.flags = 0x20;   // SI units, no dual display
    CEquipment eq(&project);
    eq.SetManufacturerText("A&B Pumps");
    eq.SetModelText("X=1/2?");
    CStringArray pairs;
    eq.AppendWebQueryParameters(pairs, TRUE);
    ASSERT_EQ(pairs.GetSize(), 14);
    EXPECT_EQ(pairs[3], "0");    // unitsenglish
    EXPECT_EQ(pairs[5], "1");    // unitsmetric
    EXPECT_EQ(pairs[7], "60");
    EXPECT_EQ(pairs[9], "0201");
    EXPECT_EQ(pairs[11], "A&B Pumps");   // raw in the pairs
    EXPECT_EQ(BuildWebQuery(pairs),
              "app=orvn&unitsenglish=0&unitsmetric=1&motorcycles=60&objtype=0201&manuf=A%26B%20Pumps&model=X%3D1%2F2%3F");
}

TEST(CEquipment, AnnotationLines)
{
    CEquipment eq;
    CString text;
    EXPECT_FALSE(eq.GetAnnotationFieldLine(96, text));   // quantity 1 adds no line
    eq.SetQuantity(4);
    EXPECT_TRUE(eq.GetAnnotationFieldLine(96, text));
    EXPECT_EQ(text, "QTY: 4");
    EXPECT_TRUE(eq.GetAnnotationFieldLine(663, text));
    EXPECT_EQ(text, "VSD");
    EXPECT_FALSE(eq.GetAnnotationFieldLine(620, text));
    EXPECT_FALSE(eq.GetAnnotationFieldLine(3, text));
    EXPECT_TRUE(eq.SupportsAnnotationField(2));
    EXPECT_FALSE(eq.SupportsAnnotationField(96));
}

TEST(CEquipment, OpenPropertiesMarkerStaysInTheProjectFolder)
{
    EXPECT_EQ(MakeSafeFileNamePart("../../etc/passwd"), "___.._etc_passwd");
    EXPECT_EQ(MakeSafeFileNamePart("P-1"), "P-1");
    EXPECT_EQ(MakeSafeFileNamePart(""), "_");
    EXPECT_EQ(GetOpenPropertiesMarkerPath("", "P-1"), "");
    EXPECT_EQ(GetOpenPropertiesMarkerPath("/data/jobs/Plant.orp", "P/1"), "/data/jobs/Plant(OpenProperties#P_1).ors");

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvane_marker_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    CreateOpenPropertiesMarker(CString((dir / "Job.orp").string()), "../../escape");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++files;
        EXPECT_EQ(entry.path().filename().string(), "Job(OpenProperties#___.._escape).ors");
    }
    EXPECT_EQ(files, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape).ors"));
    std::filesystem::remove_all(dir);
}

TEST(CEquipment, CopiesOwnTheirCostLinesAndPoints)
{
    CEquipment a;
    a.GetCostDataArray().Add(new CCostData(0, "Valve", 1.0, 0.0));
    a.GetControlPoints().Add(new CControlPoint(1, 0, 0, 22));
    CEquipment b(a);
    EXPECT_FALSE(b.IsDifferent(a));
    EXPECT_NE(b.GetCostDataArray()[0], a.GetCostDataArray()[0]);
    b.GetControlPoints()[0]->SetNote("x");
    EXPECT_TRUE(b.IsDifferent(a));
    a = b;
    EXPECT_FALSE(a.IsDifferent(b));
}

TEST(CEquipment, AnswersTheCoordinationDocumentsAsAPlacedObject)
{
    CEquipment eq;
    eq.GetCostDataArray().Add(new CCostData(CCostData::Flag_UserDescription, "Valve", 1.0, 0.0));
    eq.GetCostDataArray().Add(new CCostData(CCostData::Flag_UserDescription, "Strainer", 1.0, 0.0));
    eq.GetControlPoints().Add(new CControlPoint(1, 0, 0, 22));
    eq.GetControlPoints().Add(new CControlPoint(0, 0, 0, 13));   // not on the schedule
    CCoordinationObject& doc = eq;
    EXPECT_EQ(&doc.GetNotes(), &eq.GetNotes());
    EXPECT_EQ(doc.GetInstallationStatus(), 1);
}

#include "model/update/CUpdateInfo.h"

namespace {
class QueueProject : public TestComponentProject {
public:
    ~QueueProject() override
    {
        for (CUpdateInfo* i : queue)
            delete i;
    }
    void PostUpdateInfo(CUpdateInfo* info) override { queue.push_back(info); }
    std::vector<CUpdateInfo*> queue;
};
}

TEST(CEquipment, UpdateRecordsGoToTheProjectOrAreDeleted)
{
    QueueProject project;
    CEquipment eq(&project);
    eq.PostUpdateInfo(new CUpdateInfo(0x06010000, 0));
    EXPECT_EQ(project.queue.size(), 1u);
    CEquipment loose;
    loose.PostUpdateInfo(new CUpdateInfo(0x06010000, 0));   // deleted; the sanitizer build sees no leak
}
