// Sanitary drainage and vent piping, sized from drainage fixture units by
// plumbing-code tables rather than by hydraulics.
//
// Stored form (class id 0x219, version 1), after the CConnector part: flags,
// type (from version 1), material, connection type, location, entered length,
// nominal size, inside diameter, fitting counts (count byte, 5), fitting cost
// lines (count byte, 4). Nothing per scenario is stored.
#pragma once

#include "model/connectors/CConnector.h"
#include "model/connectors/ConnectorFriction.h"

enum : BYTE { PipeDWVFitting_Total = 5, PipeDWVFittingCostData_Total = 4 };

class CPipeDWV : public CConnector {
    DECLARE_DYNAMIC(CPipeDWV)

public:
    static constexpr WORD ClassId = 0x219;
    static constexpr WORD CurrentVersion = 1;
    static constexpr BYTE kTypeCount = 10;

    explicit CPipeDWV(CProjectServices* project = nullptr);
    CPipeDWV(const CPipeDWV& other) = default;

    static CString GetTypeText(BYTE type);
    // The tables the DWV materials keep of their own; null for the materials
    // that share the domestic tables.
    static PipeSizeTable GetSizeTable(BYTE material);
    // The first nominal size at least the argument (within 0.001); 0 when none.
    double FindSizeAtLeast(double size) const;

    BYTE GetMediumType() override { return Medium_DrainWasteVent; }
    CConnector* CreateCopy() const override { return new CPipeDWV(*this); }
    CString GetTypeName() override { return "Pipe, DWV"; }
    COLORREF GetWarningColor() override;
    BYTE GetWarningState(BOOL printing) override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL DiffersFrom(const CPipeDWV& other) const;

    BYTE m_bFlags = 0;
    BYTE m_bType = 0;
    BYTE m_bMaterial = 0;
    BYTE m_bConnectionType = 0;
    CString m_strLocation;
    DWORD m_nFittingCount[PipeDWVFitting_Total] = {};
    double m_dEnteredLength = 0.0;
    double m_dNominalSize = 0.0;
    double m_dInsideDiameter = 0.0;
    CCostData m_FittingCost[PipeDWVFittingCostData_Total];
    DWORD m_nTypeStatus = 0;
    double m_dFixtureUnits = 0.0;
    DWORD m_nFixtureUnitsStatus = 0;
};
