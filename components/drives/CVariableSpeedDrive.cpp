#include "components/drives/CVariableSpeedDrive.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentRegistry.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/values/CVoltPhase.h"
#include "platform/CArchive.h"

IMPLEMENT_DYNAMIC(CVariableSpeedDrive, CComponent)

CVariableSpeedDrive::CVariableSpeedDrive(CProjectServices* project) : CComponent(project)
{
    m_objectType = ClassId;
    m_PartCode = 10;
    SetDocumentFlags(0xBB);
    SetSupportedDocuments(0x1BB);
}

CVariableSpeedDrive::CVariableSpeedDrive(const CVariableSpeedDrive& other) : CComponent(other)
{
    *this = other;
}

CVariableSpeedDrive& CVariableSpeedDrive::operator=(const CVariableSpeedDrive& other)
{
    if (this == &other)
        return *this;
    CComponent::operator=(other);
    m_Type = other.m_Type;
    m_CompactLayout = other.m_CompactLayout;
    m_NumberTopToBottom = other.m_NumberTopToBottom;
    m_AddIOHeadings = other.m_AddIOHeadings;
    m_Location = other.m_Location;
    m_LeftSideConfig = other.m_LeftSideConfig;
    m_RightSideConfig = other.m_RightSideConfig;
    m_Length = other.m_Length;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_EmergencyPower = other.m_EmergencyPower;
    m_PowerBy = other.m_PowerBy;
    m_DisconnectBy = other.m_DisconnectBy;
    m_InputCount = other.m_InputCount;
    m_InputType = other.m_InputType;
    m_Input50Hz = other.m_Input50Hz;
    m_InputHorsepower = other.m_InputHorsepower;
    m_InputVolts = other.m_InputVolts;
    m_InputPhases = other.m_InputPhases;
    // The host link stays: a drive belongs to the host that holds it.
    return *this;
}

CVariableSpeedDrive::~CVariableSpeedDrive() = default;

BOOL CVariableSpeedDrive::IsDifferentFrom(const CVariableSpeedDrive& o) const
{
    if (IsDifferent(o))
        return TRUE;
    return m_Type != o.m_Type || m_CompactLayout != o.m_CompactLayout || m_NumberTopToBottom != o.m_NumberTopToBottom ||
           m_AddIOHeadings != o.m_AddIOHeadings || m_Location != o.m_Location ||
           m_LeftSideConfig != o.m_LeftSideConfig || m_RightSideConfig != o.m_RightSideConfig ||
           m_Length != o.m_Length || m_Width != o.m_Width || m_Height != o.m_Height ||
           m_EmergencyPower != o.m_EmergencyPower || m_PowerBy != o.m_PowerBy || m_DisconnectBy != o.m_DisconnectBy;
}

void CVariableSpeedDrive::AttachToHost(CComponent* host, int driveIndex)
{
    m_pHost = host;
    m_HostDriveIndex = driveIndex;
}

void CVariableSpeedDrive::RegisterFactory()
{
    SetVariableSpeedDriveFactory([](CProjectServices* project) -> CComponent* { return new CVariableSpeedDrive(project); });
}

void CVariableSpeedDrive::SetHostOptions(BYTE emergencyPower, BYTE powerBy, BYTE disconnectBy)
{
    m_EmergencyPower = emergencyPower;
    m_PowerBy = powerBy;
    m_DisconnectBy = disconnectBy;
}

void CVariableSpeedDrive::WriteConfig(CArchive& ar, const std::vector<CConfigEntry>& entries)
{
    ar << static_cast<int>(entries.size());
    for (const CConfigEntry& e : entries)
        ar << e.m_Permissions << e.m_EntryType << e.m_Description[0] << e.m_Description[1] << e.m_Description[2];
}

void CVariableSpeedDrive::ReadConfig(CArchive& ar, COrvaneFile* file, std::vector<CConfigEntry>& entries)
{
    int count = 0;
    ar >> count;
    // A negative or huge count comes from a damaged file: refuse it before
    // anything is allocated for it.
    if (count < 0 || count > kMaxConfigEntries)
        pumpfamily::ThrowFormatError(ar, file, count, kMaxConfigEntries, "CVariableSpeedDrive: entry count");
    entries.assign(static_cast<size_t>(count), CConfigEntry());
    for (CConfigEntry& e : entries)
        ar >> e.m_Permissions >> e.m_EntryType >> e.m_Description[0] >> e.m_Description[1] >> e.m_Description[2];
}

void CVariableSpeedDrive::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_Type << m_CompactLayout << m_NumberTopToBottom << m_AddIOHeadings << m_Location;
        ar << m_Length << m_Width << m_Height;
        ar << m_EmergencyPower << m_PowerBy << m_DisconnectBy;
        ar << m_InputCount << m_InputType << m_Input50Hz << m_InputHorsepower << m_InputVolts << m_InputPhases;
        WriteConfig(ar, m_LeftSideConfig);
        WriteConfig(ar, m_RightSideConfig);
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CVariableSpeedDrive");
    CComponent::Serialize(ar, file);
    ar >> m_Type;
    m_CompactLayout = pumpfamily::LoadBool(ar) ? 1 : 0;
    m_NumberTopToBottom = pumpfamily::LoadBool(ar) ? 1 : 0;
    m_AddIOHeadings = pumpfamily::LoadBool(ar) ? 1 : 0;
    ar >> m_Location >> m_Length >> m_Width >> m_Height;
    if (version == 0) {
        CVoltPhase discarded;
        discarded.Serialize(ar, file);
        ar >> m_EmergencyPower >> m_PowerBy;
        m_DisconnectBy = 2;
    } else {
        ar >> m_EmergencyPower >> m_PowerBy >> m_DisconnectBy;
    }
    ar >> m_InputCount >> m_InputType >> m_Input50Hz >> m_InputHorsepower >> m_InputVolts >> m_InputPhases;
    ReadConfig(ar, file, m_LeftSideConfig);
    ReadConfig(ar, file, m_RightSideConfig);
}
