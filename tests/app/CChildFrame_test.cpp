// The window of an open project: the bundled example opens in it with its
// schematic, one tab per scenario besides the manager and the overview.
#include "app/CChildFrame.h"
#include "app/COrvaneDoc.h"
#include "app/view/COrvaneTabbedView.h"
#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentMaster.h"
#include "model/component/CComponentRegistry.h"
#include "model/document/COrvaneDataFile.h"
#include "model/project/CProject.h"

#include "AppTestSupport.h"

#include "platform/Prompt.h"

#include <gtest/gtest.h>

namespace {

TEST(ChildFrame, ExampleProjectOpensWithItsSchematicTabs)
{
    EnsureQApplication();
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    COrvaneDoc::ResetServices();
    COrvaneDataFile masters(ORVANE_DATA_FILE, 0, COrvaneDataFile::kShapeIdCount);
    ASSERT_TRUE(masters.Load());
    SetComponentMasterSource(&masters);
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterPumpFamilyKinds());

    {
        COrvaneDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(ORVANE_EXAMPLE_FILE))
            << (prompt.Texts().empty() ? "" : prompt.Texts()[0].GetString());
        EXPECT_EQ(doc.GetProject()->GetComponentCount(), 4);
        EXPECT_EQ(doc.GetProject()->m_ConnectorArray.GetSize(), 2);

        CChildFrame frame(&doc);
        auto* tabs = qobject_cast<COrvaneTabbedView*>(frame.widget());
        ASSERT_NE(tabs, nullptr);
        const int scenarios = static_cast<int>(doc.GetProject()->GetScenarioCount());
        EXPECT_EQ(tabs->GetTabCount(), 2 + scenarios);
        EXPECT_EQ(tabs->GetTabText(1), QStringLiteral("Overview"));
        // A document update reaches the views without touching a gone project.
        emit doc.updateAllViews(COrvaneDoc::kHintAll);
        EXPECT_EQ(tabs->GetTabCount(), 2 + scenarios);
    }
    SetComponentMasterSource(nullptr);
    ResetComponentRegistry();
}

}  // namespace
