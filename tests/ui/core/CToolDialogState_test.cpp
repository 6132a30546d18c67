#include "ui/framework/core/CToolDialogState.h"

#include "model/project/CProject.h"

#include <gtest/gtest.h>

namespace {

TEST(CToolDialogState, LockedProjectMakesTheDialogReadOnly)
{
    CProject project;
    CToolDialogState locked(&project);
    project.SetPreventModification(TRUE);
    EXPECT_FALSE(locked.UpdateEditState());
    EXPECT_FALSE(locked.IsEditable());

    project.SetPreventModification(FALSE);
    CToolDialogState open(&project);
    open.UpdateEditState();
    EXPECT_TRUE(open.IsEditable());
    EXPECT_FALSE(open.IsMultiple());

    CToolDialogState none(nullptr);
    none.AddObject(&project);
    none.AddObject(&project);
    EXPECT_TRUE(none.UpdateEditState());
    EXPECT_TRUE(none.IsEditable());
    EXPECT_EQ(none.GetObject(2), nullptr);
    EXPECT_EQ(none.GetObject(-1), nullptr);
    EXPECT_EQ(none.GetProjectDispObj(0), nullptr);  // a project is not a drawn object
}

TEST(CToolDialogState, WindowsMoveInsideTheWorkArea)
{
    const CSize screen(1920, 1080);
    struct Case { CRect in, out; } cases[] = {
        {CRect(100, 100, 500, 400), CRect(100, 100, 500, 400)},
        {CRect(1800, 1000, 2200, 1300), CRect(1520, 780, 1920, 1080)},
        {CRect(-50, -20, 350, 280), CRect(0, 0, 400, 300)},
        {CRect(-100, -100, 2500, 1500), CRect(0, 0, 2600, 1600)},  // larger than the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveRectInsideScreen(c.in, screen), c.out);
}

}  // namespace
