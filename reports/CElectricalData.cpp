#include "reports/CElectricalData.h"

#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"

namespace {

struct CodeText {
    BYTE code;
    const char* text;
};

// One table per code list, in the order the drop-down lists offer them.
constexpr CodeText kDataTypes[] = {
    {0, "MCA"}, {1, "Motor Size"}, {2, "Maximum kW"}, {3, "FLA"}, {4, "MOCP"}, {5, "Circuit"},
};
constexpr CodeText kPowerBy[] = {{1, "Electrical"}, {2, "Mechanical"}, {3, "ATC"}};
constexpr CodeText kDisconnectBy[] = {{0, "None"}, {1, "Electrical"}, {2, "Mechanical"}};
constexpr CodeText kStarterBy[] = {{0, "None"}, {1, "Electrical"}, {2, "Mechanical"}};
constexpr CodeText kVSDBy[] = {{0, "None"}, {1, "Electrical"}, {3, "Integral by Mechanical"}, {2, "Mechanical"}};

template <size_t N>
CString Lookup(const CodeText (&table)[N], int code)
{
    for (const CodeText& e : table)
        if (e.code == code)
            return e.text;
    return CString();
}

constexpr BYTE kDataTypeList[] = {0, 1, 2, 3, 4, 5, 255};
constexpr BYTE kPowerByList[] = {1, 2, 3, 255};
constexpr BYTE kDisconnectByList[] = {0, 1, 2, 255};
constexpr BYTE kStarterByList[] = {0, 1, 2, 255};
constexpr BYTE kVSDByList[] = {0, 1, 3, 2, 255};

} // namespace

BOOL CElectricalData::operator!=(const CElectricalData& o) const
{
    return m_bFlags != o.m_bFlags || m_nPowerBy != o.m_nPowerBy || m_nStarterBy != o.m_nStarterBy
        || m_nDisconnectBy != o.m_nDisconnectBy || m_nVSDBy != o.m_nVSDBy
        || m_strIdentification != o.m_strIdentification || m_strDescription != o.m_strDescription
        || m_strLocation != o.m_strLocation || m_strNotes != o.m_strNotes || m_VoltPhase != o.m_VoltPhase
        || m_nDataType != o.m_nDataType || m_dValue != o.m_dValue || m_nCount != o.m_nCount;
}

void CElectricalData::Reset()
{
    m_wObjectType = ClassId;
    m_bFlags = 0;
    m_nPowerBy = 1;
    m_nStarterBy = 1;
    m_nDisconnectBy = 1;
    m_nVSDBy = 0;
    m_VoltPhase = CVoltPhase();
    m_nDataType = Data_NotSelected;
    m_dValue = 0.0;
    m_nCount = 1;
}

void CElectricalData::Clear()
{
    Reset();
    m_strIdentification.Empty();
    m_strDescription.Empty();
    m_strLocation.Empty();
    m_strNotes.Empty();
}

BOOL CElectricalData::IsElectricalValue() const
{
    return m_nDataType == Data_MCA || (m_nDataType >= Data_MaximumKW && m_nDataType <= Data_Circuit);
}

CString CElectricalData::GetDataTypeText(int code)
{
    if (code == Data_NotSelected)
        return "(Select Data Type)";
    return Lookup(kDataTypes, code);
}

CString CElectricalData::GetPowerByText(int code) { return Lookup(kPowerBy, code); }
CString CElectricalData::GetDisconnectByText(int code) { return Lookup(kDisconnectBy, code); }
CString CElectricalData::GetStarterByText(int code) { return Lookup(kStarterBy, code); }
CString CElectricalData::GetVSDByText(int code) { return Lookup(kVSDBy, code); }

const BYTE* CElectricalData::GetDataTypeList() { return kDataTypeList; }
const BYTE* CElectricalData::GetPowerByList() { return kPowerByList; }
const BYTE* CElectricalData::GetDisconnectByList() { return kDisconnectByList; }
const BYTE* CElectricalData::GetStarterByList() { return kStarterByList; }
const BYTE* CElectricalData::GetVSDByList() { return kVSDByList; }

void CElectricalData::Serialize(CArchive& ar, COrvaneFile* pFile)
{
    if (ar.IsStoring()) {
        pFile->SetVersion(ClassId, CurrentVersion);
        ar << m_bFlags << m_nPowerBy << m_nStarterBy << m_nDisconnectBy << m_nVSDBy;
        ar << m_strIdentification << m_strDescription << m_strLocation << m_strNotes;
        m_VoltPhase.Serialize(ar, pFile);
        ar << m_nDataType << m_dValue << m_nCount;
        return;
    }
    const WORD version = pFile->GetVersion(ClassId);
    if (version > CurrentVersion)
        pFile->ThrowFileFormatError(ar, version, CurrentVersion, "CElectricalData");
    ar >> m_bFlags >> m_nPowerBy >> m_nStarterBy >> m_nDisconnectBy >> m_nVSDBy;
    ar >> m_strIdentification >> m_strDescription >> m_strLocation >> m_strNotes;
    m_VoltPhase.Serialize(ar, pFile);
    m_bLegacyValuesDropped = 0;
    if (version >= 1) {
        ar >> m_nDataType >> m_dValue;
    } else {
        // Version 0 kept four values; the one of highest priority survives.
        double motorSize = 0.0, maximumKW = 0.0, mca = 0.0, fla = 0.0;
        ar >> motorSize >> maximumKW >> mca >> fla;
        m_nDataType = Data_NotSelected;
        m_dValue = 0.0;
        const struct {
            double value;
            BYTE type;
        } byPriority[] = {{mca, Data_MCA}, {motorSize, Data_MotorSize}, {maximumKW, Data_MaximumKW}, {fla, Data_FLA}};
        int above = 0;
        for (const auto& v : byPriority) {
            if (v.value > 0.0) {
                if (above == 0) {
                    m_nDataType = v.type;
                    m_dValue = v.value;
                }
                ++above;
            }
        }
        m_bLegacyValuesDropped = above > 1 ? 1 : 0;
    }
    ar >> m_nCount;
}
