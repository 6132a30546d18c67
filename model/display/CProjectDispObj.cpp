#include "model/display/CProjectDispObj.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/values/CScenario.h"
#include "platform/CArchive.h"
#include "platform/CMyDC.h"
#include "platform/StringHelpers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CProjectDispObj, CObject)

CProjectDispObj::CProjectDispObj(CProjectServices* project) : m_pProject(project) {}

CProjectDispObj::CProjectDispObj(const CProjectDispObj& other) : CObject(other) { CopyFrom(other); }

CProjectDispObj& CProjectDispObj::operator=(const CProjectDispObj& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CProjectDispObj::~CProjectDispObj() { m_NoteArray.DeleteAll(); }

void CProjectDispObj::CopyFrom(const CProjectDispObj& other)
{
    m_objectType = other.m_objectType;
    m_documentFlags = other.m_documentFlags;
    m_supportedDocuments = other.m_supportedDocuments;
    m_userIdentificationSet = other.m_userIdentificationSet;
    m_userIdentification = other.m_userIdentification;
    m_userPrefixSet = other.m_userPrefixSet;
    m_userPrefix = other.m_userPrefix;
    m_positionLocked = other.m_positionLocked;
    m_pProject = other.m_pProject;
    m_scale = other.m_scale;
    m_automaticLocation = other.m_automaticLocation;
    m_NoteArray.DeleteAll();
    for (const CNote* note : other.m_NoteArray)
        m_NoteArray.Add(new CNote(*note));
}

BOOL CProjectDispObj::IsDifferent(const CProjectDispObj& other) const
{
    if (m_documentFlags != other.m_documentFlags)
        return TRUE;
    if (m_userIdentificationSet != other.m_userIdentificationSet)
        return TRUE;
    if (m_userIdentificationSet && m_userIdentification != other.m_userIdentification)
        return TRUE;
    if (m_userPrefixSet != other.m_userPrefixSet)
        return TRUE;
    if (m_userPrefixSet && m_userPrefix != other.m_userPrefix)
        return TRUE;
    if (m_positionLocked != other.m_positionLocked)
        return TRUE;
    if (m_NoteArray.GetSize() != other.m_NoteArray.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_NoteArray.GetSize(); ++i)
        if (*m_NoteArray.GetAt(i) != *other.m_NoteArray.GetAt(i))
            return TRUE;
    return FALSE;
}

void CProjectDispObj::SetIdentification(const CString& text)
{
    if (text.IsEmpty()) {
        m_userIdentificationSet = 0;
        return;
    }
    m_userIdentificationSet = 1;
    m_userIdentification = text;
}

void CProjectDispObj::SetUserPrefix(BOOL set, const CString& text)
{
    m_userPrefixSet = set ? 1 : 0;
    m_userPrefix = text;
}

void CProjectDispObj::AddNote(CNote* note)
{
    if (note)
        m_NoteArray.Add(note);
}

void CProjectDispObj::RemoveAllNotes() { m_NoteArray.DeleteAll(); }

// --- project questions ----------------------------------------------------------

void CProjectDispObj::SetModified()
{
    if (m_pProject)
        m_pProject->SetModifiedFlag();
}

void CProjectDispObj::InvalidateAndSetModified()
{
    Invalidate();
    SetModified();
}

void CProjectDispObj::CalculateAndUpdateCostData()
{
    Calculate();
    UpdateCostData();
}

void* CProjectDispObj::GetDocument() const { return m_pProject ? m_pProject->GetDocument() : nullptr; }

int CProjectDispObj::GetScenarioCount() const { return m_pProject ? m_pProject->GetScenarioCount() : 0; }

CScenario* CProjectDispObj::GetScenario(int index) const
{
    return m_pProject ? m_pProject->GetScenario(index) : nullptr;
}

BOOL CProjectDispObj::IsScenarioCooling(int index) const
{
    const CScenario* s = GetScenario(index);
    return s && s->IsCooling();
}

BOOL CProjectDispObj::IsScenarioEconomizer(int index) const
{
    const CScenario* s = GetScenario(index);
    return s && s->IsEconomizer();
}

BOOL CProjectDispObj::IsScenarioHeating(int index) const
{
    const CScenario* s = GetScenario(index);
    return s && s->IsHeating();
}

BOOL CProjectDispObj::IsScenarioHeatingOrCooling(BOOL heating, int index) const
{
    return heating ? IsScenarioHeating(index) : IsScenarioCooling(index);
}

double CProjectDispObj::GetAltitude() const { return m_pProject ? m_pProject->GetAltitude() : 0.0; }

void CProjectDispObj::InitAllScenarioData(BOOL reset)
{
    const int count = GetScenarioCount();
    for (int i = 0; i < count; ++i)
        InitScenarioData(i, reset);
}

// --- drawing helpers ---------------------------------------------------------------

int CProjectDispObj::GetTrackerPenWidth(CMyDC* dc, BOOL thin) const
{
    return dc ? 2 * dc->ScaleX(thin ? 0.05 : 0.1) : 0;
}

void CProjectDispObj::DrawLockedTracker(CMyDC* dc)
{
    if (dc && m_positionLocked && !dc->IsPrinting())
        DrawTracker(dc, 0xF0F0F0, TRUE);
}

BOOL CProjectDispObj::IsVisibleIn(CMyDC* dc)
{
    CRect device = dc->ToDeviceRect(GetDrawBounds(FALSE));
    device.NormalizeRect();
    return dc->RectVisible(device);
}

void CProjectDispObj::DrawHandles(CMyDC* dc)
{
    if (!dc || !IsVisibleIn(dc))
        return;
    for (int i = 1; i <= GetHandleCount(); ++i) {
        const COLORREF colour = GetHandleColor(i);
        CBrush brush(colour);
        CPen pen(PS_SOLID, 1, colour);
        CBrush* oldBrush = dc->SelectObject(&brush);
        CPen* oldPen = dc->SelectObject(&pen);
        dc->Rectangle(GetHandleRect(i, dc->ToDevice(GetHandle(i))));
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
    }
}

// --- virtual defaults -------------------------------------------------------------

CString CProjectDispObj::GetIdentificationPrefix()
{
    if (m_userPrefixSet && !m_userPrefix.IsEmpty())
        return m_userPrefix;
    return GetTypeAbbreviation();
}

namespace {

CString JoinUnits(CProjectDispObj& obj, int quantity)
{
    CString text;
    for (int u = 0; u < quantity; ++u) {
        CString one = obj.GetIdentification(u);
        if (!text.IsEmpty() && !one.IsEmpty())
            text += ", ";
        text += one;
    }
    return text;
}

} // namespace

CString CProjectDispObj::GetIdentification(int unit)
{
    if (m_userIdentificationSet)
        return m_userIdentification;

    // The prefix is taken as typed (a percent sign stays a percent sign); only
    // the suffix is formatted.
    const CString prefix = GetIdentificationPrefix();
    const int quantity = GetQuantity();
    const auto clampUnit = [quantity](int u) { return std::max(0, std::min(u, quantity - 1)); };

    CString text;
    int sequence = 1;
    if (m_pProject) {
        sequence = m_pProject->GetSequenceNumber(this);
        CProjectDispObj* host = m_pProject->GetTopPhysicalHost(this);
        if (host && host != this) {
            const int count = m_pProject->CountSameTypeObjects(this);
            const int hostSequence = m_pProject->GetSequenceNumber(host);
            // Only a host with a user identification is asked for it, and that
            // answer never looks further, so a chain of hosts cannot recurse.
            const BOOL hostNamed = host->HasUserIdentification();
            const CString hostId = hostNamed ? host->GetUserIdentification() : CString();
            CString suffix;
            if (count <= 1) {
                if (hostNamed) suffix.Format("-%s", hostId);
                else suffix.Format("-%d", hostSequence);
                text = prefix + suffix;
            } else if (unit == -1) {
                if (!HasSingleIdentification()) {
                    text = JoinUnits(*this, quantity);
                } else {
                    if (hostNamed) suffix.Format("-%s.%d", hostId, sequence);
                    else suffix.Format("-%d.%d", hostSequence, sequence);
                    text = prefix + suffix;
                }
            } else {
                const int u = clampUnit(unit);
                if (hostNamed) suffix.Format("-%s.%d", hostId, sequence + u);
                else suffix.Format("-%d.%d", hostSequence, sequence + u);
                text = prefix + suffix;
            }
        }
    }
    if (!text.IsEmpty())
        return text;

    CString suffix;
    if (unit != -1) {
        suffix.Format("-%d", clampUnit(unit) + sequence);
        return prefix + suffix;
    }
    if (HasSingleIdentification()) {
        suffix.Format("-%d", sequence);
        return prefix + suffix;
    }
    return JoinUnits(*this, quantity);
}

CRect CProjectDispObj::GetHandleRect(int handle, CPoint pt)
{
    return CRect(pt.x - 3, pt.y - 3, pt.x + 4, pt.y + 4);
}

void CProjectDispObj::MoveBy(const CSizeD& delta)
{
    Invalidate();
    Offset(delta);
    Invalidate();
    SetModified();
}

void CProjectDispObj::Invalidate()
{
    if (m_pProject)
        m_pProject->InvalidateObject(this);
}

void CProjectDispObj::FinishCalculation()
{
    m_automaticLocation = m_pProject ? m_pProject->GetRoomText(this) : CString();
}

BYTE CProjectDispObj::GetLocationFlag()
{
    if (!m_automaticLocation.IsEmpty())
        return 0;
    if (!GetLocationTextAddress())
        return 0;
    const BYTE* flag = GetLocationFlagAddress();
    if (flag && HasLocationFlag())
        return *flag;
    return 1;
}

CString CProjectDispObj::GetLocation()
{
    if (!m_automaticLocation.IsEmpty())
        return m_automaticLocation;
    if (const CString* text = GetLocationTextAddress())
        return *text;
    return CString();
}

void CProjectDispObj::AddToTypeGroups(CTypeGroupList& list)
{
    CString name = GetTypeName();
    if (!name.IsEmpty())
        AddToTypeGroupList(list, name, this, 0);
    CString fullName = GetFullTypeName();
    if (!fullName.IsEmpty())
        AddToTypeGroupList(list, fullName, this, 0);
}

COLORREF CProjectDispObj::GetColorForCode(BYTE code)
{
    switch (code) {
    case 1: return 0x000000;
    case 2: return 0x808000;
    case 23: return 0x099F2B;
    case 56: return 0x327FCD;
    case 57: return 0x800080;
    case 58: return 0x0080FF;
    case 59: return 0x008000;
    case 60: return 0x13458B;
    default: return 0xC0C0C0;
    }
}

// --- storage ------------------------------------------------------------------------

void CProjectDispObj::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        // Typed texts whose flag is off are dropped at the save.
        if (!m_userIdentificationSet)
            m_userIdentification.Empty();
        if (!m_userPrefixSet)
            m_userPrefix.Empty();
        ar << m_documentFlags;
        ar << BYTE(m_userIdentificationSet ? 1 : 0) << m_userIdentification;
        ar << BYTE(m_userPrefixSet ? 1 : 0) << m_userPrefix;
        ar << BYTE(m_positionLocked ? 1 : 0);
        SerializeObjectArray<CNote>(ar, file, m_NoteArray, CNote::ClassId, "CProjectDispObj", "NoteArray");
        return;
    }

    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CProjectDispObj");
    m_pProject = GetFileProject(file);
    if (version >= 1) {
        // Bits the file's writer did not know keep their defaults.
        const DWORD mask = m_pProject ? m_pProject->GetKnownDocumentMask() : 0;
        ReadDocumentBits(ar, m_documentFlags, m_pProject ? &mask : nullptr);
    }
    if (version >= 2)
        ar >> m_userIdentificationSet >> m_userIdentification;
    if (version >= 3)
        ar >> m_userPrefixSet >> m_userPrefix;
    if (version >= 4)
        ar >> m_positionLocked;
    if (version >= 2)
        SerializeObjectArray<CNote>(ar, file, m_NoteArray, CNote::ClassId, "CProjectDispObj", "NoteArray");
}

// --- helpers beside the class ---------------------------------------------------------

BOOL IsValueUnset(const CValueRecord& record)
{
    return record.m_value == 0.0 || record.m_value == -999999.0;
}

namespace {

CProjectDispObj* AsDispObj(CObject* o) { return static_cast<CProjectDispObj*>(o); }

CRectD UnionOf(const CRectD& a, const CRectD& b, bool& any)
{
    if (!any) {
        any = true;
        return b;
    }
    return CRectD(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom));
}

CRectD Normalized(CRectD r)
{
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

} // namespace

CRectD GetDrawBoundsUnionExcept(const CObArray& objects, const CProjectDispObj* skip)
{
    CRectD result;
    bool any = false;
    for (CObject* o : objects) {
        CProjectDispObj* obj = AsDispObj(o);
        if (!obj || obj == skip)
            continue;
        result = UnionOf(result, Normalized(obj->GetDrawBounds(FALSE)), any);
    }
    return result;
}

CRectD GetDrawBoundsUnion(const CObArray& objects) { return GetDrawBoundsUnionExcept(objects, nullptr); }

CRectD GetBoundsUnion(const CObArray& objects)
{
    CRectD result;
    bool any = false;
    for (CObject* o : objects)
        if (CProjectDispObj* obj = AsDispObj(o))
            result = UnionOf(result, Normalized(obj->GetBounds()), any);
    return result;
}

CString JoinIdentifications(const CObArray& objects)
{
    CString text;
    for (CObject* o : objects) {
        CProjectDispObj* obj = AsDispObj(o);
        if (!obj)
            continue;
        CString one = obj->GetIdentification(-1);
        if (!text.IsEmpty() && !one.IsEmpty())
            text += ", ";
        text += one;
    }
    return text;
}

namespace {

// Moves each later element that sorts strictly below the element at position
// a into position a, shifting the others up: ascending and stable.
template <class Less>
void StableSelectionSort(std::vector<size_t>& order, const std::vector<CString>& ids, Less less)
{
    const size_t n = order.size();
    for (size_t a = 0; a < n; ++a) {
        for (size_t i = a + 1; i < n; ++i) {
            if (less(ids[order[i]], ids[order[a]])) {
                size_t moved = order[i];
                for (size_t k = i; k > a; --k)
                    order[k] = order[k - 1];
                order[a] = moved;
            }
        }
    }
}

} // namespace

void SortByIdentification(CPtrArray& records)
{
    const size_t n = static_cast<size_t>(records.GetSize());
    std::vector<CString> ids(n);
    std::vector<size_t> order(n);
    std::vector<void*> items(n);
    for (size_t i = 0; i < n; ++i) {
        items[i] = records.GetAt(static_cast<INT_PTR>(i));
        CProjectDispObj* obj = items[i] ? static_cast<CIdentifiedRecord*>(items[i])->m_pObject : nullptr;
        ids[i] = obj ? obj->GetIdentification(-1) : CString();
        order[i] = i;
    }
    StableSelectionSort(order, ids, [](const CString& x, const CString& y) { return x.CompareNoCase(y) < 0; });
    for (size_t i = 0; i < n; ++i)
        records.SetAt(static_cast<INT_PTR>(i), items[order[i]]);
}

namespace {

void SortObjects(CObArray& objects, bool stable)
{
    const size_t n = static_cast<size_t>(objects.GetSize());
    std::vector<CString> ids(n);
    std::vector<size_t> order(n);
    std::vector<CObject*> items(n);
    for (size_t i = 0; i < n; ++i) {
        items[i] = objects.GetAt(static_cast<INT_PTR>(i));
        ids[i] = items[i] ? AsDispObj(items[i])->GetIdentification(-1) : CString();
        order[i] = i;
    }
    const auto less = [](const CString& x, const CString& y) { return CompareNatural(x, y) < 0; };
    if (stable)
        StableSelectionSort(order, ids, less);
    else
        std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return less(ids[x], ids[y]); });
    for (size_t i = 0; i < n; ++i)
        objects.SetAt(static_cast<INT_PTR>(i), items[order[i]]);
}

} // namespace

void SortObjectsByIdentification(CObArray& objects) { SortObjects(objects, false); }
void SortObjectsByIdentificationStable(CObArray& objects) { SortObjects(objects, true); }

void ApplyOrientationOpToPoint(BYTE op, const CRectD& b, CPointD& pt)
{
    const double x = pt.x, y = pt.y;
    const double L = b.left, T = b.top, R = b.right, B = b.bottom;
    switch (op) {
    case 1: pt = CPointD(L + (y - T), T + (R - x)); break;
    case 2: pt = CPointD(L + (R - x), T + (B - y)); break;
    case 3: pt = CPointD(L + (B - y), T + (x - L)); break;
    case 4: pt = CPointD(L + (R - x), y); break;
    case 5: pt = CPointD(L + (y - T), T + (x - L)); break;
    case 6: pt = CPointD(x, T + (B - y)); break;
    case 7: pt = CPointD(L + (B - y), T + (R - x)); break;
    default: break;
    }
}

void ApplyOrientationOpToRect(BYTE op, const CRectD& bounds, CRectD& rect, BOOL normalize)
{
    CPointD tl = rect.TopLeft();
    CPointD br = rect.BottomRight();
    ApplyOrientationOpToPoint(op, bounds, tl);
    ApplyOrientationOpToPoint(op, bounds, br);
    rect = CRectD(tl.x, tl.y, br.x, br.y);
    if (normalize)
        rect = Normalized(rect);
}

void AddToTypeGroupList(CTypeGroupList& list, const CString& name, CProjectDispObj* obj, WORD type)
{
    if (!obj)
        return;
    if (type == 0)
        type = obj->GetObjectType();
    for (CTypeGroup* group : list) {
        if (group->m_objectType == type && group->m_name == name) {
            if (group->m_objects.Find(obj) < 0)
                group->m_objects.Add(obj);
            return;
        }
    }
    CTypeGroup* group = new CTypeGroup;
    group->m_name = name;
    group->m_objectType = type;
    group->m_objects.Add(obj);
    list.Add(group);
}

CTypeGroup* FindCommonTypeGroup(CTypeGroupList& list)
{
    if (list.GetSize() == 0)
        return nullptr;
    CTypeGroup* first = list.GetAt(0);
    for (INT_PTR g = 1; g < list.GetSize(); ++g) {
        const CTypeGroup* other = list.GetAt(g);
        if (other->m_objectType != first->m_objectType ||
            other->m_objects.GetSize() != first->m_objects.GetSize())
            return nullptr;
        for (CProjectDispObj* obj : first->m_objects)
            if (other->m_objects.Find(obj) < 0)
                return nullptr;
    }
    return first;
}
