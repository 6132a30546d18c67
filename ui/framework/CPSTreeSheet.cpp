#include "ui/framework/CPSTreeSheet.h"

#include "ui/framework/CPPFieldPage.h"
#include "platform/Prompt.h"
#include "ui/framework/CContextHelp.h"
#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/PageHelpTables.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {
QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }
}  // namespace

CPSTreeSheet::CPSTreeSheet(IEditSessionHost& host, QWidget* parent, DWORD flags) : QDialog(parent), m_Host(host)
{
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);

    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName("pageTree");
    m_pTree->setHeaderHidden(true);
    QScreen* screen = QGuiApplication::primaryScreen();
    m_pTree->setFixedWidth(PageTreeWidth(screen ? screen->geometry().width() : 0) - 5);
    body->addWidget(m_pTree);

    m_pStack = new QStackedWidget(this);
    body->addWidget(m_pStack, 1);
    std::vector<CPageLayout> layouts = m_Host.GetPageLayouts();
    for (size_t i = 0; i < layouts.size(); ++i) {
        auto* page = new CPPFieldPage(layouts[i], m_pStack);
        const int index = static_cast<int>(i);
        connect(page, &CPPFieldPage::controlChanged, this, [this, index](int id) { OnControlChanged(index, id); });
        connect(page, &CPPFieldPage::scenarioChosen, this, [this](int s) { ShowScenario(s); });
        m_pStack->addWidget(page);
        m_Pages.push_back(page);
    }
    m_pFolderFrame = new QLabel(tr("Please select a child item."), m_pStack);
    m_pFolderFrame->setObjectName("folderFrame");
    m_pStack->addWidget(m_pFolderFrame);

    auto* buttons = new QHBoxLayout;
    if ((flags & FlagDefaultsButton) && !(flags & FlagNoDefaultsButton)) {
        const CString text = m_Host.GetDefaultButtonText();
        auto* button = new QPushButton(text.IsEmpty() ? tr("&Default") : ToQ(text), this);
        button->setObjectName("21");
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, &CPSTreeSheet::OnClickedDefault);
    }
    // Stepping between objects and scenarios, left of the standard buttons.
    struct Step {
        const char* text;
        const char* id;
    } steps[] = {{"Prev (PgUp)", "22"}, {"Next (PgDn)", "23"}, {"Next Scenario (F6)", "24"}};
    for (const Step& b : steps) {
        auto* button = new QPushButton(tr(b.text), this);
        button->setObjectName(b.id);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    connect(findChild<QPushButton*>("22"), &QPushButton::clicked, this, [this] { StepObject(-1); });
    connect(findChild<QPushButton*>("23"), &QPushButton::clicked, this, [this] { StepObject(+1); });
    connect(findChild<QPushButton*>("24"), &QPushButton::clicked, this, [this] { ShowNextScenario(+1); });
    auto shortcut = [this](QKeySequence keys, std::function<void()> action) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(action));
    };
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { StepObject(-1); });
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { StepObject(+1); });
    shortcut(QKeySequence(Qt::Key_F6), [this] { ShowNextScenario(+1); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), [this] { ShowNextScenario(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { SelectNextPage(+1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { SelectNextPage(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { SelectNextPage(+1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [this] { SelectNextPage(-1); });
    buttons->addStretch(1);
    if (flags & FlagSpreadsheetButton) {
        auto* button = new QPushButton(tr("Spreadsheet View"), this);
        button->setObjectName("25");
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this] {
            if (ApplyNow())
                done(SpreadsheetResult);
        });
    }
    struct Button {
        const char* text;
        const char* id;
    } defs[] = {{"OK", "1"}, {"Cancel", "2"}, {"&Apply", "12321"}};
    for (const Button& b : defs) {
        auto* button = new QPushButton(tr(b.text), this);
        button->setObjectName(b.id);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    connect(findChild<QPushButton*>("1"), &QPushButton::clicked, this, [this] {
        if (ApplyNow())
            accept();
    });
    connect(findChild<QPushButton*>("2"), &QPushButton::clicked, this, &QDialog::reject);
    connect(findChild<QPushButton*>("12321"), &QPushButton::clicked, this, [this] { ApplyNow(); });
    findChild<QPushButton*>("1")->setDefault(true);

    FillTree();
    connect(m_pTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnTreeItemChanged(current); });
    setWindowTitle(ToQ(m_Host.GetTitle()));
    SetActivePage(0);
    UpdateButtons();
    // The sheet's buttons and every page's scenario combo have their topics.
    ApplyHelpTable(this, GetPageHelpTable("CPSCommon"));
    InstallContextHelp(this);
}

void CPSTreeSheet::OnClickedDefault()
{
    CString prompt = m_Host.GetDefaultPrompt();
    if (prompt.IsEmpty())
        prompt = "Do you want to use these settings to change the default settings?";
    if (GetPromptService().MessageBox(prompt, CString(), MB_YESNO | MB_ICONQUESTION) == IDYES)
        m_Host.SaveDefaults();
}

void CPSTreeSheet::UpdateButtons()
{
    findChild<QPushButton*>("22")->setEnabled(m_Host.CanStep(-1));
    findChild<QPushButton*>("23")->setEnabled(m_Host.CanStep(+1));
    findChild<QPushButton*>("22")->setVisible(m_Host.CanStep(-1) || m_Host.CanStep(+1));
    findChild<QPushButton*>("23")->setVisible(m_Host.CanStep(-1) || m_Host.CanStep(+1));
    findChild<QPushButton*>("24")->setVisible(m_Host.GetScenarioCount() > 1);
}

void CPSTreeSheet::ShowAllPages()
{
    CFocusCheckSuppression suppress;
    for (size_t i = 0; i < m_Pages.size(); ++i)
        ShowPage(static_cast<int>(i));
    setWindowTitle(ToQ(m_Host.GetTitle()));
}

bool CPSTreeSheet::StepObject(int delta)
{
    CPPFieldPage* p = GetPage(m_nActivePage);
    if (!p || !m_Host.CanStep(delta))
        return false;
    CQtDataExchange dx(p, true);
    if (!m_Host.Step(delta, dx, m_nActivePage))
        return false;
    // The new object may need other pages.
    FillTree();
    SetActivePage(m_Tree.NearestPage(m_nActivePage));
    ShowAllPages();
    UpdateButtons();
    return true;
}

void CPSTreeSheet::ShowNextScenario(int delta)
{
    if (m_Host.GetScenarioCount() <= 1)
        return;
    // What the user typed for the scenario shown goes into the working copy first.
    if (CPPFieldPage* p = GetPage(m_nActivePage)) {
        CQtDataExchange dx(p, true);
        if (!m_Host.Exchange(dx, m_nActivePage, false))
            return;
    }
    m_Host.ShowNextScenario(delta);
    ShowAllPages();
}

void CPSTreeSheet::ShowScenario(int scenario)
{
    const int delta = scenario - m_Host.GetShownScenario();
    if (scenario < 0 || scenario >= m_Host.GetScenarioCount() || delta == 0)
        return;
    ShowNextScenario(delta);
}

void CPSTreeSheet::SelectNextPage(int delta)
{
    int page = delta < 0 ? m_Tree.PreviousPage(m_nActivePage) : m_Tree.NextPage(m_nActivePage);
    if (page >= 0)
        SetActivePage(page);
}

void CPSTreeSheet::FillTree()
{
    std::vector<CString> captions;
    for (CPPFieldPage* p : m_Pages)
        captions.push_back(p->GetLayout().m_strCaption);
    m_Tree.Build(captions, m_Host.GetHiddenPages());
    QSignalBlocker block(m_pTree);
    m_pTree->clear();
    std::function<void(const CPageTree::Item&, QTreeWidgetItem*)> add = [&](const CPageTree::Item& item,
                                                                            QTreeWidgetItem* parent) {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pTree);
        node->setText(0, ToQ(item.m_strText));
        node->setData(0, Qt::UserRole, item.m_nPage);
        for (const auto& child : item.m_Children)
            add(*child, node);
    };
    for (const auto& root : m_Tree.GetRoots())
        add(*root, nullptr);
    m_pTree->expandAll();
}

void CPSTreeSheet::SetPageContent(int page, CPPPageContent* content)
{
    CPPFieldPage* p = GetPage(page);
    if (!p || !content)
        return;
    if (m_Contents.size() < m_Pages.size())
        m_Contents.resize(m_Pages.size(), nullptr);
    content->setParent(p);
    if (p->layout())
        p->layout()->addWidget(content);
    m_Contents[static_cast<size_t>(page)] = content;
    ApplyHelpTable(content, GetPageHelpTable(content->metaObject()->className()));
    content->Refresh();
}

CPPFieldPage* CPSTreeSheet::GetPage(int page) const
{
    return page >= 0 && page < static_cast<int>(m_Pages.size()) ? m_Pages[static_cast<size_t>(page)] : nullptr;
}

void CPSTreeSheet::SetActivePage(int page)
{
    if (!GetPage(page))
        return;
    m_nActivePage = page;
    m_pStack->setCurrentWidget(m_Pages[static_cast<size_t>(page)]);
    // Keep the tree on the page shown.
    for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == page) {
            QSignalBlocker block(m_pTree);
            m_pTree->setCurrentItem(*it);
            break;
        }
    }
    CFocusCheckSuppression suppress;
    ShowPage(page);
}

void CPSTreeSheet::OnTreeItemChanged(QTreeWidgetItem* current)
{
    if (!current)
        return;
    int page = current->data(0, Qt::UserRole).toInt();
    if (page < 0) {
        m_pStack->setCurrentWidget(m_pFolderFrame);
        return;
    }
    SetActivePage(page);
}

void CPSTreeSheet::ShowPage(int page)
{
    CPPFieldPage* p = GetPage(page);
    if (!p)
        return;
    CQtDataExchange dx(p, false);
    m_Host.Exchange(dx, page, false);
    p->UpdateControlStates(m_Host, page);
    if (static_cast<size_t>(page) < m_Contents.size() && m_Contents[static_cast<size_t>(page)])
        m_Contents[static_cast<size_t>(page)]->Refresh();
}

void CPSTreeSheet::OnControlChanged(int page, int controlId)
{
    CPPFieldPage* p = GetPage(page);
    if (!p)
        return;
    CQtDataExchange dx(p, true);
    m_Host.OnControlChanged(dx, page, controlId);
    ShowPage(page);
}

bool CPSTreeSheet::ApplyNow()
{
    CPPFieldPage* p = GetPage(m_nActivePage);
    if (!p)
        return true;
    CQtDataExchange dx(p, true);
    if (!m_Host.Apply(dx, m_nActivePage)) {
        if (QWidget* failed = p->findChild<QWidget*>(CQtDataExchange::ControlName(dx.GetFailedControl())))
            failed->setFocus();
        return false;
    }
    FillTree();
    SetActivePage(m_Tree.NearestPage(m_nActivePage));
    ShowAllPages();
    return true;
}
