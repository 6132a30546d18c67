#include "floorplan/CLoadSummary.h"

namespace {

constexpr int kLoad = 1300;
constexpr int kShare = 200;
constexpr int kArea = 900;
constexpr int kLoadPerArea = 1500;

CReportDataSet* LoadRow(CReportSection& s, const CString& label, double load, double total)
{
    CReportDataSet* row = s.AddDataSet(label);
    if (load != 0.0) {
        row->AddNumberValue(kLoad, load, 0);
        // A zero total gives a share of 0 rather than a division by zero.
        row->AddNumberValue(kShare, total != 0.0 ? load / total : 0.0, 0);
    }
    return row;
}

CReportDataSet* TotalRow(CReportSection& s, const CString& label, double total)
{
    CReportDataSet* row = s.AddDataSet(label);
    row->AddNumberValue(kLoad, total, 0);
    return row;
}

template <size_t N>
void LoadRows(CReportSection& s, const CLoadCategory (&categories)[N], double total)
{
    for (const CLoadCategory& c : categories)
        LoadRow(s, c.label, c.value, total);
}

// Raises the section's level for the rows of one heading and restores it.
class LevelScope {
public:
    explicit LevelScope(CReportSection& s) : m_s(s), m_level(s.m_nLevel) {}
    ~LevelScope() { m_s.m_nLevel = m_level; }
    void Set(int offset) { m_s.m_nLevel = m_level + offset; }

private:
    CReportSection& m_s;
    int m_level;
};

}  // namespace

void GetCoolingSensibleCategories(const CASHRAECLTD_CoolingLoads& l, CLoadCategory (&out)[12])
{
    const CLoadCategory c[12] = {
        {"Wall", l.m_dWall},           {"Window", l.m_dWindow},
        {"Door", l.m_dDoor},           {"Roof", l.m_dRoof},
        {"Partition", l.m_dPartition}, {"Floor", l.m_dFloor},
        {"Lights", l.m_dLights},       {"People", l.m_dPeople},
        {"Appliances", l.m_dAppliances}, {"Infiltration", l.m_dInfiltration},
        {"Miscellaneous", l.m_dMiscellaneous}, {"Safety", l.m_dSafety},
    };
    for (int i = 0; i < 12; ++i)
        out[i] = c[i];
}

void GetCoolingLatentCategories(const CASHRAECLTD_CoolingLoads& l, CLoadCategory (&out)[3])
{
    out[0] = {"Infiltration", l.m_dLatentInfiltration};
    out[1] = {"Miscellaneous", l.m_dLatentMiscellaneous};
    out[2] = {"Safety", l.m_dLatentSafety};
}

void GetHeatingCategories(const CASHRAECLTD_HeatingLoads& l, CLoadCategory (&out)[12])
{
    const CLoadCategory c[12] = {
        {"Wall", l.m_dWall},
        {"Window", l.m_dWindow},
        {"Door", l.m_dDoor},
        {"Roof", l.m_dRoof},
        {"Partition", l.m_dPartition},
        {"Floor", l.m_dFloor},
        {"Floor slab", l.m_dFloorSlab},
        {"Basement wall", l.m_dBasementWall},
        {"Basement floor", l.m_dBasementFloor},
        {"Infiltration", l.m_dInfiltration},
        {"Miscellaneous", l.m_dMiscellaneous},
        {"Safety", l.m_dSafety},
    };
    for (int i = 0; i < 12; ++i)
        out[i] = c[i];
}

// --- load summary ---------------------------------------------------------------

CReportDataSet* CLoadSummarySection::AddLoadRow(const CString& label, double load, double total)
{
    return LoadRow(*this, label, load, total);
}

CReportDataSet* CLoadSummarySection::AddTotalRow(const CString& label, double total)
{
    return TotalRow(*this, label, total);
}

void CLoadSummarySection::WriteCooling(const CASHRAECLTD_CoolingLoads& loads)
{
    LevelScope level(*this);
    AddBlankDataSet();
    AddDataSet("Cooling load summary")->AddValue("Load, % of total load", 0);
    level.Set(1);
    AddDataSet("Sensible cooling load summary");
    level.Set(2);
    CLoadCategory sensible[12];
    GetCoolingSensibleCategories(loads, sensible);
    LoadRows(*this, sensible, loads.m_dTotalSensible);
    level.Set(1);
    AddTotalRow("Total sensible load", loads.m_dTotalSensible);
    AddDataSet("Latent cooling load summary");
    level.Set(2);
    CLoadCategory latent[3];
    GetCoolingLatentCategories(loads, latent);
    LoadRows(*this, latent, loads.m_dTotalLatent);
    level.Set(1);
    AddTotalRow("Total latent load", loads.m_dTotalLatent);
    level.Set(0);
    AddTotalRow("Total load", loads.m_dTotal);
}

void CLoadSummarySection::WriteHeating(const CASHRAECLTD_HeatingLoads& loads)
{
    LevelScope level(*this);
    AddBlankDataSet();
    AddDataSet("Heating load summary")->AddValue("Load, % of total load", 0);
    level.Set(1);
    CLoadCategory categories[12];
    GetHeatingCategories(loads, categories);
    LoadRows(*this, categories, loads.m_dTotal);
    level.Set(0);
    AddTotalRow("Total load", loads.m_dTotal);
}

// --- detailed load summary ---------------------------------------------------------

CReportDataSet* CLoadSummaryDetailedSection::AddLoadRow(const CString& label, double load, double total)
{
    return LoadRow(*this, label, load, total);
}

CReportDataSet* CLoadSummaryDetailedSection::AddTotalRow(const CString& label, double total)
{
    return TotalRow(*this, label, total);
}

CReportDataSet* CLoadSummaryDetailedSection::AddTotalAreaRow(double area)
{
    CReportDataSet* row = AddDataSet("Total area");
    if (area != 0.0)
        row->AddNumberValue(kArea, area, 0);
    return row;
}

CReportDataSet* CLoadSummaryDetailedSection::AddUnitLoadRow(double load, double area)
{
    CReportDataSet* row = AddDataSet("Unit load");
    if (area != 0.0)
        row->AddNumberValue(kLoadPerArea, load / area, 0);
    return row;
}

void CLoadSummaryDetailedSection::WriteCooling(const CASHRAECLTD_CoolingLoads& loads)
{
    LevelScope level(*this);
    AddDataSet("Cooling");
    level.Set(1);
    AddTotalAreaRow(loads.m_dArea);
    AddUnitLoadRow(loads.m_dTotal, loads.m_dArea);
    AddTotalRow("Total load", loads.m_dTotal);
    AddTotalRow("Total sensible load", loads.m_dTotalSensible);
    AddTotalRow("Total latent load", loads.m_dTotalLatent);
    AddBlankDataSet();
    AddDataSet("Sensible load detail")->AddValue("Load, % of total sensible load", 0);
    level.Set(2);
    CLoadCategory sensible[12];
    GetCoolingSensibleCategories(loads, sensible);
    LoadRows(*this, sensible, loads.m_dTotalSensible);
    AddBlankDataSet();
    level.Set(1);
    AddDataSet("Latent load detail")->AddValue("Load, % of total latent load", 0);
    level.Set(2);
    CLoadCategory latent[3];
    GetCoolingLatentCategories(loads, latent);
    LoadRows(*this, latent, loads.m_dTotalLatent);
}

void CLoadSummaryDetailedSection::WriteHeating(const CASHRAECLTD_HeatingLoads& loads)
{
    LevelScope level(*this);
    AddDataSet("Heating");
    level.Set(1);
    AddTotalAreaRow(loads.m_dArea);
    AddUnitLoadRow(loads.m_dTotal, loads.m_dArea);
    AddTotalRow("Total load", loads.m_dTotal);
    AddBlankDataSet();
    AddDataSet("Load detail")->AddValue("Load, % of total load", 0);
    level.Set(2);
    CLoadCategory categories[12];
    GetHeatingCategories(loads, categories);
    LoadRows(*this, categories, loads.m_dTotal);
}
