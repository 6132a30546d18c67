#include "model/document/Serialization.h"

#include "platform/CFile.h"
#include "platform/CObject.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A small persistent class in the manner of the model's.
class CItem : public CObject {
public:
    static constexpr WORD kClassId = 37;
    static constexpr WORD kVersion = 2;

    CItem() { ++s_alive; }
    ~CItem() override { --s_alive; }
    virtual WORD TypeCode() const { return kClassId; }
    virtual void Serialize(CArchive& ar, COrvaneFile* file)
    {
        if (ar.IsStoring()) {
            file->SetVersion(kClassId, kVersion);
            ar << m_value << m_text;
        } else {
            const WORD v = ReadClassVersion(ar, file, kClassId, kVersion, "CItem");
            ar >> m_value;
            if (v >= 2)
                ar >> m_text;  // added in version 2
        }
    }

    int m_value = 0;
    CString m_text = "default";
    static inline int s_alive = 0;
};

class CBigItem : public CItem {
public:
    static constexpr WORD kClassId = 38;
    WORD TypeCode() const override { return kClassId; }
    void Serialize(CArchive& ar, COrvaneFile* file) override
    {
        CItem::Serialize(ar, file);
        if (ar.IsStoring()) {
            file->SetVersion(kClassId, 0);
            ar << m_extra;
        } else {
            ReadClassVersion(ar, file, kClassId, 0, "CBigItem");
            ar >> m_extra;
        }
    }
    double m_extra = 0;
};

class SerializationTest : public ::testing::Test {
protected:
    SerializationTest() : m_scope(&m_prompt) {}
    ~SerializationTest() override { EXPECT_EQ(CItem::s_alive, 0); }

    CScriptedPrompt m_prompt;
    CPromptServiceScope m_scope;
};

TEST_F(SerializationTest, ClassVersionChecks)
{
    CMemFile mem(Bytes{});
    CArchive ar(&mem, CArchive::load);
    COrvaneFile file;
    file.SetVersion(CItem::kClassId, 1);
    EXPECT_EQ(ReadClassVersion(ar, &file, CItem::kClassId, 2, "CItem"), 1);
    file.ClearVersionTable();
    file.SetVersion(CItem::kClassId, 3);
    EXPECT_THROW(ReadClassVersion(ar, &file, CItem::kClassId, 2, "CItem"), CUserException);
    // A class absent from the table stops the load too.
    EXPECT_THROW(ReadClassVersion(ar, &file, 0x200, 4, "CProjectDispObj"), CUserException);
    EXPECT_EQ(m_prompt.Records().size(), 2u);
}

TEST_F(SerializationTest, ObjectArrayRoundTrip)
{
    CMemFile mem;
    COrvaneFile writeFile;
    {
        CMyObArray<CItem> items;
        for (int i = 0; i < 3; ++i) {
            items.Add(new CItem);
            items[i]->m_value = i * 10;
            items[i]->m_text.Format("item %d", i);
        }
        CArchive ar(&mem, CArchive::store);
        SerializeObjectArray<CItem>(ar, &writeFile, items, CItem::kClassId, "CProjectDispObj", "NoteArray");
        ar.Close();
        items.DeleteAll();
    }
    const Bytes& b = mem.GetData();
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), (Bytes{3, 0, 0, 0, 37, 0}));
    mem.SeekToBegin();
    COrvaneFile readFile;
    readFile.SetVersion(CItem::kClassId, writeFile.GetVersion(CItem::kClassId));
    CMyObArray<CItem> back;
    back.Add(new CItem);  // replaced by the load
    CArchive ar(&mem, CArchive::load);
    SerializeObjectArray<CItem>(ar, &readFile, back, CItem::kClassId, "CProjectDispObj", "NoteArray");
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back[2]->m_value, 20);
    EXPECT_EQ(back[1]->m_text, "item 1");
    back.DeleteAll();
}

TEST_F(SerializationTest, OlderVersionKeepsDefaults)
{
    CMemFile mem(Bytes{1, 0, 0, 0, 37, 0, 5, 0, 0, 0});
    COrvaneFile file;
    file.SetVersion(CItem::kClassId, 1);
    CMyObArray<CItem> items;
    CArchive ar(&mem, CArchive::load);
    SerializeObjectArray<CItem>(ar, &file, items, CItem::kClassId, "CProject", "ItemArray");
    ASSERT_EQ(items.GetSize(), 1);
    EXPECT_EQ(items[0]->m_value, 5);
    EXPECT_EQ(items[0]->m_text, "default");
    items.DeleteAll();
}

TEST_F(SerializationTest, UnsupportedObjectTypeNamesClassAndMember)
{
    EXPECT_EQ(UnsupportedObjectTypeText("CEquipment", "CostDataArray"), "CEquipment: m_CostDataArray: Unsupported Object Type");
    // Two elements; the second carries a wrong code.
    CMemFile mem(Bytes{2, 0, 0, 0, 37, 0, 1, 0, 0, 0, 0, 99, 0, 2, 0, 0, 0, 0});
    COrvaneFile file;
    file.SetVersion(CItem::kClassId, 2);
    CMyObArray<CItem> items;
    CArchive ar(&mem, CArchive::load);
    try {
        SerializeObjectArray<CItem>(ar, &file, items, CItem::kClassId, "CProjectDispObj", "NoteArray");
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_NE(std::string(e.what()).find("CProjectDispObj: m_NoteArray: Unsupported Object Type"), std::string::npos);
    }
    EXPECT_EQ(m_prompt.Records().size(), 1u);
    EXPECT_EQ(items.GetSize(), 2);  // the array owns what was read
    EXPECT_EQ(items[1], nullptr);
    items.DeleteAll();
}

TEST_F(SerializationTest, ObjectCountBeyondTheDataIsRefused)
{
    CMemFile mem(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 37, 0});
    COrvaneFile file;
    CMyObArray<CItem> items;
    CArchive ar(&mem, CArchive::load);
    EXPECT_THROW((SerializeObjectArray<CItem>(ar, &file, items, CItem::kClassId, "CProject", "ItemArray")),
                 CArchiveException);
    EXPECT_EQ(CItem::s_alive, 0);
}

TEST_F(SerializationTest, MixedArrayChoosesClassByCode)
{
    auto codeOf = [](const CItem& item) { return item.TypeCode(); };
    auto create = [](WORD code) -> CItem* {
        switch (code) {
        case CItem::kClassId: return new CItem;
        case CBigItem::kClassId: return new CBigItem;
        default: return nullptr;
        }
    };
    CMemFile mem;
    COrvaneFile file;
    {
        CMyPtrArray<CItem> items;
        items.Add(new CItem);
        auto* big = new CBigItem;
        big->m_extra = 2.5;
        items.Add(big);
        CArchive ar(&mem, CArchive::store);
        SerializeObjectArray<CItem>(ar, &file, items, "CProject", "ItemArray", codeOf, create);
        ar.Close();
        items.DeleteAll();
    }
    EXPECT_EQ(file.GetVersion(CBigItem::kClassId), 0);
    mem.SeekToBegin();
    CMyPtrArray<CItem> back;
    {
        CArchive ar(&mem, CArchive::load);
        SerializeObjectArray<CItem>(ar, &file, back, "CProject", "ItemArray", codeOf, create);
    }
    ASSERT_EQ(back.GetSize(), 2);
    ASSERT_EQ(back[1]->TypeCode(), CBigItem::kClassId);
    EXPECT_EQ(static_cast<CBigItem*>(back[1])->m_extra, 2.5);
    back.DeleteAll();

    CMemFile bad(Bytes{1, 0, 0, 0, 40, 0});
    CArchive ar(&bad, CArchive::load);
    EXPECT_THROW(SerializeObjectArray<CItem>(ar, &file, back, "CProject", "ItemArray", codeOf, create), CUserException);
    EXPECT_EQ(m_prompt.Records().size(), 1u);
}

TEST_F(SerializationTest, ScenarioCountAtMostMaxConditions)
{
    struct SRecord { double flow = 0; };
    CArray<SRecord> records;
    records.SetSize(ORVN_MaxConditions);
    records[23].flow = 4.5;
    CMemFile mem;
    COrvaneFile file;
    auto one = [](CArchive& ar, SRecord& r) {
        if (ar.IsStoring())
            ar << r.flow;
        else
            ar >> r.flow;
    };
    {
        CArchive ar(&mem, CArchive::store);
        SerializeScenarioArray(ar, &file, records, "CBoiler", one);
        ar.Close();
    }
    EXPECT_EQ(mem.GetData()[0], 24);
    mem.SeekToBegin();
    CArray<SRecord> back;
    {
        CArchive ar(&mem, CArchive::load);
        SerializeScenarioArray(ar, &file, back, "CBoiler", one);
    }
    ASSERT_EQ(back.GetSize(), 24);
    EXPECT_EQ(back[23].flow, 4.5);

    CMemFile tooMany(Bytes{25});
    CArchive ar(&tooMany, CArchive::load);
    try {
        ReadScenarioCount(ar, &file, "CBoiler");
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_NE(std::string(e.what()).find("CBoiler: bCount > ORVN_MaxConditions"), std::string::npos);
    }
    records.SetSize(25);
    CMemFile out;
    CArchive store(&out, CArchive::store);
    EXPECT_THROW(SerializeScenarioArray(store, &file, records, "CBoiler", one), CArchiveException);
}

TEST_F(SerializationTest, EnumerationCountText)
{
    CMemFile mem(Bytes{6, 7});
    CArchive ar(&mem, CArchive::load);
    COrvaneFile file;
    EXPECT_EQ(ReadEnumerationCount(ar, &file, "CPipeSteam", "bFittingCount", "PipeSteamFitting_Total", 6), 6);
    try {
        ReadEnumerationCount(ar, &file, "CPipeSteam", "bFittingCount", "PipeSteamFitting_Total", 6);
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_NE(std::string(e.what()).find("CPipeSteam: bFittingCount > PipeSteamFitting_Total"), std::string::npos);
    }
}

TEST_F(SerializationTest, DocumentBitsMergeUnderMask)
{
    int n = 0;
    const DocumentBitInfo* bits = DocumentBits(&n);
    ASSERT_EQ(n, 10);
    DWORD all = 0;
    for (int i = 0; i < n; ++i)
        all |= bits[i].bit;
    EXPECT_EQ(all, static_cast<DWORD>(DOC_KNOWN_MASK));
    EXPECT_STREQ(DocumentBitName(0x004), "Equipment Schedule, Packaged");
    EXPECT_STREQ(DocumentBitName(0x200), "ASHRAE 170 Schedule");
    EXPECT_EQ(DocumentBitName(0x400), nullptr);

    EXPECT_EQ(MergeDocumentBits(0x31B, 0x001, 0x0FF), 0x301u);  // bits above the writer's mask keep defaults
    CMemFile mem(Bytes{0x03, 0, 0, 0, 0x03, 0, 0, 0});
    CArchive ar(&mem, CArchive::load);
    DWORD flags = 0x31B;
    const DWORD mask = 0x3FF;
    ReadDocumentBits(ar, flags, &mask);
    EXPECT_EQ(flags, 0x003u);
    flags = 0x31B;
    ReadDocumentBits(ar, flags, nullptr);  // no project: read and dropped
    EXPECT_EQ(flags, 0x31Bu);
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

}  // namespace
