#include "model/document/CLinkedFile.h"

#include "model/component/CComponent.h"
#include "platform/CException.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <utime.h>

namespace {

using namespace testsupport;

// A project holding two placed objects: a component at 0 and a plain display
// object at 1.
struct LinkedFixture : ::testing::Test {
    LinkedFixture()
    {
        project.objects = {&component, &other};
    }
    TestProject project;
    CComponent component{&project};
    CProjectDispObj other{&project};
    PromptGuard prompts;
};

std::filesystem::path TempFile(const char* name)
{
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << "Chvac";
    return path;
}

void SetMTime(const std::filesystem::path& p, std::int64_t t)
{
    utimbuf times{static_cast<time_t>(t), static_cast<time_t>(t)};
    ASSERT_EQ(::utime(p.c_str(), &times), 0);
}

TEST(StoredTime, WritesTheMarkerAndSixtyFourBitsAndReadsTheOldForm)
{
    TestFile file;
    Bytes bytes = Store(file, [](CArchive& ar, COrvaneFile*) { WriteStoredTime(ar, 0x123456789LL); });
    const Bytes expected = ByteBuilder().dw(0x8000000A).dw(0x23456789).dw(0x1);
    EXPECT_EQ(bytes, expected);
    std::int64_t t = 0;
    Load(file, bytes, [&](CArchive& ar, COrvaneFile*) { t = ReadStoredTime(ar); });
    EXPECT_EQ(t, 0x123456789LL);
    Load(file, ByteBuilder().i32(-5), [&](CArchive& ar, COrvaneFile*) { t = ReadStoredTime(ar); });
    EXPECT_EQ(t, -5);
}

TEST_F(LinkedFixture, FileWithRecordsRoundTripsAndDropsRecordsWithoutAComponent)
{
    CLinkedFileChvac source("/no/such/chvac.txt");
    source.m_bUnits = 1;
    source.m_dCfmRounding = 25.0;
    source.SetStamp(1700000000);
    auto* kept = new CLinkedDataChvac;
    kept->SetActive(TRUE);
    kept->SetTarget(&component);
    kept->SetRename(TRUE);
    kept->m_strSystem = "AHU-1";
    kept->m_strZone = "East";
    kept->m_strRoom = "Lobby";
    kept->m_strRoomNumber = "101";
    auto* orphan = new CLinkedDataChvac;  // no target: not stored
    source.GetLinkedData().Add(kept);
    source.GetLinkedData().Add(orphan);

    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { source.Serialize(ar, f); });
    EXPECT_EQ(source.GetLinkedData().GetSize(), 1);

    CLinkedFileChvac loaded;
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { loaded.Serialize(ar, f); }), 0u);
    EXPECT_EQ(loaded.GetPath(), "/no/such/chvac.txt");
    EXPECT_EQ(loaded.GetStamp(), 1700000000);
    EXPECT_EQ(loaded.m_bUnits, 1);
    EXPECT_EQ(loaded.m_dCfmRounding, 25.0);
    EXPECT_TRUE(loaded.GetUpdate());
    ASSERT_EQ(loaded.GetLinkedData().GetSize(), 1);
    auto* record = dynamic_cast<CLinkedDataChvac*>(loaded.GetLinkedData()[0]);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetTarget(), &component);
    EXPECT_TRUE(record->GetRename());
    EXPECT_EQ(record->GetRoomLabel(), "101: Lobby");
    EXPECT_EQ(record->m_nSystem, -1);
    EXPECT_EQ(record->GetSlot(LSS_SummerDryBulb).m_dValue, -999.0);
    EXPECT_FALSE(source.IsDifferent(loaded));
    loaded.m_dCfmRounding = 10.0;
    EXPECT_TRUE(source.IsDifferent(loaded));

    // A target index that names a non-component drops the record on reading.
    project.objects = {&other, &component};
    CLinkedFileChvac again;
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { again.Serialize(ar, f); });
    EXPECT_EQ(again.GetLinkedData().GetSize(), 0);
}

TEST_F(LinkedFixture, OlderVersionsReadWhatTheyStored)
{
    // A version-0 Chvac file: the units byte only, rounding 10 cfm.
    TestFile file(&project);
    file.SetVersionTable({{CLinkedFile::ClassId, 0}, {CLinkedFileChvac::ClassId, 0}});
    const Bytes chvac = ByteBuilder().s("a.txt").dw(0x8000000A).dw(5).dw(0).i32(0).b(1);
    CLinkedFileChvac f;
    f.m_dCfmRounding = 3.0;
    EXPECT_EQ(Load(file, chvac, [&](CArchive& ar, COrvaneFile* c) { f.Serialize(ar, c); }), 0u);
    EXPECT_EQ(f.m_bUnits, 1);
    EXPECT_EQ(f.m_dCfmRounding, 10.0);

    // Kavo Load records: version 0 without rename flag, version 1 with it;
    // both carry three doubles that are skipped.
    for (WORD v : {0, 1}) {
        TestFile kf(&project);
        kf.SetVersionTable({{CLinkedData::ClassId, 0}, {CLinkedDataKavoLoad::ClassId, v}});
        ByteBuilder b;
        b.b(1).i32(0);
        if (v == 1)
            b.b(1);
        b.s("Office").d(1.0).d(2.0).d(3.0);
        CLinkedDataKavoLoad record;
        EXPECT_EQ(Load(kf, b, [&](CArchive& ar, COrvaneFile* c) { record.Serialize(ar, c); }), 0u);
        EXPECT_EQ(record.m_strRoom, "Office");
        EXPECT_EQ(record.GetRename(), v == 1);
        EXPECT_EQ(record.GetTarget(), &component);
    }
}

TEST_F(LinkedFixture, RefusesUnknownRecordsNewVersionsAndHugeCounts)
{
    TestFile file(&project, "/tmp/p.orp");
    file.SetVersionTable({{CLinkedFile::ClassId, 0}});
    auto header = [] { return ByteBuilder().s("a").dw(0x8000000A).dw(0).dw(0); };
    CLinkedFile f;
    // 0x3001 (the base record) is not a kind.
    Bytes unknown = header().i32(1).w(0x3001).b(0).i32(-1);
    EXPECT_THROW(Load(file, unknown, [&](CArchive& ar, COrvaneFile* c) { f.Serialize(ar, c); }), CUserException);
    EXPECT_THROW(Load(file, header().i32(-1), [&](CArchive& ar, COrvaneFile* c) { f.Serialize(ar, c); }),
                 CUserException);
    EXPECT_THROW(Load(file, header().i32(0x7FFFFFFF), [&](CArchive& ar, COrvaneFile* c) { f.Serialize(ar, c); }),
                 CArchiveException);
    file.SetVersionTable({{CLinkedFile::ClassId, 1}});
    EXPECT_THROW(Load(file, header().i32(0), [&](CArchive& ar, COrvaneFile* c) { f.Serialize(ar, c); }),
                 CUserException);
    EXPECT_EQ(f.GetLinkedData().GetSize(), 0);
}

TEST(CLinkedFile, StatusTextsInTheirOrder)
{
    const auto path = TempFile("orvane_linked_status.txt");
    CLinkedFileChvac f(CString(path.string().c_str()));
    EXPECT_FALSE(f.IsModified());  // linked from a path: stamped with the file's time
    EXPECT_EQ(f.GetStatusText(), "File has not been modified since last updated.");
    SetMTime(path, f.GetStamp() - 100);  // an older copy counts as modified too
    EXPECT_EQ(f.GetStatusText(), "File has been modified since last updated.");

    auto* record = new CLinkedDataChvac;
    CComponent c;
    record->SetActive(TRUE);
    record->SetTarget(&c);
    record->m_strSystem = "AHU-1";
    f.GetLinkedData().Add(record);
    EXPECT_EQ(f.GetStatusText(), "Linked data needs to be edited.");
    record->m_nSystem = 0;
    EXPECT_TRUE(f.IsValid());
    f.SetLoadError("Unable to open Chvac ASCII spreadsheet file.");
    EXPECT_EQ(f.GetStatusText(), "Unable to open Chvac ASCII spreadsheet file.");

    std::filesystem::remove(path);
    EXPECT_EQ(f.GetStatusText(), "File not found.");
    f.SetPath("");
    EXPECT_EQ(f.GetStatusText(), "Filename is empty.");  // even with a load error set
    CLinkedFile empty;
    empty.SetLoadError("x");
    EXPECT_EQ(empty.GetStatusText(), "Filename is empty.");
    EXPECT_TRUE(empty.IsModified() || empty.GetStamp() != 0);
    empty.Load();
    EXPECT_EQ(empty.GetLoadError(), "Unsupported format.");
    EXPECT_FALSE(empty.IsValid());
}

TEST(CLinkedFile, SetPathKeepsTheTextForTheSamePathInAnotherCase)
{
    CLinkedFileGbXML f("/Projects/Loads.xml");
    f.SetPath("/projects/LOADS.xml");
    EXPECT_EQ(f.GetPath(), "/Projects/Loads.xml");
    f.SetPath("/projects/other.xml");
    EXPECT_EQ(f.GetPath(), "/projects/other.xml");
}

TEST(CLinkedFile, AssignAndCloneCopyTheKindButNotTheRecords)
{
    CLinkedFileOrvaneLoadImport a("/x/loads.xml");
    a.m_dCfmRounding = 50.0;
    a.SetUpdate(FALSE);
    a.SetLoadError("bad");
    a.GetLinkedData().Add(new CLinkedDataOrvaneLoadImport);
    std::unique_ptr<CLinkedFile> clone(a.Clone());
    auto* c = dynamic_cast<CLinkedFileOrvaneLoadImport*>(clone.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_dCfmRounding, 50.0);
    EXPECT_FALSE(c->GetUpdate());
    EXPECT_TRUE(c->GetLoadError().IsEmpty());
    EXPECT_EQ(c->GetLinkedData().GetSize(), 0);
    CLinkedFileGbXML other;
    EXPECT_EQ(other.Assign(a), nullptr);
    EXPECT_EQ(other.m_dCfmRounding, 10.0);
    CLinkedFile base;
    EXPECT_EQ(base.Assign(a), &base);
    EXPECT_EQ(base.GetTypeWord(), CLinkedFileOrvaneLoadImport::ClassId);
}

TEST(CLinkedFileKavoLoad, SharedTargetsAndTheFirstRecordOfEach)
{
    CLinkedFileKavoLoad f;
    CComponent fanCoil, beam;
    auto add = [&](CComponent* target, BOOL active) {
        auto* r = new CLinkedDataKavoLoad;
        r->SetTarget(target);
        r->SetActive(active);
        f.GetLinkedData().Add(r);
    };
    add(&fanCoil, FALSE);
    add(&fanCoil, TRUE);
    add(&beam, TRUE);
    add(&fanCoil, TRUE);
    EXPECT_TRUE(f.IsTargetShared(1));
    EXPECT_FALSE(f.IsTargetShared(2));
    EXPECT_TRUE(f.IsFirstForTarget(1));
    EXPECT_FALSE(f.IsFirstForTarget(3));
    EXPECT_FALSE(f.IsFirstForTarget(0));  // inactive records do not count
    EXPECT_THROW(f.IsTargetShared(4), std::invalid_argument);
}

TEST(CLinkedData, CompletenessNamesAndDifferences)
{
    CLinkedDataChvac chvac;
    chvac.m_strSystem = "AHU-1";
    EXPECT_FALSE(chvac.IsComplete());
    chvac.m_nSystem = 0;
    EXPECT_TRUE(chvac.IsComplete());  // system level
    chvac.m_strZone = "Missing";
    EXPECT_FALSE(chvac.IsComplete());  // the zone was not found
    chvac.m_nZone = 2;
    EXPECT_TRUE(chvac.IsComplete());
    chvac.m_strRoom = "Lobby";
    EXPECT_EQ(chvac.GetRoomLabel(), "Lobby");
    EXPECT_FALSE(chvac.IsComplete());

    CLinkedDataChvac copy(chvac);
    copy.m_strZone = "MISSING";
    copy.m_nZone = 7;  // indices are not compared
    EXPECT_FALSE(chvac.IsDifferent(copy));
    copy.SetRename(TRUE);
    EXPECT_TRUE(chvac.IsDifferent(copy));
    CLinkedDataGbXML gb;
    EXPECT_EQ(chvac.Assign(gb), nullptr);
    EXPECT_TRUE(chvac.IsDifferent(gb));

    EXPECT_FALSE(gb.HasSlot(LSS_WinterHumidity));
    EXPECT_TRUE(gb.HasSlot(LSS_Volume));
    gb.SetSlot(LSS_CeilingHeight, TRUE, 9.0);  // not a gbXML slot
    EXPECT_EQ(gb.GetSlot(LSS_CeilingHeight).m_bGiven, 0);
    gb.SetSlot(LSS_FloorArea, TRUE, 200.0);
    EXPECT_EQ(gb.GetSlot(LSS_FloorArea), (CLinkedValue{1, 200.0}));
    CLinkedDataOrvaneLoadImport li;
    EXPECT_TRUE(li.HasSlot(LSS_CeilingHeight));
    EXPECT_FALSE(li.HasSlot(LSS_Volume));
    EXPECT_EQ(li.GetSlot(LSS_LeavingCoolingCoilWetBulb).m_dValue, -999.0);
}

// A Chvac-like file: one system with one zone holding room 101 "Lobby".
class FakeData : public CLinkedImportData {
public:
    int FindSystem(const CString& n) const override { return n.CompareNoCase("ahu-1") == 0 ? 0 : -1; }
    int FindZone(int s, const CString& n) const override { return s == 0 && n.CompareNoCase("east") == 0 ? 4 : -1; }
    int FindRoom(int s, int z, const CString& n, const CString& number) const override
    {
        return z == 4 && n == "Lobby" && (number.IsEmpty() || number == "101") ? 9 : -1;
    }
    void Fill(CLinkedData& record, int s, int z, int r) const override
    {
        auto& chvac = static_cast<CLinkedDataChvac&>(record);
        chvac.m_strSystem = "AHU-1";  // as the file writes it
        chvac.SetSlot(LSS_CoolingSupplyAirflow, TRUE, r >= 0 ? 450.0 : z >= 0 ? 1200.0 : 5000.0 * units);
    }
    int FindUnit(const CString& n) const override { return n == "Zone 1" ? 2 : -1; }
    void FillUnit(CLinkedData& record, int unit) const override
    {
        static_cast<CLinkedDataGbXML&>(record).SetSlot(LSS_HeatingLoad, TRUE, 8000.0);
    }
    mutable int units = 1;
};

class FakeReader : public CLinkedFileReader {
public:
    void SetPath(const CString& p) override { path = p; }
    CString Read() override { return error; }
    void SetUnits(BYTE u) override { data.units = u + 1; }
    const CLinkedImportData& GetImportData() const override { return data; }
    std::unique_ptr<CLinkedFileReader> CreateFor(const CString& p) const override
    {
        auto r = std::make_unique<FakeReader>();
        r->path = p;
        return r;
    }
    CString path;
    CString error;
    FakeData data;
};

TEST(CLinkedFile, LoadReadsWithTheReaderAndMatchesEveryRecord)
{
    CLinkedFileChvac f("/loads/job.txt");
    auto reader = std::make_unique<FakeReader>();
    FakeReader* r = reader.get();
    f.SetReader(std::move(reader));
    f.m_bUnits = 1;
    CComponent space;
    auto add = [&](const char* system, const char* zone, const char* room) {
        auto* rec = new CLinkedDataChvac;
        rec->SetActive(TRUE);
        rec->SetTarget(&space);
        rec->m_strSystem = system;
        rec->m_strZone = zone;
        rec->m_strRoom = room;
        f.GetLinkedData().Add(rec);
        return rec;
    };
    CLinkedDataChvac* systemOnly = add("ahu-1", "", "");
    CLinkedDataChvac* room = add("AHU-1", "East", "Lobby");
    CLinkedDataChvac* missingZone = add("AHU-1", "West", "");
    f.Load();
    EXPECT_EQ(r->path, "/loads/job.txt");
    EXPECT_TRUE(f.GetLoadError().IsEmpty());
    EXPECT_TRUE(systemOnly->IsComplete());
    EXPECT_EQ(systemOnly->m_strSystem, "AHU-1");  // the file's spelling
    EXPECT_EQ(systemOnly->GetSlot(LSS_CoolingSupplyAirflow).m_dValue, 10000.0);  // units handed over first
    EXPECT_EQ(room->m_nRoom, 9);
    EXPECT_EQ(room->GetSlot(LSS_CoolingSupplyAirflow).m_dValue, 450.0);
    EXPECT_EQ(missingZone->m_nSystem, 0);
    EXPECT_FALSE(missingZone->IsComplete());  // the system was found, the zone was not
    EXPECT_FALSE(f.IsValid());
    missingZone->SetActive(FALSE);
    EXPECT_TRUE(f.IsValid());

    // A failed read keeps the indices of the last successful match.
    r->error = "Unable to open Chvac ASCII spreadsheet file.";
    f.Load();
    EXPECT_EQ(room->m_nRoom, 9);
    EXPECT_FALSE(f.IsValid());

    std::unique_ptr<CLinkedFile> clone(f.Clone());
    ASSERT_NE(clone->GetReader(), nullptr);
    EXPECT_EQ(static_cast<FakeReader*>(clone->GetReader())->path, "/loads/job.txt");

    CLinkedFileGbXML gb;
    gb.SetReader(std::make_unique<FakeReader>());
    auto* zone = new CLinkedDataGbXML;
    zone->m_strZone = "Zone 1";
    gb.GetLinkedData().Add(zone);
    gb.Load();
    EXPECT_EQ(zone->m_nZone, 2);
    EXPECT_EQ(zone->GetSlot(LSS_HeatingLoad).m_dValue, 8000.0);
}

TEST_F(LinkedFixture, DamagedStoredFilesAreRefusedSafely)
{
    CLinkedFileKavoLoad source("/no/such/rooms.klf");
    for (int i = 0; i < 3; ++i) {
        auto* r = new CLinkedDataKavoLoad;
        r->SetTarget(&component);
        r->m_strRoom = "Room";
        source.GetLinkedData().Add(r);
    }
    TestFile file(&project);
    const Bytes good = Store(file, [&](CArchive& ar, COrvaneFile* f) { source.Serialize(ar, f); });
    auto tryRead = [&](const Bytes& bytes) {
        CLinkedFileKavoLoad loaded;
        try {
            Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { loaded.Serialize(ar, f); });
        } catch (const CException&) {
        }
        for (CLinkedData* r : loaded.GetLinkedData())
            EXPECT_TRUE(r->GetTarget() == &component);
    };
    for (size_t cut = 0; cut < good.size(); ++cut)
        tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
    for (size_t i = 0; i < good.size(); ++i)
        for (BYTE flip : {0x01, 0x80, 0xFF}) {
            Bytes bad = good;
            bad[i] ^= flip;
            tryRead(bad);
        }
}

}  // namespace
