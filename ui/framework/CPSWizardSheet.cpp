#include "ui/framework/CPSWizardSheet.h"

#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/WizardFiles.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }
}

CPPWizardCommon::CPPWizardCommon(CPSWizardSheet* sheet) : QWidget(nullptr), m_pSheet(sheet) {}

bool CPPWizardCommon::IsFirstPage() const { return m_pSheet && m_pSheet->GetActiveIndex() == 0; }

bool CPPWizardCommon::IsLastPage() const
{
    return m_pSheet && m_pSheet->GetActiveIndex() + 1 == m_pSheet->GetPageCount();
}

void CPPWizardCommon::RefreshState()
{
    EnableControls();
    if (m_pSheet)
        m_pSheet->SetWizardButtons(GetWizardButtons(IsFirstPage(), IsLastPage(), IsPageComplete()));
}

bool CPPWizardCommon::PromptWizardFileName(QWidget* parent, CString& path, bool open)
{
    QFileDialog dlg(parent, open ? "Open" : "Save As", ToQ(path),
                    "Wizard System Hydronic Files (*.orwsh);;All Files (*.*)");
    dlg.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QString());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    path = dlg.selectedFiles().first().toUtf8().constData();
    return true;
}

CPSWizardSheet::CPSWizardSheet(const char* title, QWidget* parent) : QDialog(parent), m_strTitle(title)
{
    setWindowTitle(QString::fromUtf8(title));
    auto* main = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    main->addWidget(m_pStack, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    const struct { int id; const char* text; } buttons[] = {
        {IdBack, "< &Back"}, {IdNext, "&Next >"}, {IdFinish, "Finish"}, {2, "Cancel"},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), this);
        button->setObjectName(CQtDataExchange::ControlName(b.id));
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    main->addLayout(row);
    connect(Button(IdBack), &QPushButton::clicked, this, [this] {
        if (m_dwButtons & WizardBack)
            SetActivePage(m_nActive - 1);
    });
    connect(Button(IdNext), &QPushButton::clicked, this, [this] {
        if (m_dwButtons & WizardNext)
            SetActivePage(m_nActive + 1);
    });
    connect(Button(IdFinish), &QPushButton::clicked, this, [this] {
        if ((m_dwButtons & WizardFinish) && OnFinish())
            accept();
    });
    connect(Button(2), &QPushButton::clicked, this, &CPSWizardSheet::reject);
    ApplyButtons(0);
}

QPushButton* CPSWizardSheet::Button(int id) const
{
    return findChild<QPushButton*>(CQtDataExchange::ControlName(id));
}

void CPSWizardSheet::AddPage(CPPWizardCommon* page, const char* caption)
{
    m_Pages.push_back({page, CString(caption)});
    page->FormatCaption(m_Pages.back().caption);
    m_pStack->addWidget(page);
    if (m_nActive < 0)
        SetActivePage(0);
    else
        GetPage(m_nActive)->RefreshState();  // it may have stopped being the last
}

void CPSWizardSheet::SetActivePage(int index)
{
    CPPWizardCommon* page = GetPage(index);
    if (!page)
        return;
    m_nActive = index;
    m_pStack->setCurrentWidget(page);
    const CString& caption = m_Pages[size_t(index)].caption;
    setWindowTitle(ToQ(caption.IsEmpty() ? m_strTitle : caption));
    page->OnSetActive();
    page->RefreshState();
}

void CPSWizardSheet::SetWizardButtons(DWORD flags)
{
    // Posted, so a page that refreshes while handling a click changes the
    // buttons only after that click is done.
    QTimer::singleShot(0, this, [this, flags] { ApplyButtons(flags); });
}

void CPSWizardSheet::ApplyButtons(DWORD flags)
{
    m_dwButtons = flags;
    Button(IdBack)->setEnabled(flags & WizardBack);
    Button(IdNext)->setEnabled(flags & WizardNext);
    const bool finishShown = flags & (WizardFinish | WizardDisabledFinish);
    Button(IdNext)->setVisible(!finishShown);
    Button(IdFinish)->setVisible(finishShown);
    Button(IdFinish)->setEnabled(flags & WizardFinish);
}

CProject* CPPWizardCommonInsert::GetProject() const { return GetSheet() ? GetSheet()->GetProject() : nullptr; }
