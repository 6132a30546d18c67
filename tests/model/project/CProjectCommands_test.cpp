// Option commands, page layout, floor levels and the backup check.
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

TEST_F(ProjectTest, LockedProjectIsNotEditable)
{
    CProject p;
    p.SetPreventModification(TRUE);
    EXPECT_FALSE(p.IsEditable());
    p.SetPreventModification(FALSE);
    EXPECT_TRUE(p.IsEditable());
}

TEST_F(ProjectTest, TogglesInvertTheirOptionAndMarkTheProject)
{
    CProject p;
    const BOOL arrows = (p.m_dwFlags & ProjectFlag_ShowConnectorArrows) != 0;
    p.ToggleConnectorArrows();
    EXPECT_EQ((p.m_dwFlags & ProjectFlag_ShowConnectorArrows) != 0, !arrows);
    EXPECT_TRUE(p.IsChanged());
    p.ClearChanged();
    p.ToggleInsertWithTopView();
    EXPECT_EQ(p.m_bInsertWithTopView, 1);
    EXPECT_TRUE(p.IsChanged());
    p.ClearChanged();
    // Mailing switches the coordination files off without marking the project.
    p.SetCoordinationDisableAll(TRUE);
    EXPECT_TRUE(p.m_dwFlags & ProjectFlag_CoordinationDisableAll);
    EXPECT_FALSE(p.IsChanged());
}

TEST_F(ProjectTest, FloorLevelNamesAndNorthRotation)
{
    CProject p;
    EXPECT_EQ(p.GetFloorLevelName(0), "Main");
    p.m_nLevelsAbove = 1;
    EXPECT_EQ(p.GetFloorLevelName(1), "Upper");
    p.m_nLevelsAbove = 2;
    EXPECT_EQ(p.GetFloorLevelName(2), "Upper 2");
    p.m_nLevelsBelow = 3;
    EXPECT_EQ(p.GetFloorLevelName(-1), "Basement 1");
    p.m_nLevelsBelow = 1;
    EXPECT_EQ(p.GetFloorLevelName(-1), "Basement");
    p.m_nNorthOrientation = 2;
    EXPECT_EQ(p.GetNorthRotation(), 6);
    p.m_nNorthOrientation = 0;
    EXPECT_EQ(p.GetNorthRotation(), 0);
    p.m_nNorthOrientation = 9;
    EXPECT_EQ(p.GetNorthRotation(), 0);
}

TEST_F(ProjectTest, PageLayoutCountsThePagesTheDrawingCovers)
{
    CProject p;
    p.UpdatePageLayout(TRUE);
    EXPECT_EQ(p.m_nPagesAcross, 1);
    EXPECT_EQ(p.m_nPagesDown, 1);
    // 11 x 8.5 landscape with 0.5 in margins: 10 x 7.5 printable.
    p.AddComponent(new TestComponent("P", CRectD(20, 0, 25, 16)));
    p.UpdatePageLayout(FALSE);
    EXPECT_EQ(p.m_nPagesAcross, 3);
    EXPECT_EQ(p.m_nPagesDown, 3);
    // Margins as large as the page still give one page, not a division by 0.
    p.m_PageMargins = CRectD(6, 5, 6, 5);
    p.UpdatePageLayout(TRUE);
    EXPECT_EQ(p.m_nPagesAcross, 1);
}

TEST_F(ProjectTest, SamePrinterSettingsChangeNothing)
{
    CProject p;
    EXPECT_FALSE(p.UpdatePrinterSettings(p.m_strPrinterName, p.m_nPaperSize, p.m_nPageOrientation));
    EXPECT_FALSE(p.IsChanged());
    EXPECT_TRUE(p.UpdatePrinterSettings("Plotter", p.m_nPaperSize, 1));
    EXPECT_TRUE(p.IsChanged());
}

TEST_F(ProjectTest, BackupWaitsForHostsAndConnectorStarts)
{
    CProject p;
    auto* host = new TestComponent("AH");
    auto* part = new TestComponent("SF");
    part->SetPartType(1);
    p.AddComponent(host);
    p.AddComponent(part);
    EXPECT_FALSE(p.IsConsistentForBackup());
    p.AddPhysicalConnection(new CPhysicalConnection(&p, host, part));
    EXPECT_TRUE(p.IsConsistentForBackup());
    p.AddConnector(new TestConnector(nullptr, host));
    EXPECT_FALSE(p.IsConsistentForBackup());
}
