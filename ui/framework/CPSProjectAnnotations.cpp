#include "ui/framework/CPSProjectAnnotations.h"

#include "model/annotations/AnnotationFieldNames.h"
#include "model/defaults/ProjectOptionDefaults.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/CUndoEditedObject.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }

struct CColourButton {
    int m_nId;
    const char* m_pszLabel;
    const char* m_pszText;
    int m_nDefault;  // the program default's option
};

constexpr CColourButton kColourButtons[] = {
    {AnnotationSettingsIdHeating, "Heating color:", "Heating", ProjectOptionDefaults::AnnotationColorHeating},
    {AnnotationSettingsIdCooling, "Cooling color:", "Cooling", ProjectOptionDefaults::AnnotationColorCooling},
    {AnnotationSettingsIdHeatingCooling, "Heating and cooling color:", "Heating and Cooling",
     ProjectOptionDefaults::AnnotationColorHeatingCooling},
};

const CColourButton* FindButton(int id)
{
    for (const CColourButton& b : kColourButtons)
        if (b.m_nId == id)
            return &b;
    return nullptr;
}

}  // namespace

// --- colours ----------------------------------------------------------------------------------------

CPPProjectAnnotationsColors::CPPProjectAnnotationsColors(Working working, std::function<bool()> editable,
                                                         QWidget* parent)
    : CPPPageContent(parent), m_Working(std::move(working)), m_Editable(std::move(editable))
{
    m_Chooser = [this](COLORREF& colour) {
        const QColor c = QColorDialog::getColor(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)), this);
        if (!c.isValid())
            return false;
        colour = RGB(c.red(), c.green(), c.blue());
        return true;
    };
    auto* form = new QFormLayout(this);
    for (const CColourButton& b : kColourButtons) {
        auto* button = new QPushButton(b.m_pszText, this);
        button->setObjectName(CQtDataExchange::ControlName(b.m_nId));
        button->setAutoDefault(false);
        auto* menu = new QMenu(button);
        const int id = b.m_nId;
        menu->addAction("Default", this, [this, id] { SetDefault(id); });
        menu->addAction("Other...", this, [this, id] {
            COLORREF* member = Member(id);
            COLORREF colour = member ? *member : 0;
            if (m_Chooser && m_Chooser(colour))
                SetColour(id, colour);
        });
        button->setMenu(menu);
        form->addRow(b.m_pszLabel, button);
    }
}

COLORREF* CPPProjectAnnotationsColors::Member(int id)
{
    CProjectAnnotationSettings* s = m_Working ? m_Working() : nullptr;
    if (!s)
        return nullptr;
    switch (id) {
    case AnnotationSettingsIdHeating: return &s->m_crHeating;
    case AnnotationSettingsIdCooling: return &s->m_crCooling;
    case AnnotationSettingsIdHeatingCooling: return &s->m_crHeatingCooling;
    default: return nullptr;
    }
}

void CPPProjectAnnotationsColors::SetDefault(int id)
{
    // The default as it is now: a later change of the program's default
    // leaves this project's colour alone.
    if (const CColourButton* b = FindButton(id))
        SetColour(id, static_cast<COLORREF>(ProgramDefaults().m_Project.Option(b->m_nDefault)));
}

void CPPProjectAnnotationsColors::SetColour(int id, COLORREF colour)
{
    if (COLORREF* member = Member(id))
        *member = colour;
    Refresh();
}

void CPPProjectAnnotationsColors::Refresh()
{
    const bool editable = m_Editable ? m_Editable() : true;
    for (const CColourButton& b : kColourButtons) {
        auto* button = findChild<QPushButton*>(CQtDataExchange::ControlName(b.m_nId));
        const COLORREF* member = Member(b.m_nId);
        if (!button || !member)
            continue;
        QPixmap swatch(16, 16);
        swatch.fill(QColor(GetRValue(*member), GetGValue(*member), GetBValue(*member)));
        button->setIcon(QIcon(swatch));
        button->setEnabled(editable);
    }
}

// --- hidden fields ----------------------------------------------------------------------------------

CPPProjectAnnotationsHidden::CPPProjectAnnotationsHidden(Working working, CProjectServices* project,
                                                         std::function<bool()> editable, QWidget* parent)
    : CPPPageContent(parent), m_Working(std::move(working)), m_pProject(project), m_Editable(std::move(editable))
{
    auto* group = new QGroupBox("Annotation data", this);
    auto* form = new QFormLayout(group);
    m_pKinds = new QComboBox(this);
    m_pKinds->setObjectName(CQtDataExchange::ControlName(AnnotationSettingsIdKind));
    for (const auto& [kind, name] : GetAnnotationKinds())
        m_pKinds->addItem(ToQ(name), int(kind));
    m_pKinds->setCurrentIndex(-1);  // no kind at first: the field list starts empty
    form->addRow("Component:", m_pKinds);
    m_pFields = new QListWidget(this);
    m_pFields->setObjectName(CQtDataExchange::ControlName(AnnotationSettingsIdHiddenFields));
    m_pFields->setSortingEnabled(true);
    form->addRow("Hidden annotations:", m_pFields);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    connect(m_pKinds, &QComboBox::activated, this,
            [this](int index) { ChooseKind(static_cast<WORD>(m_pKinds->itemData(index).toInt())); });
    connect(m_pFields, &QListWidget::itemChanged, this, [this] {
        if (!m_bFilling)
            OnFieldsChanged();
    });
}

void CPPProjectAnnotationsHidden::ChooseKind(WORD kind)
{
    m_nKind = kind;
    {
        QSignalBlocker block(m_pKinds);
        m_pKinds->setCurrentIndex(m_pKinds->findData(int(kind)));
    }
    FillFields();
}

void CPPProjectAnnotationsHidden::Refresh() { FillFields(); }

void CPPProjectAnnotationsHidden::FillFields()
{
    m_bFilling = true;
    m_pFields->clear();
    const CProjectAnnotationSettings* s = m_Working ? m_Working() : nullptr;
    if (m_nKind >= 0 && s) {
        for (WORD field : GetAnnotationFieldsOfKind(m_pProject, static_cast<WORD>(m_nKind))) {
            auto* item = new QListWidgetItem(ToQ(GetAnnotationFieldName(field)), m_pFields);
            item->setData(Qt::UserRole, int(field));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(s->IsFieldHidden(static_cast<WORD>(m_nKind), field) ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_pFields->setEnabled(m_Editable ? m_Editable() : true);
    m_bFilling = false;
}

void CPPProjectAnnotationsHidden::OnFieldsChanged()
{
    CProjectAnnotationSettings* s = m_Working ? m_Working() : nullptr;
    if (m_nKind < 0 || !s)
        return;
    for (int i = 0; i < m_pFields->count(); ++i) {
        QListWidgetItem* item = m_pFields->item(i);
        if (item->checkState() == Qt::PartiallyChecked)
            continue;
        s->SetFieldHidden(static_cast<WORD>(m_nKind), static_cast<WORD>(item->data(Qt::UserRole).toInt()),
                          item->checkState() == Qt::Checked);
    }
}

// --- the sheet --------------------------------------------------------------------------------------

bool EditProjectAnnotationSettings(CProject& project, QWidget* parent, const std::function<int(CPSTreeSheet&)>& run)
{
    using S = CProjectAnnotationSettings;
    S settings = S::From(project);
    CEditSession<S> session("Project", {&settings}, GetProjectAnnotationPages(), &project, &project);
    CProject* p = &project;
    session.GetHooks().m_RecordUndo = [p](S& before) {
        // The item swaps the project's settings with the ones it keeps.
        auto saved = std::make_shared<S>(before);
        p->AddUndoItem(new CUndoEditedObject(&p->m_dwAnnotationVisibility, [p, saved] {
            const S now = S::From(*p);
            saved->ApplyTo(*p);
            *saved = now;
        }));
    };
    session.GetHooks().m_OnObjectChanged = [p](S& s) { s.ApplyTo(*p); };
    CEditSessionHost<S> host(session);
    CPSTreeSheet sheet(host, parent);
    auto working = [&session] { return session.GetWorkingCopy(); };
    auto editable = [p] { return p->IsEditable() != FALSE; };
    sheet.SetPageContent(1, new CPPProjectAnnotationsColors(working, editable));
    sheet.SetPageContent(2, new CPPProjectAnnotationsHidden(working, &project, editable));
    sheet.SetActivePage(0);
    const int result = run ? run(sheet) : sheet.exec();
    return result == QDialog::Accepted;
}
