#include "floorplan/CASHRAECLTD.h"

#include "floorplan/CFloorPlanOpening.h"
#include "floorplan/CFloorPlanProject.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/values/CIntersectPolygon.h"
#include "model/values/CWeatherStationTable.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

#include "data/floorplan/CLTDTables.inc"
#include "data/floorplan/GlassLoadFactors.inc"

namespace {

// Btu/h per watt.
constexpr double kBtuhPerWatt = 3.412141633;
// Height of a storey below grade, ft, for the depth of lower basements.
constexpr double kBasementStoreyHeight = 8.0;

constexpr double kWallCLTDSingle[5][12] = ORVANE_CLTD_WALL_SINGLE;
constexpr double kWallCLTDMulti[8][3][12] = ORVANE_CLTD_WALL_MULTI;
constexpr double kRoofCLTDSingle[12] = ORVANE_CLTD_ROOF_SINGLE;
constexpr double kRoofCLTDMultiLight[12] = ORVANE_CLTD_ROOF_MULTI_LIGHT;
constexpr double kRoofCLTDMultiHeavy[12] = ORVANE_CLTD_ROOF_MULTI_HEAVY;
constexpr double kGLFSingle[3][4][6][6] = ORVANE_GLF_SINGLE;
constexpr double kGLFMulti[3][4][9][6] = ORVANE_GLF_MULTI;
constexpr double kShadeLineFactors[5][7] = ORVANE_SHADE_LINE_FACTORS;
constexpr double kSummerAirChanges[3][6] = ORVANE_SUMMER_AIR_CHANGES;
constexpr double kWinterAirChanges[3][10] = ORVANE_WINTER_AIR_CHANGES;
constexpr double kSlabFFactors[8][3] = ORVANE_SLAB_F_FACTORS;
constexpr double kBasementWallLoss[7][4] = ORVANE_BASEMENT_WALL_LOSS;
constexpr double kBasementFloorLoss[3][4] = ORVANE_BASEMENT_FLOOR_LOSS;

// The CLTD column by design-temperature column and daily-range class L, M, H.
constexpr int kCLTDColumns[6][3] = {{0, 1, 1}, {2, 3, 4}, {5, 6, 7}, {8, 8, 9}, {10, 10, 10}, {11, 11, 11}};

// Single-family orientation groups of the wall table: N, NE/NW, E/W, SE/SW, S.
int SingleFamilyWallGroup(BYTE o)
{
    static constexpr int groups[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    return o < 8 ? groups[o] : -1;
}

// Single-family glass groups: the wall groups and horizontal.
int SingleFamilyGlassGroup(BYTE o)
{
    if (o == kCLTDOrientationHorizontal)
        return 5;
    return SingleFamilyWallGroup(o);
}

double Positive(double v) { return v > 0.0 ? v : 0.0; }

}  // namespace

// --- result records -------------------------------------------------------

void CASHRAECLTD_HeatingLoads::SumTotal()
{
    m_dTotal = m_dWall + m_dWindow + m_dDoor + m_dRoof + m_dPartition + m_dFloor + m_dFloorSlab + m_dBasementWall +
               m_dBasementFloor + m_dInfiltration + m_dMiscellaneous + m_dSafety;
}

void CASHRAECLTD_HeatingLoads::Add(const CASHRAECLTD_HeatingLoads& o)
{
    m_dWall += o.m_dWall;
    m_dWindow += o.m_dWindow;
    m_dDoor += o.m_dDoor;
    m_dRoof += o.m_dRoof;
    m_dPartition += o.m_dPartition;
    m_dFloor += o.m_dFloor;
    m_dFloorSlab += o.m_dFloorSlab;
    m_dBasementWall += o.m_dBasementWall;
    m_dBasementFloor += o.m_dBasementFloor;
    m_dInfiltration += o.m_dInfiltration;
    m_dMiscellaneous += o.m_dMiscellaneous;
    m_dSafety += o.m_dSafety;
    m_dTotal += o.m_dTotal;
    m_dArea += o.m_dArea;
}

void CASHRAECLTD_CoolingLoads::SumTotals()
{
    m_dTotalSensible = m_dWindow + m_dDoor + m_dWall + m_dPartition + m_dFloor + m_dRoof + m_dInfiltration +
                       m_dPeople + m_dAppliances + m_dLights + m_dMiscellaneous + m_dSafety;
    m_dTotalLatent = m_dLatentInfiltration + m_dLatentMiscellaneous + m_dLatentSafety;
    m_dTotal = m_dTotalSensible + m_dTotalLatent;
}

void CASHRAECLTD_CoolingLoads::Add(const CASHRAECLTD_CoolingLoads& o)
{
    m_dWindow += o.m_dWindow;
    m_dDoor += o.m_dDoor;
    m_dWall += o.m_dWall;
    m_dPartition += o.m_dPartition;
    m_dFloor += o.m_dFloor;
    m_dRoof += o.m_dRoof;
    m_dInfiltration += o.m_dInfiltration;
    m_dPeople += o.m_dPeople;
    m_dAppliances += o.m_dAppliances;
    m_dLights += o.m_dLights;
    m_dMiscellaneous += o.m_dMiscellaneous;
    m_dSafety += o.m_dSafety;
    m_dTotalSensible += o.m_dTotalSensible;
    m_dLatentInfiltration += o.m_dLatentInfiltration;
    m_dLatentMiscellaneous += o.m_dLatentMiscellaneous;
    m_dLatentSafety += o.m_dLatentSafety;
    m_dTotalLatent += o.m_dTotalLatent;
    m_dTotal += o.m_dTotal;
    m_dArea += o.m_dArea;
}

void CASHRAECLTD_Loads::Add(const CASHRAECLTD_Loads& o)
{
    m_Heating.Add(o.m_Heating);
    m_Cooling.Add(o.m_Cooling);
}

// --- building from the project ----------------------------------------------------

void CASHRAECLTD::SetDesignConditions(double winterOutdoor, double summerOutdoor, double summerHumidityRatio,
                                      double dailyRange, double groundTemp)
{
    m_dWinterOutdoorTemp = winterOutdoor;
    m_dSummerOutdoorTemp = summerOutdoor;
    m_dSummerHumidityRatio = summerHumidityRatio;
    m_dDailyRange = dailyRange;
    m_dGroundTemp = groundTemp;
}

void CASHRAECLTD::Build(CFloorPlanProject& project)
{
    m_pProject = &project;
    m_bHeating = project.IsHeatingLoadAllowed();
    m_bCooling = project.IsCoolingLoadAllowed();
    m_dLatitude = project.GetLatitude();
    m_bNorthernHemisphere = project.IsNorthernHemisphere();
    // The site's design conditions when the project has them; otherwise they
    // stay as set (SetDesignConditions) or at their initial values.
    double winter = 0.0, summer = 0.0, humidity = 0.0, range = 0.0;
    if (project.GetOutdoorDesignConditions(winter, summer, humidity, range)) {
        m_dWinterOutdoorTemp = winter;
        m_dSummerOutdoorTemp = summer;
        m_dSummerHumidityRatio = humidity;
        m_dDailyRange = range;
    }
    if (const CASHRAECLTDDataProject* data = project.GetASHRAECLTDData()) {
        m_bSingleFamily = data->m_bSingleFamily;
        m_nInfiltrationClass = data->m_nInfiltrationClass;
        m_dHeatingSafetyFactor = data->m_dHeatingSafetyFactor;
        m_dCoolingSafetyFactor = data->m_dCoolingSafetyFactor;
    }

    CArray<CFloorPlanObj*> windows, doors;
    for (int i = 0; i < project.GetFloorPlanObjCount(); ++i) {
        CFloorPlanObj* obj = project.GetFloorPlanObj(i);
        if (!obj)
            continue;
        if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWindow)))
            windows.Add(obj);
        else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanDoor)))
            doors.Add(obj);
    }
    for (int i = 0; i < project.GetFloorPlanRoomCount(); ++i) {
        CFloorPlanRoom* room = project.GetFloorPlanRoom(i);
        if (room && room->m_bCalculateLoad)
            BuildRoom(project, room, windows, doors);
    }
}

void CASHRAECLTD::BuildRoom(CFloorPlanProject& project, CFloorPlanRoom* fpRoom, const CArray<CFloorPlanObj*>& windows,
                            const CArray<CFloorPlanObj*>& doors)
{
    auto* room = new CASHRAECLTD_Room(fpRoom);
    m_RoomArray.Add(room);
    const int level = fpRoom->m_nLevel;
    const int basements = project.GetLevelsBelow();
    const CASHRAECLTDDataRoom& data = fpRoom->m_ASHRAECLTDData;
    room->m_dArea = fpRoom->GetFloorArea();

    double L = 0.0, Lx = 0.0;
    for (INT_PTR k = 0; k < fpRoom->m_WallArray.GetSize(); ++k) {
        CFloorPlanWall* wall = fpRoom->m_WallArray[k];
        if (!wall)
            continue;
        const double u = wall->m_bVirtual ? 10.0 : wall->m_ASHRAECLTDData.m_dU;
        L += wall->m_dLength;
        if (!wall->m_bExterior) {
            auto* partition = new CASHRAECLTD_Partition();
            partition->m_dArea = wall->m_dArea;
            partition->m_dU = u;
            room->m_PartitionArray.Add(partition);
            continue;
        }
        Lx += wall->m_dLength;
        const double exposed = wall->m_dArea - wall->m_dAreaBelowGrade;
        if (!(exposed > 0.0))
            continue;
        auto* entry = new CASHRAECLTD_Wall();
        const CPointD at = k < fpRoom->m_Outline.GetSize() ? fpRoom->m_Outline[k] : wall->m_ptStart;
        entry->m_nOrientation = GetCompassDirection(project.GetNorthRotation(), wall->GetAngleAt(at) + 90.0);
        entry->m_dU = u;
        entry->m_nMass = wall->m_ASHRAECLTDData.m_nMass;
        double openings = 0.0;
        for (INT_PTR i = 0; i < windows.GetSize(); ++i) {
            if (project.GetFloorPlanHost(windows[i]) != wall)
                continue;
            const auto* w = static_cast<const CFloorPlanWindow*>(windows[i]);
            auto* e = new CASHRAECLTD_Window();
            e->m_nOrientation = entry->m_nOrientation;
            e->m_nGlassType = w->m_ASHRAECLTDData.m_nGlassType;
            e->m_nShading = w->m_ASHRAECLTDData.m_nShading;
            e->m_dU = w->m_ASHRAECLTDData.m_dU;
            e->m_dHeight = w->m_dHeight / 12.0;
            e->m_dWidth = w->m_dWidth / 12.0;
            e->m_dArea = e->m_dWidth * e->m_dHeight;
            e->m_dOverhang = w->m_ASHRAECLTDData.m_dOverhang / 12.0;
            openings += e->m_dArea;
            room->m_WindowArray.Add(e);
        }
        for (INT_PTR i = 0; i < doors.GetSize(); ++i) {
            if (project.GetFloorPlanHost(doors[i]) != wall)
                continue;
            const auto* d = static_cast<const CFloorPlanDoor*>(doors[i]);
            auto* e = new CASHRAECLTD_Door();
            e->m_nOrientation = entry->m_nOrientation;
            e->m_dArea = d->m_dArea;
            e->m_dU = d->m_ASHRAECLTDData.m_dU;
            e->m_nMass = entry->m_nMass;
            openings += e->m_dArea;
            room->m_DoorArray.Add(e);
        }
        entry->m_dArea = std::max(0.0, exposed - openings);
        room->m_WallArray.Add(entry);
    }

    double Ht = 0.0, Hb = 0.0;
    if (L > 0.0 && Lx > 0.0) {
        double height = 0.0;
        for (INT_PTR k = 0; k < fpRoom->m_WallArray.GetSize(); ++k) {
            const CFloorPlanWall* wall = fpRoom->m_WallArray[k];
            if (!wall)
                continue;
            height += (wall->m_dHeight - wall->m_dHeightBelowGrade) * (wall->m_dLength / L);
            if (wall->m_bExterior) {
                Ht += wall->m_dHeight * wall->m_dLength / Lx;
                Hb += wall->m_dHeightBelowGrade * wall->m_dLength / Lx;
            }
        }
        room->m_dCeilingHeight = height / 12.0;
    }

    if (project.IsTopLevel(level)) {
        auto* roof = new CASHRAECLTD_Roof();
        roof->m_dArea = room->m_dArea;
        roof->m_dU = data.m_dRoofU;
        roof->m_nMass = data.m_nRoofMass;
        room->m_RoofArray.Add(roof);
    }

    room->m_dPeopleLoad = data.m_dPeople * data.m_dLoadPerPerson;
    room->m_dApplianceLoad = data.m_dApplianceWattage * kBtuhPerWatt;
    room->m_dLightingLoad = data.m_dLightingWattage * kBtuhPerWatt;
    room->m_dMiscHeatingLoad = data.m_dMiscHeatingLoad;
    room->m_dMiscSensibleLoad = data.m_dMiscSensibleLoad;
    room->m_dMiscLatentLoad = data.m_dMiscLatentLoad;

    if (project.IsGroundLevel(level) && basements == 0) {
        room->m_dSlabPerimeter = Lx / 12.0;
        room->m_nSlabType = data.m_nSlabConstruction;
        room->m_bSlabInsulated = data.m_bSlabInsulated;
        if (room->m_nSlabType == 0)
            room->m_dSlabPerimeter = 0.0;
    }
    const bool belowGrade = IsFloorPlanBelowGradeLevel(fpRoom, level);
    if (belowGrade) {
        room->m_dBasementWallLength = Lx / 12.0;
        room->m_dBasementWallTop = (Ht - Hb) / 12.0 + (basements + level) * kBasementStoreyHeight;
        room->m_dBasementWallDepth = Hb / 12.0;
        room->m_dInsulationDepth = data.m_dBasementInsulationDepth;
        room->m_nBasementWallInsulation = data.m_nBasementWallInsulation;
    }
    if (belowGrade && project.IsLowestLevel(level)) {
        room->m_dBasementFloorArea = room->m_dArea;
        room->m_dBasementDepth = Hb / 12.0 + (basements + level) * kBasementStoreyHeight;
        const CRectD b = fpRoom->GetModelBounds();
        room->m_dBasementWidth = std::min(std::fabs(b.Width()), std::fabs(b.Height())) / 12.0;
        room->m_nBasementFloorInsulation = data.m_nUnderSlabInsulation;
    }

    if (data.m_bIncludeFloorLoad && data.m_dFloorU != 0.0) {
        const double shift = project.RemoveFloorPlanZoom(project.GetLevelSpacing());
        for (int i = 0; i < project.GetFloorPlanRoomCount(); ++i) {
            const CFloorPlanRoom* below = project.GetFloorPlanRoom(i);
            if (!below || below == fpRoom || below->m_nLevel != level - 1)
                continue;
            CPointDArray outline;
            for (INT_PTR v = 0; v < below->m_Outline.GetSize(); ++v)
                outline.Add(CPointD(below->m_Outline[v].x, below->m_Outline[v].y - shift));
            const double overlap = CIntersectPolygon::GetIntersectionArea(outline, fpRoom->m_Outline);
            if (overlap > 0.0) {
                auto* floor = new CASHRAECLTD_Floor();
                floor->m_dArea = overlap / 144.0;
                floor->m_dU = data.m_dFloorU;
                room->m_FloorArray.Add(floor);
            }
        }
    }
}

// --- calculation --------------------------------------------------------------------

void CASHRAECLTD::Calculate()
{
    m_Totals.Clear();
    for (INT_PTR i = 0; i < m_RoomArray.GetSize(); ++i) {
        CASHRAECLTD_Room& room = *m_RoomArray[i];
        room.m_Loads.Clear();
        if (m_bHeating) {
            CalculateHeating(room);
            m_Totals.m_Heating.Add(room.m_Loads.m_Heating);
        }
        if (m_bCooling) {
            CalculateCooling(room);
            m_Totals.m_Cooling.Add(room.m_Loads.m_Cooling);
        }
    }
}

void CASHRAECLTD::CalculateHeating(CASHRAECLTD_Room& room) const
{
    CASHRAECLTD_HeatingLoads& h = room.m_Loads.m_Heating;
    const double dT = Positive(room.m_dIndoorWinterTemp - m_dWinterOutdoorTemp);
    const double dTg = Positive(room.m_dIndoorWinterTemp - m_dGroundTemp);
    for (INT_PTR i = 0; i < room.m_WallArray.GetSize(); ++i)
        h.m_dWall += room.m_WallArray[i]->m_dU * room.m_WallArray[i]->m_dArea * dT;
    for (INT_PTR i = 0; i < room.m_WindowArray.GetSize(); ++i)
        h.m_dWindow += room.m_WindowArray[i]->m_dU * room.m_WindowArray[i]->m_dArea * dT;
    for (INT_PTR i = 0; i < room.m_DoorArray.GetSize(); ++i)
        h.m_dDoor += room.m_DoorArray[i]->m_dU * room.m_DoorArray[i]->m_dArea * dT;
    for (INT_PTR i = 0; i < room.m_RoofArray.GetSize(); ++i)
        h.m_dRoof += room.m_RoofArray[i]->m_dU * room.m_RoofArray[i]->m_dArea * dT;
    for (INT_PTR i = 0; i < room.m_PartitionArray.GetSize(); ++i) {
        const CASHRAECLTD_Partition& p = *room.m_PartitionArray[i];
        h.m_dPartition += p.m_dU * p.m_dArea * Positive(room.m_dIndoorWinterTemp - p.m_dAdjacentWinterTemp);
    }
    for (INT_PTR i = 0; i < room.m_FloorArray.GetSize(); ++i) {
        const CASHRAECLTD_Floor& f = *room.m_FloorArray[i];
        h.m_dFloor += f.m_dU * f.m_dArea * Positive(room.m_dIndoorWinterTemp - f.m_dAdjacentWinterTemp);
    }
    if (room.m_dSlabPerimeter > 0.0)
        h.m_dFloorSlab =
            GetSlabFFactor(room.m_nSlabType, room.m_bSlabInsulated, room.m_nSlabClimate) * room.m_dSlabPerimeter * dT;
    if (room.m_dBasementWallLength > 0.0 && room.m_dBasementWallDepth > 0.0) {
        double loss = 0.0;
        // One foot of wall at a time; a band is at most a few storeys deep,
        // the bound keeps a damaged depth from spinning.
        int feet = 0;
        for (double d = room.m_dBasementWallTop; d < room.m_dBasementWallTop + room.m_dBasementWallDepth && feet < 1000;
             d += 1.0, ++feet)
            loss += GetBasementWallLoss(d, room.m_dInsulationDepth, room.m_nBasementWallInsulation);
        h.m_dBasementWall = loss * room.m_dBasementWallLength * dTg;
    }
    if (room.m_dBasementFloorArea > 0.0)
        h.m_dBasementFloor = GetBasementFloorLoss(room.m_dBasementDepth, room.m_dBasementWidth,
                                                  room.m_nBasementFloorInsulation) *
                             room.m_dBasementFloorArea * dTg;
    h.m_dInfiltration = room.m_dCeilingHeight * room.m_dArea * GetWinterAirChanges() / 60.0 * 1.1 * dT;
    h.m_dMiscellaneous = room.m_dMiscHeatingLoad;
    h.SumTotal();
    h.m_dSafety = h.m_dTotal * m_dHeatingSafetyFactor;
    h.SumTotal();
    h.m_dArea = room.m_dArea;
}

void CASHRAECLTD::CalculateCooling(CASHRAECLTD_Room& room) const
{
    CASHRAECLTD_CoolingLoads& c = room.m_Loads.m_Cooling;
    const double dT = m_dSummerOutdoorTemp - room.m_dIndoorSummerTemp;
    for (INT_PTR i = 0; i < room.m_WindowArray.GetSize(); ++i) {
        const CASHRAECLTD_Window& w = *room.m_WindowArray[i];
        const BYTE o = GetSolarOrientation(w.m_nOrientation);
        const double shaded = std::min(w.m_dArea, GetShadeLineFactor(o) * w.m_dOverhang * w.m_dWidth);
        c.m_dWindow += GetGLF(0, w.m_nGlassType, w.m_nShading) * shaded +
                       GetGLF(o, w.m_nGlassType, w.m_nShading) * (w.m_dArea - shaded);
    }
    for (INT_PTR i = 0; i < room.m_DoorArray.GetSize(); ++i) {
        const CASHRAECLTD_Door& d = *room.m_DoorArray[i];
        c.m_dDoor += d.m_dU * d.m_dArea * GetWallCLTD(GetSolarOrientation(d.m_nOrientation), d.m_nMass);
    }
    for (INT_PTR i = 0; i < room.m_WallArray.GetSize(); ++i) {
        const CASHRAECLTD_Wall& w = *room.m_WallArray[i];
        c.m_dWall += w.m_dU * w.m_dArea * GetWallCLTD(GetSolarOrientation(w.m_nOrientation), w.m_nMass);
    }
    for (INT_PTR i = 0; i < room.m_PartitionArray.GetSize(); ++i) {
        const CASHRAECLTD_Partition& p = *room.m_PartitionArray[i];
        c.m_dPartition += p.m_dU * p.m_dArea * Positive(p.m_dAdjacentSummerTemp - room.m_dIndoorSummerTemp);
    }
    for (INT_PTR i = 0; i < room.m_FloorArray.GetSize(); ++i) {
        const CASHRAECLTD_Floor& f = *room.m_FloorArray[i];
        c.m_dFloor += f.m_dU * f.m_dArea * Positive(f.m_dAdjacentSummerTemp - room.m_dIndoorSummerTemp);
    }
    for (INT_PTR i = 0; i < room.m_RoofArray.GetSize(); ++i) {
        const CASHRAECLTD_Roof& r = *room.m_RoofArray[i];
        c.m_dRoof += r.m_dU * r.m_dArea * GetRoofCLTD(r.m_nMass);
    }
    if (dT > 0.0)
        c.m_dInfiltration = room.m_dCeilingHeight * room.m_dArea * GetSummerAirChanges() / 60.0 * 1.1 * dT;
    c.m_dPeople = room.m_dPeopleLoad;
    c.m_dAppliances = room.m_dApplianceLoad;
    c.m_dLights = room.m_dLightingLoad;
    c.SumTotals();
    // The latent infiltration follows from the sensible load so far, before
    // the miscellaneous and safety terms.
    c.m_dLatentInfiltration = (GetLatentFactor() - 1.0) * c.m_dTotalSensible;
    c.m_dMiscellaneous = room.m_dMiscSensibleLoad;
    c.m_dLatentMiscellaneous = room.m_dMiscLatentLoad;
    c.SumTotals();
    c.m_dSafety = c.m_dTotalSensible * m_dCoolingSafetyFactor;
    c.m_dLatentSafety = c.m_dTotalLatent * m_dCoolingSafetyFactor;
    c.SumTotals();
    c.m_dArea = room.m_dArea;
}

// --- results --------------------------------------------------------------------------

CASHRAECLTD_Room* CASHRAECLTD::FindRoom(const CFloorPlanRoom* room) const
{
    for (INT_PTR i = 0; i < m_RoomArray.GetSize(); ++i)
        if (m_RoomArray[i]->m_pFloorPlanRoom == room)
            return m_RoomArray[i];
    return nullptr;
}

void CASHRAECLTD::GetRoomTotals(const CFloorPlanRoom* room, double& heating, double& cooling,
                                double& coolingSensible) const
{
    heating = cooling = coolingSensible = 0.0;
    const CASHRAECLTD_Room* r = FindRoom(room);
    if (!r)
        return;
    if (m_bHeating)
        heating = r->m_Loads.m_Heating.m_dTotal;
    if (m_bCooling) {
        cooling = r->m_Loads.m_Cooling.m_dTotal;
        coolingSensible = r->m_Loads.m_Cooling.m_dTotalSensible;
    }
}

void CASHRAECLTD::GetProjectTotals(double& heating, double& cooling) const
{
    heating = m_bHeating ? m_Totals.m_Heating.m_dTotal : 0.0;
    cooling = m_bCooling ? m_Totals.m_Cooling.m_dTotal : 0.0;
}

// --- lookups ----------------------------------------------------------------------------

int CASHRAECLTD::GetDesignTemperatureColumn() const
{
    static constexpr double bounds[5] = {85.0, 90.0, 95.0, 100.0, 105.0};
    for (int t = 0; t < 5; ++t)
        if (IsLessOrEqual(m_dSummerOutdoorTemp, bounds[t], 0.1))
            return t;
    return 5;
}

int CASHRAECLTD::GetCLTDColumn() const
{
    int range = 2;  // H
    if (IsLess(m_dDailyRange, 16.0, 0.01))
        range = 0;
    else if (IsLessOrEqual(m_dDailyRange, 25.0, 0.01))
        range = 1;
    return kCLTDColumns[GetDesignTemperatureColumn()][range];
}

double CASHRAECLTD::GetWallCLTD(BYTE o, BYTE mass) const
{
    const int c = GetCLTDColumn();
    if (m_bSingleFamily) {
        const int g = SingleFamilyWallGroup(o);
        return g < 0 ? 0.0 : kWallCLTDSingle[g][c];
    }
    if (o >= 8 || mass > 2)
        return 0.0;
    return kWallCLTDMulti[o][mass][c];
}

double CASHRAECLTD::GetRoofCLTD(BYTE mass) const
{
    const int c = GetCLTDColumn();
    if (m_bSingleFamily)
        return kRoofCLTDSingle[c];
    if (mass == kCLTDMassLight)
        return kRoofCLTDMultiLight[c];
    if (mass == kCLTDMassMedium || mass == kCLTDMassHeavy)
        return kRoofCLTDMultiHeavy[c];
    return 0.0;
}

double CASHRAECLTD::GetGLF(BYTE o, BYTE glass, BYTE shading) const
{
    if (glass < 1 || glass > 4 || shading > 2 || o > 8)
        return 0.0;
    const int t = GetDesignTemperatureColumn();
    double glf = 0.0;
    bool corrected = false;
    if (m_bSingleFamily) {
        glf = kGLFSingle[shading][glass - 1][SingleFamilyGlassGroup(o)][t];
        corrected = o == 3 || o == 4 || o == 5;
    } else {
        glf = kGLFMulti[shading][glass - 1][o][t];
        corrected = o == 4;
    }
    if (corrected) {
        // South glass gains more at low sun angles (higher latitudes) and less
        // near the tropics.
        const double lat = m_dLatitude;
        double a = 0.3;
        if (lat < 32.0)
            a = -0.3;
        else if (lat <= 40.0)
            a = (40.0 - lat) * 0.125 * -0.3;
        else if (lat <= 48.0)
            a = (lat - 40.0) * 0.125 * 0.3;
        glf *= 1.0 + a;
    }
    return glf;
}

double CASHRAECLTD::GetShadeLineFactor(BYTE o) const
{
    if (m_dLatitude < 24.0 || o < 2 || o > 6)
        return 0.0;
    static constexpr double bands[6] = {32.0, 36.0, 40.0, 44.0, 48.0, 52.0};
    int band = 0;
    while (band < 6 && m_dLatitude >= bands[band])
        ++band;
    return kShadeLineFactors[o - 2][band];
}

double CASHRAECLTD::GetSummerAirChanges() const
{
    if (m_nInfiltrationClass > 2)
        return 0.0;
    return kSummerAirChanges[m_nInfiltrationClass][GetDesignTemperatureColumn()];
}

double CASHRAECLTD::GetWinterAirChanges() const
{
    if (m_nInfiltrationClass > 2)
        return 0.0;
    static constexpr double bounds[9] = {50.0, 40.0, 30.0, 20.0, 10.0, 0.0, -10.0, -20.0, -30.0};
    int w = 9;
    for (int i = 0; i < 9; ++i)
        if (IsGreaterOrEqual(m_dWinterOutdoorTemp, bounds[i], 0.1)) {
            w = i;
            break;
        }
    return kWinterAirChanges[m_nInfiltrationClass][w];
}

double CASHRAECLTD::GetLatentFactor() const
{
    const double W = m_dSummerHumidityRatio;
    switch (m_nInfiltrationClass) {
    case 0: return std::max(1.0, 54.0 * W + 0.46);
    case 1: return std::max(1.0, 42.0 * W + 0.58);
    case 2: return std::max(1.0, 35.0 * W + 0.65);
    default: return 1.0;
    }
}

BYTE CASHRAECLTD::GetSolarOrientation(BYTE o) const { return m_bNorthernHemisphere ? o : MirrorDirection(o); }

double CASHRAECLTD::GetSlabFFactor(BYTE type, bool insulated, BYTE climate)
{
    if (type < 1 || type > 4 || climate > 2)
        return 0.0;
    return kSlabFFactors[2 * (type - 1) + (insulated ? 1 : 0)][climate];
}

double CASHRAECLTD::GetBasementWallLoss(double depth, double insulationDepth, BYTE insulation)
{
    // A depth that is not a positive number (a damaged input) takes the top row.
    const int row = !(depth > 0.0) ? 0 : static_cast<int>(std::min(std::trunc(depth), 6.0));
    int column = 0;
    if (depth < insulationDepth) {
        if (insulation > 3)
            return 0.0;
        column = insulation;
    }
    return kBasementWallLoss[row][column];
}

double CASHRAECLTD::GetBasementFloorLoss(double depth, double width, BYTE insulation)
{
    const int row = depth <= 5.0 ? 0 : depth <= 6.0 ? 1 : 2;
    const int column = width <= 20.0 ? 0 : width <= 24.0 ? 1 : width <= 28.0 ? 2 : 3;
    double loss = kBasementFloorLoss[row][column];
    // Under-slab insulation scales the loss as it does the deepest foot of wall.
    static constexpr double ratio[4] = {1.0, 0.054 / 0.069, 0.044 / 0.069, 0.037 / 0.069};
    if (insulation >= 1 && insulation <= 3)
        loss *= ratio[insulation];
    return loss;
}
