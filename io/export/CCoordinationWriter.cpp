#include "io/export/CCoordinationWriter.h"

#include "io/export/CFileFormatExcel.h"
#include "io/export/CFileFormatRTF.h"
#include "model/project/CProject.h"
#include "platform/Prompt.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CCoordinationExportTypeFormatEntry.h"
#include "reports/CDetailedReport.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

namespace {

// The placed objects that may join a document, in array order.
CEquipmentArray Collect(const CMyObArray<CComponent>& components)
{
    CEquipmentArray out;
    for (CComponent* c : components)
        if (c && c->IsDeletable())
            out.push_back(c);
    return out;
}

CEquipmentArray CollectConnectors(const CMyObArray<CProjectDispObj>& connectors)
{
    CEquipmentArray out;
    for (CProjectDispObj* o : connectors)
        if (auto* c = dynamic_cast<CCoordinationObject*>(o); c && c->IsDeletable())
            out.push_back(c);
    return out;
}

std::vector<CString> WriteWorkbook(const CSchedule& schedule, const SCoordinationTarget& t)
{
    if (schedule.GetPageCount() == 0)
        return {};
    CFileFormatExcel writer(t.strPath.GetString(), t.bKeepWritable);
    if (!writer.WriteScheduleWorkbook(schedule)) {
        AfxMessageBox(writer.GetMessage().GetString(), MB_OK | MB_ICONERROR);
        return {};
    }
    return {t.strPath};
}

std::vector<CString> WriteRtf(const CReport& report, const SCoordinationTarget& t)
{
    CFileFormatRTF writer(t.strPath.GetString(), t.bKeepWritable);
    if (!writer.WriteReport(report)) {
        AfxMessageBox(writer.GetMessage().GetString(), MB_OK | MB_ICONERROR);
        return {};
    }
    return {t.strPath};
}

}  // namespace

CString CCoordinationWriter::GetReportName(BYTE code) { return GetExportTypeName(code, FALSE); }

std::vector<CString> CCoordinationWriter::Write(CProject& project, const SCoordinationTarget& t)
{
    const CEquipmentArray components = Collect(project.m_ComponentArray);
    const CEquipmentArray connectors = CollectConnectors(project.m_ConnectorArray);
    auto both = [&](auto&& add) {
        for (CCoordinationObject* o : components)
            add(o);
        for (CCoordinationObject* o : connectors)
            add(o);
    };

    switch (t.nCode) {
    case ExportType_EquipmentScheduleXLSX:
        return WriteWorkbook(*CEquipmentSchedule::Build(&project, components, connectors), t);
    case ExportType_DetailedReportRTF:
        return WriteRtf(*CDetailedReport::Build(&project, components, connectors), t);
    case ExportType_RelatedDocumentsRTF: {
        CReport report(&project);
        project.BuildRelatedDocumentsReport(report);
        return WriteRtf(report, t);
    }
    case ExportType_BillOfMaterialsXLSX: {
        CBillOfMaterials bill(&project);
        both([&](CCoordinationObject* o) { o->AddToBillOfMaterials(bill); });
        bill.Build();
        return WriteWorkbook(bill, t);
    }
    case ExportType_ElectricalScheduleXLSX: {
        CElectricalSchedule schedule(&project);
        both([&](CCoordinationObject* o) { o->AddToElectricalSchedule(schedule); });
        schedule.Build();
        return WriteWorkbook(schedule, t);
    }
    case ExportType_StructuralScheduleXLSX: {
        CStructuralSchedule schedule(&project);
        for (CCoordinationObject* o : components)
            o->AddToStructuralSchedule(schedule);
        schedule.Build();
        return WriteWorkbook(schedule, t);
    }
    default:
        // Drawings and schedules in DXF, the controls, transfer-air and
        // ventilation documents have no file writer yet.
        return {};
    }
}
