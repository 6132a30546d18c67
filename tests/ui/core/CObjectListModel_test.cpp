// The rows of the object list dialogs: which objects are listed under which
// "Include:" choice, the natural sort of the texts, the coordination check
// list over a mixed selection and its write-back with undo, and shortcuts.
#include "ui/framework/core/CObjectListModel.h"

#include "model/component/CComponent.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/defaults/CSortColumns.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"

#include <gtest/gtest.h>

namespace {

class ListComponent : public CComponent {
public:
    ListComponent(const char* type, WORD code, const char* id, DWORD docs = 0, DWORD flags = 0) : m_type(type)
    {
        SetObjectType(code);
        SetIdentification(id);
        SetSupportedDocuments(docs);
        SetDocumentFlags(flags);
    }
    CString GetTypeName() override { return m_type; }
    WORD GetShapeId(const CComponent&) override { return m_shape; }
    CString m_type;
    WORD m_shape = 0;
};

class ListPipe : public CPipeHydronic {
public:
    ListPipe(const char* id, DWORD docs, DWORD flags)
    {
        SetIdentification(id);
        SetSupportedDocuments(docs);
        SetDocumentFlags(flags);
    }
};

constexpr DWORD E = 0x1, D = 0x2, B = 0x8, L = 0x10;

class ObjectListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOrvaneGlobals();
        p = std::make_unique<CProject>(&m_document);
    }
    ListComponent* Add(const char* type, WORD code, const char* id, DWORD docs = 0, DWORD flags = 0)
    {
        auto* c = new ListComponent(type, code, id, docs, flags);
        p->AddComponent(c);
        return c;
    }
    std::vector<int> Listed(const CObjectListModel& m, int filter, bool connectors = false)
    {
        std::vector<int> rows;
        for (int i = 0; i < m.GetCount(); ++i)
            if (m.IsListed(i, filter, connectors))
                rows.push_back(i);
        return rows;
    }
    static int Find(const CObjectListModel& m, CProjectDispObj* obj)
    {
        for (int i = 0; i < m.GetCount(); ++i)
            if (m.GetEntry(i).m_pObject == obj)
                return i;
        return -1;
    }
    int m_document = 0;
    std::unique_ptr<CProject> p;
};

TEST_F(ObjectListModelTest, IncludeChoicesFollowWhatTheProjectHolds)
{
    Add("Pump", 0x1012, "P-1");
    Add("Pump", 0x1012, "P-2");
    Add("Expansion tank", 0x100B, "ET-1");
    Add("Part", 0x1012, "X-1")->m_shape = static_cast<WORD>(-2);  // drawn by its owner: never listed

    CObjectListModel find(ObjectListKind::FindEquipment, *p);
    EXPECT_EQ(3, find.GetCount());
    int filter = 528;  // remembered " All Connectors", but there is no connector
    auto choices = find.BuildIncludeChoices(filter);
    EXPECT_EQ(ObjectFilterAll, filter);
    std::vector<CString> texts;
    for (auto& c : choices)
        texts.push_back(c.first);
    EXPECT_EQ((std::vector<CString>{" All Equipment", "Pump", " All Components", "Expansion tank"}), texts);
    EXPECT_EQ(2u, Listed(find, 0x1012).size());
    EXPECT_EQ(3u, Listed(find, ObjectFilterComponents).size());
    EXPECT_TRUE(Listed(find, ObjectFilterConnectors).empty());
}

TEST_F(ObjectListModelTest, DescriptionsSortByTheValueOfTheirNumbersAndASecondClickKeepsTheOrder)
{
    Add("Pump 10", 1, "A");
    Add("Pump 9", 1, "B");
    Add("Boiler", 2, "C");
    CObjectListModel find(ObjectListKind::FindEquipment, *p);
    CSortColumns sort(2, 0);
    for (int click = 0; click < 2; ++click) {
        sort.SetSortColumn(1);
        std::vector<int> rows = Listed(find, ObjectFilterAll);
        find.Sort(rows, sort);
        std::vector<CString> texts;
        for (int r : rows)
            texts.push_back(find.GetColumnText(r, 1));
        EXPECT_EQ((std::vector<CString>{"Boiler", "Pump 9", "Pump 10"}), texts);
    }
}

TEST_F(ObjectListModelTest, CoordinationRowsAndTheMixedBillOfMaterials)
{
    ListComponent* a = Add("Pump", 1, "P-1", E | D | B, E | B);
    ListComponent* b = Add("Pump", 1, "P-2", E | D | B, E);
    Add("Sensor", 2, "S-1", 0, 0);  // may appear nowhere: not listed
    auto* pipe = new ListPipe("W-1", L, 0);
    p->AddConnector(pipe);

    CObjectListModel m(ObjectListKind::ManageCoordination, *p);
    ASSERT_EQ(4, m.GetCount());  // the project, two pumps, the pipe
    EXPECT_EQ((std::vector<int>{0}), Listed(m, ObjectFilterProject));
    EXPECT_EQ(3u, Listed(m, ObjectFilterAll).size());
    EXPECT_EQ("Project", m.GetColumnText(0, 1));
    EXPECT_EQ("E-B", m.GetColumnText(Find(m, a), 2));
    EXPECT_EQ("E--", m.GetColumnText(Find(m, b), 2));
    EXPECT_EQ("-", m.GetColumnText(Find(m, pipe), 2));

    m.SetSelection({Find(m, a), Find(m, b)});
    auto checks = m.GetCoordinationChecks(true);
    ASSERT_EQ(3u, checks.size());  // the electrical schedule is not the pumps' to carry
    EXPECT_EQ(Check_Checked, checks[0].m_nState);
    EXPECT_EQ(Check_Unchecked, checks[1].m_nState);
    EXPECT_EQ(B, checks[2].m_dwBit);
    EXPECT_EQ(Check_Indeterminate, checks[2].m_nState);
    EXPECT_TRUE(m.HasMixedCoordination());

    // Left indeterminate: each keeps its own bit.
    EXPECT_FALSE(m.ApplyCoordinationChecks({{B, Check_Indeterminate}}));
    EXPECT_EQ("E--", m.GetColumnText(Find(m, b), 2));
    // Clicked through to checked: both carry it.
    EXPECT_TRUE(m.ApplyCoordinationChecks({{B, Check_Checked}}));
    EXPECT_EQ("E-B", m.GetColumnText(Find(m, b), 2));
    EXPECT_FALSE(m.HasMixedCoordination());

    EXPECT_EQ(1, m.WriteBack());
    EXPECT_EQ(E | B, b->GetDocumentFlags());
    EXPECT_EQ(E | B, a->GetDocumentFlags());
    p->Undo();
    EXPECT_EQ(E, b->GetDocumentFlags());
}

TEST_F(ObjectListModelTest, ProjectCoordinationChangeIsUndoable)
{
    const DWORD before = p->m_dwCoordination;
    CObjectListModel m(ObjectListKind::ManageCoordination, *p);
    m.SetSelection({0});
    const DWORD bit = (before & E) ? E : D;
    const bool wasSet = (before & bit) != 0;
    EXPECT_TRUE(m.ApplyCoordinationChecks({{bit, wasSet ? Check_Unchecked : Check_Checked}}));
    EXPECT_EQ(1, m.WriteBack());
    EXPECT_NE(before, p->m_dwCoordination);
    p->Undo();
    EXPECT_EQ(before, p->m_dwCoordination);
}

TEST_F(ObjectListModelTest, ShortcutsListPipesOnlyWhenAskedAndWriteTheirFlags)
{
    ListComponent* a = Add("Pump", 1, "P-1");
    ListComponent* b = Add("Pump", 1, "P-2");
    b->SetEquipmentFlags(CEquipment::Flag_OpenProperties);
    p->AddConnector(new ListPipe("W-1", 0, 0));

    CObjectListModel m(ObjectListKind::ManageShortcuts, *p);
    EXPECT_EQ(3u, Listed(m, 0, false).size());  // the project and the two pumps
    EXPECT_EQ(4u, Listed(m, 0, true).size());
    EXPECT_EQ("x", m.GetColumnText(Find(m, b), 2));

    m.SetSelection({Find(m, a), Find(m, b)});
    EXPECT_TRUE(m.IsShortcutMixed());
    // Indeterminate hands the first selected entry's flag to all of them.
    m.ApplyShortcut(Check_Indeterminate);
    EXPECT_EQ(" ", m.GetColumnText(Find(m, b), 2));
    m.SetSelection({0, Find(m, a)});
    m.ApplyShortcut(Check_Checked);
    EXPECT_EQ(3, m.WriteBack());
    EXPECT_TRUE(p->m_dwFlags & ProjectFlag_OpenPropertiesMarker);
    EXPECT_TRUE(a->GetEquipmentFlags() & CEquipment::Flag_OpenProperties);
    EXPECT_FALSE(b->GetEquipmentFlags() & CEquipment::Flag_OpenProperties);
}

TEST_F(ObjectListModelTest, LockedProjectWritesNothing)
{
    ListComponent* a = Add("Pump", 1, "P-1", E, 0);
    CObjectListModel m(ObjectListKind::ManageCoordination, *p);
    m.SetSelection({Find(m, a)});
    m.ApplyCoordinationChecks({{E, Check_Checked}});
    p->m_dwFlags |= ProjectFlag_PreventModification;
    EXPECT_EQ(0, m.WriteBack());
    EXPECT_EQ(0u, a->GetDocumentFlags());
}

}  // namespace

namespace {

// A three-connection kind whose connection names follow a setting, as the
// names of real kinds follow what they serve.
class NamedPorts : public ListComponent {
public:
    NamedPorts() : ListComponent("Coil", 0x1012, "C-1") { m_KindPoints.Resize(3, 1); }
    int GetConnectionCount() override { return 3; }
    void NameConnectPoint(int index) override
    {
        static const char* const names[2][3] = {{"Supply", "Return", ""}, {"Hot Supply", "Hot Return", ""}};
        GetConnectPoint(index)->SetName(names[m_heating][index]);
    }
    int m_heating = 0;
};

}  // namespace

TEST(ObjectListUnconnectedNames, NamesAreRefreshedAndJoinedSkippingUnnamedConnections)
{
    NamedPorts c;
    struct Case {
        std::vector<int> open;
        int heating;
        const char* names;
    };
    const Case cases[] = {
        {{0}, 0, "Supply"},
        {{0, 1}, 0, "Supply, Return"},
        {{1, 2}, 0, "Return"},         // a connection without a name adds no separator
        {{0, 1}, 1, "Hot Supply, Hot Return"},  // renamed since the last drawing
        {{7}, 0, ""},                  // an index past the connections is left out
    };
    for (const Case& k : cases) {
        c.m_heating = k.heating;
        CMyArray<int> open;
        for (int i : k.open)
            open.Add(i);
        EXPECT_EQ(CObjectListModel::BuildUnconnectedNames(c, open), CString(k.names)) << k.names;
    }
}
