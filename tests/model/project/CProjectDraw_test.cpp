// The project's painting order, page grid, extents and selection walks.
#include "model/display/CAnnotation.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

using Log = std::vector<std::string>;

class DrawnComponent : public TestComponent {
public:
    DrawnComponent(const char* name, Log* log, CRectD bounds) : TestComponent("P", bounds), m_name(name), m_log(log) {}
    void Draw(CMyDC*) override { m_log->push_back(m_name); }
    void DrawTracker(CMyDC*, COLORREF, BOOL) override { m_log->push_back("mark " + m_name); }
    BOOL Intersects(const CRectD& r) override { return m_bounds.left < r.right && r.left < m_bounds.right; }
    std::string m_name;
    Log* m_log;
};

class DrawnConnector : public TestConnector {
public:
    DrawnConnector(const char* name, Log* log) : TestConnector(nullptr, nullptr), m_name(name), m_log(log) {}
    CRectD GetDrawBounds(BOOL) override { return CRectD(1, 1, 2, 2); }
    void Draw(CMyDC*) override { m_log->push_back(m_name); }
    std::string m_name;
    Log* m_log;
};

// A label of a connector.
class ConnectorLabel : public CAnnotation {
public:
    ConnectorLabel(const char* name, Log* log, CProjectDispObj* connector) : m_name(name), m_log(log), m_connector(connector)
    {
        m_extent = CSizeD(1.0, 0.5);
    }
    CAnnotation* Clone() const override { return nullptr; }
    void RebuildText() override {}
    BOOL UsesAlternateStyles() override { return FALSE; }
    CRectD GetDrawBounds(BOOL) override { return CRectD(1, 1, 2, 1.5); }
    void Draw(CMyDC*) override { m_log->push_back(m_name); }
    CProjectDispObj* GetAnnotatedConnector() const override { return m_connector; }
    std::string m_name;
    Log* m_log;
    CProjectDispObj* m_connector;
};

class ProjectDrawTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        p = std::make_unique<CProject>(Document());
        rec.SetSize(CSize(2000, 2000));
    }
    void TearDown() override
    {
        p.reset();
        ProjectTest::TearDown();
    }
    std::unique_ptr<CProject> p;
    CRecordingDC rec;
    Log log;
};

}  // namespace

TEST_F(ProjectDrawTest, ConnectorsGoOverComponentsEachWithItsLabels)
{
    auto* pipeA = new DrawnConnector("pipe A", &log);
    auto* pipeB = new DrawnConnector("pipe B", &log);
    p->AddComponent(new DrawnComponent("pump", &log, CRectD(0, 0, 1, 1)));
    p->AddConnector(pipeA);
    p->AddConnector(pipeB);
    p->AddAnnotation(new ConnectorLabel("label B", &log, pipeB));
    p->AddAnnotation(new ConnectorLabel("label A", &log, pipeA));
    CMyDC dc(&rec, 1.0);
    p->Draw(&dc);
    EXPECT_EQ(log, (Log{"pump", "pipe A", "label A", "pipe B", "label B"}));

    // Only the listed objects: a label is painted without its connector.
    log.clear();
    CObArray only;
    only.Add(p->m_AnnotationArray[0]);
    p->DrawObjects(&dc, only);
    EXPECT_EQ(log, (Log{"label B"}));
}

TEST_F(ProjectDrawTest, ObjectsOutsideTheClipAreNotPainted)
{
    p->AddComponent(new DrawnComponent("near", &log, CRectD(0, 0, 1, 1)));
    p->AddComponent(new DrawnComponent("far", &log, CRectD(500, 500, 501, 501)));
    CMyDC dc(&rec, 1.0);
    p->Draw(&dc);
    EXPECT_EQ(log, (Log{"near"}));
}

TEST_F(ProjectDrawTest, SelectionMarksAreForTheScreenOnly)
{
    auto* c = new DrawnComponent("pump", &log, CRectD(0, 0, 1, 1));
    p->AddComponent(c);
    auto all = [](const CProjectDispObj*) { return true; };
    {
        CMyDC dc(&rec, 1.0);
        p->DrawSelectionTrackers(&dc, all);
    }
    EXPECT_EQ(log, (Log{"mark pump"}));
    log.clear();
    rec.SetPrinting(TRUE);
    CMyDC printing(&rec, 1.0);
    p->DrawSelectionTrackers(&printing, all);
    EXPECT_TRUE(log.empty());
}

TEST_F(ProjectDrawTest, PageGrid)
{
    p->m_OrientedPageSize = CSizeD(11.0, 8.5);
    p->m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
    p->m_nPagesAcross = 3;
    p->m_nPagesDown = 2;
    p->m_DrawingExtent = CPointD(25.0, 12.0);
    EXPECT_EQ(p->GetPageOrigin(1), CPointD(0.0, 0.0));
    EXPECT_EQ(p->GetPageOrigin(5), CPointD(10.0, 7.5));
    EXPECT_EQ(p->GetSheetOrigin(5), CPointD(11.0, 8.5));
    struct Case {
        CPointD point;
        int column, row;
    };
    const Case cases[] = {
        {{-1.0, 2.0}, -1, -1}, {{5.0, 5.0}, 0, 0},   {{21.0, 8.0}, 2, 1},
        {{26.0, 8.0}, -1, 1},  {{5.0, 400.0}, 0, -1}, {{9.9, 7.4}, 0, 0},
    };
    for (const Case& c : cases) {
        int column = 0, row = 0;
        p->GetPageCellAt(c.point, column, row);
        EXPECT_EQ(column, c.column) << c.point.x << "," << c.point.y;
        EXPECT_EQ(row, c.row) << c.point.x << "," << c.point.y;
    }
}

TEST_F(ProjectDrawTest, ExtentsOfAnEmptyProjectAndOfABackground)
{
    EXPECT_EQ(p->GetDrawingExtents(), CPointD(0.0, 0.0));
    EXPECT_FALSE(p->HasObjects());
    p->m_OrientedPageSize = CSizeD(11.0, 8.5);
    p->m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
    p->m_BackgroundPageSpan = CSize(2, 1);
    EXPECT_EQ(p->GetDrawingExtents(), CPointD(20.0, 7.5));
    p->AddComponent(new DrawnComponent("pump", &log, CRectD(0, 0, 30, 3)));
    EXPECT_EQ(p->GetDrawingExtents(), CPointD(30.0, 7.5));
    EXPECT_TRUE(p->HasObjects());
}

TEST_F(ProjectDrawTest, RubberBandSelectsWhatItMeets)
{
    auto* a = new DrawnComponent("a", &log, CRectD(0, 0, 1, 1));
    auto* b = new DrawnComponent("b", &log, CRectD(5, 0, 6, 1));
    p->AddComponent(a);
    p->AddComponent(b);
    std::vector<CProjectDispObj*> picked;
    p->SelectIntersecting([&](CProjectDispObj* o) { picked.push_back(o); }, CRectD(4, 0, 7, 1));
    EXPECT_EQ(picked, (std::vector<CProjectDispObj*>{b}));
    picked.clear();
    p->SelectAll([&](CProjectDispObj* o) { picked.push_back(o); });
    EXPECT_EQ(picked.size(), 2u);
}
