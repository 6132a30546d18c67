#include "ui/framework/CDlgCommon.h"

#include "model/project/CProject.h"
#include "model/units/CUnitFormatter.h"
#include "ui/framework/CContextHelp.h"
#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/PageHelpTables.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

CDlgCommon::CDlgCommon(const char* title, CProject* project, QWidget* parent)
    : QDialog(parent), CToolDialogState(project), m_pMain(new QVBoxLayout(this))
{
    setWindowTitle(QString::fromUtf8(title));
}

CProjectServices* CDlgCommon::GetProjectServices() const { return GetProject(); }

bool CDlgCommon::UpdateData(bool save)
{
    CQtDataExchange dx(this, save);
    // Showing values must not count as the user's edits.
    const bool wasShowing = m_bShowing;
    m_bShowing = m_bShowing || !save;
    DoDataExchange(dx);
    m_bShowing = wasShowing;
    if (dx.HasFailed()) {
        if (QWidget* w = Control<QWidget>(dx.GetFailedControl()))
            w->setFocus();
        return false;
    }
    return true;
}

void CDlgCommon::EnableControls() {}

std::span<const CHelpEntry> CDlgCommon::GetHelpTable() const { return GetPageHelpTable(metaObject()->className()); }

void CDlgCommon::OnInitDialog()
{
    ApplyHelpTable(this, GetHelpTable());
    InstallContextHelp(this);
    RefreshState();
    Recalculate();
    UpdateData(false);
    m_bInitialised = true;
}

void CDlgCommon::OnControlChanged()
{
    if (m_bShowing || !m_bInitialised)
        return;
    UpdateData(true);
    Recalculate();
    UpdateData(false);
    RefreshState();
}

void CDlgCommon::ConnectControlChanges()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, this, &CDlgCommon::OnControlChanged);
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        connect(radio, &QRadioButton::clicked, this, &CDlgCommon::OnControlChanged);
}

CUnitFormatter& CDlgCommon::GetFormatter() const
{
    CProjectServices* project = GetProjectServices();
    CUnitFormatter* formatter = project ? project->GetUnitFormatter() : nullptr;
    return formatter ? *formatter : GetProgramUnitFormatter();
}

void CDlgCommon::showEvent(QShowEvent* e)
{
    if (!m_bInitialised)
        OnInitDialog();
    QDialog::showEvent(e);
}

void CDlgCommon::accept()
{
    if (!m_bInitialised)
        OnInitDialog();
    if (UpdateData(true))
        QDialog::accept();
}

void CDlgCommon::MoveWindowInsideScreen(CRect rect)
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, rect.Width(), rect.Height());
    CRect r = rect;
    r.OffsetRect(-area.left(), -area.top());
    r = MoveRectInsideScreen(r, CSize(area.width(), area.height()));
    r.OffsetRect(area.left(), area.top());
    // The rectangle's top-left is the frame's, as pos() reports it.
    resize(r.Width(), r.Height());
    move(r.left, r.top);
}

QLineEdit* CDlgCommon::AddEdit(QFormLayout* form, int id, const char* label, const char* units)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(CQtDataExchange::ControlName(id));
    if (units) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(QString::fromUtf8(units), this));
        form->addRow(QString::fromUtf8(label), row);
    } else {
        form->addRow(QString::fromUtf8(label), edit);
    }
    return edit;
}

QPushButton* CDlgCommon::AddButton(QLayout* row, int id, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(CQtDataExchange::ControlName(id));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

void CDlgCommon::AddOkCancel()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = AddButton(row, 1, "OK");
    ok->setDefault(true);
    QPushButton* cancel = AddButton(row, 2, "Cancel");
    connect(ok, &QPushButton::clicked, this, &CDlgCommon::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgCommon::reject);
    m_pMain->addLayout(row);
}
