#include "floorplan/CManualJData.h"

#include "floorplan/CFloorPlanProject.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

namespace {

constexpr MJType C = MJType::Code, B = MJType::Bool, D = MJType::Double, S = MJType::Text;

// Btu/h per watt.
constexpr double kBtuhPerWatt = 3.412141633;

constexpr MJField kProjectFields[CManualJDataProject::kGeneralCount] = {
    {C, 0, 2},    {D, 1, 15.0}, {D, 1, 7.5}, {D, 1, 0},  {C, 1, 0},  {C, 0, 1},  {C, 0, 0},  {C, 0, 0},
    {B, 3, 0},    {B, 3, 1},    {B, 5, 0},   {B, 0, 0},  {D, 0, 0},  {D, 0, 0},  {B, 0, 1},  {D, 0, 0},
    {B, 3, 1},    {D, 4, 0},    {D, 4, 0},   {D, 4, 0},  {B, 3, 0},  {D, 0, 0},  {D, 1, 0},  {C, 2, 0},
};

constexpr MJField kRoomFields[] = {
    {C, 0, 0}, {C, 0, 0}, {C, 0, 0}, {C, 0, 0}, {C, 0, 0}, {B, 1, 0}, {B, 2, 0}, {B, 2, 0}, {B, 2, 0},
    {B, 2, 0}, {B, 2, 0}, {B, 2, 0}, {B, 2, 0}, {B, 2, 0}, {B, 2, 0}, {B, 2, 0}, {C, 3, 1},
};

constexpr MJField kDoorFields[] = {
    {C, 0, 2}, {C, 0, 20}, {C, 0, 255}, {C, 1, 0}, {D, 0, 0}, {D, 0, 0}, {C, 0, 0},  {C, 0, 255},
    {C, 0, 0}, {D, 0, 0},  {D, 0, 0},   {C, 0, 0}, {C, 0, 4}, {D, 0, 0}, {C, 0, 0},
};

constexpr MJField kWindowFields[] = {
    {B, 0, 0}, {C, 0, 0}, {C, 0, 0}, {C, 0, 3}, {C, 0, 4}, {B, 1, 0}, {D, 0, 0}, {D, 0, 0}, {C, 0, 2},
    {C, 0, 1}, {C, 0, 0}, {D, 0, 0}, {D, 0, 0}, {C, 0, 0}, {C, 0, 4}, {D, 0, 0}, {C, 0, 0},
};

constexpr MJField kSkylightFields[] = {
    {C, 0, 1}, {C, 0, 12}, {C, 0, 0}, {B, 2, 0}, {B, 2, 0}, {D, 0, 0},   {D, 0, 0},   {C, 0, 1}, {D, 0, 4.0},
    {C, 0, 0}, {D, 0, 5.0}, {B, 0, 0}, {D, 0, 0}, {D, 0, 0}, {C, 1, 0}, {C, 1, 255}, {C, 0, 8}, {D, 0, 0},
};
// The order in which versions 0 and 1 stored the skylight's fields (positions
// of the present layout); version 0 lacks the code pair 14-15.
constexpr int kSkylightOldOrder[] = {8, 0, 1, 2, 7, 9, 5, 6, 14, 15, 16, 17, 11, 12, 13, 10};

template <size_t N>
constexpr int Count(const MJField (&)[N])
{
    return static_cast<int>(N);
}

WORD ReadVersion(CArchive& ar, COrvaneFile* file, WORD classId, WORD current, const char* name)
{
    return ReadClassVersion(ar, file, classId, current, name);
}

}  // namespace

// --- the field engine -----------------------------------------------------

CManualJFields::CManualJFields(const MJField* table, int count)
    : m_Table(table), m_Values(static_cast<size_t>(count)), m_Texts(static_cast<size_t>(count))
{
    for (int i = 0; i < count; ++i)
        m_Values[static_cast<size_t>(i)] = table[i].def;
}

void CManualJFields::Set(int i, double v)
{
    switch (m_Table[i].type) {
    case MJType::Code: v = static_cast<double>(static_cast<BYTE>(v)); break;
    case MJType::Bool: v = v != 0.0 ? 1.0 : 0.0; break;
    default: break;
    }
    m_Values.at(static_cast<size_t>(i)) = v;
}

bool CManualJFields::Differs(const CManualJFields& o) const
{
    return m_Values != o.m_Values || m_Texts != o.m_Texts;
}

void CManualJFields::WriteField(CArchive& ar, int i) const
{
    const double v = m_Values[static_cast<size_t>(i)];
    switch (m_Table[i].type) {
    case MJType::Code: ar << static_cast<BYTE>(v); break;
    case MJType::Bool: ar << (v != 0.0); break;
    case MJType::Double: ar << v; break;
    case MJType::Text: ar << m_Texts[static_cast<size_t>(i)]; break;
    }
}

void CManualJFields::ReadField(CArchive& ar, int i)
{
    switch (m_Table[i].type) {
    case MJType::Code: {
        BYTE b;
        ar >> b;
        m_Values[static_cast<size_t>(i)] = b;
        break;
    }
    case MJType::Bool: {
        bool b;
        ar >> b;
        m_Values[static_cast<size_t>(i)] = b ? 1.0 : 0.0;
        break;
    }
    case MJType::Double: ar >> m_Values[static_cast<size_t>(i)]; break;
    case MJType::Text: ar >> m_Texts[static_cast<size_t>(i)]; break;
    }
}

void CManualJFields::Write(CArchive& ar) const
{
    for (int i = 0; i < GetCount(); ++i)
        WriteField(ar, i);
}

void CManualJFields::Read(CArchive& ar, WORD version)
{
    for (int i = 0; i < GetCount(); ++i)
        if (version >= m_Table[i].fromVersion)
            ReadField(ar, i);
}

// --- project --------------------------------------------------------------

CManualJDataProjectWall::CManualJDataProjectWall(int kind)
{
    static constexpr BYTE defaults[3][2] = {{1, 12}, {41, 12}, {1, 12}};
    if (kind >= 0 && kind < 3) {
        m_nCategory = defaults[kind][0];
        m_nType = defaults[kind][1];
    }
}

bool CManualJDataProjectWall::Differs(const CManualJDataProjectWall& o) const
{
    return m_nCategory != o.m_nCategory || m_nType != o.m_nType;
}

void CManualJDataProjectWall::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_nCategory << m_nType;
    } else {
        ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataProjectWall");
        ar >> m_nCategory >> m_nType;
    }
}

bool CManualJDataProjectCeiling::Differs(const CManualJDataProjectCeiling& o) const
{
    return m_nCategory != o.m_nCategory || m_nRoof != o.m_nRoof || m_nInsulation != o.m_nInsulation ||
           m_dAngle != o.m_dAngle;
}

void CManualJDataProjectCeiling::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_nCategory << m_nRoof << m_nInsulation << m_dAngle;
    } else {
        ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataProjectCeiling");
        ar >> m_nCategory >> m_nRoof >> m_nInsulation >> m_dAngle;
    }
}

CManualJDataProjectFloor::CManualJDataProjectFloor(int kind)
{
    static constexpr BYTE defaults[4][3] = {{2, 0, 20}, {4, 255, 21}, {5, 255, 0}, {7, 2, 9}};
    if (kind >= 0 && kind < 4) {
        m_nCategory = defaults[kind][0];
        m_nType = defaults[kind][1];
        m_nInsulation = defaults[kind][2];
    }
}

bool CManualJDataProjectFloor::Differs(const CManualJDataProjectFloor& o) const
{
    return m_bRadiantHeating != o.m_bRadiantHeating || m_nCategory != o.m_nCategory || m_nType != o.m_nType ||
           m_nInsulation != o.m_nInsulation;
}

void CManualJDataProjectFloor::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bRadiantHeating << m_nCategory << m_nType << m_nInsulation;
    } else {
        ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataProjectFloor");
        ar >> m_bRadiantHeating >> m_nCategory >> m_nType >> m_nInsulation;
    }
}

CManualJDataProject::CManualJDataProject()
    : m_General(kProjectFields, kGeneralCount),
      m_Walls{CManualJDataProjectWall(0), CManualJDataProjectWall(1), CManualJDataProjectWall(2)},
      m_Floors{CManualJDataProjectFloor(0), CManualJDataProjectFloor(1), CManualJDataProjectFloor(2),
               CManualJDataProjectFloor(3)}
{
}

bool CManualJDataProject::Differs(const CManualJDataProject& o) const
{
    if (m_General.Differs(o.m_General))
        return true;
    for (int i = 0; i < 3; ++i)
        if (m_Walls[i].Differs(o.m_Walls[i]))
            return true;
    for (int i = 0; i < 2; ++i)
        if (m_Ceilings[i].Differs(o.m_Ceilings[i]))
            return true;
    for (int i = 0; i < 4; ++i)
        if (m_Floors[i].Differs(o.m_Floors[i]))
            return true;
    return false;
}

void CManualJDataProject::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        m_General.Write(ar);
    } else {
        const WORD v = ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataProject");
        m_General.Read(ar, v);
        if (v < 3) {
            // These versions stored no flags: a value given means it is used.
            m_General.Set(kFlagA, m_General.Get(kValueA) > 0.0);
            m_General.Set(kFlagB, m_General.Get(kValueB) > 0.0);
        }
    }
    for (auto& w : m_Walls)
        w.Serialize(ar, file);
    for (auto& c : m_Ceilings)
        c.Serialize(ar, file);
    for (auto& f : m_Floors)
        f.Serialize(ar, file);
}

// --- room -----------------------------------------------------------------

bool CManualJDataRoomCeiling::Differs(const CManualJDataRoomCeiling& o) const
{
    return m_bOverrideProject != o.m_bOverrideProject || m_nCategory != o.m_nCategory || m_nRoof != o.m_nRoof ||
           m_nInsulation != o.m_nInsulation || m_dAngle != o.m_dAngle;
}

void CManualJDataRoomCeiling::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bOverrideProject << m_nCategory << m_nRoof << m_nInsulation << m_dAngle;
    } else {
        ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataRoomCeiling");
        ar >> m_bOverrideProject >> m_nCategory >> m_nRoof >> m_nInsulation >> m_dAngle;
    }
}

bool CManualJDataRoomAppliance::Differs(const CManualJDataRoomAppliance& o) const
{
    return m_nType != o.m_nType || m_strDescription != o.m_strDescription || m_bWatts != o.m_bWatts ||
           m_dWattage != o.m_dWattage || m_dSensibleLoad != o.m_dSensibleLoad || m_dLatentLoad != o.m_dLatentLoad ||
           m_dLoadFactor != o.m_dLoadFactor || m_dUseFactor != o.m_dUseFactor || m_nQuantity != o.m_nQuantity;
}

void CManualJDataRoomAppliance::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_nType << m_strDescription << m_bWatts << m_dWattage << m_dSensibleLoad << m_dLatentLoad
           << m_dLoadFactor << m_dUseFactor << m_nQuantity;
    } else {
        ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataRoomAppliance");
        ar >> m_nType >> m_strDescription >> m_bWatts >> m_dWattage >> m_dSensibleLoad >> m_dLatentLoad >>
            m_dLoadFactor >> m_dUseFactor >> m_nQuantity;
    }
}

bool CManualJDataRoomHotWaterPiping::Differs(const CManualJDataRoomHotWaterPiping& o) const
{
    return m_dPipeSize != o.m_dPipeSize || m_nPipeType != o.m_nPipeType || m_strLocation != o.m_strLocation ||
           m_dLength != o.m_dLength || m_dWaterTemp != o.m_dWaterTemp || m_dAmbientTemp != o.m_dAmbientTemp;
}

void CManualJDataRoomHotWaterPiping::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_dPipeSize << m_nPipeType << m_strLocation << m_dLength << m_dWaterTemp << m_dAmbientTemp;
    } else {
        ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataRoomHotWaterPiping");
        ar >> m_dPipeSize >> m_nPipeType >> m_strLocation >> m_dLength >> m_dWaterTemp >> m_dAmbientTemp;
    }
}

bool CManualJDataRoomDuct::Differs(const CManualJDataRoomDuct& o) const
{
    return m_nLocation != o.m_nLocation || m_nGeometry != o.m_nGeometry || m_nInsulation != o.m_nInsulation ||
           m_nLeakage != o.m_nLeakage || m_dUnconditionedPortion != o.m_dUnconditionedPortion ||
           m_dSupplySurfaceArea != o.m_dSupplySurfaceArea || m_dReturnSurfaceArea != o.m_dReturnSurfaceArea ||
           m_bRound != o.m_bRound;
}

void CManualJDataRoomDuct::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_nLocation << m_nGeometry << m_nInsulation << m_nLeakage << m_dUnconditionedPortion
           << m_dSupplySurfaceArea << m_dReturnSurfaceArea << m_bRound;
    } else {
        const WORD v = ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataRoomDuct");
        ar >> m_nLocation >> m_nGeometry >> m_nInsulation >> m_nLeakage >> m_dUnconditionedPortion;
        if (v >= 1)
            ar >> m_dSupplySurfaceArea >> m_dReturnSurfaceArea;
        ar >> m_bRound;
    }
}

CManualJDataRoom::CManualJDataRoom() : m_Fields(kRoomFields, Count(kRoomFields)) {}

CManualJDataRoom::~CManualJDataRoom() { DeleteLists(); }

CManualJDataRoom::CManualJDataRoom(const CManualJDataRoom& o) : m_Fields(o.m_Fields), m_Ceiling(o.m_Ceiling)
{
    CopyLists(o);
}

CManualJDataRoom& CManualJDataRoom::operator=(const CManualJDataRoom& o)
{
    if (this != &o) {
        m_Fields = o.m_Fields;
        m_Ceiling = o.m_Ceiling;
        DeleteLists();
        CopyLists(o);
    }
    return *this;
}

void CManualJDataRoom::DeleteLists()
{
    m_ApplianceArray.DeleteAll();
    m_HotWaterPipingArray.DeleteAll();
    m_DuctArray.DeleteAll();
}

void CManualJDataRoom::CopyLists(const CManualJDataRoom& o)
{
    for (INT_PTR i = 0; i < o.m_ApplianceArray.GetSize(); ++i)
        m_ApplianceArray.Add(new CManualJDataRoomAppliance(*o.m_ApplianceArray[i]));
    for (INT_PTR i = 0; i < o.m_HotWaterPipingArray.GetSize(); ++i)
        m_HotWaterPipingArray.Add(new CManualJDataRoomHotWaterPiping(*o.m_HotWaterPipingArray[i]));
    for (INT_PTR i = 0; i < o.m_DuctArray.GetSize(); ++i)
        m_DuctArray.Add(new CManualJDataRoomDuct(*o.m_DuctArray[i]));
}

namespace {

template <class ARRAY>
bool ListDiffers(const ARRAY& a, const ARRAY& b)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a[i]->Differs(*b[i]))
            return true;
    return false;
}

template <class T, class ARRAY>
void SerializeList(CArchive& ar, COrvaneFile* file, ARRAY& list, const char* name)
{
    if (ar.IsStoring()) {
        ar << static_cast<int>(list.GetSize());
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            list[i]->Serialize(ar, file);
        return;
    }
    int count = 0;
    ar >> count;
    // A negative or absurd count is a damaged file; refusing it here keeps a
    // four-byte number from allocating gigabytes.
    if (count < 0 || count > CManualJDataRoom::kMaxListCount)
        file->ThrowFileFormatError(ar, count, CManualJDataRoom::kMaxListCount, name);
    list.DeleteAll();
    for (int i = 0; i < count; ++i) {
        list.Add(new T());
        list[i]->Serialize(ar, file);
    }
}

}  // namespace

bool CManualJDataRoom::Differs(const CManualJDataRoom& o) const
{
    return m_Fields.Differs(o.m_Fields) || m_Ceiling.Differs(o.m_Ceiling) ||
           ListDiffers(m_ApplianceArray, o.m_ApplianceArray) ||
           ListDiffers(m_HotWaterPipingArray, o.m_HotWaterPipingArray) || ListDiffers(m_DuctArray, o.m_DuctArray);
}

void CManualJDataRoom::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        m_Fields.Write(ar);
    } else {
        const WORD v = ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataRoom");
        m_Fields.Read(ar, v);
    }
    m_Ceiling.Serialize(ar, file);
    SerializeList<CManualJDataRoomAppliance>(ar, file, m_ApplianceArray, "CManualJDataRoom: m_ApplianceArray");
    SerializeList<CManualJDataRoomHotWaterPiping>(ar, file, m_HotWaterPipingArray,
                                                  "CManualJDataRoom: m_HotWaterPipingArray");
    SerializeList<CManualJDataRoomDuct>(ar, file, m_DuctArray, "CManualJDataRoom: m_DuctArray");
}

void CManualJDataRoom::UpdateApplianceLoads()
{
    for (INT_PTR i = 0; i < m_ApplianceArray.GetSize(); ++i) {
        CManualJDataRoomAppliance* a = m_ApplianceArray[i];
        if (a->m_bWatts)
            a->m_dSensibleLoad = RoundNearest(a->m_dWattage * kBtuhPerWatt, 1.0);
    }
}

// --- door, window, skylight -------------------------------------------------

CManualJDataDoor::CManualJDataDoor() : m_Fields(kDoorFields, Count(kDoorFields)) {}

void CManualJDataDoor::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        m_Fields.Write(ar);
    } else {
        m_Fields.Read(ar, ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataDoor"));
    }
}

CManualJDataWindow::CManualJDataWindow() : m_Fields(kWindowFields, Count(kWindowFields)) { SetFlagW(false); }

void CManualJDataWindow::SetFlagW(bool w)
{
    m_Fields.Set(kFlagW, w);
    m_Fields.Set(kFollowW1, w ? 0 : 2);
    m_Fields.Set(kFollowW2, w ? 255 : 1);
}

void CManualJDataWindow::SetTopFloorOverhang(bool topFloor)
{
    if (topFloor) {
        if (!(m_Fields.Get(kOverhangP) > 0.0))
            m_Fields.Set(kOverhangP, 24.0);
        if (!(m_Fields.Get(kOverhangQ) > 0.0))
            m_Fields.Set(kOverhangQ, 12.0);
    } else {
        m_Fields.Set(kOverhangP, 0.0);
        m_Fields.Set(kOverhangQ, 0.0);
    }
}

void CManualJDataWindow::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        m_Fields.Write(ar);
    } else {
        m_Fields.Read(ar, ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataWindow"));
    }
}

CManualJDataSkylight::CManualJDataSkylight(BYTE kind) : m_Fields(kSkylightFields, Count(kSkylightFields))
{
    m_Fields.Set(kKind, kind);
    m_Fields.Set(kValueS, kind == 8 ? 0.0 : 30.0);
}

void CManualJDataSkylight::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        m_Fields.Write(ar);
        return;
    }
    const WORD v = ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataSkylight");
    if (v >= 2) {
        m_Fields.Read(ar, v);
        return;
    }
    for (int pos : kSkylightOldOrder)
        if (v >= kSkylightFields[pos].fromVersion)
            m_Fields.ReadField(ar, pos);
}

// --- wall -------------------------------------------------------------------

CManualJDataWall::CManualJDataWall(CFloorPlanWall* wall) : m_pWall(wall) {}

CManualJDataWall::CManualJDataWall(const CManualJDataWall& o)
    : m_nCode1(o.m_nCode1), m_nKind(o.m_nKind), m_nCode3(o.m_nCode3), m_nCode4(o.m_nCode4),
      m_dDerived1(o.m_dDerived1), m_dDerived2(o.m_dDerived2)
{
}

CManualJDataWall& CManualJDataWall::operator=(const CManualJDataWall& o)
{
    m_nCode1 = o.m_nCode1;
    m_nKind = o.m_nKind;
    m_nCode3 = o.m_nCode3;
    m_nCode4 = o.m_nCode4;
    m_dDerived1 = o.m_dDerived1;
    m_dDerived2 = o.m_dDerived2;
    return *this;
}

bool CManualJDataWall::Differs(const CManualJDataWall& o) const
{
    return m_nCode1 != o.m_nCode1 || m_nKind != o.m_nKind || m_nCode3 != o.m_nCode3 || m_nCode4 != o.m_nCode4;
}

void CManualJDataWall::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_nCode1 << m_nKind << m_nCode3 << m_nCode4;
    } else {
        ReadVersion(ar, file, ClassId, CurrentVersion, "CManualJDataWall");
        ar >> m_nCode1 >> m_nKind >> m_nCode3 >> m_nCode4;
    }
}

void CManualJDataWall::AdjustToPlacement()
{
    if (!m_pWall)
        return;
    BYTE kind = kInterior;
    if (m_pWall->IsExterior())
        kind = IsFloorPlanBelowGradeLevel(m_pWall, m_pWall->GetLevel()) ? kBelowGrade : kAboveGrade;
    if (kind != m_nKind) {
        m_nKind = kind;
        m_nCode1 = 0;
    }
}
