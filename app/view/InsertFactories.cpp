// How the component kinds that are built so far are made from the codes of
// their insert commands. A family that lands adds its kind here.
#include "app/view/CInsertCommandTable.h"

#include "components/pumps/CPump.h"
#include "model/project/CProject.h"

void RegisterInsertFactories()
{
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
