#include "ui/framework/core/CObjectListModel.h"

#include "model/component/CComponent.h"
#include "model/defaults/CSortColumns.h"
#include "model/display/CConnectPoint.h"
#include "model/defaults/SortCompare.h"
#include "model/equipment/CEquipment.h"
#include "model/globals/SharedTexts.h"
#include "model/project/CProject.h"
#include "platform/StringHelpers.h"
#include "reports/CCoordinationExportTypeFormatEntry.h"
#include "ui/framework/core/CUndoEditedObject.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

// A component without its own symbol (a part drawn by its owner) is left out
// of the lists.
constexpr WORD NoShape = static_cast<WORD>(-2);

bool IsListedComponent(CComponent* c) { return c && c->GetShapeId(*c) != NoShape; }

DWORD Bit(int index) { return DWORD{1} << index; }

CComponent* TopOwner(CComponent* c)
{
    // Owner chains are short; the cap keeps a damaged chain from looping.
    for (int guard = 0; c && c->GetOwner() && guard < 64; ++guard)
        c = c->GetOwner();
    return c;
}

// Records the undo of one stored value: the item swaps the value back.
template <class V>
void RecordValueUndo(CProject& project, V* value)
{
    auto saved = std::make_shared<V>(*value);
    project.AddUndoItem(new CUndoEditedObject(value, [value, saved] { std::swap(*value, *saved); }));
}

}  // namespace

CObjectListModel::CObjectListModel(ObjectListKind kind, CProject& project) : m_Kind(kind), m_Project(project)
{
    auto addConnectors = [&](auto&& fill) {
        for (int i = 0; i < project.GetConnectorCount(); ++i)
            if (CProjectDispObj* obj = project.GetConnector(i)) {
                CObjectListEntry e;
                e.m_pObject = obj;
                e.m_bConnector = true;
                if (fill(e))
                    m_Entries.push_back(std::move(e));
            }
    };
    switch (kind) {
    case ObjectListKind::FindEquipment:
    case ObjectListKind::ManageShortcuts: {
        if (kind == ObjectListKind::ManageShortcuts) {
            CObjectListEntry e;
            e.m_pProject = &project;
            e.m_bShortcut = (project.m_dwFlags & ProjectFlag_OpenPropertiesMarker) ? 1 : 0;
            m_Entries.push_back(e);
        }
        auto shortcut = [](CObjectListEntry& e) {
            if (auto* eq = dynamic_cast<CEquipment*>(e.m_pObject))
                e.m_bShortcut = (eq->GetEquipmentFlags() & CEquipment::Flag_OpenProperties) ? 1 : 0;
            return true;
        };
        for (int i = 0; i < project.GetComponentCount(); ++i) {
            CComponent* c = project.GetComponent(i);
            if (!c || c->GetOwner() || !IsListedComponent(c))
                continue;
            CObjectListEntry e;
            e.m_pObject = c;
            shortcut(e);
            m_Entries.push_back(e);
        }
        addConnectors(shortcut);
        break;
    }
    case ObjectListKind::FindUnconnected:
        for (int i = 0; i < project.GetComponentCount(); ++i) {
            CComponent* c = project.GetComponent(i);
            if (!IsListedComponent(c))
                continue;
            CObjectListEntry e;
            e.m_pObject = c;
            c->GetUnconnectedListedPoints(e.m_Unconnected);
            if (e.m_Unconnected.GetSize() == 0)
                continue;
            e.m_strUnconnectedNames = BuildUnconnectedNames(*c, e.m_Unconnected);
            m_Entries.push_back(std::move(e));
        }
        break;
    case ObjectListKind::ManageCoordination: {
        CObjectListEntry first;
        first.m_pProject = &project;
        first.m_dwMask = project.m_dwCoordinationMask;
        first.m_dwFlags = project.m_dwCoordination;
        m_Entries.push_back(first);
        auto collect = [&](CProjectDispObj* obj, bool connector) {
            auto* eq = dynamic_cast<CEquipment*>(obj);
            if (!eq)
                return;
            CObArray list;
            eq->CollectEquipment(list);
            for (INT_PTR k = 0; k < list.GetSize(); ++k) {
                auto* item = dynamic_cast<CProjectDispObj*>(list.GetAt(k));
                if (!item || item->GetSupportedDocuments() == 0)
                    continue;
                CObjectListEntry e;
                e.m_pObject = item;
                e.m_bConnector = connector;
                e.m_dwMask = item->GetSupportedDocuments();
                e.m_dwFlags = item->GetDocumentFlags();
                m_Entries.push_back(e);
            }
        };
        for (int i = 0; i < project.GetComponentCount(); ++i)
            collect(project.GetComponent(i), false);
        for (int i = 0; i < project.GetConnectorCount(); ++i)
            collect(project.GetConnector(i), true);
        break;
    }
    }
}

std::vector<std::pair<CString, int>> CObjectListModel::BuildIncludeChoices(int& filter) const
{
    std::vector<std::pair<CString, int>> out;
    if (m_Kind == ObjectListKind::ManageCoordination)
        out.emplace_back("Project", ObjectFilterProject);
    out.emplace_back(" All Equipment", ObjectFilterAll);
    std::set<int> types;
    bool component = false, connector = false;
    for (const CObjectListEntry& e : m_Entries) {
        if (!e.m_pObject)
            continue;
        const int type = e.m_pObject->GetObjectType();
        if (types.insert(type).second)
            out.emplace_back(e.m_pObject->GetTypeName(), type);
        if (!e.m_bConnector && !component) {
            component = true;
            out.emplace_back(" All Components", ObjectFilterComponents);
        }
        if (e.m_bConnector && !connector) {
            connector = true;
            out.emplace_back(" All Connectors", ObjectFilterConnectors);
        }
    }
    if (std::none_of(out.begin(), out.end(), [&](const auto& c) { return c.second == filter; }))
        filter = ObjectFilterAll;
    return out;
}

bool CObjectListModel::IsListed(int entry, int filter, bool includeConnectors) const
{
    const CObjectListEntry& e = GetEntry(entry);
    switch (m_Kind) {
    case ObjectListKind::FindUnconnected: return true;
    case ObjectListKind::ManageShortcuts: return !e.m_bConnector || includeConnectors;
    default: break;
    }
    switch (filter) {
    case ObjectFilterAll: return e.m_pObject != nullptr;
    case ObjectFilterConnectors: return e.m_pObject && e.m_bConnector;
    case ObjectFilterComponents: return e.m_pObject && !e.m_bConnector;
    case ObjectFilterProject: return e.m_pProject != nullptr;
    default: return e.m_pObject && e.m_pObject->GetObjectType() == filter;
    }
}

CString CObjectListModel::BuildUnconnectedNames(CComponent& component, const CMyArray<int>& unconnected)
{
    component.NameAllConnectPoints();
    CString names;
    for (INT_PTR i = 0; i < unconnected.GetSize(); ++i)
        if (const CConnectPoint* p = component.GetConnectPoint(unconnected[i]))
            AppendDelimited(names, p->GetName(), ", ");
    return names;
}

CString CObjectListModel::GetColumnText(int entry, int column) const
{
    const CObjectListEntry& e = GetEntry(entry);
    switch (column) {
    case 0:
        if (e.m_pProject)
            return CString();
        return e.m_pObject ? e.m_pObject->GetIdentification(-1) : CString("?????");
    case 1: {
        if (e.m_pProject)
            return "Project";
        if (!e.m_pObject)
            return "?????";
        if (m_Kind != ObjectListKind::FindUnconnected)
            return e.m_pObject->GetFullTypeName();
        auto* c = dynamic_cast<CComponent*>(e.m_pObject);
        CComponent* top = TopOwner(c);
        CString text = top ? top->GetFullTypeName() : e.m_pObject->GetFullTypeName();
        AppendDelimited(text, e.m_strUnconnectedNames, " - ");
        return text;
    }
    case 2:
        if (m_Kind == ObjectListKind::ManageShortcuts)
            return e.m_bShortcut ? "x" : " ";
        if (m_Kind == ObjectListKind::ManageCoordination) {
            CString letters;
            for (int b = 0; b < CoordinationBitCount; ++b)
                if (e.m_dwMask & Bit(b))
                    letters += (e.m_dwFlags & Bit(b)) ? GetDocumentFlagLetter(Bit(b)) : '-';
            return letters;
        }
        return CString();
    default: return CString();
    }
}

void CObjectListModel::Sort(std::vector<int>& rows, CSortColumns& sort) const
{
    const int count = std::min(GetColumnCount(), sort.GetColumnCount());
    sort.GetCompareOrder(2);
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(sort.GetCompareColumn(i));
    auto compare = [&](int a, int b) {
        for (int column : order) {
            int r = 0;
            if (column == 2) {
                const CObjectListEntry& x = GetEntry(a);
                const CObjectListEntry& y = GetEntry(b);
                r = m_Kind == ObjectListKind::ManageShortcuts ? SortCompare::Flag(x.m_bShortcut, y.m_bShortcut)
                                                              : SortCompare::CoordinationBits(x.m_dwFlags, y.m_dwFlags);
            } else if (column >= 0) {
                r = CompareNatural(GetColumnText(a, column), GetColumnText(b, column));
            }
            if (r != 0)
                return r < 0;
        }
        return false;
    };
    std::stable_sort(rows.begin(), rows.end(), compare);
}

void CObjectListModel::SetSelection(std::vector<int> selected)
{
    m_Selected = std::move(selected);
    m_Working = m_Selected.empty() ? CObjectListEntry() : GetEntry(m_Selected.front());
    if (m_Kind == ObjectListKind::ManageCoordination) {
        for (int b = 0; b < CoordinationBitCount; ++b) {
            ClearControlMixed(-1, b - 0x10000, 0);
            ClearControlMixed(-1, b - 0x20000, 0);
            ClearControlChanged(-1, b - 0x10000, 0);
            ClearControlChanged(-1, b - 0x20000, 0);
        }
        if (m_Selected.empty())
            m_Working.m_dwMask = m_Working.m_dwFlags = 0;
        for (int i : m_Selected) {
            const CObjectListEntry& e = GetEntry(i);
            for (int b = 0; b < CoordinationBitCount; ++b) {
                if (!(e.m_dwMask & Bit(b)))
                    continue;
                if ((e.m_dwFlags ^ m_Working.m_dwFlags) & Bit(b))
                    SetControlMixed(-1, b - 0x10000, 0);
                if ((e.m_dwMask ^ m_Working.m_dwMask) & Bit(b))
                    SetControlMixed(-1, b - 0x20000, 0);
            }
        }
    } else if (m_Kind == ObjectListKind::ManageShortcuts) {
        ClearControlMixed(-1, IdShortcut, 0);
        for (int i : m_Selected)
            if ((GetEntry(i).m_bShortcut != 0) != (m_Working.m_bShortcut != 0))
                SetControlMixed(-1, IdShortcut, 0);
    }
}

std::vector<CCoordinationCheck> CObjectListModel::GetCoordinationChecks(bool editable) const
{
    std::vector<CCoordinationCheck> out;
    for (int b = 0; b < CoordinationBitCount; ++b) {
        const CObjectListEntry* first = nullptr;
        for (int i : m_Selected)
            if (GetEntry(i).m_dwMask & Bit(b)) {
                first = &GetEntry(i);
                break;
            }
        if (!first)
            continue;
        CCoordinationCheck c;
        c.m_dwBit = Bit(b);
        c.m_strName = GetDocumentFlagName(Bit(b));
        c.m_nState = IsBitMixed(b) ? Check_Indeterminate : (first->m_dwFlags & Bit(b)) ? Check_Checked : Check_Unchecked;
        c.m_bEnabled = editable && (IsMaskMixed(b) || (m_Working.m_dwMask & Bit(b)) != 0);
        out.push_back(c);
    }
    return out;
}

bool CObjectListModel::HasMixedCoordination() const
{
    for (int b = 0; b < CoordinationBitCount; ++b)
        if (IsBitMixed(b))
            return true;
    return false;
}

bool CObjectListModel::ApplyCoordinationChecks(const std::vector<std::pair<DWORD, int>>& states)
{
    bool any = false;
    for (const auto& [bit, stateIn] : states) {
        int b = 0;
        while (b < CoordinationBitCount && Bit(b) != bit)
            ++b;
        if (b == CoordinationBitCount)
            continue;
        const bool mixed = IsBitMixed(b);
        int state = stateIn;
        // An indeterminate box over one shared value is read as unchecked; over
        // differing values it leaves each entry as it was.
        if (state == Check_Indeterminate) {
            if (mixed)
                continue;
            state = Check_Unchecked;
        }
        bool changed = false;
        for (int i : m_Selected) {
            CObjectListEntry& e = m_Entries[static_cast<size_t>(i)];
            if (!(e.m_dwMask & bit))
                continue;
            const bool set = (e.m_dwFlags & bit) != 0;
            const bool want = state == Check_Checked;
            if (set == want && !mixed)
                continue;
            e.m_dwFlags = want ? (e.m_dwFlags | bit) : (e.m_dwFlags & ~bit);
            changed = true;
        }
        if (changed) {
            ClearControlMixed(-1, b - 0x10000, 0);
            any = true;
        }
    }
    if (any)
        SetSelection(m_Selected);
    return any;
}

void CObjectListModel::ApplyShortcut(int state)
{
    if (state == Check_Indeterminate) {
        SetControlMixed(-1, IdShortcut, 0);
    } else {
        m_Working.m_bShortcut = state == Check_Checked ? 1 : 0;
        SetControlChanged(-1, IdShortcut, 0);
    }
    for (int i : m_Selected)
        m_Entries[static_cast<size_t>(i)].m_bShortcut = m_Working.m_bShortcut;
    SetSelection(m_Selected);
}

DWORD CObjectListModel::StoredFlags(const CObjectListEntry& e) const
{
    return e.m_pProject ? e.m_pProject->m_dwCoordination : e.m_pObject ? e.m_pObject->GetDocumentFlags() : 0;
}

BYTE CObjectListModel::StoredShortcut(const CObjectListEntry& e) const
{
    if (e.m_pProject)
        return (e.m_pProject->m_dwFlags & ProjectFlag_OpenPropertiesMarker) ? 1 : 0;
    auto* eq = dynamic_cast<CEquipment*>(e.m_pObject);
    return eq && (eq->GetEquipmentFlags() & CEquipment::Flag_OpenProperties) ? 1 : 0;
}

int CObjectListModel::WriteBack()
{
    if (m_Kind != ObjectListKind::ManageCoordination && m_Kind != ObjectListKind::ManageShortcuts)
        return 0;
    if (!m_Project.IsEditable())
        return 0;
    m_Project.StartNewUndoLevel();
    int changed = 0;
    for (CObjectListEntry& e : m_Entries) {
        if (m_Kind == ObjectListKind::ManageCoordination) {
            if (e.m_dwFlags == StoredFlags(e))
                continue;
            if (e.m_pProject) {
                RecordValueUndo(m_Project, &e.m_pProject->m_dwCoordination);
                e.m_pProject->m_dwCoordination = e.m_dwFlags;
                e.m_pProject->SetModifiedFlag();
            } else if (e.m_pObject) {
                CProjectDispObj* obj = e.m_pObject;
                auto saved = std::make_shared<DWORD>(obj->GetDocumentFlags());
                m_Project.AddUndoItem(new CUndoEditedObject(obj, [obj, saved] {
                    const DWORD now = obj->GetDocumentFlags();
                    obj->SetDocumentFlags(*saved);
                    *saved = now;
                }));
                obj->SetDocumentFlags(e.m_dwFlags);
                obj->SetModified();
            }
            ++changed;
        } else {
            if ((e.m_bShortcut != 0) == (StoredShortcut(e) != 0))
                continue;
            if (e.m_pProject) {
                RecordValueUndo(m_Project, &e.m_pProject->m_dwFlags);
                if (e.m_bShortcut)
                    e.m_pProject->m_dwFlags |= ProjectFlag_OpenPropertiesMarker;
                else
                    e.m_pProject->m_dwFlags &= ~DWORD(ProjectFlag_OpenPropertiesMarker);
                e.m_pProject->SetModifiedFlag();
            } else if (auto* eq = dynamic_cast<CEquipment*>(e.m_pObject)) {
                auto saved = std::make_shared<BYTE>(eq->GetEquipmentFlags());
                m_Project.AddUndoItem(new CUndoEditedObject(eq, [eq, saved] {
                    const BYTE now = eq->GetEquipmentFlags();
                    eq->SetEquipmentFlags(*saved);
                    *saved = now;
                }));
                const BYTE flags = eq->GetEquipmentFlags();
                eq->SetEquipmentFlags(e.m_bShortcut ? BYTE(flags | CEquipment::Flag_OpenProperties)
                                                    : BYTE(flags & ~CEquipment::Flag_OpenProperties));
                eq->SetModified();
            } else {
                continue;
            }
            ++changed;
        }
    }
    return changed;
}
