#include "ui/framework/core/CControlPointsEditor.h"

#include "model/defaults/CSortColumns.h"
#include "model/equipment/CEquipment.h"
#include "model/equipment/CEquipmentServices.h"
#include "platform/StringHelpers.h"

#include <algorithm>
#include <cstring>

namespace {

BYTE Exchanged(BYTE signal, bool swap) { return swap && signal <= Signal_DigitalOutput ? SwapSignalDirection(signal) : signal; }

CString Identification(CEquipment* owner) { return owner ? owner->GetIdentification(-1) : CString(); }

}  // namespace

CControlPointsEditor::CControlPointsEditor(bool integral) : m_nMode(integral ? IntegralPoints : ExternalPoints) {}

CControlPointsEditor::CControlPointsEditor(CControlPointArray& projectPoints)
    : m_nMode(AllPoints), m_bSwapSignals(true), m_pList(&projectPoints)
{
    Compare(nullptr, {});
}

CControlPointsEditor::~CControlPointsEditor()
{
    if (m_pOwnedList)
        m_pOwnedList->DeleteAll();
}

CString CControlPointsEditor::GetCaptionDetail() const
{
    return m_nMode == IntegralPoints ? ", Integral" : m_nMode == ExternalPoints ? ", External" : "";
}

bool CControlPointsEditor::Takes(const CControlPoint& point) const
{
    switch (m_nMode) {
    case IntegralPoints: return point.IsIntegral() != FALSE;
    case ExternalPoints: return point.IsIntegral() == FALSE;
    default: return true;
    }
}

void CControlPointsEditor::Compare(CEquipment* working, const std::vector<CEquipment*>& edited)
{
    if (working) {
        const CEquipmentServices* services = GetEquipmentServices(working->GetProject());
        m_bSwapSignals = working->IsControlPointOptionApplicable() && services && services->GetControlPointOption();
        working->UpdateControlPointOptions();
        if (m_pOwnedList) {
            m_pOwnedList->DeleteAll();
            m_pOwnedList.reset();
        }
        m_pList = &working->GetControlPoints();
        m_bSeveral = edited.size() > 1;
        if (m_bSeveral)
            m_pOwnedList = std::make_unique<CControlPointArray>();
    }
    m_Rows.clear();
    m_Selected.clear();
    if (!m_pList)
        return;
    if (!m_bSeveral) {
        CEquipment* owner = working && !edited.empty() ? edited.front() : nullptr;
        for (INT_PTR i = 0; i < m_pList->GetSize(); ++i)
            if (CControlPoint* pt = m_pList->GetAt(i); pt && (!working || Takes(*pt)))
                m_Rows.push_back(std::make_shared<CEditingInfo>(CEditingInfo{pt, owner}));
        return;
    }
    for (CEquipment* obj : edited) {
        if (!obj)
            continue;
        const CControlPointArray& points = obj->GetControlPoints();
        for (INT_PTR i = 0; i < points.GetSize(); ++i) {
            const CControlPoint* pt = points.GetAt(i);
            if (!pt || !Takes(*pt))
                continue;
            auto* copy = new CControlPoint(*pt);
            m_pOwnedList->Add(copy);
            m_Rows.push_back(std::make_shared<CEditingInfo>(CEditingInfo{copy, obj}));
        }
    }
}

void CControlPointsEditor::UpdateControlPoints(CEquipment* owner, CControlPointArray& points)
{
    m_Selected.clear();
    if (m_nMode == AllPoints)
        return;
    if (!m_bSeveral) {
        m_Rows.clear();
        for (INT_PTR i = 0; i < m_pList->GetSize(); ++i)
            if (CControlPoint* pt = m_pList->GetAt(i); pt && Takes(*pt))
                m_Rows.push_back(std::make_shared<CEditingInfo>(CEditingInfo{pt, owner}));
        return;
    }
    for (auto it = m_Rows.begin(); it != m_Rows.end();) {
        if ((*it)->m_pOwner == owner) {
            RemovePoint((*it)->m_pPoint);
            it = m_Rows.erase(it);
        } else {
            ++it;
        }
    }
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CControlPoint* pt = points.GetAt(i);
        if (!pt || !Takes(*pt))
            continue;
        auto* copy = new CControlPoint(*pt);
        m_pOwnedList->Add(copy);
        m_Rows.push_back(std::make_shared<CEditingInfo>(CEditingInfo{copy, owner}));
    }
}

void CControlPointsEditor::RemovePoint(CControlPoint* point)
{
    CControlPointArray& list = Points();
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i) == point) {
            list.RemoveAt(i);
            delete point;
            return;
        }
}

void CControlPointsEditor::WriteBack(CEquipment& target, const CEquipment* writeObject) const
{
    if (m_nMode == AllPoints)
        return;
    CControlPointArray& points = target.GetControlPoints();
    for (INT_PTR i = points.GetSize() - 1; i >= 0; --i) {
        CControlPoint* pt = points.GetAt(i);
        if (pt && Takes(*pt)) {
            points.RemoveAt(i);
            delete pt;
        }
    }
    for (const Row& row : m_Rows)
        if (row->m_pOwner == writeObject && row->m_pPoint)
            points.Add(new CControlPoint(*row->m_pPoint));
}

CString CControlPointsEditor::PointTypeText(int type)
{
    return type == ControlPoint_Custom ? CString("<User defined>") : GetPointTypeText(type);
}

CString CControlPointsEditor::DeviceTypeText(int type)
{
    return type == ControlPoint_Custom ? CString("<User defined>") : GetDeviceTypeText(type);
}

CString CControlPointsEditor::GetColumnText(const CEditingInfo& row, int column) const
{
    const CControlPoint* pt = row.m_pPoint;
    if (!pt)
        return CString();
    switch (column) {
    case 0:
        return pt->GetPointType() == ControlPoint_Custom && !pt->GetCustomPoint().IsEmpty() ? pt->GetCustomPoint()
                                                                                            : GetPointTypeText(pt->GetPointType());
    case 1: return GetSignalTypeText(Exchanged(pt->GetSignalType(), m_bSwapSignals));
    case 2:
        return pt->GetDeviceType() == ControlPoint_Custom && !pt->GetCustomDevice().IsEmpty()
                   ? pt->GetCustomDevice()
                   : GetDeviceTypeText(pt->GetDeviceType());
    case 3: return pt->IsCommon() ? "X" : "";
    case 4: return pt->GetNote().IsEmpty() ? "" : "X";
    case 5: return Identification(row.m_pOwner);
    default: return CString();
    }
}

void CControlPointsEditor::Sort(std::vector<Row>& rows, CSortColumns& sort) const
{
    sort.GetCompareOrder(3);
    std::vector<int> order;
    for (int i = 0; i < std::min(sort.GetColumnCount(), 6); ++i)
        order.push_back(sort.GetCompareColumn(i));
    auto compare = [&](const Row& a, const Row& b) {
        for (int column : order) {
            int r = 0;
            switch (column) {
            case 3: r = int(b->m_pPoint->IsCommon() != 0) - int(a->m_pPoint->IsCommon() != 0); break;
            case 4: r = int(!b->m_pPoint->GetNote().IsEmpty()) - int(!a->m_pPoint->GetNote().IsEmpty()); break;
            case 5: r = CompareNatural(Identification(a->m_pOwner), Identification(b->m_pOwner)); break;
            default:
                if (column >= 0 && column <= 2)
                    r = std::strcmp(GetColumnText(*a, column), GetColumnText(*b, column));
                break;
            }
            if (r != 0)
                return r < 0;
        }
        return false;
    };
    std::stable_sort(rows.begin(), rows.end(), compare);
}

void CControlPointsEditor::Select(std::vector<Row> rows)
{
    m_Selected = std::move(rows);
    for (int id : {int(IdInclude), int(IdCommon), int(IdPointType), int(IdPointText), 7084, 7085, 7086, 7087,
                   int(IdDeviceType), int(IdDeviceText), int(IdNote)})
        ClearControlMixed(-1, id, 0);
    m_Working = CControlPoint();
    m_Working.SetInclude(FALSE);
    if (m_Selected.empty() || !m_Selected.front()->m_pPoint)
        return;
    m_Working = *m_Selected.front()->m_pPoint;
    const CControlPoint& w = m_Working;
    for (size_t i = 1; i < m_Selected.size(); ++i) {
        const CControlPoint* p = m_Selected[i]->m_pPoint;
        if (!p)
            continue;
        if ((p->IsIncluded() != 0) != (w.IsIncluded() != 0))
            SetControlMixed(-1, IdInclude, 0);
        if ((p->IsCommon() != 0) != (w.IsCommon() != 0))
            SetControlMixed(-1, IdCommon, 0);
        if (p->GetPointType() != w.GetPointType())
            SetControlMixed(-1, IdPointType, 0);
        if (p->GetCustomPoint() != w.GetCustomPoint())
            SetControlMixed(-1, IdPointText, 0);
        if (p->GetSignalType() != w.GetSignalType())
            for (int id = 7084; id <= 7087; ++id)
                SetControlMixed(-1, id, 0);
        if (p->GetDeviceType() != w.GetDeviceType())
            SetControlMixed(-1, IdDeviceType, 0);
        if (p->GetCustomDevice() != w.GetCustomDevice())
            SetControlMixed(-1, IdDeviceText, 0);
        if (p->GetNote() != w.GetNote())
            SetControlMixed(-1, IdNote, 0);
    }
}

BYTE CControlPointsEditor::GetShownSignal() const
{
    if (IsControlMixed(-1, IdSignal, 0))
        return Signal_None;
    return Exchanged(m_Working.GetSignalType(), m_bSwapSignals);
}

template <class F>
void CControlPointsEditor::ForSelected(F&& f)
{
    for (const Row& row : m_Selected)
        if (row->m_pPoint)
            f(*row->m_pPoint);
}

void CControlPointsEditor::SetInclude(bool on)
{
    m_Working.SetInclude(on);
    SetControlChanged(-1, IdInclude, 0);
    ForSelected([&](CControlPoint& p) { p.SetInclude(on); });
}

void CControlPointsEditor::SetCommon(bool on)
{
    m_Working.SetCommon(on);
    SetControlChanged(-1, IdCommon, 0);
    ForSelected([&](CControlPoint& p) { p.SetCommon(on); });
}

namespace {

// The user's point text alone: the point keeps its signal and device (the
// text edit is open only while every selected point has the user type).
void SetPointTextOnly(CControlPoint& p, const CString& text)
{
    const BYTE signal = p.GetSignalType();
    const int device = p.GetDeviceType();
    const CString deviceText = p.GetCustomDevice();
    p.SetCustomPointType(text);
    p.SetSignalType(signal);
    if (device == ControlPoint_Custom)
        p.SetCustomDeviceType(deviceText);
    else
        p.SetDeviceType(device);
}

}  // namespace

void CControlPointsEditor::SetPointText(const CString& text)
{
    SetPointTextOnly(m_Working, text);
    SetControlChanged(-1, IdPointText, 0);
    ForSelected([&](CControlPoint& p) { SetPointTextOnly(p, text); });
}

void CControlPointsEditor::SetDeviceText(const CString& text)
{
    m_Working.SetCustomDeviceType(text);
    SetControlChanged(-1, IdDeviceText, 0);
    ForSelected([&](CControlPoint& p) { p.SetCustomDeviceType(text); });
}

void CControlPointsEditor::SetNote(const CString& note)
{
    m_Working.SetNote(note);
    SetControlChanged(-1, IdNote, 0);
    ForSelected([&](CControlPoint& p) { p.SetNote(note); });
}

void CControlPointsEditor::SetShownSignal(BYTE shown)
{
    if (shown > Signal_DigitalOutput)
        return;
    const BYTE stored = Exchanged(shown, m_bSwapSignals);
    m_Working.SetSignalType(stored);
    for (int id = 7084; id <= 7087; ++id)
        SetControlChanged(-1, id, 0);
    ForSelected([&](CControlPoint& p) { p.SetSignalType(stored); });
}

void CControlPointsEditor::ChoosePointType(int type)
{
    // A listed type brings its default signal and device; the user's own
    // text belongs to type -2 only.
    const CString text = type == ControlPoint_Custom ? m_Working.GetCustomPoint() : CString();
    if (type == ControlPoint_Custom) {
        m_Working.SetCustomPointType(text);
    } else {
        m_Working.SetPointType(type);
        m_Working.SetSignalType(GetDefaultSignalType(type));
        m_Working.SetDeviceType(GetDefaultDeviceType(type));
    }
    for (int id : {int(IdPointType), int(IdPointText), 7084, 7085, 7086, 7087, int(IdDeviceType), int(IdDeviceText)})
        SetControlChanged(-1, id, 0);
    const CControlPoint w = m_Working;
    ForSelected([&](CControlPoint& p) {
        if (type == ControlPoint_Custom) {
            p.SetCustomPointType(w.GetCustomPoint());
        } else {
            p.SetPointType(type);
        }
        p.SetSignalType(w.GetSignalType());
        p.SetDeviceType(w.GetDeviceType());
    });
}

void CControlPointsEditor::ChooseDeviceType(int type)
{
    if (type == ControlPoint_Custom) {
        m_Working.SetCustomDeviceType(m_Working.GetCustomDevice());
    } else {
        m_Working.SetCustomDeviceType(CString());
        m_Working.SetDeviceType(type);
        SetControlChanged(-1, IdDeviceText, 0);
    }
    SetControlChanged(-1, IdDeviceType, 0);
    const CControlPoint w = m_Working;
    ForSelected([&](CControlPoint& p) {
        p.SetCustomDeviceType(w.GetCustomDevice());
        p.SetDeviceType(w.GetDeviceType());
    });
}

std::vector<int> CControlPointsEditor::GetPointTypeChoices(CEquipment* working) const
{
    std::vector<int> out;
    if (m_Selected.empty())
        return out;
    if (working) {
        CMyArray<const CControlPointTemplate*> tables;
        working->GetControlPointTemplates(tables);
        CControlPointDescTypeArray types;
        for (INT_PTR i = 0; i < tables.GetSize(); ++i)
            types.AddFromTable(tables[i]);
        for (INT_PTR i = 0; i < types.GetSize(); ++i)
            out.push_back(static_cast<int>(types[i]));
    } else {
        // The project's own points may be of any type.
        for (int t = 0; t < GetPointTypeCount(); ++t)
            out.push_back(t);
    }
    if (std::find(out.begin(), out.end(), ControlPoint_Custom) == out.end())
        out.push_back(ControlPoint_Custom);
    return out;
}

std::vector<int> CControlPointsEditor::GetDeviceChoices() const
{
    std::vector<int> out;
    int shared = ControlPoint_None;
    bool same = !m_Selected.empty();
    for (size_t i = 0; i < m_Selected.size() && same; ++i) {
        const int d = GetDefaultDeviceType(m_Selected[i]->m_pPoint->GetPointType());
        if (d == ControlPoint_None || (i > 0 && d != shared))
            same = false;
        shared = d;
    }
    if (same && shared != ControlPoint_Custom)
        out.push_back(shared);
    out.push_back(ControlPoint_Custom);
    return out;
}

std::vector<CControlPointsEditor::Row> CControlPointsEditor::Add(const std::vector<CEquipment*>& edited,
                                                                 bool projectOnly)
{
    std::vector<Row> added;
    auto make = [&](CEquipment* owner) {
        auto* pt = new CControlPoint();
        pt->SetCustomPointType(CString());
        pt->SetCustomDeviceType(CString());
        pt->SetIntegral(m_nMode == IntegralPoints);
        Points().Add(pt);
        Row row = std::make_shared<CEditingInfo>(CEditingInfo{pt, owner});
        m_Rows.push_back(row);
        added.push_back(row);
    };
    if (projectOnly) {
        make(nullptr);
    } else {
        for (CEquipment* obj : edited)
            if (obj)
                make(obj);
    }
    Select(added);
    return added;
}

void CControlPointsEditor::DeleteSelected()
{
    for (auto it = m_Selected.rbegin(); it != m_Selected.rend(); ++it) {
        const Row& row = *it;
        m_Rows.erase(std::remove(m_Rows.begin(), m_Rows.end(), row), m_Rows.end());
        RemovePoint(row->m_pPoint);
        row->m_pPoint = nullptr;
    }
    Select({});
}

void CControlPointsEditor::MoveSelected()
{
    if (!m_pPartner || (m_nMode != IntegralPoints && m_nMode != ExternalPoints))
        return;
    for (auto it = m_Selected.rbegin(); it != m_Selected.rend(); ++it) {
        const Row& row = *it;
        if (CControlPoint* pt = row->m_pPoint) {
            pt->SetIntegral(m_nMode == ExternalPoints);
            // Copies of several objects' points move to the partner's list,
            // so they live as long as the row that shows them.
            if (m_pOwnedList && m_pPartner->m_pOwnedList) {
                for (INT_PTR i = 0; i < m_pOwnedList->GetSize(); ++i)
                    if (m_pOwnedList->GetAt(i) == pt) {
                        m_pOwnedList->RemoveAt(i);
                        break;
                    }
                m_pPartner->m_pOwnedList->Add(pt);
            }
        }
        m_pPartner->m_Rows.push_back(row);
        m_Rows.erase(std::remove(m_Rows.begin(), m_Rows.end(), row), m_Rows.end());
    }
    Select({});
}

bool CControlPointsEditor::IsEnabled(int id, bool editable) const
{
    const bool any = !m_Selected.empty();
    auto all = [&](auto pred) {
        return std::all_of(m_Selected.begin(), m_Selected.end(), [&](const Row& r) { return r->m_pPoint && pred(*r->m_pPoint); });
    };
    switch (id) {
    case IdAdd: return editable;
    case IdDelete: return editable && any;
    case IdMove: return editable && any && (m_nMode == IntegralPoints || m_nMode == ExternalPoints) && m_pPartner;
    case IdPointText:
        return editable && any && all([](const CControlPoint& p) { return p.GetPointType() == ControlPoint_Custom; });
    case IdDeviceText:
        return editable && any && all([](const CControlPoint& p) { return p.GetDeviceType() == ControlPoint_Custom; });
    case IdInclude: case IdCommon: case IdPointType: case 7084: case 7085: case 7086: case 7087: case IdDeviceType:
    case IdNote:
        return editable && any;
    default: return editable;
    }
}
