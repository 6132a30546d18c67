#include "assemblies/CSystemCabinet.h"

#include "assemblies/CDataHydronicGeneration.h"

#include <algorithm>

namespace {

template <class T>
void CopyOwned(CMyPtrArray<T>& to, const CMyPtrArray<T>& from)
{
    to.DeleteAll();
    for (INT_PTR i = 0; i < from.GetSize(); ++i)
        to.Add(from.GetAt(i) ? new T(*from.GetAt(i)) : nullptr);
}

} // namespace

CSystemCabinet::CLevel2::CLevel2(const CLevel2& other) { *this = other; }

CSystemCabinet::CLevel2& CSystemCabinet::CLevel2::operator=(const CLevel2& other)
{
    if (this != &other) {
        m_bRemainder = other.m_bRemainder;
        m_strID = other.m_strID;
        m_nSpaceCount = other.m_nSpaceCount;
        m_nCurrentSpace = other.m_nCurrentSpace;
        CopyOwned(m_Spaces, other.m_Spaces);
    }
    return *this;
}

CSystemCabinet::CLevel1::CLevel1(const CLevel1& other)
    : m_bRemainder(other.m_bRemainder), m_nCabinetType(other.m_nCabinetType)
{
    *this = other;
}

CSystemCabinet::CLevel1& CSystemCabinet::CLevel1::operator=(const CLevel1& other)
{
    if (this != &other) {
        m_bRemainder = other.m_bRemainder;
        m_nCabinetType = other.m_nCabinetType;
        m_strID = other.m_strID;
        m_nUsage = other.m_nUsage;
        m_bIncludeTerminal = other.m_bIncludeTerminal;
        m_nTerminalKind = other.m_nTerminalKind;
        m_nZoneCount = other.m_nZoneCount;
        m_nCurrentZone = other.m_nCurrentZone;
        CopyOwned(m_Zones, other.m_Zones);
    }
    return *this;
}

CSystemCabinet::CSystemCabinet(BYTE cabinetType, BYTE remainder, int zoneLabelCode)
    : m_nCabinetType(cabinetType), m_bRemainder(remainder), m_nZoneLabelCode(zoneLabelCode)
{
}

CSystemCabinet::~CSystemCabinet()
{
    m_Systems.DeleteAll();
}

void CSystemCabinet::SetDocument(CProject* project)
{
    BindWizardProject(project, m_pProject, m_bHasHeatingScenario, m_bHasCoolingScenario);
}

void CSystemCabinet::GetZoneLabel(CString& text, BOOL singular) const
{
    if (m_nZoneLabelCode == 1)
        text = singular ? "Group" : "Groups";
    else
        text = singular ? "Zone" : "Zones";
}

void CSystemCabinet::SetSystemCount()
{
    const int count = std::clamp(m_nSystemCount, 0, kMaxSystems);
    while (m_Systems.GetSize() < count) {
        if (m_Systems.GetSize() == 0 || !m_Systems[m_Systems.GetSize() - 1])
            m_Systems.Add(new CLevel1(m_nCabinetType, m_bRemainder));
        else
            m_Systems.Add(new CLevel1(*m_Systems[m_Systems.GetSize() - 1]));
    }
    while (m_Systems.GetSize() > count)
        m_Systems.DeleteAt(m_Systems.GetSize() - 1);
    m_nCurrentSystem = 0;
}
