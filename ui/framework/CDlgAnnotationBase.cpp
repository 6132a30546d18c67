#include "ui/framework/CDlgAnnotationBase.h"

#include "model/units/DataExchange.h"
#include "ui/framework/CFontChooser.h"
#include "ui/framework/CQtDataExchange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace {
const char* const kAnchorTexts[9] = {"Middle center", "Top left",      "Top center",  "Top right",  "Middle right",
                                     "Bottom right",  "Bottom center", "Bottom left", "Middle left"};
// Where each anchor sits in the 3 x 3 grid of radios.
const int kAnchorCell[9][2] = {{1, 1}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}};
}  // namespace

CDlgAnnotationBase::CDlgAnnotationBase(CProject* project, QWidget* parent)
    : CDlgCommon("Annotation", project, parent)
{
    m_FontChooser = [this](COrvaneFont& font) { return ChooseOrvaneFont(font, this); };
}

void CDlgAnnotationBase::AddAnchorGroup()
{
    auto* anchor = new QGroupBox("Anchor location", this);
    auto* cells = new QGridLayout(anchor);
    m_pAnchor = new QButtonGroup(this);
    for (int code = 0; code < 9; ++code) {
        auto* radio = new QRadioButton(kAnchorTexts[code], this);
        radio->setObjectName(CQtDataExchange::ControlName(AnchorIds[code]));
        m_pAnchor->addButton(radio, code);
        cells->addWidget(radio, kAnchorCell[code][0], kAnchorCell[code][1]);
    }
    GetMainLayout()->addWidget(anchor);
    connect(m_pAnchor, &QButtonGroup::idClicked, this, [this](int code) {
        m_Style.SetAnchor(static_cast<BYTE>(code));
        RefreshState();
    });
}

void CDlgAnnotationBase::AddFontGroup()
{
    auto* group = new QGroupBox("Font", this);
    auto* row = new QHBoxLayout(group);
    m_pOverride = new QCheckBox("Override default font", this);
    m_pOverride->setObjectName(CQtDataExchange::ControlName(IdOverrideFont));
    row->addWidget(m_pOverride);
    row->addStretch();
    AddButton(row, IdFont, "Font");
    GetMainLayout()->addWidget(group);
    connect(m_pOverride, &QCheckBox::clicked, this, [this] { OnOverrideClicked(); });
    connect(Control<QPushButton>(IdFont), &QPushButton::clicked, this, [this] { OnFont(); });
}

void CDlgAnnotationBase::LoadStyles(const std::vector<CAnnotationStyleEdit::CStyle>& styles)
{
    m_Style.Load(styles);
    m_bOverrideWasMixed = m_Style.GetOverrideState() == Check_Indeterminate;
    ShowStyle();
}

void CDlgAnnotationBase::ShowStyle()
{
    if (m_pAnchor) {
        // A mixed anchor shows no radio until the user picks one.
        m_pAnchor->setExclusive(false);
        for (QAbstractButton* b : m_pAnchor->buttons())
            b->setChecked(m_pAnchor->id(b) == m_Style.GetAnchor());
        m_pAnchor->setExclusive(true);
    }
    if (m_pOverride) {
        QSignalBlocker block(m_pOverride);
        m_pOverride->setTristate(m_Style.IsMultiple());
        const int state = m_Style.GetOverrideState();
        m_pOverride->setCheckState(state == Check_Indeterminate ? Qt::PartiallyChecked
                                   : state == Check_Checked      ? Qt::Checked
                                                                 : Qt::Unchecked);
    }
    RefreshState();
}

void CDlgAnnotationBase::OnOverrideClicked()
{
    // Clicking through to the third state keeps each annotation's own
    // switch, as it was when the dialog opened.
    if (m_pOverride->checkState() == Qt::PartiallyChecked && !m_bOverrideWasMixed)
        m_pOverride->setCheckState(Qt::Checked);  // the annotations agreed: no third state to offer
    if (m_pOverride->checkState() == Qt::PartiallyChecked) {
        m_Style.SetControlMixed(-1, IdOverrideFont, 0);
    } else {
        m_Style.SetOverride(m_pOverride->checkState() == Qt::Checked);
    }
    RefreshState();
}

void CDlgAnnotationBase::OnFont()
{
    COrvaneFont font = m_Style.GetWorking().m_Font;
    if (!m_FontChooser || !m_FontChooser(font))
        return;
    m_Style.SetFont(font);
    RefreshState();
}

void CDlgAnnotationBase::EnableControls()
{
    const bool editable = IsEditable();
    if (m_pAnchor)
        for (QAbstractButton* b : m_pAnchor->buttons())
            b->setEnabled(editable);
    if (m_pOverride)
        m_pOverride->setEnabled(editable);
    if (auto* font = Control<QPushButton>(IdFont))
        font->setEnabled(m_Style.CanChooseFont(editable));
}
