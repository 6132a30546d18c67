#include "app/CMainFrame.h"

#include "app/CChildFrame.h"
#include "app/CComponentInsertBar.h"
#include "app/CMyToolbar.h"
#include "app/CMyVisualManager.h"
#include "app/COrvaneApp.h"
#include "app/ComponentButtons.h"

#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "ui/framework/CContextHelp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWhatsThis>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextStream>
#include <QFile>

namespace {

// A menu or toolbar entry: a command with its text and shortcut, a popup
// (id -1) whose entries follow until its end marker (id -2), or a separator.
struct MenuRow {
    int id;
    const char* text;
    const char* shortcut;
};
constexpr int kPopup = -1;
constexpr int kEnd = -2;
constexpr int kInsertMenu = -3; // the component categories go here

// clang-format off
const MenuRow kMenuRows[] = {
    {kPopup, "&File", nullptr},
        {57600, "&New", "Ctrl+N"},
        {57601, "&Open...", "Ctrl+O"},
        {32844, "Open &Example...", nullptr},
        {0, nullptr, nullptr},
        {kPopup, "&Import", nullptr},
            {33100, "Calmeris...", nullptr},
            {33101, "Kavo Load...", nullptr},
            {33103, "Chvac ASCII Spreadsheet...", nullptr},
            {33102, "gbXML...", nullptr},
            {33104, "Trane...", nullptr},
        {kEnd, nullptr, nullptr},
        {0, nullptr, nullptr},
        {57606, "Print Setup...", nullptr},
        {0, nullptr, nullptr},
        {57616, "Recent Project", nullptr},
        {0, nullptr, nullptr},
        {57665, "E&xit", nullptr},
    {kEnd, nullptr, nullptr},
    {kPopup, "&View", nullptr},
        {kPopup, "Control &Bar", nullptr},
            {41120, "&Standard Toolbar", nullptr},
            {41121, "&Component Toolbar", nullptr},
            {41122, "&Component Insertion Tree", nullptr},
            {41123, "&Layout Toolbar", nullptr},
            {41125, "S&hape Toolbar", nullptr},
        {kEnd, nullptr, nullptr},
    {kEnd, nullptr, nullptr},
    {kPopup, "&Insert", nullptr},
        {kInsertMenu, nullptr, nullptr},
    {kEnd, nullptr, nullptr},
    {kPopup, "&Tools", nullptr},
        {33253, "Revit Connection...", nullptr},
        {0, nullptr, nullptr},
        {kPopup, "Third-Party Applications", nullptr},
            {33250, "&Calmeris\u00ae Professional", nullptr},
            {33251, "&Kavo Load", nullptr},
            {33252, "&Chvac", nullptr},
            {33254, "Revit", nullptr},
        {kEnd, nullptr, nullptr},
    {kEnd, nullptr, nullptr},
    {kPopup, "&Window", nullptr},
        {57650, "&Cascade", nullptr},
        {57651, "&Tile", nullptr},
    {kEnd, nullptr, nullptr},
    {kPopup, "&Help", nullptr},
        {57667, "&Help Topics", nullptr},
        {0, nullptr, nullptr},
        {32880, "Orvane &Web Site", nullptr},
        {32881, "Orvane Online &Tutorials", nullptr},
        {0, nullptr, nullptr},
        {57664, "&About Orvane...", nullptr},
    {kEnd, nullptr, nullptr},
};

// Toolbars: their buttons in order (0 = separator) and the help context of
// the first button; the others follow in order.
const MenuRow kStandardRows[] = {
    {57600, "New", nullptr}, {57601, "Open", nullptr}, {57603, "Save", nullptr}, {0, nullptr, nullptr},
    {57635, "Cut", nullptr}, {57634, "Copy", nullptr}, {57637, "Paste", nullptr}, {0, nullptr, nullptr},
    {57643, "Undo", nullptr}, {57644, "Redo", nullptr}, {0, nullptr, nullptr},
    {57607, "Print", nullptr}, {57609, "Print Preview", nullptr}, {0, nullptr, nullptr},
    {32830, "Zoom In", nullptr}, {32831, "Zoom Out", nullptr}, {32832, "Zoom Fit", nullptr}, {0, nullptr, nullptr},
    {57669, "Help", nullptr},
};
const MenuRow kLayoutRows[] = {
    {32820, "Align Left", nullptr}, {32821, "Align Center", nullptr}, {32822, "Align Right", nullptr},
    {32823, "Align Top", nullptr}, {32824, "Align Middle", nullptr}, {32825, "Align Bottom", nullptr},
    {0, nullptr, nullptr},
    {32826, "Space Across", nullptr}, {32827, "Space Down", nullptr}, {32828, "Same Width", nullptr},
    {32829, "Same Height", nullptr}, {0, nullptr, nullptr},
    {32833, "Mirror Horizontal", nullptr}, {32834, "Mirror Vertical", nullptr}, {32835, "Rotate Left", nullptr},
    {32836, "Rotate Right", nullptr}, {32837, "Bring to Front", nullptr}, {32838, "Send to Back", nullptr},
    {32839, "Lock Position", nullptr}, {32840, "Top View", nullptr},
};
const MenuRow kShapeRows[] = {
    {33500, "Select", nullptr}, {33501, "Text", nullptr}, {0, nullptr, nullptr}, {33502, "Line", nullptr},
    {33503, "Arrow", nullptr}, {33504, "Polyline", nullptr}, {33505, "Polyline Arrow", nullptr},
    {33506, "Square", nullptr}, {33507, "Round Square", nullptr}, {33508, "Rectangle", nullptr},
    {33509, "Round Rectangle", nullptr}, {33510, "Circle", nullptr}, {33511, "Ellipse", nullptr},
    {33512, "Polygon", nullptr}, {0, nullptr, nullptr}, {33513, "Wall", nullptr}, {33514, "Door", nullptr},
    {33515, "Window", nullptr}, {33516, "Skylight", nullptr}, {33517, "Room", nullptr},
    {33518, "Controls Viewport", nullptr}, {33519, "Fill Color", nullptr}, {33520, "Line Color", nullptr},
    {33521, "Line Width", nullptr},
};
// clang-format on

// Help context numbers: the Standard toolbar's commands from 100, the
// Layout toolbar's from 200, the Shape toolbar's from 300, and the component
// buttons 1000 + 100 x category + position in the category.
const std::map<int, int>& HelpContexts()
{
    static const std::map<int, int> table = [] {
        std::map<int, int> t;
        auto addToolbar = [&t](const MenuRow* rows, size_t n, int first) {
            for (size_t i = 0; i < n; ++i)
                if (rows[i].id > 0)
                    t.emplace(rows[i].id, first++);
        };
        addToolbar(kStandardRows, std::size(kStandardRows), 100);
        addToolbar(kLayoutRows, std::size(kLayoutRows), 200);
        addToolbar(kShapeRows, std::size(kShapeRows), 300);
        static const int categoryStarts[] = {34000, 34020, 34070, 34120, 34168, 34220,
                                             34340, 34402, 34460, 34470, 34490, 34510};
        for (const ComponentButtonRow& r : ComponentButtons()) {
            int group = 0;
            for (int g = 0; g < 12; ++g)
                if (r.buttonId >= categoryStarts[g])
                    group = g;
            t.emplace(r.buttonId, 1000 + 100 * group + (r.buttonId - categoryStarts[group]) / 2);
        }
        return t;
    }();
    return table;
}

QString ToQ(const CString& s) { return QString::fromUtf8(s.GetString()); }

} // namespace

void ShellOpen(QWidget* owner, const QString& target)
{
    const QUrl url = target.contains(QLatin1String("://")) ? QUrl(target) : QUrl::fromLocalFile(target);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        AfxMessageBox("The specified file was not found.", MB_OK);
        return;
    }
    if (!QDesktopServices::openUrl(url))
        AfxMessageBox("There is no application associated with the given file name extension.", MB_OK);
    (void)owner;
}

CMainFrame::CMainFrame(COrvaneApp* app) : m_App(app)
{
    setObjectName(QStringLiteral("MainFrame"));
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("Orvane"));
    resize(1280, 860);
    m_UrlOpener = [this](const QUrl& url) { ShellOpen(this, url.toString()); };
    m_PopupShower = [this](const QString& text) { QWhatsThis::showText(QCursor::pos(), text, this); };
    // Dialogs and sheets ask for their controls' popups by topic.
    SetContextPopupShower([this](unsigned topic, const QPoint& at) {
        const QString text = GetPopupText(static_cast<int>(topic));
        if (!text.isEmpty())
            QWhatsThis::showText(at, text);
    });
    m_BackupTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_BackupTimer, &QTimer::timeout, this, &CMainFrame::OnBackupTimer);
}

CMainFrame::~CMainFrame()
{
    LeaveHelpMode();
    SetContextPopupShower({});
    // The documents outlive the frame at shutdown; they must not call back
    // into it.
    if (m_App) {
        m_App->GetDocManager().SetOpenListener(nullptr);
        m_App->GetDocManager().SetCloseListener(nullptr);
    }
}

bool CMainFrame::LoadFrame()
{
    m_MdiArea = new QMdiArea(this);
    m_MdiArea->setViewMode(QMdiArea::TabbedView);
    m_MdiArea->setDocumentMode(true);
    m_MdiArea->setTabsClosable(true);
    setCentralWidget(m_MdiArea);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    m_ComponentsPane = new CComponentInsertBar(this);
    addDockWidget(Qt::LeftDockWidgetArea, m_ComponentsPane);
    BuildMenus();
    BuildToolbars();
    BuildStatusBar();

    // F1 opens the help page of the command under the mouse, else the contents.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        QWidget* w = QApplication::widgetAt(QCursor::pos());
        const int id = w ? w->property("commandId").toInt() : 0;
        HtmlHelp(15, id);
    });
    auto* shiftF1 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(shiftF1, &QShortcut::activated, this, [this] { EnterHelpMode(); });

    if (m_App) {
        CShellDocManager& docs = m_App->GetDocManager();
        docs.SetOpenListener([this](CShellDocument* d) { OnDocumentOpened(d); });
        docs.SetCloseListener([this](CShellDocument* d) { OnDocumentClosed(d); });
    }

    std::vector<BYTE> state;
    if (GetSettingsStore().GetBinary("Settings", "Workspace", state) && !state.empty())
        restoreState(QByteArray(reinterpret_cast<const char*>(state.data()), static_cast<int>(state.size())));
    RestoreActiveTabs();
    ResetBackupTimer();
    return true;
}

void CMainFrame::BuildMenus()
{
    std::vector<QMenu*> stack;
    for (const MenuRow& row : kMenuRows) {
        if (row.id == kPopup) {
            QMenu* menu = stack.empty() ? menuBar()->addMenu(QString::fromUtf8(row.text))
                                        : stack.back()->addMenu(QString::fromUtf8(row.text));
            stack.push_back(menu);
        } else if (row.id == kEnd) {
            stack.pop_back();
        } else if (row.id == 0) {
            stack.back()->addSeparator();
        } else if (row.id == kInsertMenu) {
            for (const ShellMenuItem& category : ComponentInsertMenu().children) {
                QMenu* sub = stack.back()->addMenu(ToQ(category.text));
                for (const ShellMenuItem& item : category.children) {
                    const int id = item.id;
                    QAction* a = sub->addAction(ToQ(item.text));
                    connect(a, &QAction::triggered, this, [this, id] { SendCommand(id); });
                }
            }
        } else {
            const int id = row.id;
            QAction* a = stack.back()->addAction(QString::fromUtf8(row.text));
            a->setData(id);
            if (id == COrvaneApp::ID_FILE_MRU_FIRST) {
                // The recent projects take the place of this entry whenever
                // the menu opens.
                QMenu* menu = stack.back();
                a->setEnabled(false);
                connect(menu, &QMenu::aboutToShow, this, [this, menu, a] {
                    for (QAction* old : menu->actions())
                        if (old->property("recent").toBool())
                            menu->removeAction(old), old->deleteLater();
                    const std::vector<CString> recent =
                        m_App ? m_App->GetDocManager().GetRecentFiles() : std::vector<CString>();
                    a->setVisible(recent.empty());
                    int n = 0;
                    for (const CString& path : recent) {
                        const int cmd = COrvaneApp::ID_FILE_MRU_FIRST + n;
                        auto* r = new QAction(QStringLiteral("&%1 %2").arg(++n).arg(ToQ(path)), menu);
                        r->setProperty("recent", true);
                        connect(r, &QAction::triggered, this, [this, cmd] { SendCommand(cmd); });
                        menu->insertAction(a, r);
                    }
                });
                continue;
            }
            if (row.shortcut)
                a->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
            if (id >= ID_VIEW_BAR_FIRST && id <= ID_VIEW_BAR_LAST) {
                a->setCheckable(true);
                connect(stack.back(), &QMenu::aboutToShow, a, [this, a, id] {
                    static const std::map<int, int> bars = {{41120, ID_STANDARD_TOOLBAR},
                                                            {41121, ID_COMPONENT_TOOLBAR},
                                                            {41122, ID_COMPONENTS_PANE},
                                                            {41123, ID_LAYOUT_TOOLBAR},
                                                            {41125, ID_SHAPE_TOOLBAR}};
                    const auto it = bars.find(id);
                    if (QWidget* bar = it == bars.end() ? nullptr : FindBar(it->second))
                        a->setChecked(bar->isVisible());
                });
            }
            if (id >= COrvaneApp::ID_TOOLS_CALMERIS && id <= COrvaneApp::ID_TOOLS_REVIT && id != COrvaneApp::ID_REVIT_CONNECTION)
                // Installed programs are looked up again each time the menu opens.
                connect(stack.back(), &QMenu::aboutToShow, a,
                        [this, a, id] { a->setEnabled(m_App && m_App->IsCommandEnabled(id)); });
            connect(a, &QAction::triggered, this, [this, id] { SendCommand(id); });
        }
    }
}

void CMainFrame::BuildToolbars()
{
    auto sink = [this](int id) { SendCommand(id); };
    auto makePlain = [this](const QString& title, int controlId, const MenuRow* rows, size_t n, Qt::ToolBarArea area) {
        auto* bar = new CMyToolbar(title, controlId, this);
        for (size_t i = 0; i < n; ++i) {
            if (rows[i].id == 0) {
                bar->addSeparator();
                continue;
            }
            const int id = rows[i].id;
            QAction* a = bar->addAction(QString::fromUtf8(rows[i].text));
            a->setData(id);
            connect(a, &QAction::triggered, this, [this, id] { SendCommand(id); });
            if (QWidget* w = bar->widgetForAction(a))
                w->setProperty("commandId", id);
        }
        addToolBar(area, bar);
        return bar;
    };
    m_Standard = makePlain(QStringLiteral("Standard"), ID_STANDARD_TOOLBAR, kStandardRows, std::size(kStandardRows),
                           Qt::TopToolBarArea);
    addToolBarBreak(Qt::TopToolBarArea);

    m_ComponentBar = new QToolBar(QStringLiteral("Component"), this);
    m_ComponentBar->setObjectName(QStringLiteral("Toolbar%1").arg(ID_COMPONENT_TOOLBAR));
    m_ComponentBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_ComponentTabs = new QTabWidget(m_ComponentBar);
    m_ComponentTabs->setObjectName(QStringLiteral("ComponentTabs"));
    m_ComponentTabs->setDocumentMode(true);
    for (const ComponentPageRow& page : ComponentPages()) {
        auto* bar = new CMyToolbar(QString::fromUtf8(page.caption), page.tabId, m_ComponentTabs);
        bar->SetTabPage(true);
        std::vector<int> ids;
        for (int id = page.firstButton; id <= page.lastButton; id += 2)
            ids.push_back(id);
        bar->SetButtons(ids, sink, true);
        m_ComponentTabs->addTab(bar, QString::fromUtf8(page.caption));
        m_Pages.push_back(bar);
    }
    // Every page reports the width of the widest so that switching tabs does
    // not resize the toolbar.
    int widest = 0;
    for (CMyToolbar* p : m_Pages)
        widest = std::max(widest, p->QToolBar::sizeHint().width());
    for (CMyToolbar* p : m_Pages)
        p->SetForcedWidth(widest);
    CMyVisualManager::Apply(m_ComponentTabs->tabBar());
    m_ComponentBar->addWidget(m_ComponentTabs);
    addToolBar(Qt::TopToolBarArea, m_ComponentBar);

    m_Layout = makePlain(QStringLiteral("Layout"), ID_LAYOUT_TOOLBAR, kLayoutRows, std::size(kLayoutRows),
                         Qt::LeftToolBarArea);
    m_Shape = makePlain(QStringLiteral("Shape"), ID_SHAPE_TOOLBAR, kShapeRows, std::size(kShapeRows),
                        Qt::LeftToolBarArea);
}

void CMainFrame::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    static const std::pair<const char*, int> panes[] = {{"RECALC", ID_INDICATOR_RECALC}, {"CAP", 59137}, {"NUM", 59138}, {"SCRL", 59139}};
    for (const auto& p : panes) {
        auto* label = new QLabel(QString::fromUtf8(p.first), bar);
        label->setObjectName(QStringLiteral("Indicator%1").arg(p.second));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setEnabled(false);
        bar->addPermanentWidget(label);
        if (p.second == ID_INDICATOR_RECALC)
            m_RecalcPane = label;
    }
    bar->showMessage(QStringLiteral("Ready"));
}

void CMainFrame::SetRecalcIndicator(bool enabled)
{
    if (m_RecalcPane)
        m_RecalcPane->setEnabled(enabled);
}

CMyToolbar* CMainFrame::GetToolbar(int controlId) const
{
    if (m_Standard && controlId == ID_STANDARD_TOOLBAR)
        return m_Standard;
    if (m_Layout && controlId == ID_LAYOUT_TOOLBAR)
        return m_Layout;
    if (m_Shape && controlId == ID_SHAPE_TOOLBAR)
        return m_Shape;
    for (CMyToolbar* p : m_Pages)
        if (p->GetControlId() == controlId)
            return p;
    return nullptr;
}

QWidget* CMainFrame::FindBar(int controlId) const
{
    switch (controlId) {
    case ID_COMPONENT_TOOLBAR:
        return m_ComponentBar;
    case ID_COMPONENTS_PANE:
        return m_ComponentsPane;
    default:
        return GetToolbar(controlId);
    }
}

void CMainFrame::ToggleBar(int commandId)
{
    static const std::map<int, int> bars = {{41120, ID_STANDARD_TOOLBAR}, {41121, ID_COMPONENT_TOOLBAR},
                                            {41122, ID_COMPONENTS_PANE},  {41123, ID_LAYOUT_TOOLBAR},
                                            {41125, ID_SHAPE_TOOLBAR}};
    const auto it = bars.find(commandId);
    if (it == bars.end())
        return;
    if (QWidget* bar = FindBar(it->second))
        bar->setVisible(bar->isHidden());
}

void CMainFrame::SendCommand(int id)
{
    if (id >= ID_VIEW_BAR_FIRST && id <= ID_VIEW_BAR_LAST) {
        ToggleBar(id);
        return;
    }
    switch (id) {
    case ID_HELP_FINDER:
    case ID_DEFAULT_HELP:
        HtmlHelp(0, 0);
        return;
    case ID_HELP:
        HtmlHelp(1, 0);
        return;
    case ID_CONTEXT_HELP:
        EnterHelpMode();
        return;
    case ID_WEB_SITE:
        m_UrlOpener(QUrl(QString::fromUtf8(kWebSite)));
        return;
    case ID_WEB_TUTORIALS:
        m_UrlOpener(QUrl(QString::fromUtf8(kWebSite) + QStringLiteral("/tutorials.php")));
        return;
    case ID_APP_EXIT:
        close();
        return;
    case COrvaneApp::ID_APP_ABOUT:
        QMessageBox::about(this, QStringLiteral("About Orvane"),
                           QStringLiteral("Orvane %1\nDesign of the mechanical systems of buildings.")
                               .arg(QStringLiteral(ORVANE_VERSION_TEXT)));
        return;
    case 57650:
        m_MdiArea->cascadeSubWindows();
        return;
    case 57651:
        m_MdiArea->tileSubWindows();
        return;
    default:
        break;
    }
    if (m_App && m_App->OnCommand(id))
        return;
    // A component button records itself; the schematic view turns it into
    // the insertion of its current variant.
    if (id >= 34000 && id <= 34552 && id % 2 == 0)
        m_nPressedComponentButton = id;
    m_LastRoutedCommand = id;
}

void CMainFrame::ResetBackupTimer()
{
    m_BackupTimer.stop();
    if (m_App && m_App->m_bBackup) {
        m_BackupTimer.setInterval(static_cast<int>(m_App->m_dBackupTime * 60.0 * 1000.0));
        m_BackupTimer.start();
    }
}

void CMainFrame::OnBackupTimer()
{
    if (m_App)
        m_App->m_bBackupDue = m_App->m_bBackup;
}

void CMainFrame::SaveActiveTabs()
{
    if (m_ComponentTabs)
        GetSettingsStore().WriteInt("Settings", "ActiveTab1", m_ComponentTabs->currentIndex());
}

void CMainFrame::RestoreActiveTabs()
{
    if (!m_ComponentTabs)
        return;
    const int index = GetSettingsStore().GetProfileInt("Settings", "ActiveTab1", 0);
    m_ComponentTabs->setCurrentIndex(index >= 0 && index < m_ComponentTabs->count() ? index : 0);
}

int CMainFrame::FindHelpContext(int id)
{
    const auto it = HelpContexts().find(id & 0xFFFF);
    return it == HelpContexts().end() ? 0 : it->second;
}

void CMainFrame::HtmlHelp(int command, int data)
{
    const QString folder = m_App ? ToQ(m_App->m_strHelpFolder) : QString();
    auto page = [&folder](const QString& name) { return QUrl::fromLocalFile(folder + name); };
    switch (command) {
    case 0:
        m_UrlOpener(page(QStringLiteral("index.html")));
        return;
    case 1:
        m_UrlOpener(page(QStringLiteral("contents.html")));
        return;
    case 14:
    case 15: {
        const int context = FindHelpContext(data & 0xFFFF);
        if (m_bHelpMode) {
            const QString text = context ? GetPopupText(context) : QString();
            if (!text.isEmpty())
                m_PopupShower(text);
            return;
        }
        if (context == 0) {
            m_UrlOpener(page(QStringLiteral("contents.html")));
            return;
        }
        // A context without a page of its own shows the contents.
        const QString topic = QStringLiteral("context/%1.html").arg(context);
        m_UrlOpener(page(QFileInfo::exists(folder + topic) ? topic : QStringLiteral("contents.html")));
        return;
    }
    default:
        return;
    }
}

void CMainFrame::EnterHelpMode()
{
    if (m_bHelpMode)
        return;
    m_bHelpMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

void CMainFrame::LeaveHelpMode()
{
    if (!m_bHelpMode)
        return;
    m_bHelpMode = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

int CMainFrame::CommandIdAt(QWidget* widget, const QPoint& globalPos)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            QAction* a = menu->actionAt(menu->mapFromGlobal(globalPos));
            return a ? a->data().toInt() : 0;
        }
        if (const int id = w->property("commandId").toInt())
            return id;
        if (auto* button = qobject_cast<QToolButton*>(w))
            if (QAction* a = button->defaultAction())
                if (const int id = a->data().toInt())
                    return id;
        if (w->isWindow())
            break;
    }
    return 0;
}

QString CMainFrame::GetPopupText(int context) const
{
    if (!m_App || context <= 0)
        return QString();
    QFile file(ToQ(m_App->m_strHelpFolder) + QStringLiteral("Popups.txt"));
    // The popup file is a short list; a larger one is not ours.
    if (file.size() > (1 << 20) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    const QString key = QString::number(context);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int space = line.indexOf(QLatin1Char(' '));
        if (space > 0 && line.left(space) == key)
            return line.mid(space + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    return QString();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bHelpMode)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            LeaveHelpMode();
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            break;
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const int id = CommandIdAt(widget, global);
        // The popup is shown while still in the mode, so an unknown id shows
        // nothing rather than the contents; the click never runs the command.
        HtmlHelp(15, id);
        LeaveHelpMode();
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return watched->isWidgetType();
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::BringToFront()
{
    show();
    raise();
    activateWindow();
}

void CMainFrame::OnDocumentOpened(CShellDocument* doc)
{
    auto* child = new CChildFrame(doc);
    m_MdiArea->addSubWindow(child);
    child->showMaximized();
    m_Windows[doc] = child;
    connect(child, &CChildFrame::closing, this, [this, doc] {
        if (m_App)
            m_App->GetDocManager().CloseDocument(doc);
    });
}

void CMainFrame::OnDocumentClosed(CShellDocument* doc)
{
    m_Windows.erase(doc);
}

void CMainFrame::UpdateDocumentTitles()
{
    for (auto& [doc, window] : m_Windows)
        if (auto* child = qobject_cast<CChildFrame*>(window))
            child->UpdateTitle();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    SaveActiveTabs();
    const QByteArray s = saveState();
    GetSettingsStore().WriteBinary("Settings", "Workspace", std::vector<BYTE>(s.begin(), s.end()));
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    if (!m_App)
        return;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            m_App->GetDocManager().OpenDocumentFile(CString(url.toLocalFile().toUtf8().constData()));
    event->acceptProposedAction();
}
