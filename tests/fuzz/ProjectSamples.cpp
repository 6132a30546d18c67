#include "tests/fuzz/ProjectSamples.h"

#include "floorplan/CFloorPlanOpening.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/project/CProject.h"
#include "model/project/ProjectImage.h"
#include "model/shapes/CProjectShapeLine.h"
#include "model/shapes/CProjectShapeRect.h"

std::vector<std::pair<std::string, std::vector<BYTE>>> MakeProjectSamples()
{
    std::vector<std::pair<std::string, std::vector<BYTE>>> out;
    int document = 0;
    {
        CProject p(&document);
        out.emplace_back("empty", WriteProjectImage(p));
    }
    {
        CProject p(&document);
        p.m_strName = "Sample plant";
        p.m_dwFlags |= ProjectFlag_MetricUnits;
        p.m_AnnotationTypeHiddenArray.push_back({0x1012, {1, 2, 3}});
        p.m_CoordinationExportArray.Add(3);
        for (int i = 0; i < 3; ++i)
            p.m_ComponentArray.Add(new CComponent(&p));
        p.m_ConnectorArray.Add(new CPipeHydronic(&p));
        p.m_ConnectorArray.Add(new CDuct(&p));
        p.m_ConnectorArray.Add(new CPipeSteam(&p));
        p.m_ConnectorArray.Add(new CPipeDomestic(&p));
        p.m_ConnectorArray.Add(new CWiringControlAnalog(&p));
        p.m_FloorPlanWallArray.Add(new CFloorPlanWall(&p, CPointD(0, 0), CPointD(240, 0)));
        p.m_FloorPlanRoomArray.Add(new CFloorPlanRoom(&p));
        p.m_FloorPlanObjArray.Add(new CFloorPlanDoor(&p));
        p.m_FloorPlanObjArray.Add(new CFloorPlanWindow(&p));
        p.m_FloorPlanObjArray.Add(new CFloorPlanSkylight(&p));
        p.m_AnnotationArray.Add(new CAnnotationText(&p));
        p.m_AnnotationArray.Add(new CAnnotationProject(&p));
        p.m_ProjectShapeArray.Add(new CProjectShapePolyline(&p));
        p.m_ProjectShapeArray.Add(new CProjectShapeRoundRect(&p));
        p.m_ControlsViewportArray.Add(new CControlsViewportSource(&p));
        p.m_PhysicalConnectionArray.Add(new CPhysicalConnection(&p));
        p.m_LinkedFileArray.Add(new CLinkedFileChvac);
        p.m_RelatedDocumentArray.Add(new CRelatedDocument);
        p.m_RelatedDocumentTypeArray.Add(1);
        p.m_CostDataArray.Add(new CCostData(CCostData::Flag_UserDescription, "Rigging", 1.0, 0.0));
        p.m_ElectricalDataArray.Add(new CElectricalData);
        p.m_ControlPointArray.Add(new CControlPoint);
        p.m_NoteArray.Add(new CNote("Flush before start-up", 3));
        p.m_PDFBackground.AddFile()->m_strPath = "/plans/mechanical.pdf";
        CPDFMapping* page = p.m_PDFBackground.AddMapping();
        page->m_nColumn = 2;
        page->m_nRow = 2;
        page->SetVerticalShift(0.25);
        out.emplace_back("every-array", WriteProjectImage(p));
        // The same project in the layouts of older versions, so that the
        // fuzzer starts inside the older readers too.
        for (WORD version : {0, 8, 11, 22, 28, 46, 51, 60, 72, 75})
            out.emplace_back("every-array-v" + std::to_string(version), WriteProjectImageAtVersion(p, version));
    }
    return out;
}
