#include "model/component/CComponent.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponentServices.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/draw/CDispObj.h"
#include "model/equipment/EquipmentCalc.h"
#include "model/values/CPsychrometricData.h"
#include "platform/CArchive.h"
#include "platform/StringHelpers.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <stdexcept>

IMPLEMENT_DYNAMIC(CComponent, CEquipment)

CComponentServices* GetComponentServices(CProjectServices* project)
{
    return dynamic_cast<CComponentServices*>(project);
}

namespace {

// New orientation code by operation (rows 1 to 7) and current code (columns 0
// to 7): the code whose transform is the current one followed by the
// operation.
const BYTE kComposeOrientation[7][8] = {
    {1, 2, 3, 0, 5, 6, 7, 4},
    {2, 3, 0, 1, 6, 7, 4, 5},
    {3, 0, 1, 2, 7, 4, 5, 6},
    {4, 7, 6, 5, 0, 3, 2, 1},
    {5, 4, 7, 6, 1, 0, 3, 2},
    {6, 5, 4, 7, 2, 1, 0, 3},
    {7, 6, 5, 4, 3, 2, 1, 0},
};

// Version-0 orientation: quarter turns (rows) and the old mirror bits
// (columns: none, left-right, top-bottom, both).
const BYTE kLegacyOrientation[4][4] = {
    {0, 4, 6, 2},
    {1, 5, 7, 3},
    {2, 6, 4, 0},
    {3, 7, 5, 1},
};

} // namespace

BYTE ComposeOrientation(BYTE code, BYTE op)
{
    if (op < 1 || op > 7 || code > 7)
        return code;
    return kComposeOrientation[op - 1][code];
}

BYTE ConvertLegacyOrientation(BYTE quarterTurns, BYTE mirrorByte)
{
    const BYTE g = quarterTurns > 3 ? 0 : quarterTurns;
    return kLegacyOrientation[g][mirrorByte & 3];
}

// ---- construction, copy, comparison ------------------------------------------

CComponent::CComponent(CProjectServices* project)
    : CEquipment(project)
{
    InitDefaults();
}

CComponent::CComponent(CProjectServices* project, CComponent* owner, BYTE partCode)
    : CEquipment(project)
{
    InitDefaults();
    m_pOwner = owner;
    m_PartCode = partCode;
}

CComponent::CComponent(const CComponent& other)
    : CEquipment(other)
{
    CopyComponent(other);
}

CComponent& CComponent::operator=(const CComponent& other)
{
    if (this != &other) {
        CEquipment::operator=(other);
        Invalidate();
        CopyComponent(other);
    }
    return *this;
}

CComponent::~CComponent()
{
    ClearDerivedData();
}

void CComponent::InitDefaults()
{
    m_objectType = ClassId;
    ClearPosition();
    m_HorizontalScale = m_VerticalScale = 1.0;
    const CComponentServices* services = GetComponentServices();
    m_FloorPlan = services && services->GetFloorPlanInsertSetting() ? 1 : 0;
    m_TopView = services && services->GetTopViewInsertSetting() ? 1 : 0;
    m_PartCode = m_ViewportCopy = m_ShowControlPoints = m_NetworkedControls = 0;
    m_Orientation = 0;
    m_pOwner = nullptr;
    m_OwnHiddenFields = 0;
    m_GeometryDirty = TRUE;
    m_RebuildDepth = 0;
    m_ControlPointsAllowed = 1;
    m_LegacyPosition = 0;
    m_SymbolBounds = CRectD();
}

void CComponent::CopyComponent(const CComponent& other)
{
    m_Position = other.m_Position;
    m_HorizontalScale = other.m_HorizontalScale;
    m_VerticalScale = other.m_VerticalScale;
    m_FloorPlan = other.m_FloorPlan;
    m_TopView = other.m_TopView;
    m_PartCode = other.m_PartCode;
    m_ViewportCopy = other.m_ViewportCopy;
    m_ShowControlPoints = other.m_ShowControlPoints;
    m_NetworkedControls = other.m_NetworkedControls;
    m_Orientation = other.m_Orientation;
    m_pOwner = other.m_pOwner;
    m_OwnHiddenFields = other.m_OwnHiddenFields;
    m_HiddenFields.Copy(other.m_HiddenFields);
    m_KindPoints.Copy(other.m_KindPoints);
    m_AddedPoints.Copy(other.m_AddedPoints);
    m_ControlPointsAllowed = other.m_ControlPointsAllowed;
    m_LegacyPosition = other.m_LegacyPosition;
    m_SymbolBounds = other.m_SymbolBounds;
    m_GeometryDirty = TRUE;
    m_RebuildDepth = 0;
}

BOOL CComponent::IsDifferent(const CComponent& other) const
{
    if (CEquipment::IsDifferent(other))
        return TRUE;
    if (!(m_Position == other.m_Position) || m_HorizontalScale != other.m_HorizontalScale
        || m_VerticalScale != other.m_VerticalScale || m_FloorPlan != other.m_FloorPlan || m_TopView != other.m_TopView
        || m_PartCode != other.m_PartCode || m_ViewportCopy != other.m_ViewportCopy
        || m_ShowControlPoints != other.m_ShowControlPoints || m_NetworkedControls != other.m_NetworkedControls
        || m_Orientation != other.m_Orientation || m_pOwner != other.m_pOwner
        || m_OwnHiddenFields != other.m_OwnHiddenFields)
        return TRUE;
    // The lists count even while the flag is off.
    if (m_HiddenFields.GetSize() != other.m_HiddenFields.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_HiddenFields.GetSize(); ++i)
        if (m_HiddenFields[i] != other.m_HiddenFields[i])
            return TRUE;
    return FALSE;
}

CComponentServices* CComponent::GetComponentServices() const
{
    return ::GetComponentServices(m_pProject);
}

// ---- flags and small accessors -----------------------------------------------

void CComponent::ClearPosition()
{
    m_Position = CPointD(-1.0, -1.0);
    m_LegacyPosition = 0;
}

void CComponent::ToggleTopView()
{
    m_TopView = m_TopView ? 0 : 1;
    OnChanged();
}

void CComponent::MakeViewportCopy()
{
    m_ViewportCopy = 1;
    SetShowControlPoints(TRUE);
    m_ControlPointsAllowed = 0;
}

void CComponent::ClearDerivedData()
{
    m_DispObjArray.DeleteAll();
    m_ListedPoints.RemoveAll();
    m_AnnotationArray.DeleteAll();
}

void CComponent::UpdateAnnotations()
{
    RecalcGeometry(FALSE, TRUE);
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        m_AnnotationArray[i]->RebuildText();
}

void CComponent::RecalcAnnotationExtents()
{
    RecalcGeometry(FALSE, TRUE);
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        m_AnnotationArray[i]->RecalcExtent();
}

void CComponent::OnChanged()
{
    SetModified();
    RefreshAll(FALSE);
    Invalidate();
}

void CComponent::RefreshAll(BOOL keepRoutes)
{
    Invalidate();
    RecalcGeometry(TRUE, TRUE);
    CComponentServices* services = GetComponentServices();
    if (!services)
        return;
    if (!keepRoutes)
        services->UpdateConnectorRoutes(this);
    if (CComponent* host = services->GetOutermostHost(this))
        host->ArrangeContents();
    CObArray parts;
    services->GetParts(parts, this);
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        if (parts[i] != this)
            static_cast<CComponent*>(parts[i])->RefreshAll(keepRoutes);
}

void CComponent::RecalcAllAttached()
{
    RecalcGeometry(TRUE, TRUE);
    ArrangeContents();
    const CComponentServices* services = GetComponentServices();
    if (!services)
        return;
    // Hosts read from a file are not trusted to end: the chain is cut at a
    // depth no real mounting reaches.
    CComponent* host = services->GetPhysicalHostComponent(this);
    for (int depth = 0; host && host != this && depth < 64; ++depth) {
        host->ArrangeContents();
        host = services->GetPhysicalHostComponent(host);
    }
}

void CComponent::RecordMoveUndo()
{
    CComponentServices* services = GetComponentServices();
    if (!services || m_InAttachedWalk)
        return;
    services->RecordComponentMove(this);
    CObArray attached;
    services->GetAttachedObjects(attached, this);
    m_InAttachedWalk = 1;
    for (INT_PTR i = 0; i < attached.GetSize(); ++i) {
        if (attached[i] == this)
            continue;
        if (attached[i]->IsKindOf(RUNTIME_CLASS(CComponent)))
            static_cast<CComponent*>(attached[i])->RecordMoveUndo();
        else
            static_cast<CProjectDispObj*>(attached[i])->PushUndoModify();
    }
    m_InAttachedWalk = 0;
}

CComponent* CComponent::GetTopOwner()
{
    CComponent* c = this;
    // Owners read from a file are not trusted to end: a chain longer than any
    // real nesting of parts is cut.
    for (int depth = 0; c->m_pOwner && depth < 64; ++depth)
        c = c->m_pOwner;
    return c;
}

BOOL CComponent::IsAnnotationFieldHidden(WORD field)
{
    CComponent* top = GetTopOwner();
    if (top->m_OwnHiddenFields)
        return top->m_HiddenFields.Find(field) >= 0;
    const CComponentServices* services = top->GetComponentServices();
    return services && services->IsAnnotationFieldHidden(top->GetObjectType(), field);
}

void CComponent::SetAnnotationFieldHidden(WORD field, BOOL hide)
{
    if (!m_OwnHiddenFields)
        return;
    const INT_PTR i = m_HiddenFields.Find(field);
    if (hide && i < 0)
        m_HiddenFields.Add(field);
    else if (!hide && i >= 0)
        m_HiddenFields.RemoveAt(i);
}

// ---- connect points --------------------------------------------------------------

CConnectPoint* CComponent::GetConnectPoint(int index)
{
    return const_cast<CConnectPoint*>(static_cast<const CComponent*>(this)->GetConnectPoint(index));
}

const CConnectPoint* CComponent::GetConnectPoint(int index) const
{
    if (index == -1)
        return nullptr;
    if (IsAddedPointIndex(index)) {
        const int k = index & ~ADDED_POINT_FLAG;
        return k < m_AddedPoints.GetSize() ? &m_AddedPoints[k] : nullptr;
    }
    return index >= 0 && index < m_KindPoints.GetSize() ? &m_KindPoints[index] : nullptr;
}

BOOL CComponent::SetFlowDirection(int index, BYTE code)
{
    CConnectPoint* p = GetConnectPoint(index);
    if (!p)
        return FALSE;
    p->SetAllScenarios(code);
    return TRUE;
}

int CComponent::FindConnectPoint(BYTE pairing, BYTE medium, BYTE commonFlow, int n)
{
    int found = 0;
    for (INT_PTR i = 0; i < m_KindPoints.GetSize() + m_AddedPoints.GetSize(); ++i) {
        const bool added = i >= m_KindPoints.GetSize();
        const int index = added ? AddedPointIndex(static_cast<int>(i - m_KindPoints.GetSize())) : static_cast<int>(i);
        const CConnectPoint* p = GetConnectPoint(index);
        if (p && p->GetPairing() == pairing && p->GetMedium() == medium && p->GetCommonScenarioData() == commonFlow) {
            if (found == n)
                return index;
            ++found;
        }
    }
    return -1;
}

BYTE CComponent::GetConnectPointMedium(int index) const
{
    const CConnectPoint* p = GetConnectPoint(index);
    return p ? p->GetMedium() : static_cast<BYTE>(Medium_Unknown);
}

BYTE CComponent::GetConnectPointPairing(int index) const
{
    const CConnectPoint* p = GetConnectPoint(index);
    return p ? p->GetPairing() : 0;
}

void CComponent::NameAllConnectPoints()
{
    const int n = GetConnectionCount();
    for (int i = 0; i < n; ++i) {
        CConnectPoint* p = GetConnectPoint(i);
        if (!p)
            continue;
        if (m_pOwner) {
            m_pOwner->NameConnectPoint(i);
            if (const CConnectPoint* q = m_pOwner->GetConnectPoint(i))
                p->CopyFromPrototype(*q);
        } else {
            NameConnectPoint(i);
        }
    }
}

void CComponent::NameConnectPoint(int index)
{
    if (CConnectPoint* p = GetConnectPoint(index))
        p->SetName("?");
}

BYTE CComponent::GetFlowDirection(int scenario, int index)
{
    const CConnectPoint* p = GetConnectPoint(index);
    if (!p)
        return 0;
    if (scenario < 0 || scenario >= p->GetScenarioCount())
        throw std::out_of_range("scenario index out of range");
    return p->GetScenarioData(scenario);
}

BYTE CComponent::GetCommonFlowDirection(int index)
{
    const CConnectPoint* p = GetConnectPoint(index);
    if (!p)
        return 0;
    if (GetScenarioCount() <= 1)
        return p->GetScenarioData(0);
    return p->GetCommonScenarioData();
}

BYTE CComponent::GetConnectPointFlow(int scenario, int index)
{
    // Through the kind's own idea of its points, so that kinds that work out
    // their directions are seen by the connection graph too.
    try {
        return GetFlowDirection(scenario == -1 ? 0 : scenario, index);
    } catch (const std::out_of_range&) {
        return 0;  // no record for the scenario: no direction
    }
}

int CComponent::MapStoredConnectionIndex(int index, COrvaneFile* file)
{
    const int count = GetConnectionCount();
    const WORD stored = file ? file->GetVersion(ClassId) : CurrentVersion;
    // Files before version 6 numbered the added points right after the kind
    // points.
    if (stored >= 6 || index < count || index < 0)
        return index;
    return AddedPointIndex(index - count);
}

// ---- owner's answers ---------------------------------------------------------------

int CComponent::GetConnectionCount()
{
    return m_pOwner ? m_pOwner->GetConnectionCount() : 0;
}

BOOL CComponent::IsMajorEquipment()
{
    return m_pOwner ? m_pOwner->IsMajorEquipment() : TRUE;
}

BOOL CComponent::UsesAnnotationDisplayOption(short fieldCode)
{
    return m_pOwner ? m_pOwner->UsesAnnotationDisplayOption(fieldCode) : TRUE;
}

COLORREF CComponent::GetConnectionColor(int index)
{
    return m_pOwner ? m_pOwner->GetConnectionColor(index) : 0;
}

int CComponent::QueryValue(void* out, DWORD updateCode, int scenario, int position)
{
    return m_pOwner ? m_pOwner->QueryValue(out, updateCode, scenario, position) : 1;
}

BOOL CComponent::AfterInsert(CComponent* inserted)
{
    return m_pOwner ? m_pOwner->AfterInsert(inserted) : FALSE;
}

BOOL CComponent::ChangeKind(BYTE kind, int mode)
{
    return m_pOwner ? m_pOwner->ChangeKind(kind, mode) : FALSE;
}

void CComponent::OnPumpInsertedAt(int index)
{
    if (m_pOwner)
        m_pOwner->OnPumpInsertedAt(index);
}

BOOL CComponent::ShowsControlPoint(const CComponent& part, const CControlPoint& point)
{
    return point.IsIntegral() && point.IsIncluded();
}

WORD CComponent::GetShapeId(const CComponent& drawn)
{
    if (m_pOwner && &drawn == this) {
        // The network part draws the network symbol whatever its owner is.
        if (m_PartCode == Part_Network)
            return m_TopView ? 4014 : 2072;
        return m_pOwner->GetShapeId(drawn);
    }
    return drawn.m_FloorPlan ? 1184 : 0;
}

BOOL CComponent::IsDeletable()
{
    return m_pOwner ? m_pOwner->IsDeletable() : !m_FloorPlan;
}

void CComponent::SetProject(CProjectServices* project)
{
    CEquipment::SetProject(project);
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        m_AnnotationArray[i]->SetProject(project);
    UpdateControlPointOptions();
}

void CComponent::ApplyScenarioEdits(const CArray<int>& edits)
{
    if (m_pOwner)
        return;
    m_KindPoints.ApplyScenarioEdits(edits);
    m_AddedPoints.ApplyScenarioEdits(edits);
}

CString CComponent::GetIdentificationPrefix()
{
    return m_pOwner ? m_pOwner->GetIdentificationPrefix() : CEquipment::GetIdentificationPrefix();
}

CString CComponent::GetTypeAbbreviation()
{
    return m_pOwner ? m_pOwner->GetTypeAbbreviation() : CEquipment::GetTypeAbbreviation();
}

CString CComponent::GetTypeName()
{
    return m_pOwner ? m_pOwner->GetTypeName() : CEquipment::GetTypeName();
}

CString CComponent::GetFullTypeName()
{
    return m_pOwner ? m_pOwner->GetFullTypeName() : CEquipment::GetFullTypeName();
}

BOOL CComponent::IsKindOfClass(const CRuntimeClass* cls)
{
    return m_pOwner ? m_pOwner->IsKindOfClass(cls) : IsKindOf(cls);
}

void CComponent::Calculate()
{
    if (m_pOwner)
        m_pOwner->Calculate();
}

void CComponent::UpdateCostData()
{
    if (m_pOwner)
        m_pOwner->UpdateCostData();
}

void CComponent::CollectEquipment(CObArray& list)
{
    if (!m_pOwner)
        list.Add(this);
}

BYTE CComponent::GetInstallationStatus()
{
    return m_pOwner ? m_pOwner->GetInstallationStatus() : m_InstallationStatus;
}

BOOL CComponent::GetAnnotationFieldLine(WORD code, CString& text)
{
    return m_pOwner ? m_pOwner->GetAnnotationFieldLine(code, text) : CEquipment::GetAnnotationFieldLine(code, text);
}

BOOL CComponent::IsControlPointOptionApplicable()
{
    return m_pOwner ? m_pOwner->IsControlPointOptionApplicable() : TRUE;
}

// ---- identification ------------------------------------------------------------------

CString CComponent::GetIdentification(int unit)
{
    if (m_pOwner)
        return m_pOwner->GetIdentification(unit);
    if (m_userIdentificationSet)
        return m_userIdentification;
    const CComponentServices* services = GetComponentServices();
    CComponent* host = services ? services->GetOutermostHost(this) : nullptr;
    if (!host || host == this || !m_pProject)
        return CEquipment::GetIdentification(unit);

    const CString prefix = GetIdentificationPrefix();
    const int n = m_pProject->CountSameTypeObjects(this);
    const int h = m_pProject->GetSequenceNumber(host);
    const int s = m_pProject->GetSequenceNumber(this);
    const BOOL hostNamed = host->HasUserIdentification();
    const CString hostId = hostNamed ? host->GetIdentification(-1) : CString();
    CString text;
    const auto one = [&](int sequence) {
        CString t;
        if (hostNamed)
            t.Format("%s-%s.%d", prefix.GetString(), hostId.GetString(), sequence);
        else
            t.Format("%s-%d.%d", prefix.GetString(), h, sequence);
        return t;
    };
    if (n <= 1) {
        if (hostNamed)
            text.Format("%s-%s", prefix.GetString(), hostId.GetString());
        else
            text.Format("%s-%d", prefix.GetString(), h);
        return text;
    }
    const int quantity = std::max(GetQuantity(), 1);
    if (unit >= 0)
        return one(s + std::min(unit, quantity - 1));
    if (HasSingleIdentification())
        return one(s);
    for (int u = 0; u < quantity; ++u) {
        if (u > 0)
            text += ", ";
        text += one(s + u);
    }
    return text;
}

CString CComponent::GetDriveIdentification(CProjectDispObj& drive, int driveIndex)
{
    if (drive.HasUserIdentification())
        return drive.GetUserIdentification();
    const CString pump = GetPumpIdentification(driveIndex);
    CString text;
    if (!pump.IsEmpty())
        text.Format("%s-%s-%s", drive.GetIdentificationPrefix().GetString(), pump.GetString(),
                    GetIdentification(-1).GetString());
    else
        text.Format("%s-%s", drive.GetIdentificationPrefix().GetString(), GetIdentification(-1).GetString());
    return text;
}

DWORD CComponent::GetThreeValueCalcPlan(BOOL given1, BOOL given2, BOOL given3, BOOL alternative) const
{
    return ::GetThreeValueCalcPlan(given1, given2, given3, alternative);
}

double CComponent::CalcRelativeHumidity(double dryBulb, double wetBulb) const
{
    if (dryBulb == VALUE_UNSET || wetBulb == VALUE_UNSET)
        return 0.99;
    CPsychrometricData state(dryBulb, CPsychrometricData::kWetBulb, wetBulb);
    state.Calculate(m_pProject ? m_pProject->GetAltitude() : 0.0);
    return RoundUp(state.GetRelativeHumidity(), 0.001);
}

BOOL CComponent::AllHavePartCode(const CObArray& objects, BYTE code)
{
    if (objects.GetSize() == 0)
        return FALSE;
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        const CObject* o = objects[i];
        if (!o || !o->IsKindOf(RUNTIME_CLASS(CComponent)) || static_cast<const CComponent*>(o)->m_PartCode != code)
            return FALSE;
    }
    return TRUE;
}

void CComponent::SortByIdentificationNatural(CObArray& objects)
{
    // Stable: for each position in turn, every later object that sorts
    // strictly before the one there moves up to it.
    const INT_PTR n = objects.GetSize();
    std::vector<CString> ids(static_cast<size_t>(n));
    for (INT_PTR i = 0; i < n; ++i)
        ids[static_cast<size_t>(i)] = static_cast<CProjectDispObj*>(objects[i])->GetIdentification(-1);
    for (INT_PTR a = 0; a < n; ++a) {
        for (INT_PTR b = a + 1; b < n; ++b) {
            if (CompareNatural(ids[static_cast<size_t>(b)].GetString(), ids[static_cast<size_t>(a)].GetString()) < 0) {
                CObject* o = objects[b];
                CString id = ids[static_cast<size_t>(b)];
                objects.RemoveAt(b);
                objects.InsertAt(a, o);
                ids.erase(ids.begin() + b);
                ids.insert(ids.begin() + a, id);
            }
        }
    }
}

BYTE CComponent::QueryFlag(DWORD code, int scenario, int position)
{
    BYTE out = 0;
    QueryValue(&out, code, scenario, position);
    return out;
}

// ---- storage -------------------------------------------------------------------------------

void CComponent::Serialize(CArchive& ar, COrvaneFile* file)
{
    CEquipment::Serialize(ar, file);

    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_Position.x << m_Position.y;
        ar << m_HorizontalScale << m_VerticalScale;
        ar << BYTE(m_FloorPlan ? 1 : 0) << BYTE(m_TopView ? 1 : 0) << m_PartCode;
        ar << BYTE(m_ViewportCopy ? 1 : 0) << BYTE(m_ShowControlPoints ? 1 : 0) << BYTE(m_NetworkedControls ? 1 : 0);
        ar << m_Orientation;
        const int owner = (m_pOwner && m_pProject) ? m_pProject->IndexOfObject(m_pOwner) : -1;
        ar << static_cast<DWORD>(owner);
        ar << BYTE(m_OwnHiddenFields ? 1 : 0);
        if (m_OwnHiddenFields) {
            ar << static_cast<DWORD>(m_HiddenFields.GetSize());
            for (INT_PTR i = 0; i < m_HiddenFields.GetSize(); ++i)
                ar << m_HiddenFields[i];
        }
        return;
    }

    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CComponent");
    if (v >= 3) {
        ar >> m_Position.x >> m_Position.y;
        if (v == 3)
            m_LegacyPosition = 1;
    } else {
        int x = 0, y = 0;
        ar >> x >> y;
        m_Position = CPointD(x / 100.0, y / 100.0);
        m_LegacyPosition = 1;
    }
    ar >> m_HorizontalScale >> m_VerticalScale;

    BYTE oldOrientation = 0;
    if (v <= 1) {
        ar >> oldOrientation >> m_PartCode;
    } else if (v <= 7) {
        ar >> m_PartCode;
    } else {
        ar >> m_FloorPlan >> m_TopView >> m_PartCode;
    }
    if (v <= 7) {
        // Floor-plan symbols were part codes of their own.
        if (m_PartCode == 8) {
            m_PartCode = 0;
            m_FloorPlan = 1;
        } else if (m_PartCode == 9) {
            m_PartCode = 3;
            m_FloorPlan = 1;
        }
    }
    if (v >= 5)
        ar >> m_ViewportCopy >> m_ShowControlPoints >> m_NetworkedControls;
    if (v == 7)
        ar >> m_TopView;
    ar >> m_Orientation;
    if (v == 0)
        m_Orientation = ConvertLegacyOrientation(m_Orientation, oldOrientation);

    DWORD ownerIndex = 0xFFFFFFFF;
    ar >> ownerIndex;
    m_pOwner = nullptr;
    CProjectServices* project = GetFileProject(file);
    if (project && ownerIndex != 0xFFFFFFFF) {
        CProjectDispObj* owner = project->ObjectAtIndex(static_cast<int>(ownerIndex));
        if (owner && owner != this && owner->IsKindOf(RUNTIME_CLASS(CComponent))) {
            SetOwner(static_cast<CComponent*>(owner));
            m_pOwner->AdoptLoadedPart(this);
        }
    }

    m_HiddenFields.RemoveAll();
    m_OwnHiddenFields = 0;
    if (v >= 9) {
        ar >> m_OwnHiddenFields;
        if (m_OwnHiddenFields) {
            DWORD count = 0;
            ar >> count;
            // Two bytes a field: a count the rest of the file cannot hold is
            // a damaged file, not an allocation.
            ar.CheckCount(count, 2);
            m_HiddenFields.SetSize(count);
            for (DWORD i = 0; i < count; ++i)
                ar >> m_HiddenFields[i];
        }
    }
    m_GeometryDirty = TRUE;
}
