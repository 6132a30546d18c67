#include "ui/framework/CDlgSelectAlternate.h"

#include "platform/Prompt.h"
#include "ui/framework/CQtDataExchange.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }

const char* const kTwoLevels[4] = {"Preferred manufacturer:", "Type:", nullptr, nullptr};
const char* const kBeamLevels[4] = {"Preferred manufacturer:", "Type:", "Beam length:", "Quantity:"};
const char* const kDimensionLevels[4] = {"Preferred manufacturer:", "Type:", "Dimensions:", "Quantity:"};
}  // namespace

CDlgSelectAlternate::CDlgSelectAlternate(int levelCount, int* radioChoice, const char* const* labels,
                                         CProject* project, QWidget* parent)
    : CDlgCommon("Select Alternate", project, parent), m_Chooser(levelCount), m_pRadioChoice(radioChoice)
{
    auto* box = new QGroupBox("Select alternate", this);
    auto* grid = new QGridLayout(box);
    m_pRadios = new QButtonGroup(this);
    for (int k = 0; k < m_Chooser.GetLevelCount(); ++k) {
        auto* radio = new QRadioButton(QString::fromUtf8(labels[k] ? labels[k] : ""), this);
        radio->setObjectName(CQtDataExchange::ControlName(RadioIds[k]));
        m_pRadios->addButton(radio, k);
        grid->addWidget(radio, 0, k);
        auto* list = new QListWidget(this);
        list->setObjectName(CQtDataExchange::ControlName(ListIds[k]));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Manufacturers and types read alphabetically; lengths and quantities
        // keep the order the selection gives them.
        list->setSortingEnabled(k < 2);
        grid->addWidget(list, 1, k);
        m_pLists[k] = list;
        connect(list, &QListWidget::itemClicked, this, [this, k] { OnListChosen(k); });
        if (k == m_Chooser.GetLevelCount() - 1)
            connect(list, &QListWidget::itemDoubleClicked, this, [this, k] {
                OnListChosen(k);
                if (m_Chooser.CanConfirm())
                    accept();
            });
    }
    GetMainLayout()->addWidget(box);
    auto* row = new QHBoxLayout;
    QPushButton* select = AddButton(row, IdSelectAlternate, "Select alternate");
    connect(select, &QPushButton::clicked, this, &CDlgSelectAlternate::OnSelectAlternate);
    GetMainLayout()->addLayout(row);
    AddOkCancel();
    connect(m_pRadios, &QButtonGroup::idClicked, this, [this] { UpdateData(true); });
}

void CDlgSelectAlternate::DoDataExchange(CDataExchange& dx)
{
    if (m_pRadioChoice) {
        if (dx.IsSaving()) {
            if (m_pRadios->checkedId() >= 0)
                *m_pRadioChoice = m_pRadios->checkedId() + 1;
        } else if (QAbstractButton* b = m_pRadios->button(*m_pRadioChoice - 1)) {
            b->setChecked(true);
        }
    }
    if (dx.IsSaving())
        return;
    for (int k = 0; k < m_Chooser.GetLevelCount(); ++k) {
        const int id = m_Chooser.GetSelectedId(k);
        QListWidget* list = m_pLists[k];
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* item = list->item(r);
            if (id != -1 && item->data(Qt::UserRole).toInt() == id) {
                list->setCurrentItem(item);
                item->setSelected(true);
            }
        }
    }
}

void CDlgSelectAlternate::ShowLists(const std::vector<CAlternateChooser::CLevelList>& lists, int fromLevel)
{
    for (size_t i = 0; i < lists.size(); ++i) {
        QListWidget* list = m_pLists[fromLevel + static_cast<int>(i)];
        list->clear();
        for (const CAlternateChooser::CEntry& e : lists[i].m_Entries) {
            auto* item = new QListWidgetItem(ToQ(e.m_strName), list);
            item->setData(Qt::UserRole, e.m_nId);
        }
        list->setEnabled(lists[i].m_bEnabled);
    }
}

void CDlgSelectAlternate::OnSelectAlternate()
{
    m_Chooser.ClearAlternates();
    FillAlternates();
    if (!m_Chooser.HasAlternates())
        GetPromptService().MessageBox(CAlternateChooser::NoAlternatesMessage(), CString(), MB_OK);
    ShowLists(m_Chooser.RefillLists(), 0);
    UpdateData(false);
    RefreshState();
}

void CDlgSelectAlternate::OnListChosen(int level)
{
    QListWidgetItem* item = m_pLists[level]->currentItem();
    if (!item)
        return;
    m_Chooser.SetLevel(level, item->data(Qt::UserRole).toInt(), item->text().toUtf8().constData());
    std::vector<CAlternateChooser::CLevelList> below;
    for (int k = level + 1; k < m_Chooser.GetLevelCount(); ++k)
        below.push_back(m_Chooser.RefillLevel(k));
    ShowLists(below, level + 1);
    UpdateData(false);
    RefreshState();
}

void CDlgSelectAlternate::EnableControls()
{
    if (auto* ok = Control<QPushButton>(1))
        ok->setEnabled(m_Chooser.CanConfirm());
}

CDlgSelectAlternateManufacturerType::CDlgSelectAlternateManufacturerType(int* radioChoice, CProject* project,
                                                                         QWidget* parent)
    : CDlgSelectAlternate(2, radioChoice, kTwoLevels, project, parent)
{
}

CDlgSelectAlternateManufacturerTypeBeamLengthQuantity::CDlgSelectAlternateManufacturerTypeBeamLengthQuantity(
    int* radioChoice, CProject* project, QWidget* parent)
    : CDlgSelectAlternate(4, radioChoice, kBeamLevels, project, parent)
{
}

CDlgSelectAlternateManufacturerTypeDimensionsQuantity::CDlgSelectAlternateManufacturerTypeDimensionsQuantity(
    int* radioChoice, CProject* project, QWidget* parent)
    : CDlgSelectAlternate(4, radioChoice, kDimensionLevels, project, parent)
{
}
