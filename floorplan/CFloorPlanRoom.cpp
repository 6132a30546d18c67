#include "floorplan/CFloorPlanRoom.h"

#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CFloorPlanRoom, CFloorPlanObj)

namespace {
constexpr WORD kRoomFields[] = {kFieldIdentification, kFieldLoadData, 0xFFFF};

// Start comes before end in the order y first, then x (0.1 in tolerance).
bool StartsFirst(const CPointD& a, const CPointD& b)
{
    if (!IsEqual(a.y, b.y, 0.1))
        return a.y < b.y;
    if (!IsEqual(a.x, b.x, 0.1))
        return a.x < b.x;
    return true;
}

template <class T>
void ReadIgnored(CArchive& ar)
{
    T ignored{};
    ar >> ignored;
}
}  // namespace

CFloorPlanRoom::CFloorPlanRoom(CProjectServices* project) : CFloorPlanObj(project)
{
    SetObjectType(ClassId);
    if (const CFloorPlanProject* fp = GetFloorPlanProject())
        for (int i = 0; i < 2; ++i)
            if (const CPsychrometricData* air = fp->GetDefaultRoomAir(i))
                m_RoomAir[i] = *air;
}

CFloorPlanRoom::CFloorPlanRoom(const CFloorPlanRoom& o) : CFloorPlanObj(o) { CopyRoom(o); }

void CFloorPlanRoom::CopyRoom(const CFloorPlanRoom& o)
{
    m_bCalculateLoad = o.m_bCalculateLoad;
    m_strZone = o.m_strZone;
    m_RoomAir[0] = o.m_RoomAir[0];
    m_RoomAir[1] = o.m_RoomAir[1];
    m_nLevel = o.m_nLevel;
    m_WallArray.Copy(o.m_WallArray);
    m_EquipmentArray.Copy(o.m_EquipmentArray);
    m_ASHRAECLTDData = o.m_ASHRAECLTDData;
    m_ManualJData = o.m_ManualJData;
    m_Outline.Copy(o.m_Outline);
    m_AutoEquipmentArray.Copy(o.m_AutoEquipmentArray);
    CalculateAndUpdateCostData();
}

CFloorPlanObj* CFloorPlanRoom::CopyFrom(const CProjectDispObj* src)
{
    if (!src || !src->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
        return nullptr;
    CFloorPlanObj::CopyFrom(src);
    CopyRoom(*static_cast<const CFloorPlanRoom*>(src));
    return this;
}

CString CFloorPlanRoom::GetTypeAbbreviation()
{
    const CFloorPlanProject* fp = GetFloorPlanProject();
    return fp ? fp->GetIDPrefix(258) : CString();
}

CPointD CFloorPlanRoom::GetHandle(int handle)
{
    if (handle < 1 || handle > m_Outline.GetSize())
        return CPointD();
    return ZoomPoint(m_Outline[handle - 1]);
}

BOOL CFloorPlanRoom::Intersects(const CRectD& rect)
{
    CArray<CPoint> poly;
    for (INT_PTR i = 0; i < m_Outline.GetSize(); ++i) {
        const CPointD p = ZoomPoint(m_Outline[i]);
        poly.Add(CPoint(ToThousandths(p.x), ToThousandths(p.y)));
    }
    const CRect r(ToThousandths(rect.left), ToThousandths(rect.top), ToThousandths(rect.right),
                  ToThousandths(rect.bottom));
    return RectTouchesPolygon(r, poly) ? TRUE : FALSE;
}

void CFloorPlanRoom::Calculate()
{
    const double altitude = GetAltitude();
    m_RoomAir[0].Calculate(altitude);
    m_RoomAir[1].Calculate(altitude);
    const CFloorPlanProject* fp = GetFloorPlanProject();
    if (fp && fp->GetLoadMethod() == 1) {
        const CASHRAECLTDDataProject* data = fp->GetASHRAECLTDData();
        m_ASHRAECLTDData.SyncUR(data && data->m_bInputUValues);
    }
}

void CFloorPlanRoom::RotateFlip(int mode, const CRectD& rect)
{
    if (CFloorPlanProject* fp = GetFloorPlanProject())
        fp->RotateFlipFloorPlanAnnotations(this, mode, rect);
}

CRectD CFloorPlanRoom::GetModelBounds() const
{
    if (m_Outline.GetSize() == 0)
        return CRectD();
    return m_Outline.GetBounds();
}

void CFloorPlanRoom::AddLegacyAnnotationFields(CArray<WORD>& fields, BYTE legacyKind)
{
    fields.Add(legacyKind == 0x20 ? kFieldLoadData : kFieldIdentification);
}

const WORD* CFloorPlanRoom::GetAnnotationFieldIds() const { return kRoomFields; }

double CFloorPlanRoom::GetFloorArea() const
{
    const INT_PTR n = m_Outline.GetSize();
    double sum = 0.0;
    for (INT_PTR i = 0; i < n; ++i) {
        const CPointD& a = m_Outline[i];
        const CPointD& b = m_Outline[(i + 1) % n];
        sum += a.x * b.y - a.y * b.x;
    }
    return std::fabs(sum) * 0.5 / 144.0;
}

void CFloorPlanRoom::SetWalls(const CObArray& walls)
{
    Invalidate();
    m_WallArray.RemoveAll();
    for (INT_PTR i = 0; i < walls.GetSize(); ++i)
        if (auto* w = dynamic_cast<CFloorPlanWall*>(walls[i]))
            m_WallArray.Add(w);
    RebuildOutline();
    Invalidate();
}

void CFloorPlanRoom::SetWallsFrom(CFloorPlanRoom* other)
{
    if (other)
        SetWalls(other->m_WallArray);
}

void CFloorPlanRoom::RebuildOutline()
{
    m_Outline.RemoveAll();
    CPointD open;
    for (INT_PTR i = 0; i < m_WallArray.GetSize(); ++i) {
        const CFloorPlanWall* w = m_WallArray[i];
        if (!w)
            continue;
        CPointD current;
        if (m_Outline.GetSize() == 0) {
            const bool startFirst = StartsFirst(w->m_ptStart, w->m_ptEnd);
            current = startFirst ? w->m_ptStart : w->m_ptEnd;
            open = startFirst ? w->m_ptEnd : w->m_ptStart;
        } else if (w->m_ptStart.IsNear(open, 0.01)) {
            current = w->m_ptStart;
            open = w->m_ptEnd;
        } else {
            current = w->m_ptEnd;
            open = w->m_ptStart;
        }
        m_Outline.Add(current);
    }
}

BOOL CFloorPlanRoom::HasWall(const CFloorPlanWall* wall) const
{
    for (INT_PTR i = 0; i < m_WallArray.GetSize(); ++i)
        if (m_WallArray[i] == wall)
            return TRUE;
    return FALSE;
}

BOOL CFloorPlanRoom::SharesWallSet(const CFloorPlanRoom* other) const
{
    if (!other)
        return FALSE;
    auto allIn = [](const CFloorPlanRoom* a, const CFloorPlanRoom* b) {
        for (INT_PTR i = 0; i < a->m_WallArray.GetSize(); ++i)
            if (!b->HasWall(a->m_WallArray[i]))
                return false;
        return true;
    };
    return (allIn(other, this) || allIn(this, other)) ? TRUE : FALSE;
}

void CFloorPlanRoom::AddDefaultAnnotation()
{
    if (CFloorPlanProject* fp = GetFloorPlanProject())
        fp->AddDefaultRoomAnnotation(this);
}

BOOL CFloorPlanRoom::RemoveEquipment(CProjectDispObj* obj)
{
    BOOL found = FALSE;
    for (INT_PTR i = m_AutoEquipmentArray.GetSize() - 1; i >= 0; --i)
        if (static_cast<CProjectDispObj*>(m_AutoEquipmentArray[i]) == obj) {
            m_AutoEquipmentArray.RemoveAt(i);
            found = TRUE;
        }
    for (INT_PTR i = 0; i < m_EquipmentArray.GetSize(); ++i)
        if (static_cast<CProjectDispObj*>(m_EquipmentArray[i]) == obj) {
            PushUndoModify();
            m_EquipmentArray.RemoveAt(i);
            found = TRUE;
            break;
        }
    return found;
}

bool CFloorPlanRoom::Differs(const CFloorPlanRoom* o) const
{
    if (CFloorPlanObj::Differs(o) || m_bCalculateLoad != o->m_bCalculateLoad || m_strZone != o->m_strZone ||
        m_ASHRAECLTDData.Differs(o->m_ASHRAECLTDData) || m_ManualJData.Differs(o->m_ManualJData) ||
        m_RoomAir[0] != o->m_RoomAir[0] || m_RoomAir[1] != o->m_RoomAir[1] ||
        m_EquipmentArray.GetSize() != o->m_EquipmentArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_EquipmentArray.GetSize(); ++i)
        if (m_EquipmentArray[i] != o->m_EquipmentArray[i])
            return true;
    return false;
}

// --- stored form ----------------------------------------------------------------

namespace {

int ReadStoredCount(CArchive& ar, COrvaneFile* file, const char* name)
{
    int count = 0;
    ar >> count;
    if (count < 0 || count > CFloorPlanRoom::kMaxStoredCount)
        file->ThrowFileFormatError(ar, count, CFloorPlanRoom::kMaxStoredCount, name);
    return count;
}

CProjectServices* IndexProject(COrvaneFile* file, CProjectServices* own)
{
    CProjectServices* p = GetFileProject(file);
    return p ? p : own;
}

}  // namespace

void CFloorPlanRoom::Serialize(CArchive& ar, COrvaneFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    CProjectServices* project = IndexProject(file, m_pProject);
    CASHRAECLTDDataRoom& d = m_ASHRAECLTDData;
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << static_cast<BYTE>(m_bCalculateLoad ? 1 : 0) << m_strZone << m_nLevel;
        m_RoomAir[0].Serialize(ar, file);
        m_RoomAir[1].Serialize(ar, file);
        ar << static_cast<int>(m_WallArray.GetSize());
        for (INT_PTR i = 0; i < m_WallArray.GetSize(); ++i)
            ar << (project ? project->IndexOfObject(m_WallArray[i]) : -1);
        ar << static_cast<int>(m_EquipmentArray.GetSize());
        for (INT_PTR i = 0; i < m_EquipmentArray.GetSize(); ++i)
            ar << (project ? project->IndexOfObject(m_EquipmentArray[i]) : -1);
        d.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }

    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CFloorPlanRoom");
    // Indices that name no object of the expected kind are dropped: later
    // uses of the lists take every entry as present.
    auto readWalls = [&](bool setLevel) {
        const int n = ReadStoredCount(ar, file, "CFloorPlanRoom: m_WallArray");
        m_WallArray.RemoveAll();
        for (int i = 0; i < n; ++i) {
            int index = -1;
            ar >> index;
            auto* wall = dynamic_cast<CFloorPlanWall*>(project ? project->ObjectAtIndex(index) : nullptr);
            if (!wall)
                continue;
            m_WallArray.Add(wall);
            if (setLevel)
                wall->SetLevel(m_nLevel);
        }
    };
    auto readEquipment = [&]() {
        const int n = ReadStoredCount(ar, file, "CFloorPlanRoom: m_EquipmentArray");
        m_EquipmentArray.RemoveAll();
        for (int i = 0; i < n; ++i) {
            int index = -1;
            ar >> index;
            auto* obj = dynamic_cast<CComponent*>(project ? project->ObjectAtIndex(index) : nullptr);
            if (obj)
                m_EquipmentArray.Add(obj);
        }
    };

    ar >> m_bCalculateLoad;
    if (v == 9) {
        ar >> m_strZone >> m_nLevel;
        m_RoomAir[0].Serialize(ar, file);
        m_RoomAir[1].Serialize(ar, file);
        readWalls(false);
        readEquipment();
        d.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }

    if (v >= 6)
        ar >> m_strZone;
    ar >> d.m_dPeople >> d.m_dLoadPerPerson;
    if (v <= 2)
        ReadIgnored<double>(ar);
    ar >> d.m_dLightingWattage >> d.m_dApplianceWattage;
    if (v <= 2)
        ReadIgnored<double>(ar);
    ar >> d.m_dMiscHeatingLoad >> d.m_dMiscSensibleLoad >> d.m_dMiscLatentLoad;
    if (v <= 2) {
        ReadIgnored<BYTE>(ar);
        ReadIgnored<double>(ar);
        ReadIgnored<BYTE>(ar);
        ReadIgnored<double>(ar);
        ReadIgnored<BYTE>(ar);
    }
    ar >> d.m_nRoofType >> d.m_dRoofU;
    if (v >= 1)
        ar >> d.m_dRoofR;
    else
        d.m_dRoofR = SafeReciprocal(d.m_dRoofU);
    BYTE mass = 0;
    ar >> mass;
    if (v == 8 || mass <= 2)
        d.m_nRoofMass = mass;
    if (v >= 7)
        ar >> d.m_bIncludeFloorLoad >> d.m_dFloorU >> d.m_dFloorR;
    if (v >= 3) {
        ar >> d.m_bSlabInsulated >> d.m_nSlabConstruction >> d.m_nBasementWallInsulation >>
            d.m_dBasementInsulationDepth;
        if (v >= 7)
            ar >> d.m_nUnderSlabInsulation;
    } else {
        ReadIgnored<BYTE>(ar);
        ar >> d.m_bSlabInsulated >> d.m_nSlabConstruction;
        ReadIgnored<BYTE>(ar);
        ReadIgnored<double>(ar);
        if (v >= 1)
            ReadIgnored<double>(ar);
        ReadIgnored<BYTE>(ar);
        ar >> d.m_nBasementWallInsulation >> d.m_dBasementInsulationDepth;
    }
    if (v >= 2)
        ar >> m_nLevel;
    readWalls(v <= 4);
    if (v >= 4)
        readEquipment();
    m_RoomAir[0].Serialize(ar, file);
    m_RoomAir[1].Serialize(ar, file);
}
