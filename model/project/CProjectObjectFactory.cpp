#include "model/project/CProjectObjectFactory.h"

#include "floorplan/CFloorPlanOpening.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "model/component/CComponentRegistry.h"
#include "model/connectors/CConnector.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/document/CLinkedFile.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "model/shapes/CProjectShapeLine.h"
#include "model/shapes/CProjectShapeRect.h"
#include "model/viewports/CControlsViewport.h"

#include <algorithm>
#include <iterator>

namespace ProjectObjectFactory {
namespace {

template <class BASE>
struct SRow {
    WORD code;
    BASE* (*create)(CProjectServices* project);
};

template <class BASE, class T>
BASE* Make(CProjectServices* project)
{
    return new T(project);
}

template <class BASE, size_t N>
BASE* Find(const SRow<BASE> (&rows)[N], CProjectServices* project, WORD code)
{
    for (const SRow<BASE>& row : rows)
        if (row.code == code)
            return row.create(project);
    return nullptr;
}

using Disp = CProjectDispObj;

const SRow<Disp> kConnectors[] = {
    {0x210, &Make<Disp, CConnector>},
    {0x211, &Make<Disp, CPipeHydronic>},
    {0x212, &Make<Disp, CDuct>},
    {0x213, &Make<Disp, CPipeSteam>},
    {0x214, &Make<Disp, CWiringControlAnalog>},
    {0x215, &Make<Disp, CWiringControlDigital>},
    {0x216, &Make<Disp, CWiringControlNetwork>},
    {0x217, &Make<Disp, CWiringControlPower>},
    {0x218, &Make<Disp, CPipeDomestic>},
    {0x219, &Make<Disp, CPipeDWV>},
    {0x21A, &Make<Disp, CPipeRefrigerant>},
    {0x21B, &Make<Disp, CPipeVRF>},
    {0x21C, &Make<Disp, CPipePressurizedWater>},
};

const SRow<Disp> kWalls[] = {{0x2004, &Make<Disp, CFloorPlanWall>}};
const SRow<Disp> kRooms[] = {{0x2001, &Make<Disp, CFloorPlanRoom>}};
const SRow<Disp> kFloorPlanObjs[] = {
    {0x2002, &Make<Disp, CFloorPlanWindow>},
    {0x2003, &Make<Disp, CFloorPlanDoor>},
    {0x2005, &Make<Disp, CFloorPlanSkylight>},
};

// 0x225 (connector annotations) joins when its class exists.
const SRow<Disp> kAnnotations[] = {
    {0x222, &Make<Disp, CAnnotationProject>},
    {0x223, &Make<Disp, CAnnotationText>},
    {0x224, &Make<Disp, CAnnotationComponent>},
    {0x226, &Make<Disp, CAnnotationFloorPlanObj>},
};

const SRow<CProjectShape> kShapes[] = {
    {0x301, &Make<CProjectShape, CProjectShapeGroup>},
    {0x302, &Make<CProjectShape, CProjectShapeLine>},
    {0x303, &Make<CProjectShape, CProjectShapeRect>},
    {0x304, &Make<CProjectShape, CProjectShapeRoundRect>},
    {0x305, &Make<CProjectShape, CProjectShapeEllipse>},
    {0x307, &Make<CProjectShape, CProjectShapePolygon>},
    {0x308, &Make<CProjectShape, CProjectShapePolyline>},
    {0x309, &Make<CProjectShape, CProjectShapeSquare>},
    {0x30A, &Make<CProjectShape, CProjectShapeRoundSquare>},
    {0x30B, &Make<CProjectShape, CProjectShapeCircle>},
    {0x30C, &Make<CProjectShape, CProjectShapeLineArrow>},
    {0x30D, &Make<CProjectShape, CProjectShapePolylineArrow>},
};

const SRow<CControlsViewport> kViewports[] = {
    {0x401, &Make<CControlsViewport, CControlsViewportSource>},
    {0x402, &Make<CControlsViewport, CControlsViewportDestination>},
};

template <class T>
CLinkedFile* MakeFile(CProjectServices*)
{
    return new T;
}

const SRow<CLinkedFile> kLinkedFiles[] = {
    {0x3000, &MakeFile<CLinkedFile>},
    {0x3002, &MakeFile<CLinkedFileKavoLoad>},
    {0x3004, &MakeFile<CLinkedFileChvac>},
    {0x3006, &MakeFile<CLinkedFileGbXML>},
    {0x3008, &MakeFile<CLinkedFileOrvaneLoadImport>},
    {0x300A, &MakeFile<CLinkedFileCalmeris>},
};

// Retired kinds, and 0x1043, a part that its host writes itself.
constexpr WORD kRetiredComponentCodes[] = {0x1039, 0x103D, 0x1043, 0x105A, 0x1073, 0x1091, 0x1098};
constexpr WORD kFirstComponentCode = 0x1000;
constexpr WORD kLastComponentCode = 0x10B8;

// Chemical feed system (to glycol feed system), control accessory (to
// miscellaneous sensor), combined fire/smoke damper (to fire, smoke or
// fire-smoke damper), fluid-to-fluid heat pump group (to the single heat
// pump), imposed cooling and heating loads (to imposed load), the old
// indirect tank heater (to the indirect tank heater).
struct SReplacement {
    WORD storedCode;
    ComponentReplaceFn replace;
};

SReplacement g_Replacements[] = {
    {0x1004, nullptr}, {0x1076, nullptr}, {0x1035, nullptr}, {0x1024, nullptr},
    {0x1021, nullptr}, {0x1020, nullptr}, {0x1069, nullptr},
};

SReplacement* FindReplacement(WORD code)
{
    for (SReplacement& r : g_Replacements)
        if (r.storedCode == code)
            return &r;
    return nullptr;
}

}  // namespace

bool IsReplacedComponentCode(WORD code) { return FindReplacement(code) != nullptr; }

bool RegisterComponentReplacement(WORD storedCode, ComponentReplaceFn replace)
{
    SReplacement* r = FindReplacement(storedCode);
    if (!r)
        return false;
    r->replace = replace;
    return true;
}

CComponent* ReplaceReadComponent(CProjectServices* project, CComponent* read)
{
    const SReplacement* r = read ? FindReplacement(read->GetObjectType()) : nullptr;
    return r && r->replace ? r->replace(project, read) : nullptr;
}

void ResetComponentReplacements()
{
    for (SReplacement& r : g_Replacements)
        r.replace = nullptr;
}

bool IsRetiredComponentCode(WORD code)
{
    return std::find(std::begin(kRetiredComponentCodes), std::end(kRetiredComponentCodes), code)
           != std::end(kRetiredComponentCodes);
}

CComponent* CreateComponent(CProjectServices* project, WORD code)
{
    if (code < kFirstComponentCode || code > kLastComponentCode || IsRetiredComponentCode(code))
        return nullptr;
    return CreateComponentForObjectType(project, code);
}

CProjectDispObj* CreateConnector(CProjectServices* project, WORD code) { return Find(kConnectors, project, code); }
CProjectDispObj* CreateFloorPlanWall(CProjectServices* project, WORD code) { return Find(kWalls, project, code); }
CProjectDispObj* CreateFloorPlanRoom(CProjectServices* project, WORD code) { return Find(kRooms, project, code); }
CProjectDispObj* CreateFloorPlanObj(CProjectServices* project, WORD code)
{
    return Find(kFloorPlanObjs, project, code);
}
CProjectDispObj* CreateAnnotation(CProjectServices* project, WORD code) { return Find(kAnnotations, project, code); }
CProjectShape* CreateProjectShape(CProjectServices* project, WORD code) { return Find(kShapes, project, code); }
CControlsViewport* CreateControlsViewport(CProjectServices* project, WORD code)
{
    return Find(kViewports, project, code);
}
CLinkedFile* CreateLinkedFile(WORD code) { return Find(kLinkedFiles, nullptr, code); }

}  // namespace ProjectObjectFactory
