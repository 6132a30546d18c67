#include "model/connectors/CWiringControl.h"

#include "model/document/Serialization.h"
#include "platform/CArchive.h"

IMPLEMENT_DYNAMIC(CWiringControl, CConnector)
IMPLEMENT_DYNAMIC(CWiringControlAnalog, CWiringControl)
IMPLEMENT_DYNAMIC(CWiringControlDigital, CWiringControl)
IMPLEMENT_DYNAMIC(CWiringControlNetwork, CWiringControl)
IMPLEMENT_DYNAMIC(CWiringControlPower, CWiringControl)

const CWiringKind CWiringControlAnalog::kKind = {
    0x214, 1, Medium_WiringAnalog, 0x008000, 12, "CWiringControlAnalog", "Wiring, Control, Analog", 252,
    "ANALOG CONTROL WIRING SCHEDULE", {"Wiring, Control, Analog", "Wiring Control Analog", "Wire Ctrl Anal"},
    341, 173, TRUE};
const CWiringKind CWiringControlDigital::kKind = {
    0x215, 1, Medium_WiringDigital, 0x000080, 13, "CWiringControlDigital", "Wiring, Control, Digital", 253,
    "DIGITAL CONTROL WIRING SCHEDULE", {"Wiring, Control, Digital", "Wiring Control Digital", "Wire Ctrl Dig"},
    342, 174, TRUE};
const CWiringKind CWiringControlNetwork::kKind = {
    0x216, 1, Medium_WiringNetwork, 0x800000, 14, "CWiringControlNetwork", "Wiring, Control, Network", 254,
    "NETWORK CONTROL WIRING SCHEDULE", {"Wiring, Control, Network", "Wiring Control Network", "Wire Ctrl Net"},
    343, 175, FALSE};
const CWiringKind CWiringControlPower::kKind = {
    0x217, 0, Medium_WiringPower, 0x000000, 15, "CWiringControlPower", "Wiring, Control, Power", 255,
    "POWER CONTROL WIRING SCHEDULE", {"Wiring, Control, Power", "Wiring Control Power", "Wire Ctrl Pwr"},
    344, 176, FALSE};

CWiringControl::CWiringControl(const CWiringKind& kind, CProjectServices* project)
    : CConnector(project), m_kind(kind)
{
    SetObjectType(kind.classId);
    SetDocumentFlags(0x88);
    SetSupportedDocuments(0x8B);
    m_bNoFlowColors = 1;
    m_bNoFlowLineStyles = 1;
    m_bFlowArrows = 0;
    m_bWireIndicators = 1;
}

void CWiringControl::Serialize(CArchive& ar, COrvaneFile* file)
{
    CConnector::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(m_kind.classId, m_kind.currentVersion);
        ar << m_strLocation << m_nWireCount << m_dLength << m_dWasteAllowance;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, m_kind.classId, m_kind.currentVersion, m_kind.className);
    ar >> m_strLocation;
    // The power kind always stored its count; the others from version 1.
    if (m_kind.currentVersion == 0 || version >= 1)
        ar >> m_nWireCount;
    else
        m_nWireCount = 1;
    ar >> m_dLength >> m_dWasteAllowance;
}

CProjectDispObj* CWiringControl::CopyProperties(const CEquipment* other)
{
    if (!other || other->GetRuntimeClass() != GetRuntimeClass())
        return nullptr;
    if (other == this)
        return this;
    CConnector::CopyProperties(other);
    const auto* wire = static_cast<const CWiringControl*>(other);
    m_strLocation = wire->m_strLocation;
    m_nWireCount = wire->m_nWireCount;
    m_dLength = wire->m_dLength;
    m_dWasteAllowance = wire->m_dWasteAllowance;
    return this;
}

void CWiringControl::JoinLength(CConnector* other)
{
    if (other)
        AddJoinedValues(*other);
}

CWiringControl* CWiringControl::CreateSplitPart() const
{
    return static_cast<CWiringControl*>(CConnector::CreateSplitPart());
}

BOOL CWiringControl::DiffersFrom(const CWiringControl& other) const
{
    return Compare(other) || m_strLocation != other.m_strLocation || m_nWireCount != other.m_nWireCount ||
           m_dLength != other.m_dLength || m_dWasteAllowance != other.m_dWasteAllowance;
}

void CWiringControl::TakeTemplate(const CWiringControl& other)
{
    if (other.GetRuntimeClass() != GetRuntimeClass())
        return;
    SetDocumentFlags(other.GetDocumentFlags());
    SetInstallationStatus(const_cast<CWiringControl&>(other).GetInstallationStatus());
    SetManufacturerText(other.GetManufacturerText());
    SetModelText(other.GetModelText());
    RemoveAllNotes();
    for (INT_PTR i = 0; i < other.GetNotes().GetSize(); ++i)
        AddNote(new CNote(*other.GetNotes().GetAt(i)));
    m_bOverrideColor = other.m_bOverrideColor;
    m_OverrideColor = other.m_OverrideColor;
    m_bSolidLines = other.m_bSolidLines;
    m_strLocation = other.m_strLocation;
    m_dWasteAllowance = other.m_dWasteAllowance;
}
