#include "ui/framework/CDlgOptions.h"

#include "model/units/DataExchange.h"
#include "ui/framework/CQtDataExchange.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kMinutes = 701;
}

CDlgOptions::CDlgOptions(CProject* project, const CProgramOptions& current,
                         std::function<void(const CProgramOptions&)> apply, QWidget* parent)
    : CDlgCommon("Options", project, parent), m_Options(current), m_Apply(std::move(apply))
{
    auto* backup = new QGroupBox("Backup", this);
    auto* row = new QHBoxLayout(backup);
    auto* check = new QCheckBox("Save backup file every:", this);
    check->setObjectName(CQtDataExchange::ControlName(IdBackup));
    row->addWidget(check);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(CQtDataExchange::ControlName(IdBackupMinutes));
    row->addWidget(edit);
    GetMainLayout()->addWidget(backup);

    auto* display = new QGroupBox("Display", this);
    auto* col = new QVBoxLayout(display);
    auto* expand = new QCheckBox("Expand property tree on open", this);
    expand->setObjectName(CQtDataExchange::ControlName(IdExpandTree));
    col->addWidget(expand);
    GetMainLayout()->addWidget(display);
    AddOkCancel();

    connect(check, &QCheckBox::clicked, this, &CDlgOptions::OnControlChanged);
    connect(expand, &QCheckBox::clicked, this, &CDlgOptions::OnControlChanged);
    connect(edit, &QLineEdit::textEdited, this, &CDlgOptions::OnControlChanged);
}

void CDlgOptions::DoDataExchange(CDataExchange& dx)
{
    DDX_CheckBool(dx, IdBackup, m_Options.m_bBackup);
    DDX_UnitValue(dx, IdBackupMinutes, kMinutes, m_Options.m_dBackupMinutes, GetProjectServices(), false, true);
    DDX_CheckBool(dx, IdExpandTree, m_Options.m_bExpandPropertyTree);
}

void CDlgOptions::EnableControls()
{
    // Read-only rather than disabled, so the interval stays legible.
    if (auto* edit = Control<QLineEdit>(IdBackupMinutes))
        edit->setReadOnly(!m_Options.m_bBackup);
}

void CDlgOptions::accept()
{
    if (!UpdateData(true))
        return;
    // Checked whatever the check box says: a stored interval under a minute
    // would write backups without pause once backup is switched on again.
    CQtDataExchange dx(this, true);
    if (!DDV_DoubleRange(dx, IdBackupMinutes, m_Options.m_dBackupMinutes, MinBackupMinutes, MaxBackupMinutes)) {
        if (QWidget* w = Control<QWidget>(IdBackupMinutes))
            w->setFocus();
        return;
    }
    QDialog::accept();
    if (m_Apply)
        m_Apply(m_Options);
}
