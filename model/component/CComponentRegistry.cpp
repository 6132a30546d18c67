#include "model/component/CComponentRegistry.h"

#include "model/component/CComponent.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

namespace {

// The plain component: shape 0 on the schematic, 1184 on the floor plan.
const BYTE kPlainRecords[] = {
    0x00, 0x00, 0, 0,
    0xA0, 0x04, 1, 0,
};
// The network part of a networked component (part code 12): 2072 and its top
// view 4014.
const BYTE kNetworkPartRecords[] = {
    0x18, 0x08, 0, 0, CComponent::Part_Network,
    0xAE, 0x0F, 0, 1, CComponent::Part_Network,
};

CComponent* CreatePlain(CProjectServices* project, const BYTE*)
{
    return new CComponent(project);
}

void ConfigureNetworkPart(CComponent* component, const BYTE* record)
{
    component->SetPartType(record[4]);
}

struct Registry {
    std::array<ComponentKindEntry, COMPONENT_KIND_ROWS> rows{};
    // The row of each shape id, -1 for none.
    std::array<short, SHAPE_COUNT> rowOfShape{};
    std::vector<std::unique_ptr<CComponent>> prototypes;   // sized on first use
    // The row of each object-type code, learnt on first demand from one
    // component of every row; emptied whenever the rows change.
    std::unordered_map<WORD, short> rowOfObjectType;
    bool objectTypesKnown = false;
    struct SFreeShapeKind {
        WORD objectType;
        const char* className;
        FreeShapeKindFactory create;
    };
    std::vector<SFreeShapeKind> freeShapeKinds;
    VariableSpeedDriveFactory driveFactory = nullptr;

    Registry() { Reset(); }

    void Reset()
    {
        driveFactory = nullptr;
        freeShapeKinds.clear();
        prototypes.clear();
        rowOfObjectType.clear();
        objectTypesKnown = false;
        for (ComponentKindEntry& e : rows)
            e = ComponentKindEntry{};
        rowOfShape.fill(-1);
        Add({0, "CComponent", kPlainRecords, 4, 2, &CreatePlain, nullptr});
        Add({1, "CComponent", kNetworkPartRecords, 5, 2, &CreatePlain, &ConfigureNetworkPart});
    }

    BOOL Add(const ComponentKindEntry& e)
    {
        if (e.row < 0 || e.row >= COMPONENT_KIND_ROWS || rows[static_cast<size_t>(e.row)].records || !e.records
            || !e.create || e.recordLength < 4 || e.recordCount <= 0)
            return FALSE;
        std::vector<WORD> ids;
        for (int i = 0; i < e.recordCount; ++i) {
            const WORD id = e.GetRecordShapeId(i);
            if (id >= SHAPE_COUNT || rowOfShape[id] != -1 || std::find(ids.begin(), ids.end(), id) != ids.end())
                return FALSE;
            ids.push_back(id);
        }
        rows[static_cast<size_t>(e.row)] = e;
        objectTypesKnown = false;
        for (WORD id : ids)
            rowOfShape[id] = static_cast<short>(e.row);
        return TRUE;
    }
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

WORD ComponentKindEntry::GetRecordShapeId(int i) const
{
    const BYTE* r = records + static_cast<size_t>(i) * static_cast<size_t>(recordLength);
    return static_cast<WORD>(r[0] | (r[1] << 8));
}

int ComponentKindEntry::FindShapeRecord(WORD shapeId) const
{
    for (int i = 0; i < recordCount; ++i)
        if (GetRecordShapeId(i) == shapeId)
            return i;
    return -1;
}

const BYTE* ComponentKindEntry::GetShapeRecord(WORD shapeId) const
{
    const int i = FindShapeRecord(shapeId);
    return records + static_cast<size_t>(i < 0 ? 0 : i) * static_cast<size_t>(recordLength);
}

CComponent* ComponentKindEntry::CreatePrototype(CProjectServices* project, WORD shapeId) const
{
    const BYTE* record = GetShapeRecord(shapeId);
    std::unique_ptr<CComponent> component(create(project, record));
    if (!component)
        return nullptr;
    component->SetSymbolVariant(record[2] != 0);
    if (configure)
        configure(component.get(), record);
    return component.release();
}

BOOL RegisterComponentKind(const ComponentKindEntry& entry)
{
    return TheRegistry().Add(entry);
}

const ComponentKindEntry* FindComponentKind(WORD shapeId)
{
    if (shapeId >= SHAPE_COUNT)
        return nullptr;
    Registry& r = TheRegistry();
    const short row = r.rowOfShape[shapeId];
    return row < 0 ? nullptr : &r.rows[static_cast<size_t>(row)];
}

std::vector<const ComponentKindEntry*> GetComponentKinds()
{
    std::vector<const ComponentKindEntry*> kinds;
    for (const ComponentKindEntry& e : TheRegistry().rows)
        if (e.records)
            kinds.push_back(&e);
    return kinds;
}

CComponent* GetComponentPrototype(CProjectServices* project, WORD shapeId)
{
    if (shapeId >= SHAPE_COUNT)
        return nullptr;
    Registry& r = TheRegistry();
    if (r.prototypes.empty())
        r.prototypes.resize(SHAPE_COUNT);
    std::unique_ptr<CComponent>& slot = r.prototypes[shapeId];
    if (!slot) {
        // Row order decides, as a shape id belongs to one row at most.
        for (const ComponentKindEntry& e : r.rows) {
            if (e.records && e.FindShapeRecord(shapeId) != -1) {
                slot.reset(e.CreatePrototype(project, shapeId));
                break;
            }
        }
    }
    if (slot)
        slot->SetProject(project);
    return slot.get();
}

CComponent* CreateComponentForObjectType(CProjectServices* project, WORD objectType)
{
    Registry& r = TheRegistry();
    if (!r.objectTypesKnown) {
        r.rowOfObjectType.clear();
        for (const ComponentKindEntry& e : r.rows) {
            if (!e.records)
                continue;
            std::unique_ptr<CComponent> sample(e.create(nullptr, e.records));
            if (sample)
                r.rowOfObjectType.emplace(sample->GetObjectType(), static_cast<short>(e.row));
        }
        r.objectTypesKnown = true;
    }
    const auto found = r.rowOfObjectType.find(objectType);
    if (found == r.rowOfObjectType.end()) {
        for (const Registry::SFreeShapeKind& k : r.freeShapeKinds)
            if (k.objectType == objectType)
                return k.create(project);
        return nullptr;
    }
    const ComponentKindEntry& e = r.rows[static_cast<size_t>(found->second)];
    return e.create(project, e.records);
}

BOOL RegisterFreeShapeKind(WORD objectType, const char* className, FreeShapeKindFactory create)
{
    Registry& r = TheRegistry();
    if (!create)
        return FALSE;
    for (const Registry::SFreeShapeKind& k : r.freeShapeKinds)
        if (k.objectType == objectType)
            return FALSE;
    // A row's kind that already answers the code keeps it.
    std::unique_ptr<CComponent> existing(CreateComponentForObjectType(nullptr, objectType));
    if (existing)
        return FALSE;
    r.freeShapeKinds.push_back({objectType, className ? className : "", create});
    return TRUE;
}

const char* FindFreeShapeKindClassName(WORD objectType)
{
    for (const Registry::SFreeShapeKind& k : TheRegistry().freeShapeKinds)
        if (k.objectType == objectType)
            return k.className;
    return nullptr;
}

void FreeComponentPrototypes()
{
    for (std::unique_ptr<CComponent>& slot : TheRegistry().prototypes)
        slot.reset();
}

void SetVariableSpeedDriveFactory(VariableSpeedDriveFactory factory)
{
    TheRegistry().driveFactory = factory;
}

CComponent* CreateVariableSpeedDrive(CProjectServices* project)
{
    const VariableSpeedDriveFactory factory = TheRegistry().driveFactory;
    return factory ? factory(project) : nullptr;
}

void ResetComponentRegistry()
{
    TheRegistry().Reset();
}
