#include "ui/framework/CDlgAnnotationFields.h"

#include "ui/framework/CQtDataExchange.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


CDlgAnnotationFields::CDlgAnnotationFields(CProject* project, std::function<CString(WORD)> fieldName, QWidget* parent)
    : CDlgAnnotationBase(project, parent), m_FieldName(std::move(fieldName))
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

    AddAnchorGroup();
    AddFontGroup();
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
}

void CDlgAnnotationFields::Load(const std::vector<std::vector<WORD>>& included, const std::vector<WORD>& offered,
                                const std::vector<BYTE>& anchors)
{
    std::vector<CAnnotationStyleEdit::CStyle> styles(anchors.size());
    for (size_t i = 0; i < anchors.size(); ++i)
        styles[i].m_nAnchor = anchors[i];
    LoadWithStyles(included, offered, styles);
}

void CDlgAnnotationFields::LoadWithStyles(const std::vector<std::vector<WORD>>& included,
                                          const std::vector<WORD>& offered,
                                          const std::vector<CAnnotationStyleEdit::CStyle>& styles)
{
    m_Lists.Load(included, offered);
    LoadStyles(styles);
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
    CDlgAnnotationBase::EnableControls();
    if (auto* ok = Control<QPushButton>(1))
        ok->setEnabled(m_Lists.CanConfirm());
}
