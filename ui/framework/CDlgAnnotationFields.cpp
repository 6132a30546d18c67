#include "ui/framework/CDlgAnnotationFields.h"

#include "ui/framework/CQtDataExchange.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const char* const kAnchorTexts[9] = {"Middle center", "Top left",      "Top center",    "Top right",  "Middle right",
                                     "Bottom right",  "Bottom center", "Bottom left",   "Middle left"};
// Where each anchor sits in the 3 x 3 grid of radios.
const int kAnchorCell[9][2] = {{1, 1}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}};
}  // namespace

CDlgAnnotationFields::CDlgAnnotationFields(CProject* project, std::function<CString(WORD)> fieldName, QWidget* parent)
    : CDlgCommon("Annotation", project, parent), m_FieldName(std::move(fieldName))
{
    auto* types = new QGroupBox("Types", this);
    auto* grid = new QGridLayout(types);
    grid->addWidget(new QLabel("Available types:", this), 0, 0);
    grid->addWidget(new QLabel("Included types:", this), 0, 2);
    m_pAvailable = new QListWidget(this);
    m_pAvailable->setObjectName(CQtDataExchange::ControlName(IdAvailable));
    m_pIncluded = new QListWidget(this);
    m_pIncluded->setObjectName(CQtDataExchange::ControlName(IdIncluded));
    grid->addWidget(m_pAvailable, 1, 0);
    grid->addWidget(m_pIncluded, 1, 2);
    auto* middle = new QVBoxLayout;
    AddButton(middle, IdAdd, "Add");
    AddButton(middle, IdRemove, "Remove");
    grid->addLayout(middle, 1, 1);
    auto* moves = new QVBoxLayout;
    AddButton(moves, IdMoveUp, "Move Up");
    AddButton(moves, IdMoveDown, "Move Down");
    grid->addLayout(moves, 1, 3);
    GetMainLayout()->addWidget(types);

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
    AddOkCancel();

    auto add = [this] {
        const int at = m_Lists.Add(Row(m_pAvailable));
        if (at >= 0)
            FillLists(-1, at);
    };
    auto remove = [this] {
        const int at = m_Lists.Remove(Row(m_pIncluded));
        if (at >= 0)
            FillLists(at, -1);
    };
    connect(Control<QPushButton>(IdAdd), &QPushButton::clicked, this, add);
    connect(m_pAvailable, &QListWidget::itemDoubleClicked, this, add);
    connect(Control<QPushButton>(IdRemove), &QPushButton::clicked, this, remove);
    connect(m_pIncluded, &QListWidget::itemDoubleClicked, this, remove);
    connect(Control<QPushButton>(IdMoveUp), &QPushButton::clicked, this, [this] {
        const int at = m_Lists.MoveUp(Row(m_pIncluded));
        if (at >= 0)
            FillLists(-1, at);
    });
    connect(Control<QPushButton>(IdMoveDown), &QPushButton::clicked, this, [this] {
        const int at = m_Lists.MoveDown(Row(m_pIncluded));
        if (at >= 0)
            FillLists(-1, at);
    });
    // A selection in one list clears the other's.
    connect(m_pAvailable, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_bShowing && Row(m_pAvailable) >= 0) {
            QSignalBlocker block(m_pIncluded);
            m_pIncluded->clearSelection();
            m_pIncluded->setCurrentRow(-1);
        }
        RefreshState();
    });
    connect(m_pIncluded, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_bShowing && Row(m_pIncluded) >= 0) {
            QSignalBlocker block(m_pAvailable);
            m_pAvailable->clearSelection();
            m_pAvailable->setCurrentRow(-1);
        }
        RefreshState();
    });
    connect(m_pAnchor, &QButtonGroup::idClicked, this, [this](int code) {
        m_nAnchor = code;
        m_bAnchorChanged = true;
    });
}

void CDlgAnnotationFields::Load(const std::vector<std::vector<WORD>>& included, const std::vector<WORD>& offered,
                                const std::vector<BYTE>& anchors)
{
    m_Lists.Load(included, offered);
    m_nAnchor = anchors.empty() ? 0 : anchors.front();
    for (BYTE a : anchors)
        if (a != anchors.front())
            m_nAnchor = -1;  // mixed: no radio until the user picks one
    if (m_nAnchor > 8)
        m_nAnchor = 0;
    m_pAnchor->setExclusive(false);
    for (QAbstractButton* b : m_pAnchor->buttons())
        b->setChecked(m_pAnchor->id(b) == m_nAnchor);
    m_pAnchor->setExclusive(true);
    m_bAnchorChanged = false;
    FillLists(-1, -1);
}

int CDlgAnnotationFields::Row(QListWidget* list) const
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void CDlgAnnotationFields::FillLists(int selectAvailable, int selectIncluded)
{
    m_bShowing = true;
    auto fill = [this](QListWidget* list, const std::vector<WORD>& codes, int select) {
        list->clear();
        for (WORD code : codes) {
            auto* item = new QListWidgetItem(QString::fromUtf8(static_cast<const char*>(m_FieldName(code))), list);
            item->setData(Qt::UserRole, int(code));
        }
        if (select >= 0 && select < list->count()) {
            list->setCurrentRow(select);
            list->item(select)->setSelected(true);
        }
    };
    fill(m_pAvailable, m_Lists.GetAvailable(), selectAvailable);
    fill(m_pIncluded, m_Lists.GetIncluded(), selectIncluded);
    m_bShowing = false;
    RefreshState();
}

void CDlgAnnotationFields::EnableControls()
{
    const bool editable = IsEditable();
    const int available = Row(m_pAvailable), included = Row(m_pIncluded);
    Control<QPushButton>(IdAdd)->setEnabled(m_Lists.CanAdd(editable, available));
    Control<QPushButton>(IdRemove)->setEnabled(m_Lists.CanRemove(editable, included));
    Control<QPushButton>(IdMoveUp)->setEnabled(m_Lists.CanMoveUp(editable, included));
    Control<QPushButton>(IdMoveDown)->setEnabled(m_Lists.CanMoveDown(editable, included));
    m_pAvailable->setEnabled(editable);
    m_pIncluded->setEnabled(editable);
    for (QAbstractButton* b : m_pAnchor->buttons())
        b->setEnabled(editable);
    if (auto* ok = Control<QPushButton>(1))
        ok->setEnabled(m_Lists.CanConfirm());
}
