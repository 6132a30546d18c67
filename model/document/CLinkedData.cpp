#include "model/document/CLinkedData.h"

#include "model/component/CComponent.h"
#include "model/display/CProjectServices.h"
#include "model/document/CLinkedFileReader.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

IMPLEMENT_DYNAMIC(CLinkedData, CObject)
IMPLEMENT_DYNAMIC(CLinkedDataChvac, CLinkedData)
IMPLEMENT_DYNAMIC(CLinkedDataGbXML, CLinkedData)
IMPLEMENT_DYNAMIC(CLinkedDataOrvaneLoadImport, CLinkedData)
IMPLEMENT_DYNAMIC(CLinkedDataCalmeris, CLinkedData)
IMPLEMENT_DYNAMIC(CLinkedDataKavoLoad, CLinkedData)

namespace {

// Flags are written as 1 for any value that is set.
void WriteFlag(CArchive& ar, BYTE flag) { ar << static_cast<BYTE>(flag ? 1 : 0); }

bool NameDiffers(const CString& a, const CString& b) { return a.CompareNoCase(b) != 0; }

// The temperatures that mean "not given" until the file says otherwise.
const int kUnsetTemperatures[] = {LSS_WinterDryBulb, LSS_SummerDryBulb, LSS_LeavingHeatingCoilDryBulb,
                                  LSS_LeavingCoolingCoilDryBulb, LSS_LeavingCoolingCoilWetBulb, -1};

// The three-level search: system, then zone within it, then room within the
// zone; each level is searched only when its name is given, and the record is
// filled from the deepest level found when all given levels were found.
BOOL MatchThreeLevels(CLinkedData& record, const CLinkedImportData& data, const CString& system,
                      const CString& zone, const CString& room, const CString& number, int& systemIndex,
                      int& zoneIndex, int& roomIndex)
{
    zoneIndex = -1;
    roomIndex = -1;
    systemIndex = data.FindSystem(system);
    if (systemIndex == -1)
        return FALSE;
    if (zone.IsEmpty()) {
        data.Fill(record, systemIndex, -1, -1);
        return TRUE;
    }
    zoneIndex = data.FindZone(systemIndex, zone);
    if (zoneIndex == -1)
        return FALSE;
    if (room.IsEmpty()) {
        data.Fill(record, systemIndex, zoneIndex, -1);
        return TRUE;
    }
    roomIndex = data.FindRoom(systemIndex, zoneIndex, room, number);
    if (roomIndex == -1)
        return FALSE;
    data.Fill(record, systemIndex, zoneIndex, roomIndex);
    return TRUE;
}

BOOL MatchOneLevel(CLinkedData& record, const CLinkedImportData& data, const CString& name, int& index)
{
    index = data.FindUnit(name);
    if (index == -1)
        return FALSE;
    data.FillUnit(record, index);
    return TRUE;
}

template <class T>
const T* SameKind(const CLinkedData& other)
{
    return dynamic_cast<const T*>(&other);
}

// Assign of a kind T: copies other into self when it is a T and answers
// self, otherwise answers null and changes nothing.
template <class T>
CLinkedData* AssignSameKind(T& self, const CLinkedData& other)
{
    const T* o = SameKind<T>(other);
    if (!o)
        return nullptr;
    if (o != &self)
        self = *o;
    return &self;
}

}  // namespace

// --- base -----------------------------------------------------------------------------

void CLinkedData::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectServices* project = GetFileProject(file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        WriteFlag(ar, m_bActive);
        const int index = m_pTarget && project ? project->IndexOfObject(m_pTarget) : -1;
        ar << index;
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedData");
    int index = -1;
    ar >> m_bActive >> index;
    m_pTarget = nullptr;
    // Only a component can receive linked values; anything else leaves the
    // record without a target and its linked file drops it.
    if (index != -1 && project)
        m_pTarget = dynamic_cast<CComponent*>(project->ObjectAtIndex(index));
}

BOOL CLinkedData::IsBaseDifferent(const CLinkedData& other) const
{
    return m_bActive != other.m_bActive || m_pTarget != other.m_pTarget || m_bRename != other.m_bRename;
}

CLinkedData* CLinkedData::CreateForClassId(WORD classId)
{
    switch (classId) {
    case CLinkedDataKavoLoad::ClassId:
        return new CLinkedDataKavoLoad;
    case CLinkedDataChvac::ClassId:
        return new CLinkedDataChvac;
    case CLinkedDataGbXML::ClassId:
        return new CLinkedDataGbXML;
    case CLinkedDataOrvaneLoadImport::ClassId:
        return new CLinkedDataOrvaneLoadImport;
    case CLinkedDataCalmeris::ClassId:
        return new CLinkedDataCalmeris;
    default:
        return nullptr;
    }
}

// --- space kinds -----------------------------------------------------------------------

CLinkedDataSpace::CLinkedDataSpace(WORD type, const int* unsetSlots) : CLinkedData(type)
{
    for (const int* s = unsetSlots; *s >= 0; ++s)
        m_Slots[*s].m_dValue = -999.0;
}

const CLinkedValue& CLinkedDataSpace::GetSlot(int slot) const
{
    static const CLinkedValue none;
    return slot >= 0 && slot < LSS_Count && HasSlot(slot) ? m_Slots[slot] : none;
}

void CLinkedDataSpace::SetSlot(int slot, BOOL given, double value)
{
    if (slot < 0 || slot >= LSS_Count || !HasSlot(slot))
        return;
    m_Slots[slot].m_bGiven = given ? 1 : 0;
    m_Slots[slot].m_dValue = value;
}

CLinkedDataChvac::CLinkedDataChvac() : CLinkedDataSpace(ClassId, kUnsetTemperatures) {}

void CLinkedDataChvac::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedData::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        WriteFlag(ar, m_bRename);
        ar << m_strSystem << m_strZone << m_strRoom << m_strRoomNumber;
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedDataChvac");
    ar >> m_bRename >> m_strSystem >> m_strZone >> m_strRoom;
    m_strRoomNumber.Empty();
    if (v >= 1)
        ar >> m_strRoomNumber;
}

CLinkedData* CLinkedDataChvac::Assign(const CLinkedData& other)
{
    return AssignSameKind(*this, other);
}

BOOL CLinkedDataChvac::IsComplete() const
{
    if (m_nSystem == -1)
        return FALSE;
    if (m_strZone.IsEmpty())
        return TRUE;
    return m_nZone != -1 && (m_strRoom.IsEmpty() || m_nRoom != -1);
}

BOOL CLinkedDataChvac::IsDifferent(const CLinkedData& other) const
{
    const auto* o = SameKind<CLinkedDataChvac>(other);
    return !o || IsBaseDifferent(*o) || NameDiffers(m_strSystem, o->m_strSystem) ||
           NameDiffers(m_strZone, o->m_strZone) || NameDiffers(m_strRoom, o->m_strRoom) ||
           NameDiffers(m_strRoomNumber, o->m_strRoomNumber);
}

CString CLinkedDataChvac::GetRoomLabel() const
{
    if (m_strRoomNumber.IsEmpty())
        return m_strRoom;
    return CString::Formatted("%s: %s", m_strRoomNumber.GetString(), m_strRoom.GetString());
}

CLinkedDataGbXML::CLinkedDataGbXML() : CLinkedDataSpace(ClassId, kUnsetTemperatures) {}

BOOL CLinkedDataGbXML::HasSlot(int slot) const
{
    switch (slot) {
    case LSS_WinterHumidity:
    case LSS_SummerHumidity:
    case LSS_CeilingHeight:
        return FALSE;
    default:
        return slot >= 0 && slot < LSS_Count && (slot < LSS_PeopleSensibleGain || slot > LSS_SkylightSensibleGain);
    }
}

void CLinkedDataGbXML::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedData::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        WriteFlag(ar, m_bRename);
        ar << m_strZone;
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedDataGbXML");
    ar >> m_bRename >> m_strZone;
}

CLinkedData* CLinkedDataGbXML::Assign(const CLinkedData& other)
{
    return AssignSameKind(*this, other);
}

BOOL CLinkedDataGbXML::IsDifferent(const CLinkedData& other) const
{
    const auto* o = SameKind<CLinkedDataGbXML>(other);
    return !o || IsBaseDifferent(*o) || NameDiffers(m_strZone, o->m_strZone);
}

CLinkedDataOrvaneLoadImport::CLinkedDataOrvaneLoadImport() : CLinkedDataSpace(ClassId, kUnsetTemperatures) {}

BOOL CLinkedDataOrvaneLoadImport::HasSlot(int slot) const
{
    if (slot < 0 || slot >= LSS_Count || slot == LSS_Volume)
        return FALSE;
    return slot < LSS_PeopleSensibleGain || slot > LSS_SkylightSensibleGain;
}

void CLinkedDataOrvaneLoadImport::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedData::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        WriteFlag(ar, m_bRename);
        ar << m_strSystem << m_strZone << m_strSpace;
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedDataOrvaneLoadImport");
    ar >> m_bRename >> m_strSystem >> m_strZone >> m_strSpace;
}

CLinkedData* CLinkedDataOrvaneLoadImport::Assign(const CLinkedData& other)
{
    return AssignSameKind(*this, other);
}

BOOL CLinkedDataOrvaneLoadImport::IsComplete() const
{
    if (m_nSystem == -1)
        return FALSE;
    if (m_strZone.IsEmpty())
        return TRUE;
    return m_nZone != -1 && (m_strSpace.IsEmpty() || m_nSpace != -1);
}

BOOL CLinkedDataOrvaneLoadImport::IsDifferent(const CLinkedData& other) const
{
    const auto* o = SameKind<CLinkedDataOrvaneLoadImport>(other);
    return !o || IsBaseDifferent(*o) || NameDiffers(m_strSystem, o->m_strSystem) ||
           NameDiffers(m_strZone, o->m_strZone) || NameDiffers(m_strSpace, o->m_strSpace);
}

// --- one-level kinds -------------------------------------------------------------------

void CLinkedDataCalmeris::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedData::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        WriteFlag(ar, m_bRename);
        ar << m_strZone;
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedDataCalmeris");
    ar >> m_bRename >> m_strZone;
}

CLinkedData* CLinkedDataCalmeris::Assign(const CLinkedData& other)
{
    return AssignSameKind(*this, other);
}

BOOL CLinkedDataCalmeris::IsDifferent(const CLinkedData& other) const
{
    const auto* o = SameKind<CLinkedDataCalmeris>(other);
    return !o || IsBaseDifferent(*o) || NameDiffers(m_strZone, o->m_strZone);
}

void CLinkedDataKavoLoad::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedData::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        WriteFlag(ar, m_bRename);
        ar << m_strRoom;
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedDataKavoLoad");
    m_bRename = 0;
    if (v >= 1)
        ar >> m_bRename;
    ar >> m_strRoom;
    if (v < 2) {
        // Older files kept three load values here; they are read again from
        // the linked file.
        double dropped = 0.0;
        ar >> dropped >> dropped >> dropped;
    }
}

CLinkedData* CLinkedDataKavoLoad::Assign(const CLinkedData& other)
{
    return AssignSameKind(*this, other);
}

BOOL CLinkedDataKavoLoad::IsDifferent(const CLinkedData& other) const
{
    const auto* o = SameKind<CLinkedDataKavoLoad>(other);
    return !o || IsBaseDifferent(*o) || NameDiffers(m_strRoom, o->m_strRoom);
}

// --- matching -----------------------------------------------------------------------------

BOOL CLinkedDataChvac::Match(const CLinkedImportData& data)
{
    // Copies: filling rewrites the names as the file writes them.
    const CString system = m_strSystem, zone = m_strZone, room = m_strRoom, number = m_strRoomNumber;
    return MatchThreeLevels(*this, data, system, zone, room, number, m_nSystem, m_nZone, m_nRoom);
}

BOOL CLinkedDataOrvaneLoadImport::Match(const CLinkedImportData& data)
{
    const CString system = m_strSystem, zone = m_strZone, space = m_strSpace;
    return MatchThreeLevels(*this, data, system, zone, space, CString(), m_nSystem, m_nZone, m_nSpace);
}

BOOL CLinkedDataGbXML::Match(const CLinkedImportData& data)
{
    const CString zone = m_strZone;
    return MatchOneLevel(*this, data, zone, m_nZone);
}

BOOL CLinkedDataCalmeris::Match(const CLinkedImportData& data)
{
    const CString zone = m_strZone;
    return MatchOneLevel(*this, data, zone, m_nZone);
}

BOOL CLinkedDataKavoLoad::Match(const CLinkedImportData& data)
{
    const CString room = m_strRoom;
    return MatchOneLevel(*this, data, room, m_nRoom);
}
