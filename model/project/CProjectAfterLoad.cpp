// What a project does once the last field of its file has been read: it
// drops what can no longer exist, recomputes what is derived, starts with a
// clean undo history and tells the user about data that older files kept
// differently.
#include "model/project/CProject.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/display/CAnnotation.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CCalculationHooks.h"
#include "platform/numeric/Numeric.h"

#include <cmath>

namespace {

// Standard motor ratings, horsepower and kilowatts.
struct SRatingPair {
    double imperial;
    double metric;
};

constexpr SRatingPair kMotorRatings[] = {
    {0.05, 0.04}, {0.08, 0.06}, {0.125, 0.09}, {0.2, 0.15},  {0.25, 0.18}, {0.33, 0.25}, {0.5, 0.37},
    {0.75, 0.55}, {1, 0.75},    {1.5, 1.1},    {2, 1.5},     {3, 2.2},     {4, 3},       {5, 3.7},
    {5.5, 4},     {7.5, 5.5},   {10, 7.5},     {15, 11},     {20, 15},     {25, 18.5},   {30, 22},
    {40, 30},     {50, 37},     {60, 45},      {75, 55},     {100, 75},    {125, 90},    {150, 110},
    {200, 150},   {215, 160},   {250, 185},    {270, 200},   {300, 225},   {335, 250},   {375, 280},
    {420, 315},   {475, 355},   {535, 400},
};

// Nominal pipe sizes, inches and DN (mm).
constexpr SRatingPair kPipeSizes[] = {
    {0.125, 6}, {0.1875, 7}, {0.25, 8}, {0.375, 10}, {0.5, 15}, {0.625, 18}, {0.75, 20}, {1, 25},
    {1.25, 32}, {1.5, 40},   {2, 50},   {2.5, 65},   {3, 80},   {3.5, 90},   {4, 100},  {4.5, 115},
};

constexpr double kKilowattsPerHorsepower = 0.745699872;
constexpr double kMillimetresPerInch = 25.4;

template <size_t N>
void Snap(double& value, const SRatingPair (&table)[N], double factor, double tolerance)
{
    for (const SRatingPair& p : table)
        if (std::fabs(value - p.imperial) <= 0.001)
            return;  // already a standard value of its own system
    const double converted = value * factor;
    for (const SRatingPair& p : table)
        if (std::fabs(converted - p.metric) <= tolerance) {
            value = p.imperial;
            return;
        }
}

struct SNotice {
    DWORD bit;
    const char* text;
};

// In the order they are shown; 0x400 comes first, before the recalculation.
constexpr SNotice kNotices[] = {
    {0x400,
     "The data required for economizer has changed. The economizer rate is not longer entered in the air handler, "
     "and is now in the space.\n\nAn economizer scenario has been added to the project.\n\nPlease enter new "
     "economizer data in the appropriate spaces for proper economizer calculations."},
    {0x800, "The transfer air implementation has changed.\n\nPlease edit the spaces and reimplement transfer air."},
    {0x1,
     "The data required for the energy recovery, air-to-air, dual stream component has changed.\n\nPlease enter "
     "new data for proper calculations."},
    {0x2, "The cooling coil load calculations have been updated.\n\nPlease verify the coil load calculations."},
    {0x4,
     "Some fan coil functionality has been removed. Contact Orvane if you feel this functionality needs to be "
     "restored.\n\nPlease verify your fan coil design."},
    {0x8,
     "Some fluid-to-air heat pump functionality has been removed. Contact Orvane if you feel this functionality "
     "needs to be restored.\n\nPlease verify your fluid-to-air heat pump design."},
    {0x10,
     "The redundant feature of components has been removed.\n\nA duplicate component has been created, but not "
     "connected. Please position and connect the component for proper scheduling."},
    {0x20,
     "Some additional electrical data changed.\n\nPlease verify the additional electrical data entries in the "
     "project properties."},
    {0x40,
     "The electric condensate pump data has changed for boiler feed, condensate return, deaerator, and surge tank "
     "components.\n\nPlease verify the electrical data for these components."},
    {0x80,
     "The filter efficiency and type data have been changed to support MERV.\n\nPlease verify the MERV and type "
     "data for filters."},
    {0x100,
     "The backflow preventer valve connections have been changed.\n\nPlease verify the connections for backflow "
     "preventer valves."},
    {0x200,
     "The data required for the energy recovery, air-to-air, single stream component has changed.\n\nPlease enter "
     "new data for proper calculations."},
};

constexpr DWORD kEconomizerNotice = 0x400;
constexpr DWORD kRedundantNotice = 0x10;
// Every coordination option bit this program knows.
constexpr DWORD kKnownCoordinationBits = 0x3FF;

}  // namespace

void CProject::SnapMotorPowerToStandard(double& horsepower) const
{
    if (m_UnitFormatter.GetCurrentSystem() == UnitSystem_InchPound)
        return;
    Snap(horsepower, kMotorRatings, kKilowattsPerHorsepower, 0.001);
}

double CProject::SnapPipeSizeToStandard(double inches) const
{
    if (m_UnitFormatter.GetCurrentSystem() != UnitSystem_InchPound)
        Snap(inches, kPipeSizes, kMillimetresPerInch, 0.1);
    return inches;
}

CString CProject::GetConversionNotice(DWORD bit)
{
    for (const SNotice& n : kNotices)
        if (n.bit == bit)
            return n.text;
    return CString();
}

void CProject::RemoveOrphanAnnotations()
{
    for (INT_PTR i = m_AnnotationArray.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = m_AnnotationArray.GetAt(i);
        bool orphan = false;
        if (auto* a = dynamic_cast<CAnnotationComponent*>(obj))
            orphan = a->m_pComponent == nullptr;
        else if (auto* f = dynamic_cast<CAnnotationFloorPlanObj*>(obj))
            orphan = f->m_pFloorPlanObj == nullptr;
        if (orphan)
            RemoveObjectWithDependants(obj);
    }
}

void CProject::AfterLoad()
{
    // Nothing of the load itself may be undone.
    SuspendUndo();
    if (m_dwConversionMessages & kEconomizerNotice) {
        ShowMessage(GetConversionNotice(kEconomizerNotice));
        if (m_ScenarioArray.GetSize() < ORVN_MaxConditions && m_ScenarioArray.GetSize() >= 2) {
            CScenarioArray list;
            for (INT_PTR i = 0; i < m_ScenarioArray.GetSize(); ++i) {
                auto* copy = new CScenario(*m_ScenarioArray[i]);
                copy->SetPreviousIndex(static_cast<int>(i));
                copy->SetCopyFromIndex(-1);
                list.Add(copy);
            }
            auto* economizer = new CScenario("Economizer", CScenario::Kind_Economizer);
            economizer->SetCopyFromIndex(1);
            list.Add(economizer);
            ApplyScenarioList(list);
            list.DeleteAll();
        }
    }
    RemoveOrphanAnnotations();
    if (OrvaneGlobals().m_bPrinterResetOnOpen) {
        m_strPrinterName.Empty();
        m_nPaperSize = 0;
    }
    UpdatePageLayout(TRUE);
    m_dwCoordinationMask = kKnownCoordinationBits;
    PurgeInvalidComponents();
    Calculate(0);
    if (m_bRefreshAnnotationTexts)
        RefreshAnnotationTexts();
    // Components settle their geometry and what hangs on them, last first.
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i)
        if (CComponent* c = m_ComponentArray.GetAt(i))
            c->RecalcGeometry(TRUE, TRUE);
    // Airflow valves read before their air side was stored learn it now;
    // components then correct flow directions the old data left reversed.
    BOOL again = ResolveAirflowValveSides();
    for (int n = 0; n < GetConnectInfoCount(); ++n) {
        const CConnectInfo& node = m_ConnectInfoArray[n];
        if (auto* c = dynamic_cast<CComponent*>(node.m_pOwner); c && node.m_pConnector)
            again = c->CorrectFlowDirection() || again;
    }
    if (again)
        Calculate(0);
    ResumeUndo();

    SetModifiedFlag();
    // Annotations of every owner measure their text again with this
    // program's fonts.
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i)
        if (auto* a = dynamic_cast<CAnnotation*>(m_AnnotationArray.GetAt(i)))
            a->RecalcExtent();
    UpdatePageLayout(FALSE);
    ResetUndo();

    for (const SNotice& n : kNotices) {
        if (n.bit == kEconomizerNotice || !(m_dwConversionMessages & n.bit))
            continue;
        if (n.bit == kRedundantNotice)
            DuplicateRedundantComponents();
        ShowMessage(n.text);
    }
}

void CProject::DuplicateRedundantComponents()
{
    // Part of the conversion, not an edit the user could undo.
    SuspendUndo();
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        CComponent* c = m_ComponentArray.GetAt(i);
        const auto* redundant = dynamic_cast<const IRedundantComponent*>(c);
        if (!redundant || !redundant->HasRedundantSetting())
            continue;
        c->RecalcGeometry(TRUE, FALSE);
        CComponent* copy = c->Clone();
        if (!copy)
            continue;
        const CPointD at = c->GetPosition();
        copy->MoveTo(CPointD(at.x + 0.5, at.y + 0.5));
        InsertComponentAt(copy, static_cast<int>(i) + 1);
    }
    ResumeUndo();
}
