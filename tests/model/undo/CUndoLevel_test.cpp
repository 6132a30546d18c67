#include "model/undo/CUndoLevel.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CConnector.h"
#include "model/display/CPhysicalConnection.h"
#include "model/undo/CUndoInsertRemove.h"
#include "model/undo/CUndoModify.h"
#include "model/undo/CUndoServices.h"
#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A project with plain object arrays that owns what they hold, as the real
// one does; objects outside the arrays belong to undo items.
class UndoProject : public testsupport::TestComponentProject, public CUndoServices {
public:
    ~UndoProject() override
    {
        for (auto& [array, list] : arrays)
            for (CObject* o : list)
                delete o;
    }

    std::vector<CObject*>& Array(UndoArray a) { return arrays[a]; }

    BOOL ContainsComponent(const CComponent* c) const override
    {
        auto it = arrays.find(UndoArray::Components);
        return it != arrays.end() && std::find(it->second.begin(), it->second.end(), c) != it->second.end();
    }

    void BeginUndoInProgress() override { ++undoInProgress; }
    void EndUndoInProgress() override { --undoInProgress; }
    void CalculateAfterUndo() override
    {
        EXPECT_GT(undoInProgress, 0);
        ++calculations;
    }
    void SetModifiedFlag() override { ++modified; }
    void InsertObjectAt(UndoArray a, int index, CObject* object, int fileIndex) override
    {
        auto& list = arrays[a];
        ASSERT_LE(index, static_cast<int>(list.size()));
        list.insert(list.begin() + index, object);
        lastFileIndex = fileIndex;
    }
    void RemoveObjectAt(UndoArray a, int index, int fileIndex) override
    {
        auto& list = arrays[a];
        ASSERT_LT(index, static_cast<int>(list.size()));
        list.erase(list.begin() + index);
        lastFileIndex = fileIndex;
    }
    int IndexOfObject(UndoArray a, const CObject* object) const override
    {
        auto it = arrays.find(a);
        if (it == arrays.end())
            return -1;
        auto pos = std::find(it->second.begin(), it->second.end(), object);
        return pos == it->second.end() ? -1 : static_cast<int>(pos - it->second.begin());
    }
    void RefreshComponent(CComponent*) override { ++refreshes; }

    struct Settings : CUndoProjectState {
        explicit Settings(int v) : value(v) {}
        int value;
    };
    CUndoProjectState* SaveProjectSettings() override { return new Settings(settingValue); }
    void RestoreProjectSettings(const CUndoProjectState& s) override
    {
        settingValue = static_cast<const Settings&>(s).value;
    }

    // The project's own add: place the object and record its insert item.
    CComponent* AddComponent(CUndoLevel& level)
    {
        auto* c = new CComponent(this);
        auto& list = arrays[UndoArray::Components];
        list.push_back(c);
        level.Add(new CUndoComponentInsert(c, static_cast<int>(list.size()) - 1), TRUE);
        return c;
    }
    // The project's removal: record the remove item, then take the pointer out.
    void RemoveComponent(CUndoLevel& level, CComponent* c)
    {
        const int index = IndexOfObject(UndoArray::Components, c);
        level.Add(new CUndoComponentRemove(c, index), TRUE);
        RemoveObjectAt(UndoArray::Components, index, -1);
    }

    std::map<UndoArray, std::vector<CObject*>> arrays;
    int undoInProgress = 0;
    int calculations = 0;
    int modified = 0;
    int refreshes = 0;
    int lastFileIndex = -2;
    int settingValue = 0;
};

CString IdOf(const CComponent* c) { return c->GetUserIdentification(); }

TEST(CUndoLevel, TwoModifiesInOneLevelRestoreTheStateBeforeTheFirst)
{
    UndoProject project;
    CUndoLevel setup(&project);
    CComponent* pump = project.AddComponent(setup);
    pump->SetIdentification("P-1");

    CUndoLevel level(&project);
    level.Add(new CUndoComponentModify(pump), TRUE);
    pump->SetIdentification("P-2");
    level.Add(new CUndoComponentModify(pump), TRUE);  // a repeat: dropped
    pump->SetIdentification("P-3");
    EXPECT_EQ(level.GetCount(), 1);

    level.Undo();
    EXPECT_EQ(IdOf(pump), "P-1");
    EXPECT_EQ(project.undoInProgress, 0);
    EXPECT_EQ(project.calculations, 1);
    EXPECT_EQ(project.refreshes, 1);
    level.Redo();
    EXPECT_EQ(IdOf(pump), "P-3");
    level.Undo();
    EXPECT_EQ(IdOf(pump), "P-1");
}

TEST(CUndoLevel, ModifyOfComponentOutsideItsProjectIsNotValid)
{
    UndoProject project;
    CComponent loose(&project);  // never added
    CUndoComponentModify item(&loose);
    EXPECT_FALSE(item.IsValid());
    EXPECT_EQ(item.GetComponent(), nullptr);
    CUndoComponentModify later(&loose);
    EXPECT_EQ(item.Match(&later), CUndoItem::MatchNone);
    item.Undo(&project);  // holds nothing: nothing happens
}

TEST(CUndoLevel, InsertThenRemoveInOneLevelKeepsBothAndLeaksNothing)
{
    UndoProject project;
    {
        CUndoLevel level(&project);
        CComponent* c = project.AddComponent(level);
        project.RemoveComponent(level, c);
        EXPECT_EQ(level.GetCount(), 2);  // opposite actions both stay
        EXPECT_TRUE(project.Array(UndoArray::Components).empty());
        // Deleting the level deletes the removed object once (the remove item owns it).
    }
    {
        CUndoLevel level(&project);
        CComponent* c = project.AddComponent(level);
        project.RemoveComponent(level, c);
        level.Undo();  // the remove's undo puts it back, the insert's undo takes it out
        EXPECT_TRUE(project.Array(UndoArray::Components).empty());
        auto* insert = static_cast<CUndoInsertRemoveItem*>(level.GetItem(0));
        auto* remove = static_cast<CUndoInsertRemoveItem*>(level.GetItem(1));
        EXPECT_TRUE(insert->OwnsObject());
        EXPECT_FALSE(remove->OwnsObject());
        level.Redo();
        EXPECT_TRUE(project.Array(UndoArray::Components).empty());
        EXPECT_FALSE(insert->OwnsObject());
        EXPECT_TRUE(remove->OwnsObject());
    }
}

TEST(CUndoLevel, UndoneRemoveLeavesTheObjectWithTheProject)
{
    UndoProject project;
    CUndoLevel setup(&project);
    CComponent* c = project.AddComponent(setup);
    {
        CUndoLevel level(&project);
        project.RemoveComponent(level, c);
        level.Undo();
        ASSERT_EQ(project.Array(UndoArray::Components).size(), 1u);
        EXPECT_EQ(project.Array(UndoArray::Components)[0], c);
    }
    // The level is gone and the project still owns (and later deletes) c.
    EXPECT_EQ(project.IndexOfObject(UndoArray::Components, c), 0);
}

TEST(CUndoItem, MatchTellsRepeatsFromOppositeActions)
{
    auto* a = new CComponent;  // owned by removeA, which is destroyed first
    CComponent b;
    CUndoComponentInsert insertA(a, 0);
    CUndoComponentInsert insertA2(a, 1);
    CUndoComponentInsert insertB(&b, 0);
    CUndoComponentRenumber renumberA(a, 3);
    CUndoComponentMove moveA(a), moveA2(a), moveB(&b);
    CUndoProjectShapeRemove foreign(nullptr, 0);
    CUndoComponentRemove removeA(a, 0);

    EXPECT_EQ(insertA.Match(&insertA2), CUndoItem::MatchRepeat);
    EXPECT_EQ(insertA.Match(&removeA), CUndoItem::MatchOpposite);
    EXPECT_EQ(removeA.Match(&insertA), CUndoItem::MatchOpposite);
    EXPECT_EQ(insertA.Match(&insertB), CUndoItem::MatchNone);
    EXPECT_EQ(insertA.Match(&renumberA), CUndoItem::MatchNone);
    EXPECT_EQ(moveA.Match(&moveA2), CUndoItem::MatchRepeat);
    EXPECT_EQ(moveA.Match(&moveB), CUndoItem::MatchNone);
    EXPECT_EQ(insertA.Match(&foreign), CUndoItem::MatchNone);
    EXPECT_TRUE(removeA.OwnsObject());
    EXPECT_FALSE(insertA.OwnsObject());
    EXPECT_TRUE(removeA.IsKindOf(RUNTIME_CLASS(CUndoItem)));
    EXPECT_FALSE(removeA.IsKindOf(RUNTIME_CLASS(CUndoComponentInsert)));
}

TEST(CUndoLevel, CompactionKeepsTheFirstOfEachKindAndObject)
{
    UndoProject project;
    std::vector<CComponent*> components;
    CUndoLevel setup(&project);
    for (int i = 0; i < 3; ++i)
        components.push_back(project.AddComponent(setup));

    CUndoLevel level(&project);
    // Merging suspended: repeats stay until the level compacts.
    level.Add(new CUndoComponentMove(components[0]), FALSE);
    level.Add(new CUndoComponentMove(components[1]), FALSE);
    level.Add(new CUndoComponentMove(components[0]), FALSE);
    level.Add(new CUndoComponentRenumber(components[0], 0), FALSE);
    EXPECT_EQ(level.GetCount(), 4);
    level.Add(new CUndoComponentMove(components[2]), TRUE);  // compacts the earlier repeat too
    EXPECT_EQ(level.GetCount(), 4);
    level.Compact();
    EXPECT_EQ(level.GetCount(), 4);
    EXPECT_TRUE(level.GetItem(2)->IsKindOf(RUNTIME_CLASS(CUndoComponentRenumber)));
    EXPECT_TRUE(level.ContainsKindOf(RUNTIME_CLASS(CUndoComponentRenumber)));
    EXPECT_FALSE(level.ContainsKindOf(RUNTIME_CLASS(CUndoProjectModify)));
}

TEST(CUndoLevel, ThousandsOfInsertsInOneLevelCompactByIndex)
{
    UndoProject project;
    CUndoLevel level(&project);
    const int n = 5000;
    std::vector<CComponent*> added;
    for (int i = 0; i < n; ++i) {
        CComponent* c = project.AddComponent(level);
        added.push_back(c);
        level.Add(new CUndoComponentMove(c), TRUE);
        level.Add(new CUndoComponentMove(c), TRUE);  // a repeat each time
    }
    EXPECT_EQ(level.GetCount(), 2 * n);
    level.Undo();
    EXPECT_TRUE(project.Array(UndoArray::Components).empty());
    level.Redo();
    ASSERT_EQ(project.Array(UndoArray::Components).size(), static_cast<size_t>(n));
    EXPECT_EQ(project.Array(UndoArray::Components)[n - 1], added[n - 1]);
}

TEST(CUndoItem, MoveUndoAndRedoSwapThePosition)
{
    UndoProject project;
    CUndoLevel setup(&project);
    CComponent* c = project.AddComponent(setup);
    c->MoveTo(CPointD(1.0, 2.0));
    CUndoComponentMove move(c);
    c->MoveTo(CPointD(4.0, 6.0));
    move.Undo(&project);
    EXPECT_EQ(c->GetPosition(), CPointD(1.0, 2.0));
    move.Redo(&project);
    EXPECT_EQ(c->GetPosition(), CPointD(4.0, 6.0));
}

TEST(CUndoItem, RenumberMovesBackAndIgnoresAMissingObject)
{
    UndoProject project;
    CUndoLevel setup(&project);
    CComponent* a = project.AddComponent(setup);
    CComponent* b = project.AddComponent(setup);
    auto& list = project.Array(UndoArray::Components);
    std::swap(list[0], list[1]);  // b now first, a second; a was at 0
    CUndoComponentRenumber renumber(a, 0);
    renumber.Undo(&project);
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(list[1], b);
    EXPECT_EQ(renumber.GetIndex(), 1);
    renumber.Redo(&project);
    EXPECT_EQ(list[1], a);

    CComponent loose;
    CUndoComponentRenumber missing(&loose, 0);
    missing.Undo(&project);
    EXPECT_EQ(list[0], b);
    EXPECT_EQ(missing.GetIndex(), 0);
}

TEST(CUndoItem, LinkedDataItemsPassTheFileIndex)
{
    UndoProject project;
    auto* record = new CObject;
    project.Array(UndoArray::LinkedData).push_back(record);
    CUndoLinkedDataInsert insert(record, 0, 3);
    insert.Undo(&project);
    EXPECT_EQ(project.lastFileIndex, 3);
    EXPECT_TRUE(insert.OwnsObject());  // deleted with the item
    EXPECT_TRUE(project.Array(UndoArray::LinkedData).empty());
}

TEST(CUndoItem, PhysicalConnectionAndProjectModifySwapTheirStates)
{
    UndoProject project;
    CComponent host, attached, other;
    CPhysicalConnection connection(&project, &host, &attached);
    CUndoPhysicalConnectionModify modify(&connection);
    connection.SetObjects(&host, &other);
    modify.Undo(&project);
    EXPECT_EQ(connection.GetAttached(), &attached);
    modify.Redo(&project);
    EXPECT_EQ(connection.GetAttached(), &other);
    EXPECT_EQ(project.modified, 2);

    project.settingValue = 5;
    CUndoLevel level(&project);
    level.Add(new CUndoProjectModify(&project), TRUE);
    project.settingValue = 9;
    level.Add(new CUndoProjectModify(&project), TRUE);
    EXPECT_EQ(level.GetCount(), 1);
    EXPECT_TRUE(level.ContainsKindOf(RUNTIME_CLASS(CUndoProjectModify)));
    level.Undo();
    EXPECT_EQ(project.settingValue, 5);
    level.Redo();
    EXPECT_EQ(project.settingValue, 9);

    CUndoServices stand;  // keeps no settings and no levels
    CUndoProjectModify none(&stand);
    EXPECT_FALSE(none.IsValid());
    stand.AddUndoItem(new CUndoProjectModify(&stand));  // taken and deleted
}

TEST(CUndoItem, AnnotationModifyAndMoveSwapTheirStates)
{
    UndoProject project;
    CAnnotationText note(&project, CPointD(1.0, 1.0), 0, nullptr, "Boiler room");
    CUndoLevel level(&project);
    level.Add(new CUndoAnnotationModify(&note), TRUE);
    level.Add(new CUndoAnnotationMove(&note), TRUE);
    note.m_Text = "Plant room";
    note.SetPosition(CPointD(3.0, 2.0));
    level.Add(new CUndoAnnotationModify(&note), TRUE);  // repeat: dropped
    EXPECT_EQ(level.GetCount(), 2);
    level.Undo();
    EXPECT_EQ(note.m_Text, "Boiler room");
    EXPECT_EQ(note.GetPosition(), CPointD(1.0, 1.0));
    level.Redo();
    EXPECT_EQ(note.m_Text, "Plant room");
    EXPECT_EQ(note.GetPosition(), CPointD(3.0, 2.0));
}

// A family the model does not know, with the floor-plan objects' clone and
// copy, and one with the connectors' copy operations.
class CPlanBox : public CProjectDispObj {
public:
    double width = 1.0;
    virtual CPlanBox* Clone() const { return new CPlanBox(*this); }
    virtual CPlanBox* CopyFrom(const CProjectDispObj* src)
    {
        width = static_cast<const CPlanBox*>(src)->width;
        return this;
    }
};
class CPipeStub : public CProjectDispObj {
public:
    double size = 2.0;
    CPipeStub* CreateCopy() const { return new CPipeStub(*this); }
    void CopyProperties(const CPipeStub* other) { size = other->size; }
};

TEST(CUndoItem, FloorPlanAndConnectorModifySwapThroughTheirOwnCopies)
{
    UndoProject project;
    CPlanBox wall;
    CPipeStub pipe;
    CUndoLevel level(&project);
    level.Add(new CUndoFloorPlanObjModify(&wall), TRUE);
    level.Add(new CUndoConnectorModify(&pipe), TRUE);
    wall.width = 6.0;
    pipe.size = 4.0;
    level.Add(new CUndoFloorPlanObjModify(&wall), TRUE);
    EXPECT_EQ(level.GetCount(), 2);
    level.Undo();
    EXPECT_EQ(wall.width, 1.0);
    EXPECT_EQ(pipe.size, 2.0);
    level.Redo();
    EXPECT_EQ(wall.width, 6.0);
    EXPECT_EQ(pipe.size, 4.0);
}

TEST(CUndoItem, ConnectorModifyRestoresTheConnector)
{
    UndoProject project;
    CConnector duct(&project);
    duct.SetIdentification("D-1");
    CUndoConnectorModify modify(&duct);
    duct.SetIdentification("D-7");
    modify.Undo(&project);
    EXPECT_EQ(duct.GetUserIdentification(), "D-1");
    modify.Redo(&project);
    EXPECT_EQ(duct.GetUserIdentification(), "D-7");
}

}  // namespace
