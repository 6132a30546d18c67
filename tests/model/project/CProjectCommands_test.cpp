// Option commands, page layout, floor levels and the backup check.
#include "model/project/ComponentKinds.h"
#include "tests/model/project/ProjectTestSupport.h"

#include <cmath>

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

TEST_F(ProjectTest, HiddenAnnotationItemsKeepOneEntryPerKind)
{
    CProject p;
    p.SetAnnotationTypeHidden(7, 4, true);
    p.SetAnnotationTypeHidden(7, 4, true);
    ASSERT_EQ(p.m_AnnotationTypeHiddenArray.size(), 1u);
    EXPECT_EQ(p.m_AnnotationTypeHiddenArray[0].second.size(), 1u);
    EXPECT_TRUE(p.IsAnnotationTypeHidden(7, 4));
    p.SetAnnotationTypeHidden(9, 1, false);  // showing an unknown kind adds nothing
    EXPECT_EQ(p.m_AnnotationTypeHiddenArray.size(), 1u);
    EXPECT_FALSE(p.IsAnnotationFieldHidden(0x1072, 4));
    p.SetAnnotationTypeHidden(0, 4, true);  // kind 0: active chilled beam
    EXPECT_TRUE(p.IsAnnotationFieldHidden(0x1072, 4));
    p.SetAnnotationTypeHidden(0, 4, false);
    p.SetAnnotationTypeHidden(7, 4, false);  // an emptied entry goes
    EXPECT_TRUE(p.m_AnnotationTypeHiddenArray.empty());
    EXPECT_FALSE(p.IsAnnotationTypeHidden(7, 4));
}

TEST_F(ProjectTest, CalloutsAndCostLookups)
{
    CProject p;
    EXPECT_EQ(p.GetRefrigerantCalloutText(4), p.m_strRefrigerantCallout[0]);
    EXPECT_EQ(p.GetRefrigerantCalloutText(1), p.m_strRefrigerantCallout[3]);
    EXPECT_EQ(p.GetRefrigerantCalloutText(2), "");

    CCostData cost;
    cost.m_dMaterialCost = 5;
    p.GetFittingCost(EPipeService::Hydronic, 0, 2, 0, 2.5, cost);
    EXPECT_EQ(cost, CCostData());  // no cost size 2.5: empty cost data
    p.GetFittingCost(EPipeService::Hydronic, 999, 2, 0, 2.0, cost);
    EXPECT_EQ(cost, CCostData());
    p.m_WiringControlCostData[2].m_dMaterialCost = 3;
    p.GetWiringCostData(2, cost);
    EXPECT_EQ(cost.m_dMaterialCost, 3);
}

TEST_F(ProjectTest, ComponentsLearnTheirConnectorsAndAttachedComponents)
{
    CProject p;
    auto* host = new TestComponent("AH", CRectD(0, 0, 10, 10));
    auto* right = new TestComponent("SF", CRectD(6, 0, 8, 2));
    auto* left = new TestComponent("RF", CRectD(1, 0, 3, 2));
    auto* inner = new TestComponent("VSD", CRectD(7, 1, 7.5, 1.5));
    for (auto* c : {host, right, left, inner})
        p.AddComponent(c);
    p.AddPhysicalConnection(new CPhysicalConnection(&p, host, right));
    p.AddPhysicalConnection(new CPhysicalConnection(&p, host, left));
    p.AddPhysicalConnection(new CPhysicalConnection(&p, right, inner));
    CObArray found;
    p.GetAttachedComponentsSorted(found, host, FALSE);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_EQ(found[0], left);
    EXPECT_EQ(found[1], right);
    found.RemoveAll();
    p.GetAttachedComponentsSorted(found, host, TRUE);
    EXPECT_EQ(found.GetSize(), 3);

    auto* pipe = new TestConnector(host, left, nullptr, 2, 0);
    p.AddConnector(pipe);
    EXPECT_TRUE(p.IsConnectPointConnected(host, 2));
    EXPECT_FALSE(p.IsConnectPointConnected(host, 1));
    CObArray at;
    p.GetConnectorsAt(at, left, 0);
    ASSERT_EQ(at.GetSize(), 1);
    EXPECT_EQ(at[0], pipe);
}

TEST_F(ProjectTest, FloorPlanPositionsMapToLevelsAndSnapToTheGrid)
{
    CProject p;
    p.m_dGuideHorizontalStart = 0.75;
    p.m_dGuideHorizontalSpacing = 7.5;
    EXPECT_EQ(p.GetLevelAtPoint(CPointD(0, 16)), 0);  // no levels: always main
    p.m_nLevelsAbove = 2;
    p.m_nLevelsBelow = 1;
    struct Case {
        double y;
        int level;
    };
    for (const Case& c : {Case{1.0, 2}, Case{10, 1}, Case{16, 0}, Case{24, -1}, Case{100, -1}, Case{0.5, 2},
                          Case{std::nan(""), 0}})  // a damaged point: the main level
        EXPECT_EQ(p.GetLevelAtPoint(CPointD(0, c.y)), c.level) << c.y;
    EXPECT_DOUBLE_EQ(p.GetLevelTop(CPointD(0, 10)), 8.25);
    EXPECT_DOUBLE_EQ(p.GetLevelBottom(CPointD(0, 10)), 15.65);

    p.m_bSnapToFloorPlanGrid = 1;
    p.m_dFloorPlanSnapIncrement = 12;
    EXPECT_EQ(p.SnapToFloorPlanGrid(17), 12);
    EXPECT_EQ(p.SnapToFloorPlanGrid(18), 24);
    EXPECT_EQ(p.SnapToFloorPlanGrid(-18), -24);
    p.m_bSnapToFloorPlanGrid = 0;
    EXPECT_EQ(p.SnapToFloorPlanGrid(3.4), 3);
    EXPECT_EQ(p.SnapToFloorPlanGrid(3.5), 4);
    p.m_dFloorPlanScaling = 0.5;
    const CPointD g = p.ToFloorPlanGridPoint(CPointD(10.2, 4.9));
    EXPECT_EQ(g.x, 20);
    EXPECT_EQ(g.y, 10);
}

TEST(ComponentKinds, NamesAndClassesOfTheKindTable)
{
    EXPECT_EQ(GetComponentKindName(35), "Fan");
    EXPECT_EQ(GetComponentKindName(36), "Fan Coil");
    EXPECT_EQ(GetComponentKindName(0xFFFF), "");
    EXPECT_EQ(GetComponentKindName(134), "???");
    EXPECT_EQ(GetComponentKindName(200), "???");
    const WORD indicator = 0x1032;  // fluid indicator
    EXPECT_EQ(GetComponentKindOfClass(indicator, 2), 65);
    EXPECT_EQ(GetComponentKindOfClass(indicator, 18), 152);
    EXPECT_EQ(GetComponentKindOfClass(indicator, 0), 64);
    EXPECT_EQ(GetComponentKindOfClass(0x1072, 0), 0);  // active chilled beam
    EXPECT_EQ(GetComponentKindOfClass(0x0200, 0), kNoComponentKind);
    // Every kind with a class finds itself back.
    for (WORD k = 0; k < kComponentKindCount; ++k)
        if (GetComponentKindName(k) != "???" && k != 41) {
            const WORD code = [&] {
                for (WORD c = 0x1000; c <= 0x10B8; ++c)
                    for (BYTE m : {BYTE(0), BYTE(2), BYTE(18)})
                        if (GetComponentKindOfClass(c, m) == k)
                            return c;
                return WORD(0);
            }();
            EXPECT_NE(code, 0) << k;
        }
}

TEST_F(ProjectTest, CoordinationBasePathDropsOnlyTheFileExtension)
{
    struct PathHost : RecordingHost {
        CString GetDocumentPathName() const override { return "/jobs/Office.orp"; }
    } host;
    CProject p(Document());
    EXPECT_EQ(p.GetCoordinationBasePath(), CString());  // no host, no path
    EXPECT_EQ(p.GetRelatedDocumentsFolder(), CString());
    p.SetHost(&host);
    EXPECT_EQ(p.GetCoordinationBasePath(), CString("/jobs/Office"));
    EXPECT_EQ(p.GetRelatedDocumentsFolder(), CString("/jobs/Office - Related Documents/"));
    EXPECT_EQ(p.GetCoordinationBasePath("/jobs.2024/New.orp"), CString("/jobs.2024/New"));
    EXPECT_EQ(p.GetCoordinationBasePath("/jobs.2024/Plain"), CString("/jobs.2024/Plain"));
}
