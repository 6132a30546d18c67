// Copying and comparing project settings, and the undo of a settings change.
#include "model/undo/CUndoModify.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

TEST_F(ProjectTest, CopyCarriesSettingsButNoObjects)
{
    CProject source(Document());
    source.m_bUseASHRAEWeatherData = 0;
    source.m_strName = "Clinic";
    source.m_dAltitude = 4321;
    source.m_PipeServices[1].m_FittingConnectionType.assign(3, 2);
    for (int i = 0; i < 30; ++i)
        source.AddComponent(new TestComponent);
    CProject copy(source);
    EXPECT_EQ(copy.GetComponentCount(), 0);
    EXPECT_EQ(copy.m_strName, "Clinic");
    EXPECT_EQ(copy.GetDocument(), source.GetDocument());
    EXPECT_EQ(copy.GetSerial(), 0);
    EXPECT_FALSE(copy.SettingsDiffer(source));
    EXPECT_FALSE(source.SettingsDiffer(copy));
}

TEST_F(ProjectTest, SettingsDifferFindsSmallChanges)
{
    CProject a;
    a.m_bUseASHRAEWeatherData = 0;
    CProject b(a);
    ASSERT_FALSE(a.SettingsDiffer(b));

    b.m_dAltitude = a.m_dAltitude + 1e-9;
    EXPECT_TRUE(a.SettingsDiffer(b));
    b.m_dAltitude = a.m_dAltitude;

    // An air state within its tolerance is the same state.
    b.m_WinterOutdoor.SetDryBulb(a.m_WinterOutdoor.GetDryBulb() + 0.0005);
    EXPECT_FALSE(a.SettingsDiffer(b));
    b = a;

    // A DWV material's fitting connection type alone.
    ASSERT_FALSE(b.m_PipeServices[1].m_FittingConnectionType.empty());
    b.m_PipeServices[1].m_FittingConnectionType[0] ^= 1;
    EXPECT_TRUE(a.SettingsDiffer(b));
    b = a;
    EXPECT_FALSE(a.SettingsDiffer(b));
    b.m_strHydronicCallout[77] = "X";
    EXPECT_TRUE(a.SettingsDiffer(b));
}

TEST_F(ProjectTest, CopyOfProjectWithoutDocumentRecordsUndo)
{
    CProject source;
    CProject copy(source);
    copy.StartNewUndoLevel();
    copy.AddComponent(new TestComponent);
    EXPECT_TRUE(copy.CanUndo());
}

TEST_F(ProjectTest, SettingsChangeIsUndoneAndRedone)
{
    CProject p(Document());
    p.StartNewUndoLevel();
    p.AddUndoItem(new CUndoProjectModify(&p));
    p.m_strName = "After";
    p.m_dwFlags |= ProjectFlag_MetricUnits;
    p.Undo();
    EXPECT_EQ(p.m_strName, "");
    EXPECT_FALSE(p.m_dwFlags & ProjectFlag_MetricUnits);
    EXPECT_EQ(p.m_UnitFormatter.GetPrimarySystem(), 0);
    p.Redo();
    EXPECT_EQ(p.m_strName, "After");
    EXPECT_EQ(p.m_UnitFormatter.GetPrimarySystem(), 1);
}
