#include "ui/framework/CPPFieldPage.h"

#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/DialogLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPalette>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }
}  // namespace

CPPFieldPage::CPPFieldPage(const CPageLayout& layout, QWidget* parent) : QWidget(parent), m_Layout(layout)
{
    auto* outer = new QVBoxLayout(this);
    if (HasScenarioValues()) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(CQtDataExchange::ControlName(ScenarioComboId));
        // activated: the user's choice only, never the sheet's redisplay.
        connect(combo, &QComboBox::activated, this, [this, combo](int row) {
            if (row >= 0)
                emit scenarioChosen(combo->itemData(row).toInt());
        });
        auto* form = new QFormLayout;
        form->addRow("Scenario:", combo);
        outer->addLayout(form);
    }
    QMap<QString, QFormLayout*> groups;
    for (const CControlLayout& c : m_Layout.m_Controls) {
        QString group = ToQ(c.m_strGroup);
        QFormLayout* form = groups.value(group, nullptr);
        if (!form) {
            if (group.isEmpty()) {
                auto* plain = new QWidget(this);
                form = new QFormLayout(plain);
                outer->addWidget(plain);
            } else {
                auto* box = new QGroupBox(group, this);
                form = new QFormLayout(box);
                outer->addWidget(box);
            }
            groups.insert(group, form);
        }
        const int id = c.m_nControl;
        QWidget* control = nullptr;
        if (c.m_Kind == FieldKind::Check || c.m_Kind == FieldKind::CheckFlag) {
            auto* box = new QCheckBox(ToQ(c.m_strLabel), this);
            connect(box, &QCheckBox::clicked, this, [this, id] { emit controlChanged(id); });
            control = box;
            box->setObjectName(CQtDataExchange::ControlName(id));
            form->addRow(box);
            continue;
        }
        if (c.m_Kind == FieldKind::Option) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(CQtDataExchange::ControlName(id));
            for (const CString& choice : c.m_Choices)
                combo->addItem(ToQ(choice));
            combo->setCurrentIndex(-1);
            // activated fires for the user's choice only, never for a value
            // the sheet shows.
            connect(combo, &QComboBox::activated, this, [this, id](int) { emit controlChanged(id); });
            form->addRow(ToQ(c.m_strLabel), combo);
            continue;
        }
        auto* edit = new QLineEdit(this);
        edit->setObjectName(CQtDataExchange::ControlName(id));
        edit->setReadOnly(c.m_bReadOnly);
        // Only a typed change is an edit: a value the sheet shows again must
        // not mark the control changed.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, id] {
            if (edit->isModified())
                emit controlChanged(id);
        });
        control = edit;
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(control);
        auto* units = new QLabel(ToQ(c.m_strUnits), row);
        units->setObjectName(CQtDataExchange::ControlName(id) + "_units");
        h->addWidget(units);
        form->addRow(ToQ(c.m_strLabel), row);
    }
    outer->addStretch(1);
}

bool CPPFieldPage::HasScenarioValues() const
{
    for (const CControlLayout& c : m_Layout.m_Controls)
        if (c.m_bPerScenario)
            return true;
    return false;
}

void CPPFieldPage::UpdateControlStates(IEditSessionHost& host, int pageIndex)
{
    const int shown = host.GetShownScenario();
    const bool heating = host.IsScenarioHeating(shown);
    if (auto* combo = findChild<QComboBox*>(CQtDataExchange::ControlName(ScenarioComboId))) {
        QSignalBlocker block(combo);
        combo->clear();
        for (int i = 0; i < host.GetScenarioCount(); ++i) {
            combo->addItem(ToQ(host.GetScenarioName(i)), i);
            const CScenarioTint tint = GetScenarioTint(host.IsScenarioHeating(i));
            combo->setItemData(i, QColor(GetRValue(tint.m_crDark), GetGValue(tint.m_crDark), GetBValue(tint.m_crDark)),
                               Qt::BackgroundRole);
        }
        combo->setCurrentIndex(combo->findData(shown));
    }
    for (const CControlLayout& c : m_Layout.m_Controls) {
        QWidget* w = findChild<QWidget*>(CQtDataExchange::ControlName(c.m_nControl));
        if (!w)
            continue;
        bool visible = host.IsControlVisible(pageIndex, c.m_nControl);
        bool enabled = host.IsControlEnabled(pageIndex, c.m_nControl);
        w->setVisible(visible);
        bool readOnly = !enabled;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            readOnly = c.m_bReadOnly || !enabled;
            edit->setReadOnly(readOnly);
        } else {
            w->setEnabled(enabled);
        }
        const COLORREF tint = GetControlTint(c.m_bPerScenario, false, false, readOnly, heating);
        QPalette palette = w->palette();
        if (tint == NoTint)
            palette = QPalette();
        else
            palette.setColor(QPalette::Base, QColor(GetRValue(tint), GetGValue(tint), GetBValue(tint)));
        w->setPalette(palette);
    }
}
