// Context help of the shared pages: each owner's controls reach their own
// topics, the scenario combo box falls back to its topic, and an owner
// without a table gives none.
#include "ui/framework/core/PageHelpTables.h"

#include <gtest/gtest.h>

TEST(PageHelpTables, ControlsReachTheirTopics)
{
    struct Case { const char* owner; int control; unsigned help; } cases[] = {
        {"CPSCommon", 25, 3007},
        {"CPPControlPoints", 5151, 3314},
        {"CPPCoordination", 8261, 3700},
        {"CPPCoordinationCost", 6458, 3810},
        {"CPPCoordinationCostAdditional", 5454, 3201},
        {"CPPKeyDataPsychrometricChart", 8262, 3904},
        {"CPPAnnotationsHidden", 8001, 3600},
        {"CDlgAnnotationConnectorInsert", 2, 108004},
        {"CDlgScenarioManager", 8516, 109011},
        // Every per-scenario page's combo box has its own topic.
        {"CPPControlPoints", ScenarioComboId, ScenarioComboHelpId},
        // The same control on two pages opens each page's topic.
        {"CPPCoordinationRelatedDocuments", 5309, 3500},
        {"CPPAnnotationsHidden", 5309, 3601},
        {"CPPControlPoints", 9999, 0},
        {"CDlgNoSuchDialog", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.help, FindHelpId(GetPageHelpTable(c.owner), c.control)) << c.owner << " " << c.control;
}
