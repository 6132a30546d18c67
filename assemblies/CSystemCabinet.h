// The answers of the air-handler and rooftop-unit system wizard: the
// systems with their zones and spaces, the plant choices of the loops that
// serve their coils, and the coil-order lists. Two program-wide records, one
// per wizard command, keep them between runs.
#pragma once

#include "assemblies/CDataCoil.h"
#include "assemblies/CDataHydronicSource.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <array>

class CProject;

class CSystemCabinet {
public:
    // A space of a zone.
    class CLevel3 {
    public:
        BYTE m_bRemainder = 0;  // "Use data for remainder"
        CString m_strID;
    };

    // A zone of a system, with its spaces (owned).
    class CLevel2 {
    public:
        CLevel2() = default;
        CLevel2(const CLevel2& other);
        CLevel2& operator=(const CLevel2& other);
        ~CLevel2() { m_Spaces.DeleteAll(); }

        BYTE m_bRemainder = 0;
        CString m_strID;
        int m_nSpaceCount = 1;
        int m_nCurrentSpace = -1;
        CMyPtrArray<CLevel3> m_Spaces;
    };

    // A system, with its zones (owned).
    class CLevel1 {
    public:
        CLevel1(BYTE cabinetType, BYTE remainder) : m_bRemainder(remainder), m_nCabinetType(cabinetType) {}
        CLevel1(const CLevel1& other);
        CLevel1& operator=(const CLevel1& other);
        ~CLevel1() { m_Zones.DeleteAll(); }

        bool IsHeating() const { return m_nUsage == 0 || m_nUsage == 2; }
        bool IsCooling() const { return m_nUsage == 1 || m_nUsage == 2; }

        BYTE m_bRemainder;        // "Use data for remainder"
        BYTE m_nCabinetType;      // 1 air handler, 7 rooftop unit
        CString m_strID;
        int m_nUsage = -1;        // 0 heating only, 1 cooling only, 2 both
        BYTE m_bIncludeTerminal = 0;
        int m_nTerminalKind = -1; // 0 to 11
        int m_nZoneCount = 1;
        int m_nCurrentZone = -1;
        CMyPtrArray<CLevel2> m_Zones;
    };

    // The most systems one record holds: "Number of systems:" beyond it is
    // taken as this many, so a mistyped count cannot exhaust memory.
    static constexpr int kMaxSystems = 999;
    enum : int { DetailSystem = 0, DetailTerminalZone = 1, DetailSpace = 2 };
    // Coil-order lists, in their order.
    enum : int { CoilHydronicHeating, CoilSteam, CoilHydronicCooling, CoilHeatPump, CoilVRF, CoilOrderCount };

    // cabinetType and remainder are taken by a system made from nothing;
    // zoneLabelCode 1 names the level below a system "Group", any other
    // code "Zone".
    CSystemCabinet(BYTE cabinetType, BYTE remainder, int zoneLabelCode);
    CSystemCabinet(const CSystemCabinet&) = delete;
    CSystemCabinet& operator=(const CSystemCabinet&) = delete;
    ~CSystemCabinet();

    // Binds the project of a run and recomputes its scenario flags; nothing
    // else changes.
    void SetDocument(CProject* project);
    // "Zone"/"Zones" or "Group"/"Groups".
    void GetZoneLabel(CString& text, BOOL singular) const;
    // Brings the system list to "Number of systems:": into an empty list a
    // new system with the record's cabinet type and remainder flag, after it
    // copies of the last system; surplus systems go from the end. The
    // current system is then the first.
    void SetSystemCount();

    BYTE GetCabinetType() const { return m_nCabinetType; }
    BYTE GetRemainderFlag() const { return m_bRemainder; }
    int GetZoneLabelCode() const { return m_nZoneLabelCode; }

    CProject* m_pProject = nullptr;  // bound at each wizard start, not owned
    bool m_bHasHeatingScenario = false;
    bool m_bHasCoolingScenario = false;
    int m_nDetailLevel = DetailSystem;
    BYTE m_bArrangeSpacesHorizontally = 0;
    int m_nSystemCount = 1;  // "Number of systems:"
    int m_nCurrentSystem = -1;
    CMyPtrArray<CLevel1> m_Systems;
    CDataHydronicSource m_HydronicSource;
    CDataVRFSource m_VRFSource;
    BYTE m_bCoilOrderNeedsRebuild = 1;
    std::array<CDataCoil, CoilOrderCount> m_CoilOrders;
    // Import data linked to the systems (load imports); never set for the
    // two program-wide records.
    void* m_pImportData = nullptr;

private:
    BYTE m_nCabinetType;
    BYTE m_bRemainder;
    int m_nZoneLabelCode;
};
