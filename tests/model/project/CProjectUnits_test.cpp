// Units and formatting through the project, colour modes, motor speeds at the
// supply frequency, the drawing scalings, and the project values connectors
// read (display settings, traced equipment, attached labels).
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CConnector.h"
#include "model/project/ProjectObjectTypes.h"
#include "tests/model/project/FlowTestSupport.h"

using namespace projecttest;

TEST_F(ProjectTest, NotSetTemperatureFormatsAsQuestionMark)
{
    CProject p;
    EXPECT_EQ(p.FormatNumberString(400, -999.0), CString("?"));
    EXPECT_NE(p.FormatNumberString(400, -998.0), CString("?"));
    EXPECT_EQ(p.FormatNumberString(1600, -998.0), CString("?"));
}

TEST_F(ProjectTest, SecondaryUnitsLastUntilPrimaryIsChosenAgain)
{
    CProject p;
    const CString inchPound = p.FormatValueString(400, 68.0);
    p.UseSecondaryUnits();
    const CString other = p.FormatValueString(400, 68.0);
    EXPECT_NE(other, inchPound);
    p.UsePrimaryUnits();
    EXPECT_EQ(p.FormatValueString(400, 68.0), inchPound);
    // Both systems shown: main text first, the other in parentheses.
    p.SetFlag(ProjectFlag_BothUnits, TRUE);
    p.ApplyUnitSystemFlags();
    EXPECT_EQ(p.FormatValueDual(400, 68.0), inchPound + " (" + other + ")");
}

TEST_F(ProjectTest, ColourModesTurnLinesAndFillsGreyOrBlackAndWhite)
{
    struct Case {
        BYTE mode;
        COLORREF colour;
        BOOL fill;
        COLORREF expected;
    };
    const COLORREF red = RGB(255, 0, 0), lightGrey = RGB(200, 200, 200);
    const Case cases[] = {
        {0, red, FALSE, red},
        {0, red, TRUE, red},
        {1, red, FALSE, RGB(76, 76, 76)},
        {1, red, TRUE, RGB(76, 76, 76)},
        {2, lightGrey, FALSE, RGB(0, 0, 0)},
        {2, RGB(255, 255, 255), FALSE, RGB(255, 255, 255)},
        {2, lightGrey, TRUE, RGB(255, 255, 255)},
        {2, RGB(0, 0, 0), TRUE, RGB(0, 0, 0)},
    };
    CProject p;
    for (const Case& c : cases) {
        p.m_nColorMode = c.mode;
        EXPECT_EQ(p.GetDisplayColor(c.colour, c.fill), c.expected)
            << "mode " << int(c.mode) << " colour " << c.colour << " fill " << c.fill;
    }
}

TEST_F(ProjectTest, MotorSpeedsFollowTheSupplyFrequency)
{
    struct Case {
        bool fifty;
        double speed, expected;
    };
    const Case cases[] = {
        {true, 1150, 950}, {true, 1750, 1450}, {true, 3500, 2900}, {true, 1725, 1450},
        {false, 950, 1150}, {false, 1450, 1750}, {false, 2900, 3500}, {false, 1000, 1200},
    };
    CProject p;
    for (const Case& c : cases) {
        p.SetFlag(ProjectFlag_Motor50Hz, c.fifty);
        double speed = c.speed;
        p.ConvertMotorSpeed(speed);
        EXPECT_DOUBLE_EQ(speed, c.expected) << c.speed << (c.fifty ? " to 50 Hz" : " to 60 Hz");
    }
}

TEST_F(ProjectTest, GlycolPrefixGoesBeforeCalloutsOfGlycolSystemsOnly)
{
    CProject p;
    p.m_strGlycolPrefix = "G";
    EXPECT_EQ(p.ApplyFluidPrefix(0, "HWS"), CString("HWS"));
    EXPECT_EQ(p.ApplyFluidPrefix(1, "HWS"), CString("GHWS"));
    EXPECT_EQ(p.ApplyFluidPrefix(4, "HWS"), CString("GHWS"));
    EXPECT_EQ(p.ApplyFluidPrefix(5, "HWS"), CString("HWS"));
    EXPECT_EQ(p.ApplyFluidPrefix(257, "HWS"), CString("HWS"));
}

TEST_F(ProjectTest, SchematicScalingMovesSchematicObjectsAndFontsButNotTheFloorPlan)
{
    CProject p(Document());
    auto* schematic = new TestComponent();
    schematic->MoveTo(CPointD(2, 3));
    auto* floorPlan = new TestComponent();
    floorPlan->SetSymbolVariant(TRUE);
    floorPlan->MoveTo(CPointD(5, 7));
    p.AddComponent(schematic);
    p.AddComponent(floorPlan);
    auto* pipe = new CConnector(&p);
    pipe->GetPoints().Add(CPointD(1, 1));
    pipe->GetPoints().Add(CPointD(4, 1));
    p.AddConnector(pipe);
    const double font1 = p.m_Fonts[1].GetSize(), font8 = p.m_Fonts[8].GetSize();
    p.ClearChanged();

    p.SetSchematicScaling(2.0, FALSE);
    EXPECT_EQ(schematic->GetPosition(), CPointD(4, 6));
    EXPECT_EQ(floorPlan->GetPosition(), CPointD(5, 7));
    EXPECT_EQ(pipe->GetPoints()[1], CPointD(8, 2));
    EXPECT_DOUBLE_EQ(p.m_Fonts[1].GetSize(), 2 * font1);
    EXPECT_DOUBLE_EQ(p.m_Fonts[8].GetSize(), font8);
    EXPECT_DOUBLE_EQ(p.ApplyScaling(1.0, FALSE), 2.0);

    // Copied settings: objects follow, fonts (already copied) do not.
    p.SetFloorPlanScaling(p.GetFloorPlanScaling() * 0.5, TRUE);
    EXPECT_EQ(floorPlan->GetPosition(), CPointD(2.5, 3.5));
    EXPECT_DOUBLE_EQ(p.m_Fonts[8].GetSize(), font8);

    // A zero factor would collapse the drawing: refused.
    p.SetSchematicScaling(0.0, FALSE);
    EXPECT_DOUBLE_EQ(p.GetSchematicScaling(), 2.0);
}

TEST_F(ProjectTest, ConnectorsReadTheProjectsDisplaySettings)
{
    CProject p;
    p.SetFlag(ProjectFlag_ShowConnectorArrows, TRUE);
    p.m_dConnectorArrowSpacing = 3.0;
    p.m_bShowWiringIndicators = 0;
    p.m_bIDInControlsReference = 0;
    const CConnectorDisplaySettings s = p.GetConnectorDisplaySettings();
    EXPECT_TRUE(s.m_bShowArrows);
    EXPECT_DOUBLE_EQ(s.m_dArrowSpacing, 3.0);
    EXPECT_FALSE(s.m_bShowWireIndicators);
    EXPECT_FALSE(s.m_bIDInReference);
    EXPECT_DOUBLE_EQ(p.GetFloorPlanLevelHeight(), p.m_dGuideHorizontalSpacing);
}

TEST_F(ProjectTest, TracedEquipmentSkipsTeesAndNamesTheConnectPoints)
{
    CProject p(Document());
    auto* source = new FlowComponent({2});
    auto* tee = new FlowComponent({1, 2, 2}, objtype::TeePipeHydronic);
    auto* a = new FlowComponent({1});
    auto* b = new FlowComponent({0, 1});
    for (CComponent* c : {static_cast<CComponent*>(source), static_cast<CComponent*>(tee),
                          static_cast<CComponent*>(a), static_cast<CComponent*>(b)})
        p.AddComponent(c);
    p.AddConnector(new TestConnector(source, tee, nullptr, 0, 0));
    p.AddConnector(new TestConnector(tee, a, nullptr, 1, 0));
    p.AddConnector(new TestConnector(tee, b, nullptr, 2, 1));
    p.RebuildConnectionGraph(FALSE);

    CObArray found;
    CArray<int> points;
    points.Add(99);
    p.TraceConnectedEquipment(source, 0, found, points);
    ASSERT_EQ(found.GetSize(), 2);
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(points[0], 0);
    EXPECT_EQ(found[1], b);
    EXPECT_EQ(points[1], 1);
}

TEST_F(ProjectTest, AttachedAnnotationsAreTheLabelsOfThatObjectOnly)
{
    CProject p(Document());
    auto* c1 = new TestComponent();
    auto* c2 = new TestComponent();
    p.AddComponent(c1);
    p.AddComponent(c2);
    auto* label = new CAnnotationComponent(&p);
    label->m_pComponent = c1;
    auto* other = new CAnnotationComponent(&p);
    other->m_pComponent = c2;
    p.AddAnnotation(label);
    p.AddAnnotation(other);
    CObArray found;
    p.GetAttachedAnnotations(c1, found);
    ASSERT_EQ(found.GetSize(), 1);
    EXPECT_EQ(found[0], label);
}
