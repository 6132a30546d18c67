// The project's own part of its coordination documents: the project page of
// the equipment schedule, the project section of the detailed report and the
// related-documents report.
#include "model/project/CProject.h"

#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

#include <algorithm>

namespace {

// Unit codes of the formatter.
constexpr int kTemperature = 400;
constexpr int kRelativeHumidity = 200;
constexpr int kAltitude = 805;
constexpr int kMotorPower = 1305;
constexpr int kEnthalpy = 2200;

// The supplies of the equipment kinds, in the order the project keeps them.
const char* const kEquipmentSupplyNames[9] = {
    "Energy recovery, air-to-air",
    "Fan coil",
    "Heat pump, fluid-to-air",
    "Indoor unit, VRF",
    "Terminal unit, single duct, electric coil",
    "Terminal unit, fan powered, no electric coil",
    "Terminal unit, fan powered, electric coil",
    "Terminal unit, fan powered, DOA",
    "Unit heater",
};

}  // namespace

void CProject::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || page->m_nPageId != 0)
        return;
    if (page->BeginCell()) {
        page->SetHeadings("Project", "Project", "Project");
        page->Init(6, 4, "PROJECT SCHEDULE");
        std::vector<CSchedulePage::CColumn> columns = {
            {{"NAME"}, 0, 3, 1},     {{"LOCATION"}, 0, 3, 1}, {{"SCENARIO"}, 0, 3, 1},
            {{"DB/WB/RH"}, 0, 1.5, 0}, {{"ALTITUDE"}, kAltitude, 1, 0}, {{"NOTES"}, 0, 1, 1},
        };
        page->FormatPairCell(3, columns[3].lines, kTemperature, kTemperature, kRelativeHumidity);
        page->MergeCells(1, 2, 2, "OUTSIDE AIR", nullptr);
        page->SetColumns(columns);
    }

    const int scenarios = static_cast<int>(m_ScenarioArray.GetSize());
    const int perScenario = page->GetLinesPerRow();
    const int first = page->GetNextRow();
    const int all = scenarios * perScenario;
    if (all <= 0)
        return;
    page->AddRows(all);
    std::vector<int> refs;
    page->AddItemNotes(refs, m_NoteArray);

    page->SetCell(first, all, 0, m_strName);
    page->SetCell(first, all, 1, m_strLocation);
    for (int i = 0; i < scenarios; ++i) {
        const int row = first + i * perScenario;
        page->SetCell(row, perScenario, 2, m_ScenarioArray[i]->GetDescription());
        const CPsychrometricData& air = m_ScenarioDataArray[i].m_Outdoor;
        const BYTE given = air.GetGiven();
        page->FormatCellValue(3, 0, kTemperature, air.GetDryBulb(), 1);
        page->FormatCellValue(3, '/', kTemperature, air.GetWetBulb(), (given & CPsychrometricData::kWetBulb) ? 1 : 0);
        page->FormatCellValue(3, '/', kRelativeHumidity, air.GetRelativeHumidity(),
                              (given & CPsychrometricData::kRelativeHumidity) ? 1 : 0);
        page->SetCellFromBuffer(row, perScenario, 3);
    }
    page->FormatCellValue(4, 0, kAltitude, m_dAltitude, 1);
    page->SetCellFromBuffer(first, all, 4);
    page->SetCell(first, all, 5, page->FormatNoteRefs(refs));
}

void CProject::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != 0)
        return;
    if (section->IsEmpty())
        section->AddHeadingDataSet("Project", CString());
    section->AddBlankDataSet();
    section->AddDataSet("Name")->AddValue(m_strName, 0);
    section->AddDataSet("Location")->AddValue(m_strLocation, 0);
    section->AddDataSet("Altitude")->AddNumberValue(kAltitude, m_dAltitude, 1);
    section->AddBlankDataSet();

    auto pair = [&](const char* group, const char* label, DWORD first, DWORD second) {
        section->AddDataSet(group);
        ++section->m_nLevel;
        CReportDataSet* row = section->AddDataSet(label);
        row->AddYesNoValue((m_dwFlags & first) != 0, 0);
        row->AddYesNoValue((m_dwFlags & second) != 0, 0);
        --section->m_nLevel;
    };
    pair("Air", "Use actual instead of design static pressure (Component, Duct)",
         ProjectFlag_AirActualStaticPressureComponent, ProjectFlag_AirActualStaticPressureDuct);
    pair("Hydronic", "Use actual instead of design head loss (Component, Pipe)",
         ProjectFlag_HydronicActualHeadLossComponent, ProjectFlag_HydronicActualHeadLossPipe);
    pair("Steam", "Use actual instead of design pressure drop (Component, Pipe)",
         ProjectFlag_SteamActualPressureDropComponent, ProjectFlag_SteamActualPressureDropPipe);
    section->AddBlankDataSet();

    const bool hz50 = (m_dwFlags & ProjectFlag_Motor50Hz) != 0;
    section->AddDataSet("Motor default cycles")->AddValue(hz50 ? "50 Hz" : "60 Hz", 0);
    section->AddDataSet("Large motor minimum size")->AddNumberValue(kMotorPower, m_dLargeMotorMinimumSize, 1);
    CReportDataSet* supplies = section->AddDataSet("Motor default voltage/phase (Large, Small)");
    supplies->AddVoltPhaseValue(m_LargeMotorSupply.Format(false, false, hz50), 0);
    supplies->AddVoltPhaseValue(m_SmallMotorSupply.Format(false, false, hz50), 0);
    section->AddDataSet("Equipment motor default voltage/phase");
    ++section->m_nLevel;
    for (size_t i = 0; i < m_EquipmentSupply.size(); ++i)
        section->AddDataSet(kEquipmentSupplyNames[i])
            ->AddVoltPhaseValue(m_EquipmentSupply[i].Format(false, false, hz50), 0);
    --section->m_nLevel;

    for (int n = 0; n < static_cast<int>(m_ScenarioArray.GetSize()); ++n) {
        section->AddScenarioHeading(n);
        section->AddBlankDataSet();
        section->AddDataSet("Air");
        ++section->m_nLevel;
        const CPsychrometricData& air = m_ScenarioDataArray[n].m_Outdoor;
        const BYTE given = air.GetGiven();
        CReportDataSet* row = section->AddDataSet("Outside air (Dry bulb, Wet bulb, Relative humidity, Enthalpy)");
        row->AddDryBulbValue(air.GetDryBulb(), 1);
        row->AddWetBulbValue(air.GetWetBulb(), (given & CPsychrometricData::kWetBulb) ? 1 : 0);
        row->AddRelativeHumidityValue(air.GetRelativeHumidity(), (given & CPsychrometricData::kRelativeHumidity) ? 1 : 0);
        row->AddNumberValue(kEnthalpy, air.GetEnthalpy(), 0);
        --section->m_nLevel;
    }
    section->AddNotes(m_NoteArray);
}

void CProject::GetAvailableRelatedDocuments(CMyPtrArray<CRelatedDocument>& documents,
                                            const CMyPtrArray<CEquipment>& objects)
{
    m_RelatedDocumentArray.SetLocalRootAndUpdate(GetRelatedDocumentsFolder());
    documents.RemoveAll();
    for (CRelatedDocument* document : m_RelatedDocumentArray) {
        if (!document || documents.Find(document) >= 0 || !document->IsFileAvailable())
            continue;
        for (INT_PTR i = 0; i < objects.GetSize(); ++i)
            if (document->ContainsEquipment(objects.GetAt(i))) {
                documents.Add(document);
                break;
            }
    }
}

void CProject::BuildRelatedDocumentsReport(CReport& report)
{
    m_RelatedDocumentArray.SetLocalRootAndUpdate(GetRelatedDocumentsFolder());

    auto* title = new CReportSection();
    report.AddSection(title, nullptr);
    title->AddHeadingDataSet("Related Documents Report", CString());
    title->AddSeparator();

    auto* project = new CReportSection();
    report.AddSection(project, nullptr);
    project->AddHeadingDataSet("Project", CString());
    project->AddBlankDataSet();
    project->AddDataSet("Name")->AddValue(m_strName, 0);
    project->AddDataSet("Location")->AddValue(m_strLocation, 0);
    project->AddSeparator();

    auto* list = new CReportSection();
    report.AddSection(list, nullptr);
    list->AddHeadingDataSet("Related Documents", CString());
    for (int kind = 1; kind <= 12; ++kind) {
        // Sorted by relative path without regard to case; equal paths keep
        // the list order (a document goes before the first greater one).
        std::vector<CRelatedDocument*> found;
        for (CRelatedDocument* d : m_RelatedDocumentArray) {
            if (!d || d->GetKind() != kind || d->GetEquipmentCount() == 0 || !d->IsFileAvailable())
                continue;
            const CString path = d->GetRelativeFilePath();
            auto at = std::find_if(found.begin(), found.end(), [&](CRelatedDocument* other) {
                return other->GetRelativeFilePath().CompareNoCase(path) > 0;
            });
            found.insert(at, d);
        }
        if (found.empty())
            continue;
        list->AddBlankDataSet();
        list->AddDataSet(CRelatedDocument::GetKindName(kind, false))->m_nKind = ReportRow_Equipment;
        ++list->m_nLevel;
        list->AddDataSet(found.front()->GetLocalKindFolder())->m_nKind = ReportRow_Equipment;
        --list->m_nLevel;
        list->AddBlankDataSet();
        list->AddDataSet("Filename")->AddValue("ID", 0);
        for (CRelatedDocument* d : found)
            list->AddDataSet(d->GetRelativeFilePath())->AddValue(d->GetEquipmentNames(), 0);
    }
    list->AddSeparator();
}
