#include "tests/app/AppTestSupport.h"
#include "tests/app/view/ViewTestSupport.h"
#include "tests/app/view/ViewEditorsSupport.h"

#include "app/COrvaneDoc.h"
#include "app/view/COrvaneViewWidget.h"
#include "app/view/CQtViewClipboard.h"

#include <QClipboard>
#include <QColorDialog>
#include <QMenu>
#include <QTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QWheelEvent>

using namespace viewtest;

namespace {

class ViewWidgetTest : public ViewTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ViewTest::SetUp();
        m_pWidget = std::make_unique<COrvaneViewWidget>(&m_Document);
        m_pWidget->resize(820, 620);
        m_pWidget->show();
        m_pWidget->setFocus();
        m_pWidget->GetView().SetActive(TRUE);
        m_pWidget->GetView().UpdateScrollBars(false);
    }
    void TearDown() override
    {
        m_pWidget.reset();
        ViewTest::TearDown();
    }
    COrvaneView& View() { return m_pWidget->GetView(); }
    QWidget* Port() { return m_pWidget->viewport(); }

    std::unique_ptr<COrvaneViewWidget> m_pWidget;
};

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Press(QWidget* w, QPoint at) { SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
void MoveHeld(QWidget* w, QPoint at) { SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
void Release(QWidget* w, QPoint at) { SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

// Pages of a PDF file: its page objects, not the page tree nodes.
int CountPdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    int count = 0;
    for (qsizetype at = data.indexOf("/Type /Page"); at >= 0; at = data.indexOf("/Type /Page", at + 1))
        if (data.mid(at, 12) != "/Type /Pages")
            ++count;
    return count;
}

}  // namespace

TEST_F(ViewWidgetTest, WheelZoomsAboutTheCursor)
{
    SetPages(4, 4);
    View().UpdateScrollBars(false);
    const QPoint cursor(250, 180);
    const CPointD before = View().ClientToDrawing(View().ClientToLogical(CPoint(cursor.x(), cursor.y())));
    QWheelEvent wheel(QPointF(cursor), Port()->mapToGlobal(QPointF(cursor)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Port(), &wheel);
    EXPECT_DOUBLE_EQ(View().GetZoom(), 1.05);
    const CPointD after = View().ClientToDrawing(View().ClientToLogical(CPoint(cursor.x(), cursor.y())));
    EXPECT_NEAR(after.x, before.x, 1.0 / 96);
    EXPECT_NEAR(after.y, before.y, 1.0 / 96);
}

TEST_F(ViewWidgetTest, ZoomAreaClickAndRectangleWithTheMouse)
{
    m_pWidget->SendCommand(COrvaneView::ID_ZOOM_AREA);
    Press(Port(), QPoint(100, 100));
    Release(Port(), QPoint(100, 100));
    EXPECT_DOUBLE_EQ(View().GetZoom(), 1.5);
    EXPECT_EQ(View().GetMode(), COrvaneView::ModeZoomArea);

    Press(Port(), QPoint(50, 50));
    MoveHeld(Port(), QPoint(250, 150));
    Release(Port(), QPoint(250, 150));
    const CSize client = View().GetClientSize();
    EXPECT_DOUBLE_EQ(View().GetZoom(),
                     std::floor(std::min(client.cx * 1.5 / 200, client.cy * 1.5 / 100) * 100) / 100);
    EXPECT_EQ(View().GetMode(), COrvaneView::ModeSelect);
}

TEST_F(ViewWidgetTest, PaintsTheSchematicIntoTheWindow)
{
    AddRect(1, 1, 2, 2);
    QImage image(Port()->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    Port()->render(&image);
    // Background outside the page, white page, grey shape.
    const int w = image.width(), h = image.height();
    EXPECT_EQ(QColor(image.pixel(w - 5, 5)), QColor(0, 128, 192)) << w;
    EXPECT_EQ(QColor(image.pixel(30, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(144, 144)), QColor(192, 192, 192));
    (void)h;
}

TEST_F(ViewWidgetTest, PrintsEveryPageToPdf)
{
    SetPages(2, 1);
    // Across the break between the two pages: printed in part on each.
    AddRect(7, 1, 8, 2);
    QTemporaryDir dir;
    const QString path = dir.filePath("schematic.pdf");
    ASSERT_TRUE(m_pWidget->PrintToPdf(path));
    EXPECT_EQ(CountPdfPages(path), 2);

    // A page range prints only those pages.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString second = dir.filePath("second.pdf");
    printer.setOutputFileName(second);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 9);
    ASSERT_TRUE(m_pWidget->Print(printer));
    EXPECT_EQ(CountPdfPages(second), 1);
}

TEST_F(ViewWidgetTest, CopyAndPasteThroughTheSystemClipboard)
{
    CProjectShapeRect* a = AddRect(1, 1, 2, 2);
    View().Select(a, FALSE);
    ASSERT_TRUE(m_pWidget->SendCommand(COrvaneView::ID_EDIT_COPY));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat(CQtViewClipboard::kMimeType));
    EXPECT_TRUE(mime->hasImage());
    EXPECT_TRUE(mime->data("image/svg+xml").startsWith("<?xml"));

    int tag = 0;
    CProject other(&tag);
    CViewDocument otherDocument(&other);
    COrvaneViewWidget otherWidget(&otherDocument);
    otherWidget.GetView().SetActive(TRUE);
    otherWidget.SendCommand(COrvaneView::ID_EDIT_PASTE);
    EXPECT_EQ(other.GetProjectShapeCount(), 1);
}

TEST_F(ViewWidgetTest, BackgroundColourCommandRepaintsTheViewAndCancelKeepsIt)
{
    COrvaneDoc::InstallStandardServices();
    const auto edit = COrvaneDoc::GetServices().editBackgroundColour;
    ASSERT_TRUE(edit);
    const COLORREF before = COrvaneView::s_BackgroundColour;
    // Answers the colour dialog once it is up: a colour with OK, or Cancel.
    auto answer = [](const QColor* colour) {
        QTimer::singleShot(0, [colour] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QColorDialog*>(w); dialog && dialog->isVisible()) {
                    if (colour) {
                        dialog->setCurrentColor(*colour);
                        dialog->accept();
                    } else {
                        dialog->reject();
                    }
                }
        });
    };
    answer(nullptr);
    EXPECT_FALSE(edit());
    EXPECT_EQ(COrvaneView::s_BackgroundColour, before);

    const QColor olive(128, 128, 0);
    answer(&olive);
    ASSERT_TRUE(edit());
    QImage image(Port()->size(), QImage::Format_RGB32);
    Port()->render(&image);
    EXPECT_EQ(QColor(image.pixel(image.width() - 5, 5)), olive);
    COrvaneView::s_BackgroundColour = before;
}

TEST_F(ViewWidgetTest, ZoomMenuMarksTheCurrentZoomEachTimeItOpens)
{
    QMenu menu;
    m_pWidget->FillZoomMenu(&menu);
    QList<QAction*> entries;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            entries.append(a);
    ASSERT_EQ(entries.size(), 13);
    EXPECT_EQ(entries.front()->text(), QStringLiteral("25%"));
    auto marked = [&] {
        emit menu.aboutToShow();
        QStringList texts;
        for (QAction* a : entries)
            if (a->isChecked())
                texts << a->text();
        return texts.join(',');
    };
    EXPECT_EQ(marked(), QStringLiteral("100%"));
    // An entry zooms the view; the mark follows the next time it opens.
    for (QAction* a : entries)
        if (a->text() == QStringLiteral("200%"))
            a->trigger();
    EXPECT_DOUBLE_EQ(View().GetZoom(), 2.0);
    EXPECT_EQ(marked(), QStringLiteral("200%"));
    View().SetZoom(1.3, true);
    EXPECT_EQ(marked(), QStringLiteral("Custom..."));
}

TEST_F(ViewWidgetTest, KeysReachTheViewsCommandsAndPassTheOthersOn)
{
    ScriptedEditors editors;
    m_Document.SetEditors(&editors);
    std::vector<UINT> passed;
    m_pWidget->m_CommandSink = [&](UINT id) { passed.push_back(id); };
    auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent e(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(m_pWidget.get(), &e);
    };
    press(Qt::Key_Return, Qt::AltModifier);  // nothing selected: the project's sheet
    EXPECT_EQ(editors.m_ProjectPages, std::vector<int>{IViewEditors::PageProperties});
    press(Qt::Key_F, Qt::ControlModifier);
    press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editors.m_FindIds, (std::vector<UINT>{COrvaneView::ID_FIND_EQUIPMENT, COrvaneView::ID_FIND_UNCONNECTED}));
    press(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_TRUE(m_pProject->IsManualCalculation());
    EXPECT_TRUE(passed.empty());

    // Undo, Save, Print and help belong to the document and the program.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_P, Qt::ControlModifier);
    press(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(passed, (std::vector<UINT>{57643, 57603, 57607, 57669}));
    m_Document.SetEditors(nullptr);
}
