// Reports: documents of sections, each an ordered list of rows with a label
// and values. The RTF writer prints a section as a two-column table.
#pragma once

#include "reports/CCoordinationType.h"

#include <vector>

// One value of a row: its text, the same value in the second unit system (kept
// only when not empty and different), and whether it prints bold.
struct CReportDataValue {
    CString m_strText;
    CString m_strSecond;
    BYTE m_bBold = 0;
};

class CReportDataValueArray : public std::vector<CReportDataValue> {
public:
    void Add(const CString& text, const CString& second, BYTE bBold);
};

// Row kinds: the RTF writer rules and shades rows of kind k > 0 with 30 / k.
enum ReportRowKind {
    ReportRow_Plain = 0,
    ReportRow_Heading = 1,
    ReportRow_Equipment = 2,
    ReportRow_EquipmentSub = 3,
    ReportRow_Scenario = 4,
};

class CReportDataSet {
public:
    CReportDataSet(CCoordinationProject* project, const CString& label, int level, int kind)
        : m_pProject(project), m_strLabel(label), m_nLevel(level), m_nKind(kind) {}

    void AddValue(const CString& text, BYTE bBold);
    void AddValuePair(const CString& text, const CString& second, BYTE bBold);
    void AddIntValue(unsigned long n, BYTE bBold);
    void AddNumberValue(int unitKind, double value, int precision);
    void AddStatusValue(BYTE status);
    void AddDisconnectByValue(int code);
    void AddPowerByValue(int code);
    void AddStarterByValue(int code);
    void AddVSDByValue(int code);
    // Air-state values (dry bulb, wet bulb in unit kind 400, relative humidity
    // as a fraction in 200, humidity in 2200) given as numbers.
    void AddDryBulbValue(double dryBulb, int precision) { AddNumberValue(400, dryBulb, precision); }
    void AddWetBulbValue(double wetBulb, int precision) { AddNumberValue(400, wetBulb, precision); }
    void AddRelativeHumidityValue(double rh, int precision) { AddNumberValue(200, rh, precision); }
    void AddHumidityValue(double humidity, int precision) { AddNumberValue(2200, humidity, precision); }
    // A supply value as its volt/phase text.
    void AddVoltPhaseValue(const CString& voltPhaseText, BYTE bBold) { AddValue(voltPhaseText, bBold); }
    void AddYesNoValue(BOOL flag, BYTE bBold) { AddValue(flag ? "Yes" : "No", bBold); }

    BOOL HasValues() const { return !m_Values.empty(); }

    CCoordinationProject* m_pProject = nullptr;
    CString m_strLabel;
    int m_nLevel = 0;
    int m_nKind = ReportRow_Plain;
    CReportDataValueArray m_Values;
};
using CReportDataSetArray = std::vector<CReportDataSet*>; // null entries are empty lines

// One row of AddEquipmentTextRows: an object, an optional text and a value
// (-999999 when not set).
struct CReportTextItem {
    CCoordinationObject* m_pObject = nullptr;
    CString m_strText;
    double m_dValue = -999999.0;
};

class CReportSection : public CCoordinationSection {
public:
    CReportSection() = default;
    ~CReportSection() override;

    virtual BOOL IncludesNote(const CNote* note) const { return FALSE; }

    void AddObject(CCoordinationObject* obj);
    BOOL IsEmpty() const { return m_DataSets.empty(); }
    CReportDataSet* AddDataSet(const CString& label);
    CReportDataSet* AddBlankDataSet();
    void AddSeparator();
    CReportDataSet* AddEquipmentDataSet(CCoordinationObject* obj, BYTE bSub);
    CReportDataSet* AddTypeNameDataSet(CCoordinationObject* obj);
    CReportDataSet* AddHeadingDataSet(const CString& label, const CString& value);
    CReportDataSet* AddScenarioHeading(int nScenario);
    void AddEquipmentTextRows(const std::vector<CReportTextItem>& items, int unitKind);
    void AddNotes(const CNoteArray& notes);
    // Label of the first non-null row, empty when there is none.
    CString GetSortKey() const;

    CReportDataSetArray m_DataSets;
    CCoordinationProject* m_pProject = nullptr;
    CEquipmentArray m_Objects;
    int m_nLevel = 0;

protected:
    CReportDataSet* Append(CReportDataSet* row);
};
using CReportSectionArray = std::vector<CReportSection*>;

class CReport : public CCoordinationType {
public:
    explicit CReport(CCoordinationProject* project) : CCoordinationType(project) {}
    ~CReport() override;

    void AddSection(CReportSection* section, CCoordinationObject* obj);
    // The first section of class T, else a new one appended; then lists obj.
    template <class T>
    T* GetSectionOfClass(CCoordinationObject* obj)
    {
        T* found = nullptr;
        for (CReportSection* s : m_Sections)
            if ((found = dynamic_cast<T*>(s)) != nullptr)
                break;
        if (!found) {
            found = new T();
            AddSection(found, nullptr);
        }
        if (obj)
            found->AddObject(obj);
        return found;
    }
    virtual void FillSections();
    // Fixed sections first, then the others by their sort key, ignoring case.
    void GetSortedSections(CReportSectionArray& out) const;

    CReportSectionArray m_Sections;
    int m_nFixedSections = 0;
};
