// A small project and small equipment for the coordination-document tests:
// a unit formatter with a few quantities in inch-pound and SI, project notes,
// and components that lay out and fill their own schedule page and report
// section the way equipment kinds do.
#pragma once

#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

namespace coordination_test {

// Notes owned by the test object that lists them.
class TestNotes : public CNoteArray {
public:
    using Init = std::initializer_list<std::pair<DWORD, const char*>>;
    TestNotes() = default;
    TestNotes(Init notes) { *this = notes; }
    TestNotes(const TestNotes&) = delete;
    TestNotes& operator=(Init notes)
    {
        DeleteAll();
        for (const auto& n : notes)
            Add(new CNote(n.second, n.first));
        return *this;
    }
    ~TestNotes() { DeleteAll(); }
};

struct UnitRow {
    const char* ipLabel;
    const char* siLabel;
    double siFactor;
    int ipDecimals[2]; // precision 0, 1
    int siDecimals[2];
};

inline const std::map<int, UnitRow>& Units()
{
    static const std::map<int, UnitRow> units = {
        {100, {"", "", 1.0, {0, 1}, {0, 1}}},
        {200, {"%", "%", 1.0, {0, 1}, {0, 1}}},
        {400, {"°F", "°C", 1.0, {0, 1}, {0, 1}}},
        {600, {"LB", "KG", 0.45359237, {0, 0}, {0, 0}}},
        {802, {"IN", "MM", 25.4, {0, 0}, {0, 0}}},
        {804, {"FT", "M", 0.3048, {0, 0}, {0, 1}}},
        {900, {"SQ FT", "M2", 0.09290304, {0, 0}, {0, 0}}},
        {1100, {"CFM", "L/S", 0.47194745, {0, 0}, {0, 0}}},
        {1303, {"KW", "KW", 1.0, {0, 1}, {0, 1}}},
        {1305, {"HP", "KW", 0.745699872, {0, 1}, {0, 1}}},
        {2000, {"A", "A", 1.0, {0, 1}, {0, 1}}},
        {3100, {"$", "$", 1.0, {0, 2}, {0, 2}}},
        {3400, {"$/FT", "$/M", 3.2808399, {0, 2}, {0, 2}}},
        {3600, {"$/SQ FT", "$/M2", 10.7639104, {0, 2}, {0, 2}}},
    };
    return units;
}

class TestProject : public CCoordinationProject {
public:
    DWORD m_dwFlags = ProjectFlag_EquipmentSchedule | ProjectFlag_DetailedReport;
    CString m_strName;
    TestNotes m_Notes;
    std::map<int, double> m_StockLengths; // quantity kind -> count returned
    int m_nProjectPageFills = 0;

    DWORD GetProjectFlags() const override { return m_dwFlags; }
    CString GetProjectName() const override { return m_strName; }

    // The metric primary system swaps which of the two is "second".
    bool UsesSI(BOOL bSecond) const
    {
        const bool metric = (m_dwFlags & ProjectFlag_Metric) != 0;
        return bSecond ? !metric : metric;
    }
    CString FormatValue(int unitKind, double value, int precision, BOOL bSecond) const override
    {
        auto it = Units().find(unitKind);
        if (it == Units().end())
            return CString::Formatted("%g", value);
        const bool si = UsesSI(bSecond);
        const double v = si ? value * it->second.siFactor : value;
        const int decimals = (si ? it->second.siDecimals : it->second.ipDecimals)[precision ? 1 : 0];
        return CString::Formatted("%.*f", decimals, v);
    }
    CString FormatValueWithUnits(int unitKind, double value, int precision, BOOL bSecond) const override
    {
        const CString number = FormatValue(unitKind, value, precision, bSecond);
        const CString label = FormatUnits(unitKind, bSecond);
        return label.IsEmpty() ? number : number + " " + label;
    }
    CString FormatUnits(int unitKind, BOOL bSecond) const override
    {
        auto it = Units().find(unitKind);
        if (it == Units().end())
            return CString();
        return UsesSI(bSecond) ? it->second.siLabel : it->second.ipLabel;
    }
    double ConvertUnitValue(double value, int fromUnit, int toUnit, BOOL snap) const override
    {
        if (fromUnit == 1355 && toUnit == 1356) {
            // Standard motor ratings in kW.
            static const double kRatings[] = {0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3.0, 4.0, 5.5, 7.5, 11, 15, 18.5, 22, 30};
            const double kw = value * 0.745699872;
            if (!snap)
                return kw;
            for (double r : kRatings)
                if (r >= kw - 1e-6)
                    return r;
            return kw;
        }
        return value;
    }
    const CNoteArray& GetProjectNotes() const override { return m_Notes; }
    CString GetScenarioDescription(int nScenario) const override
    {
        return nScenario == 0 ? CString("Peak cooling") : CString::Formatted("Design %d", nScenario + 1);
    }
    double CountPipeStockLengths(BYTE nQuantityKind, const std::vector<CCoordinationObject*>&) const override
    {
        auto it = m_StockLengths.find(nQuantityKind);
        return it == m_StockLengths.end() ? -1.0 : it->second;
    }
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override
    {
        ++m_nProjectPageFills;
        if (page->m_nPageId != 0 || !page->BeginCell())
            return;
        page->SetHeadings("Project", "Project", "Project");
        page->Init(2, 2, "PROJECT");
        std::vector<CString> lines = {"NAME"};
        page->SetNoteCells(0, lines, 2, 1);
        lines = {"DESIGNER"};
        page->SetNoteCells(1, lines, 2, 1);
        const int row = page->GetNextRow();
        page->AddRows(1);
        page->SetCell(row, 1, 0, m_strName);
        page->SetCell(row, 1, 1, "A. Engineer");
    }
    void WriteDetailedReport(CDetailedReportSection* section) override
    {
        if (section->m_nSectionId != 0)
            return;
        section->AddHeadingDataSet("Project", m_strName);
        section->AddDataSet("Location")->AddValue("Springfield", 0);
        section->AddNotes(m_Notes);
    }
};

// A tagged object with notes and an installation status.
class TestObject : public CCoordinationObject {
public:
    TestObject(const char* tag, const char* type = "Pump") : m_strTag(tag), m_strType(type) {}

    CString GetIdentification(int) override { return m_strTag; }
    CString GetTypeName() override { return m_strType; }
    BYTE GetInstallationStatus() override { return m_nStatus; }
    const CNoteArray& GetNotes() const override { return m_Notes; }
    BOOL IsAlternateSize() override { return m_bAlternateSize; }

    CString m_strTag;
    CString m_strType;
    BYTE m_nStatus = 1;
    TestNotes m_Notes;
    BOOL m_bAlternateSize = FALSE;
};

// A pump as an equipment kind writes itself: page and section id 11, one row
// block with its tag, flow and head, and a detailed-report block per scenario.
class TestPump : public TestObject {
public:
    static constexpr int PageId = 11;

    TestPump(const char* tag, double flowGpm, double headFt) : TestObject(tag, "Pump"), m_dFlow(flowGpm), m_dHead(headFt) {}

    DWORD m_dwDocumentFlags = 0x1 | 0x2;
    double m_dFlow;
    double m_dHead;
    BOOL m_bDeclines = FALSE; // writes nothing (a kind without rows)

    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override
    {
        if (m_dwDocumentFlags & 0x1)
            schedule->GetPage(PageId, this, FALSE);
    }
    void AddToDetailedReport(CDetailedReport* report) override
    {
        if (m_dwDocumentFlags & 0x2)
            report->GetSection(PageId, this);
    }
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override
    {
        if (m_bDeclines)
            return;
        if (page->BeginCell()) {
            page->SetHeadings("Pumps", "Pumps", "Pumps");
            page->Init(4, 3, "PUMP SCHEDULE");
            std::vector<CString> lines = {"TAG"};
            page->SetNoteCells(0, lines, 1, 1);
            lines = {"FLOW"};
            page->FormatPairCell(1, lines, 1100);
            page->SetNoteCells(1, lines, 1, 0);
            lines = {"HEAD"};
            page->FormatPairCell(2, lines, 804);
            page->SetNoteCells(2, lines, 1, 0);
            lines = {"NOTES"};
            page->SetNoteCells(3, lines, 1, 1);
        }
        const int n = page->GetLinesPerRow();
        const int row = page->GetNextRow();
        page->AddRows(n);
        std::vector<int> refs;
        page->AddItemNotes(refs, m_Notes);
        page->AddTypeNote(refs, m_nStatus);
        page->SetCell(row, n, 0, m_strTag);
        page->FormatCellValue(1, 0, 1100, m_dFlow, 0);
        page->SetCellFromBuffer(row, n, 1);
        page->FormatCellValue(2, 0, 804, m_dHead, 0);
        page->SetCellFromBuffer(row, n, 2);
        page->SetCell(row, n, 3, page->FormatNoteRefs(refs));
    }
    void WriteDetailedReport(CDetailedReportSection* section) override
    {
        if (section->m_nSectionId != PageId)
            return;
        if (section->IsEmpty())
            section->AddTypeNameDataSet(this);
        section->AddEquipmentDataSet(this, 0);
        section->AddBlankDataSet();
        section->AddScenarioHeading(0);
        section->AddDataSet("Flow")->AddNumberValue(1100, m_dFlow, 0);
        section->AddDataSet("Head")->AddNumberValue(804, m_dHead, 0);
        section->AddDataSet("Status")->AddStatusValue(m_nStatus);
        section->AddNotes(m_Notes);
    }
};

} // namespace coordination_test
