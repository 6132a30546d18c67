#include "ui/framework/CDlgInsertPreferredType.h"

#include "components/boilers/CondensateNeutralizerTypes.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "model/defaults/CToolDialogDefaults.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/values/CManufacturerPreferred.h"
#include "ui/framework/CQtDataExchange.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int HeadUnitCode = 1702;  // ft / kPa

QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }

}  // namespace

CDlgInsertPreferredType::CDlgInsertPreferredType(const char* title, CProject* project,
                                                 CPreferredTypeCatalogue catalogue, WORD& maker, BYTE& type,
                                                 double* staticHeight, QWidget* parent)
    : CDlgCommon(title, project, parent), m_Catalogue(std::move(catalogue)), m_nMaker(maker), m_nType(type),
      m_pStaticHeight(staticHeight)
{
    // The remembered maker is derived from the remembered type when the
    // program start left it open.
    if (m_nMaker == CToolDialogDefaults::kNoManufacturer && m_Catalogue.m_FindMaker)
        m_nMaker = m_Catalogue.m_FindMaker(m_nType);

    auto* makerGroup = new QGroupBox("Manufacturer", this);
    auto* makerForm = new QFormLayout(makerGroup);
    m_pMakers = new QComboBox(makerGroup);
    m_pMakers->setObjectName(CQtDataExchange::ControlName(IdMaker));
    makerForm->addRow("Preferred manufacturer:", m_pMakers);
    GetMainLayout()->addWidget(makerGroup);

    auto* typeGroup = new QGroupBox("Type", this);
    auto* typeLayout = new QVBoxLayout(typeGroup);
    m_pTypes = new QListWidget(typeGroup);
    m_pTypes->setObjectName(CQtDataExchange::ControlName(IdType));
    m_pTypes->setSortingEnabled(true);
    typeLayout->addWidget(m_pTypes);
    GetMainLayout()->addWidget(typeGroup);

    if (m_pStaticHeight) {
        auto* keyGroup = new QGroupBox("Key data", this);
        auto* keyForm = new QFormLayout(keyGroup);
        auto* edit = new QLineEdit(keyGroup);
        edit->setObjectName(CQtDataExchange::ControlName(IdStaticHeight));
        // The value's text carries its unit (ft or kPa).
        keyForm->addRow("Static height above tank:", edit);
        GetMainLayout()->addWidget(keyGroup);
        // The height is stored as typed; a text that does not read is
        // refused by the exchange at OK.
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (!m_bShowing && m_bInitialised)
                UpdateData(true);
        });
    }
    AddOkCancel();

    connect(m_pMakers, &QComboBox::activated, this, [this](int) { OnMakerChanged(); });
    connect(m_pTypes, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_bShowing)
            OnTypeChanged();
    });
}

void CDlgInsertPreferredType::OnInitDialog()
{
    FillMakers();
    FillTypes();
    CDlgCommon::OnInitDialog();
}

void CDlgInsertPreferredType::FillMakers()
{
    const bool was = m_bShowing;
    m_bShowing = true;
    QSignalBlocker block(m_pMakers);
    m_pMakers->clear();
    if (const WORD* makers = m_Catalogue.m_Makers ? m_Catalogue.m_Makers() : nullptr)
        for (; *makers != 0xFFFF; ++makers)
            m_pMakers->addItem(ToQ(GetManufacturerName(*makers)), QVariant(int(*makers)));
    m_pMakers->model()->sort(0);
    m_bShowing = was;
}

void CDlgInsertPreferredType::FillTypes()
{
    const bool was = m_bShowing;
    m_bShowing = true;
    QSignalBlocker block(m_pTypes);
    m_pTypes->clear();
    if (const BYTE* types = m_Catalogue.m_Types ? m_Catalogue.m_Types(m_nMaker) : nullptr) {
        for (; *types != 0xFF; ++types) {
            auto* item = new QListWidgetItem(ToQ(m_Catalogue.m_TypeText(*types)));
            item->setData(Qt::UserRole, int(*types));
            m_pTypes->addItem(item);
        }
    }
    m_bShowing = was;
}

void CDlgInsertPreferredType::DoDataExchange(CDataExchange& dx)
{
    // The lists are shown from the remembered values and never read: their
    // selection handlers store the choice.
    if (!dx.IsSaving()) {
        QSignalBlocker blockMakers(m_pMakers);
        m_pMakers->setCurrentIndex(m_pMakers->findData(QVariant(int(m_nMaker))));
        QSignalBlocker blockTypes(m_pTypes);
        m_pTypes->clearSelection();
        for (int i = 0; i < m_pTypes->count(); ++i)
            if (m_pTypes->item(i)->data(Qt::UserRole).toInt() == int(m_nType)) {
                m_pTypes->setCurrentItem(m_pTypes->item(i));
                m_pTypes->item(i)->setSelected(true);
            }
    }
    if (m_pStaticHeight)
        DDX_UnitValue(dx, IdStaticHeight, HeadUnitCode, *m_pStaticHeight, GetProjectServices(), false, true);
}

void CDlgInsertPreferredType::OnMakerChanged()
{
    const int index = m_pMakers->currentIndex();
    if (index < 0)
        return;
    m_nMaker = static_cast<WORD>(m_pMakers->itemData(index).toInt());
    if (m_Catalogue.m_MatchType)
        m_nType = m_Catalogue.m_MatchType(m_nType, m_nMaker);
    FillTypes();
    OnControlChanged();
}

void CDlgInsertPreferredType::OnTypeChanged()
{
    QListWidgetItem* item = m_pTypes->currentItem();
    if (!item || !item->isSelected())
        return;
    m_nType = static_cast<BYTE>(item->data(Qt::UserRole).toInt());
    OnControlChanged();
}

namespace {

CPreferredTypeCatalogue GlycolFeedCatalogue()
{
    CPreferredTypeCatalogue c;
    c.m_Makers = [] { return GetGlycolFeedSystemManufacturerList(); };
    c.m_Types = [](WORD maker) { return GetGlycolFeedSystemManufacturerTypeList(maker); };
    c.m_TypeText = [](BYTE type) { return GetGlycolFeedSystemTypeString(type, FALSE); };
    c.m_MatchType = [](BYTE type, WORD maker) { return MatchGlycolFeedSystemTypeToManufacturer(type, maker); };
    c.m_FindMaker = [](BYTE type) { return FindGlycolFeedSystemManufacturer(type); };
    return c;
}

CPreferredTypeCatalogue CondensateNeutralizerCatalogue()
{
    CPreferredTypeCatalogue c;
    c.m_Makers = [] { return GetCondensateNeutralizerManufacturerList(); };
    c.m_Types = [](WORD maker) { return GetCondensateNeutralizerManufacturerTypeList(maker); };
    c.m_TypeText = [](BYTE type) { return GetCondensateNeutralizerTypeString(type, FALSE); };
    c.m_MatchType = [](BYTE type, WORD maker) { return MatchCondensateNeutralizerTypeToManufacturer(type, maker); };
    c.m_FindMaker = [](BYTE type) { return FindCondensateNeutralizerManufacturer(type); };
    return c;
}

}  // namespace

CDlgInsertCondensateNeutralizer::CDlgInsertCondensateNeutralizer(CProject* project, QWidget* parent)
    : CDlgInsertPreferredType("Insert Condensate Neutralizer", project, CondensateNeutralizerCatalogue(),
                              OrvaneGlobals().m_ToolDialogs.m_nCondensateNeutralizerManufacturer,
                              OrvaneGlobals().m_ToolDialogs.m_nCondensateNeutralizerType, nullptr, parent)
{
    // Room for the nine models without scrolling.
    if (auto* types = Control<QListWidget>(IdType))
        types->setMinimumHeight(types->fontMetrics().height() * 11);
}

CDlgInsertGlycolFeedSystem::CDlgInsertGlycolFeedSystem(CProject* project, QWidget* parent)
    : CDlgInsertPreferredType("Insert Glycol Feed System", project, GlycolFeedCatalogue(),
                              OrvaneGlobals().m_ToolDialogs.m_nGlycolFeedSystemManufacturer,
                              OrvaneGlobals().m_ToolDialogs.m_nGlycolFeedSystemType,
                              &OrvaneGlobals().m_ToolDialogs.m_dGlycolFeedSystemStaticHeight, parent)
{
}
