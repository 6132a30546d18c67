// Reports of the CLTD room-load results: the load summary (every category of
// the cooling and heating loads with its share of the total) and the detailed
// load summary (totals, floor area and load per area first, then the same
// category detail). A writer takes one half of a result record: a room's
// loads or the calculator's project totals. Each writer indents the rows below
// its headings and leaves the section's level as it found it.
//
// Values use the project's display units: 1300 load (Btu/h), 200 share (a
// fraction shown as a percentage), 900 area (ft2), 1500 load per area. A load
// of exactly 0 gives a row with its label and no values; totals always show.
#pragma once

#include "floorplan/CASHRAECLTD.h"
#include "reports/CReport.h"

class CLoadSummary : public CReport {
public:
    explicit CLoadSummary(CCoordinationProject* project) : CReport(project) {}
};

class CLoadSummaryDetailed : public CReport {
public:
    explicit CLoadSummaryDetailed(CCoordinationProject* project) : CReport(project) {}
};

class CLoadSummarySection : public CReportSection {
public:
    BOOL IncludesNote(const CNote*) const override { return FALSE; }

    void WriteCooling(const CASHRAECLTD_CoolingLoads& loads);
    void WriteHeating(const CASHRAECLTD_HeatingLoads& loads);
    // The load and its share of total; no values for a load of exactly 0.
    CReportDataSet* AddLoadRow(const CString& label, double load, double total);
    CReportDataSet* AddTotalRow(const CString& label, double total);
};

class CLoadSummaryDetailedSection : public CReportSection {
public:
    BOOL IncludesNote(const CNote*) const override { return FALSE; }

    void WriteCooling(const CASHRAECLTD_CoolingLoads& loads);
    void WriteHeating(const CASHRAECLTD_HeatingLoads& loads);
    CReportDataSet* AddLoadRow(const CString& label, double load, double total);
    CReportDataSet* AddTotalRow(const CString& label, double total);
    CReportDataSet* AddTotalAreaRow(double area);
    CReportDataSet* AddUnitLoadRow(double load, double area);
};

// The project's sections of the two reports.
class CLoadSummarySectionProject : public CLoadSummarySection {};
class CLoadSummaryDetailedSectionProject : public CLoadSummaryDetailedSection {};

// The twelve sensible cooling categories and the twelve heating categories in
// report order, with their labels.
struct CLoadCategory {
    const char* label;
    double value;
};
void GetCoolingSensibleCategories(const CASHRAECLTD_CoolingLoads& loads, CLoadCategory (&out)[12]);
void GetCoolingLatentCategories(const CASHRAECLTD_CoolingLoads& loads, CLoadCategory (&out)[3]);
void GetHeatingCategories(const CASHRAECLTD_HeatingLoads& loads, CLoadCategory (&out)[12]);
