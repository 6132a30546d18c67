// Bases of the coordination documents (schedules and reports) and the two
// narrow interfaces through which a document reaches the project and the
// objects it lists.
//
// Documents are built for one export and destroyed afterwards; nothing here is
// stored in the project file. The project and the listed objects are never
// owned by a document.
#pragma once

#include "model/display/CProjectServices.h"

#include "model/values/CNote.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CCoordinationType;
class CCoordinationSection;
class CSchedulePage;
class CEquipmentSchedulePage;
class CDetailedReportSection;
class CASHRAE170SchedulePage;
class CControlsSchedule;
class CControlsScheduleEquipmentPage;
class CEquipmentSchedule;
class CDetailedReport;
class CASHRAE170Schedule;
class CBillOfMaterials;
class CElectricalSchedule;
class CControlsSchedule;
class CTransferAirSchedule;
class CStructuralSchedule;

// Project flag bits that the documents read.
enum : DWORD {
    ProjectFlag_EquipmentSchedule = 0x1, // the project writes its own schedule page
    ProjectFlag_DetailedReport = 0x2,    // the project writes its own report section
    ProjectFlag_BothUnits = 0x8,         // values are also shown in the second unit system
    // ProjectFlag_50Hz (0x10, supplies are 50 Hz) comes with the project
    // interface of the placed objects.
    ProjectFlag_Metric = 0x20,           // the metric system is the primary one
};

// What a document needs of the project: its option flags and name, its unit
// formatter, its notes, and the project's own contributions. The project model
// implements it; tests implement it with a small fixture.
class CCoordinationProject {
public:
    virtual ~CCoordinationProject() = default;

    virtual DWORD GetProjectFlags() const = 0;
    // Which of the project's own entries join the documents
    // (ProjectFlag_EquipmentSchedule, ProjectFlag_DetailedReport, ...). A
    // project whose option word is not also its coordination word answers
    // its own.
    virtual DWORD GetProjectCoordination() const { return GetProjectFlags(); }
    virtual CString GetProjectName() const = 0;
    BOOL ShowsDualUnits() const { return (GetProjectFlags() & ProjectFlag_BothUnits) != 0; }

    // The unit formatter, in the primary (bSecond FALSE) or the second unit
    // system. precision 1 selects the quantity's finer rounding step.
    virtual CString FormatValue(int unitKind, double value, int precision, BOOL bSecond) const = 0;
    virtual CString FormatValueWithUnits(int unitKind, double value, int precision, BOOL bSecond) const = 0;
    virtual CString FormatUnits(int unitKind, BOOL bSecond) const = 0;
    // A value with its unit label in the primary system, followed by the
    // second-system text in parentheses when the project shows dual units.
    virtual CString FormatValueDual(int unitKind, double value) const;
    // Conversion between two unit codes; snap rounds to standard motor sizes.
    virtual double ConvertUnitValue(double value, int fromUnit, int toUnit, BOOL snap) const { return value; }

    virtual const CNoteArray& GetProjectNotes() const;
    virtual CString GetScenarioDescription(int nScenario) const { return CString(); }

    // Number of stock lengths that the pipes of one bill-of-materials line
    // take (quantity kinds 2-7 and 9); -1 when the project has no routine
    // for that pipe service, which makes the caller round the run length up.
    virtual double CountPipeStockLengths(BYTE nQuantityKind, const std::vector<class CCoordinationObject*>& pipes) const { return -1.0; }

    // The project's own contributions to the documents.
    virtual void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) {}
    virtual void WriteDetailedReport(CDetailedReportSection* section) {}
    virtual void WriteCoordinationSection(void* document, void* section) {}
};

// What a document needs of an object it lists (equipment, connectors, spaces).
class CCoordinationObject {
public:
    virtual ~CCoordinationObject() = default;

    // The signatures below are those of the placed-object base, so that an
    // equipment class deriving from both has one override for each.

    // The object's tag; unit -1 gives one tag for all units.
    virtual CString GetIdentification(int unit = -1) = 0;
    virtual CString GetTypeName() = 0;
    // 0 existing to remain, 1 new, 2 future, 3 existing to be demolished.
    virtual BYTE GetInstallationStatus() { return 1; }
    virtual const CNoteArray& GetNotes() const;
    // Pipes drawn at their alternate size are counted in stock lengths.
    virtual BOOL IsAlternateSize() { return FALSE; }

    // Adds the object's notes that the page includes to one row's note list.
    virtual void AddScheduleNotes(CSchedulePage* page, std::vector<int>& refs);

    // Only objects that answer TRUE are asked to join a document.
    virtual BOOL IsDeletable() { return TRUE; }

    // Joining the documents: each object tests its own document bit and adds
    // itself (or its entries) to the document.
    virtual void AddToEquipmentSchedule(CEquipmentSchedule* schedule) {}
    virtual void AddToDetailedReport(CDetailedReport* report) {}
    virtual void AddToASHRAE170Schedule(CASHRAE170Schedule* schedule) {}
    virtual void AddToBillOfMaterials(CBillOfMaterials& bill) {}
    virtual void AddToElectricalSchedule(CElectricalSchedule& schedule) {}
    virtual void AddToControlsSchedule(CControlsSchedule& schedule) {}
    virtual void AddToStructuralSchedule(CStructuralSchedule& schedule) {}
    virtual void AddToTransferAirSchedule(CTransferAirSchedule& schedule) {}

    // Writing: the object lays out the page on first use and adds its rows.
    virtual void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) {}
    virtual void WriteDetailedReport(CDetailedReportSection* section) {}
    virtual void FillASHRAE170SchedulePage(CASHRAE170SchedulePage* page) {}
    virtual void FillControlsEquipmentPage(CControlsSchedule* schedule, CControlsScheduleEquipmentPage* page) {}
    virtual void WriteCoordinationSection(void* document, void* section) {}
};
using CEquipmentArray = std::vector<CCoordinationObject*>;

// Base of every coordination document.
class CCoordinationType {
public:
    explicit CCoordinationType(CCoordinationProject* project) : m_pProject(project) {}
    virtual ~CCoordinationType() = default;
    CCoordinationType(const CCoordinationType&) = delete;
    CCoordinationType& operator=(const CCoordinationType&) = delete;

    CCoordinationProject* m_pProject = nullptr;
};

// Base of every part of a document (a schedule page or a report section).
class CCoordinationSection {
public:
    CCoordinationSection() = default;
    virtual ~CCoordinationSection() = default;
    CCoordinationSection(const CCoordinationSection&) = delete;
    CCoordinationSection& operator=(const CCoordinationSection&) = delete;

    void* m_pReserved = nullptr;
};

// Inserts obj into a list kept in natural order of identifications: before
// the first listed object whose identification compares greater; an object
// already listed is not added again.
void InsertObjectByIdentification(CEquipmentArray& list, CCoordinationObject* obj);
