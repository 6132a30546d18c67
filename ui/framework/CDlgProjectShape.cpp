#include "ui/framework/CDlgProjectShape.h"

#include "model/project/CProject.h"
#include "model/shapes/CProjectShape.h"
#include "model/units/DataExchange.h"
#include "ui/framework/CQtDataExchange.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int WidthUnitCode = 801;  // drawing inches

QColor ToQColor(COLORREF c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace

CDlgProjectShape::CDlgProjectShape(CProject* project, std::vector<CProjectShape*> shapes, SetDefaults setDefaults,
                                   QWidget* parent)
    : CDlgCommon("Project Shape Properties", project, parent), m_Editor(shapes, project),
      m_SetDefaults(std::move(setDefaults))
{
    for (CProjectShape* s : shapes)
        AddObject(s);
    auto named = [](QWidget* w, int id) {
        w->setObjectName(CQtDataExchange::ControlName(id));
        return w;
    };
    auto* line = new QGroupBox("Line", this);
    auto* lineForm = new QFormLayout(line);
    auto* widthRow = new QHBoxLayout;
    auto* width = new QLineEdit(line);
    named(width, CShapeEditor::IdWidth);
    widthRow->addWidget(width);
    auto* spin = new QWidget(line);
    named(spin, CShapeEditor::IdSpin);
    auto* spinLayout = new QVBoxLayout(spin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    auto* up = new QToolButton(spin);
    up->setArrowType(Qt::UpArrow);
    named(up, IdSpinUp);
    auto* down = new QToolButton(spin);
    down->setArrowType(Qt::DownArrow);
    named(down, IdSpinDown);
    spinLayout->addWidget(up);
    spinLayout->addWidget(down);
    widthRow->addWidget(spin);
    lineForm->addRow("Width:", widthRow);
    auto* lineColor = new QPushButton(line);
    named(lineColor, CShapeEditor::IdLineColor);
    lineForm->addRow("Color:", lineColor);
    GetMainLayout()->addWidget(line);

    auto* fill = new QGroupBox("Fill", this);
    auto* fillForm = new QFormLayout(fill);
    auto* filled = new QCheckBox("Filled", fill);
    named(filled, CShapeEditor::IdFilled);
    fillForm->addRow(filled);
    auto* fillColor = new QPushButton(fill);
    named(fillColor, CShapeEditor::IdFillColor);
    fillForm->addRow("Color:", fillColor);
    GetMainLayout()->addWidget(fill);

    auto* options = new QGroupBox("Options", this);
    auto* optionsLayout = new QVBoxLayout(options);
    auto* onTop = new QCheckBox("Display on top of components and connectors", options);
    named(onTop, CShapeEditor::IdOnTop);
    optionsLayout->addWidget(onTop);
    auto* defaults = new QPushButton("Set Shape Defaults", options);
    named(defaults, IdSetDefaults);
    optionsLayout->addWidget(defaults);
    GetMainLayout()->addWidget(options);
    AddOkCancel();

    connect(width, &QLineEdit::textEdited, this, &CDlgProjectShape::OnWidthEdited);
    connect(up, &QToolButton::clicked, this, [this] { OnSpin(true); });
    connect(down, &QToolButton::clicked, this, [this] { OnSpin(false); });
    connect(filled, &QCheckBox::clicked, this, [this] { OnCheckClicked(CShapeEditor::IdFilled); });
    connect(onTop, &QCheckBox::clicked, this, [this] { OnCheckClicked(CShapeEditor::IdOnTop); });
    auto pick = [this](int id) {
        const CShapeEditor::CValues& w = m_Editor.GetWorking();
        const QColor c = QColorDialog::getColor(ToQColor(id == CShapeEditor::IdLineColor ? w.m_LineColor : w.m_FillColor),
                                                this);
        if (c.isValid())
            OnColorChosen(id, FromQColor(c));
    };
    connect(lineColor, &QPushButton::clicked, this, [pick] { pick(CShapeEditor::IdLineColor); });
    connect(fillColor, &QPushButton::clicked, this, [pick] { pick(CShapeEditor::IdFillColor); });
    connect(defaults, &QPushButton::clicked, this, &CDlgProjectShape::OnSetDefaults);
}

void CDlgProjectShape::ShowColor(int id, COLORREF colour, bool mixed)
{
    auto* button = Control<QPushButton>(id);
    if (!button)
        return;
    button->setText(mixed ? QString() : ToQColor(colour).name());
    button->setStyleSheet(mixed ? QString() : QString("background-color: %1").arg(ToQColor(colour).name()));
}

void CDlgProjectShape::DoDataExchange(CDataExchange& dx)
{
    CShapeEditor::CValues& w = m_Editor.GetWorking();
    const bool widthMixed = m_Editor.IsControlMixed(-1, CShapeEditor::IdWidth, 0);
    DDX_UnitValue(dx, CShapeEditor::IdWidth, WidthUnitCode, w.m_dWidth, GetProjectServices(), widthMixed, true);
    if (!dx.IsSaving()) {
        for (int id : {int(CShapeEditor::IdFilled), int(CShapeEditor::IdOnTop)}) {
            const BYTE v = id == CShapeEditor::IdFilled ? w.m_bFilled : w.m_bOnTop;
            dx.SetCheck(id, m_Editor.IsControlMixed(-1, id, 0) ? Check_Indeterminate
                            : v                                  ? Check_Checked
                                                                 : Check_Unchecked);
        }
        ShowColor(CShapeEditor::IdLineColor, w.m_LineColor, m_Editor.IsControlMixed(-1, CShapeEditor::IdLineColor, 0));
        ShowColor(CShapeEditor::IdFillColor, w.m_FillColor, m_Editor.IsControlMixed(-1, CShapeEditor::IdFillColor, 0));
    }
}

void CDlgProjectShape::EnableControls()
{
    const bool editable = IsEditable();
    for (int id : {int(CShapeEditor::IdWidth), int(CShapeEditor::IdSpin), int(CShapeEditor::IdLineColor),
                   int(CShapeEditor::IdFilled), int(CShapeEditor::IdOnTop)})
        if (QWidget* w = Control<QWidget>(id))
            w->setEnabled(editable);
    if (QWidget* w = Control<QWidget>(CShapeEditor::IdFillColor))
        w->setEnabled(m_Editor.CanChooseFill(editable));
    if (QWidget* w = Control<QWidget>(IdSetDefaults))
        w->setEnabled(m_Editor.CanSetDefaults(editable));
}

void CDlgProjectShape::ApplyNow()
{
    if (IsEditable())
        m_Editor.ApplyChanges();
    m_bShowing = true;
    UpdateData(false);
    m_bShowing = false;
    RefreshState();
}

void CDlgProjectShape::OnWidthEdited()
{
    if (m_bShowing || !m_bInitialised)
        return;
    auto* edit = Control<QLineEdit>(CShapeEditor::IdWidth);
    double width = m_Editor.GetWorking().m_dWidth;
    CQtDataExchange dx(this, true);
    // A partial text ("0.") reads later; only a value that reads is applied.
    DDX_UnitValue(dx, CShapeEditor::IdWidth, WidthUnitCode, width, GetProjectServices(), false, true);
    if (dx.HasFailed() || !edit)
        return;
    m_Editor.GetWorking().m_dWidth = width;
    m_Editor.SetChanged(CShapeEditor::IdWidth);
    ApplyNow();
}

void CDlgProjectShape::OnSpin(bool up)
{
    if (!IsEditable())
        return;
    m_Editor.StepWidth(up);
    if (auto* edit = Control<QLineEdit>(CShapeEditor::IdWidth))
        edit->clearFocus();  // the edit shows the stepped value
    ApplyNow();
}

void CDlgProjectShape::OnCheckClicked(int id)
{
    auto* box = Control<QCheckBox>(id);
    if (!box || m_bShowing)
        return;
    // Clicked back to the third state: the shapes keep their own values.
    if (box->checkState() == Qt::PartiallyChecked) {
        m_Editor.ClearControlChanged(-1, id, 0);
        m_Editor.SetControlMixed(-1, id, 0);
        RefreshState();
        return;
    }
    const BYTE on = box->checkState() == Qt::Checked ? 1 : 0;
    (id == CShapeEditor::IdFilled ? m_Editor.GetWorking().m_bFilled : m_Editor.GetWorking().m_bOnTop) = on;
    m_Editor.SetChanged(id);
    ApplyNow();
}

void CDlgProjectShape::OnColorChosen(int id, COLORREF colour)
{
    (id == CShapeEditor::IdLineColor ? m_Editor.GetWorking().m_LineColor : m_Editor.GetWorking().m_FillColor) = colour;
    m_Editor.SetChanged(id);
    ApplyNow();
}

void CDlgProjectShape::OnSetDefaults()
{
    if (m_SetDefaults && m_Editor.CanSetDefaults(IsEditable()))
        m_SetDefaults(m_Editor.GetWorking());
}

void CDlgProjectShape::accept()
{
    if (!m_bInitialised)
        OnInitDialog();
    if (!UpdateData(true))
        return;
    if (IsEditable())
        m_Editor.ApplyChanges();
    QDialog::accept();
}
