// How the component kinds that are built so far are made from the codes of
// their insert commands. A family that lands adds its kind here.
#include "app/view/CInsertCommandTable.h"

#include "components/pumps/CDeaerator.h"
#include "components/pumps/CExpansionTank.h"
#include "components/pumps/CFlashVessel.h"
#include "components/pumps/CFluidFilter.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "components/pumps/CPump.h"
#include "components/pumps/CPumpCondensateMechanical.h"
#include "model/project/CProject.h"

namespace {

// A kind built from its type code alone, marked while a component of the
// kind with that type is being inserted.
template <class KIND, BYTE KIND::*TYPE> void RegisterTypedKind(const char* className)
{
    CInsertCommandTable::RegisterFactory(
        className, [](CProject* project, const CInsertCodes& c) -> CComponent* { return new KIND(project, c.codes[0]); },
        [](CComponent* component, const CInsertCodes& c) {
            auto* kind = dynamic_cast<KIND*>(component);
            return kind && kind->*TYPE == c.codes[0];
        });
}

}  // namespace

void RegisterInsertFactories()
{
    // Expansion tanks: medium, type; a tank shown from the top (the
    // project's default for new components) starts turned.
    CInsertCommandTable::RegisterFactory(
        "CExpansionTank",
        [](CProject* project, const CInsertCodes& c) -> CComponent* {
            auto* tank = new CExpansionTank(project, c.codes[0], c.codes[1]);
            if (tank->IsTopView())
                tank->SetOrientationAndUpdate(1);
            return tank;
        },
        [](CComponent* component, const CInsertCodes& c) {
            auto* tank = dynamic_cast<CExpansionTank*>(component);
            return tank && tank->m_Medium == c.codes[0] && tank->m_TankType == c.codes[1];
        });
    RegisterTypedKind<CGlycolFeedSystem, &CGlycolFeedSystem::m_FeederType>("CGlycolFeedSystem");
    RegisterTypedKind<CDeaerator, &CDeaerator::m_Type>("CDeaerator");
    RegisterTypedKind<CFlashVessel, &CFlashVessel::m_Type>("CFlashVessel");
    RegisterTypedKind<CFluidFilter, &CFluidFilter::m_Type>("CFluidFilter");
    CInsertCommandTable::RegisterFactory(
        "CPumpCondensateMechanical",
        [](CProject* project, const CInsertCodes& c) -> CComponent* {
            return new CPumpCondensateMechanical(project, c.codes[0]);
        },
        [](CComponent* component, const CInsertCodes& c) {
            auto* pump = dynamic_cast<CPumpCondensateMechanical*>(component);
            return pump && pump->GetType() == c.codes[0];
        });

    // Pumps: medium, recirculation flag, type; the flag is set after
    // construction.
    CInsertCommandTable::RegisterFactory(
        "CPump",
        [](CProject* project, const CInsertCodes& c) -> CComponent* {
            auto* pump = new CPump(project, c.codes[0], c.codes[2]);
            pump->SetRecirculation(c.codes[1]);
            return pump;
        },
        // The recirculation flag is not compared: a circulator shows its
        // mark under both domestic menus.
        [](CComponent* component, const CInsertCodes& c) {
            auto* pump = dynamic_cast<CPump*>(component);
            return pump && pump->GetMedium() == c.codes[0] && pump->GetType() == c.codes[2];
        });
}
