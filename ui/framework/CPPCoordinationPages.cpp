#include "ui/framework/CPPCoordinationPages.h"

#include "model/defaults/CSortColumns.h"
#include "model/equipment/CEquipment.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/units/CUnitFormatter.h"
#include "model/units/DataExchange.h"
#include "model/values/CRelatedDocument.h"
#include "ui/framework/CQtDataExchange.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }

constexpr int TotalCostUnitCode = 3100;

}  // namespace

// --- Coordination ---------------------------------------------------------------------------------

CPPCoordination::CPPCoordination(CSheetLink link, QWidget* parent) : CPPPageContent(parent), m_Link(std::move(link))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < CCoordinationFlagsEditor::BoxCount; ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(CQtDataExchange::ControlName(CCoordinationFlagsEditor::BoxIds[i]));
        layout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, i] { OnBoxClicked(i); });
    }
    layout->addStretch();
    Compare();
}

void CPPCoordination::Compare()
{
    m_Editor.SetDocuments(m_Link.m_Documents ? m_Link.m_Documents() : 0);
    const std::vector<DWORD> others = m_Link.m_OtherFlags ? m_Link.m_OtherFlags() : std::vector<DWORD>();
    m_bMultiple = !others.empty();
    if (m_Link.m_WorkingFlags)
        m_Editor.Compare(m_Link.m_WorkingFlags(), others);
    Refresh();
}

void CPPCoordination::Refresh()
{
    const DWORD working = m_Link.m_WorkingFlags ? m_Link.m_WorkingFlags() : 0;
    const bool editable = m_Link.m_Editable ? m_Link.m_Editable() : true;
    for (int i = 0; i < CCoordinationFlagsEditor::BoxCount; ++i) {
        auto* box = findChild<QCheckBox*>(CQtDataExchange::ControlName(CCoordinationFlagsEditor::BoxIds[i]));
        if (!box)
            continue;
        QSignalBlocker block(box);
        box->setText(ToQ(m_Editor.GetBoxText(i)));
        box->setVisible(m_Editor.IsBoxVisible(i));
        box->setTristate(m_bMultiple);
        const int state = m_Editor.GetBoxState(i, working);
        box->setCheckState(state == Check_Checked ? Qt::Checked : state == Check_Indeterminate ? Qt::PartiallyChecked
                                                                                              : Qt::Unchecked);
        box->setEnabled(m_Editor.IsBoxEnabled(i, editable, working));
    }
}

void CPPCoordination::OnBoxClicked(int box)
{
    auto* check = findChild<QCheckBox*>(CQtDataExchange::ControlName(CCoordinationFlagsEditor::BoxIds[box]));
    if (!check || !m_Link.m_WorkingFlags)
        return;
    if (check->checkState() == Qt::PartiallyChecked) {
        // Back to "as they are": each object keeps its own bit.
        m_Editor.ClearControlChanged(-1, CCoordinationFlagsEditor::BoxIds[box], 0);
        m_Editor.SetControlMixed(-1, CCoordinationFlagsEditor::BoxIds[box], 0);
    } else {
        m_Editor.SetBox(box, check->checkState() == Qt::Checked, m_Link.m_WorkingFlags());
    }
    if (m_Link.m_Changed)
        m_Link.m_Changed();
    Refresh();
}

// --- Cost -------------------------------------------------------------------------------------------

CPPCoordinationCost::CPPCoordinationCost(CSheetLink link, QWidget* parent)
    : CPPPageContent(parent), m_Link(std::move(link))
{
    auto* form = new QFormLayout(this);
    auto* given = new QCheckBox("Description:", this);
    given->setObjectName(CQtDataExchange::ControlName(CostIdDescriptionGiven));
    connect(given, &QCheckBox::clicked, this, &CPPCoordinationCost::OnDescriptionGivenClicked);
    for (const CCostField& f : GetCostFields()) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(CQtDataExchange::ControlName(f.m_nControl));
        // The quantity is entered on the additional page; here it is shown.
        const bool entered = f.m_bEntered && f.m_nControl != CostIdQuantity;
        edit->setReadOnly(!entered);
        if (f.m_nControl == CostIdDescription)
            form->addRow(given, edit);
        else
            form->addRow(f.m_pszLabel, edit);
        if (entered)
            connect(edit, &QLineEdit::textEdited, this, [this, id = f.m_nControl] { OnFieldEdited(id); });
    }
    Compare();
}

void CPPCoordinationCost::Compare()
{
    const std::vector<const CCostData*> others = m_Link.m_Others ? m_Link.m_Others() : std::vector<const CCostData*>();
    m_bMultiple = !others.empty();
    if (m_Link.m_Working)
        m_Editor.Compare(m_Link.m_Working(), others);
    m_bGivenWasMixed = m_Editor.IsControlMixed(-1, CostIdDescriptionGiven, 0);
    Refresh();
}

void CPPCoordinationCost::Refresh() { ShowValues(0); }

void CPPCoordinationCost::ShowValues(int except)
{
    if (!m_Link.m_Working)
        return;
    CCostData& w = m_Link.m_Working();
    const bool editable = Editable();
    if (auto* given = findChild<QCheckBox*>(CQtDataExchange::ControlName(CostIdDescriptionGiven))) {
        QSignalBlocker block(given);
        given->setTristate(m_bMultiple);
        given->setCheckState(m_Editor.IsControlMixed(-1, CostIdDescriptionGiven, 0) ? Qt::PartiallyChecked
                             : (w.m_bFlags & CCostData::Flag_UserDescription)    ? Qt::Checked
                                                                                  : Qt::Unchecked);
        given->setEnabled(m_Editor.IsEnabled(CostIdDescriptionGiven, editable, w));
    }
    CQtDataExchange dx(this, false);
    for (const CCostField& f : GetCostFields()) {
        auto* edit = findChild<QLineEdit*>(CQtDataExchange::ControlName(f.m_nControl));
        if (!edit)
            continue;
        if (f.m_nControl != except) {
            const bool mixed = m_Editor.IsControlMixed(-1, f.m_nControl, 0);
            if (f.m_pValue)
                DDX_UnitValue(dx, f.m_nControl, f.m_nUnitCode, w.*f.m_pValue, m_Link.m_pProject, mixed, f.m_bEntered);
            else
                DDX_TextOrBlank(dx, f.m_nControl, w.m_strDescription, mixed);
        }
        // A derived value stays legible: read-only rather than greyed.
        const bool enabled = m_Editor.IsEnabled(f.m_nControl, editable, w);
        edit->setReadOnly(!enabled);
        if (f.m_nControl == CostIdDescription)
            edit->setEnabled(enabled);
    }
}

void CPPCoordinationCost::OnDescriptionGivenClicked()
{
    auto* given = findChild<QCheckBox*>(CQtDataExchange::ControlName(CostIdDescriptionGiven));
    if (!given || !m_Link.m_Working)
        return;
    CCostData& w = m_Link.m_Working();
    if (given->checkState() == Qt::PartiallyChecked && !m_bGivenWasMixed) {
        // The objects agreed: the third state offers nothing, go on to checked.
        given->setCheckState(Qt::Checked);
    }
    if (given->checkState() == Qt::PartiallyChecked) {
        // Back to "as they are": each object keeps its own choice.
        m_Editor.SetControlMixed(-1, CostIdDescriptionGiven, 0);
    } else {
        if (given->checkState() == Qt::Checked)
            w.m_bFlags |= CCostData::Flag_UserDescription;
        else
            w.m_bFlags &= static_cast<BYTE>(~CCostData::Flag_UserDescription);
        m_Editor.SetChanged(CostIdDescriptionGiven);
    }
    if (m_Link.m_Changed)
        m_Link.m_Changed();
    ShowValues(0);
}

void CPPCoordinationCost::OnFieldEdited(int id)
{
    if (!m_Link.m_Working)
        return;
    CCostData& w = m_Link.m_Working();
    CQtDataExchange dx(this, true);
    for (const CCostField& f : GetCostFields()) {
        if (f.m_nControl != id)
            continue;
        if (f.m_pValue) {
            DDX_UnitValue(dx, id, f.m_nUnitCode, w.*f.m_pValue, m_Link.m_pProject, false, true);
            if (dx.HasFailed())
                return;  // a partial number reads once it is complete
        } else {
            DDX_TextOrBlank(dx, id, w.m_strDescription, false);
        }
    }
    m_Editor.SetChanged(id);
    // Typing a description only reads it; a rate or cost recomputes the line.
    if (id != CostIdDescription) {
        if (m_Link.m_Recalculate)
            m_Link.m_Recalculate();
        else
            w.CalcTotals();
    }
    if (m_Link.m_Changed)
        m_Link.m_Changed();
    ShowValues(id);
}

void CPPCoordinationCost::WriteBack(CCostData& target) const
{
    if (m_Link.m_Working)
        m_Editor.WriteBack(target, m_Link.m_Working());
}

// --- Additional costs -----------------------------------------------------------------------------

CPPCoordinationCostAdditional::CPPCoordinationCostAdditional(CAdditionalCostEditor& editor, CSheetLink link,
                                                             QWidget* parent)
    : CPPPageContent(parent), m_Editor(editor), m_Link(std::move(link))
{
    auto* outer = new QVBoxLayout(this);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(CQtDataExchange::ControlName(CAdditionalCostEditor::IdList));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    outer->addWidget(m_pList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto [id, text] : {std::pair{int(CAdditionalCostEditor::IdCreate), "Create"},
                            std::pair{int(CAdditionalCostEditor::IdDelete), "Delete"}}) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(CQtDataExchange::ControlName(id));
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    auto* form = new QFormLayout;
    for (const CCostField& f : GetCostFields()) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(CQtDataExchange::ControlName(f.m_nControl));
        edit->setReadOnly(!f.m_bEntered);
        form->addRow(f.m_pszLabel, edit);
        if (f.m_bEntered)
            connect(edit, &QLineEdit::textEdited, this, [this, id = f.m_nControl] { OnFieldEdited(id); });
    }
    outer->addLayout(form);

    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_nLock == 0)
            ShowSelection();
    });
    connect(findChild<QPushButton*>(CQtDataExchange::ControlName(CAdditionalCostEditor::IdCreate)),
            &QPushButton::clicked, this, &CPPCoordinationCostAdditional::OnCreate);
    connect(findChild<QPushButton*>(CQtDataExchange::ControlName(CAdditionalCostEditor::IdDelete)),
            &QPushButton::clicked, this, &CPPCoordinationCostAdditional::OnDelete);
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (CSortColumns* sort = OrvaneGlobals().m_SortDescriptors.Find("CPPCoordinationCostAdditional", 5309))
            sort->SetSortColumn(column);
        FillList();
    });
}

void CPPCoordinationCostAdditional::Refresh() { FillList(); }

void CPPCoordinationCostAdditional::FillList()
{
    ++m_nLock;
    QStringList headers{"Description", "Total Cost"};
    if (m_Editor.IsSeveralObjects())
        headers << "Identification";
    m_pList->setHeaderLabels(headers);
    std::vector<CAdditionalCostEditor::Entry> rows = m_Editor.GetEntries();
    if (CSortColumns* sort = OrvaneGlobals().m_SortDescriptors.Find("CPPCoordinationCostAdditional", 5309))
        m_Editor.Sort(rows, *sort, [](CEquipment* e) { return e ? e->GetIdentification(-1) : CString(); });
    m_pList->clear();
    for (const auto& e : rows) {
        auto* item = new QTreeWidgetItem(m_pList, QStringList{"NEEDS TEXT"});
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(e.get())));
        item->setTextAlignment(1, Qt::AlignRight);
        const auto& sel = m_Editor.GetSelected();
        if (std::find(sel.begin(), sel.end(), e) != sel.end())
            item->setSelected(true);
    }
    --m_nLock;
    UpdateRows();
    ShowBuffer();
    EnableControls();
}

void CPPCoordinationCostAdditional::UpdateRows()
{
    CUnitFormatter* formatter = m_Link.m_pProject ? m_Link.m_pProject->GetUnitFormatter() : nullptr;
    CUnitFormatter& f = formatter ? *formatter : GetProgramUnitFormatter();
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        auto* entry = static_cast<CAdditionalCostEditor::CEntry*>(item->data(0, Qt::UserRole).value<void*>());
        if (!entry || !entry->m_pLine)
            continue;
        item->setText(0, ToQ(entry->m_pLine->m_strDescription));
        item->setText(1, ToQ(f.FormatValue(TotalCostUnitCode, entry->m_pLine->m_dTotalCost)));
        if (m_Editor.IsSeveralObjects())
            item->setText(2, entry->m_pOwner ? ToQ(entry->m_pOwner->GetIdentification(-1)) : QString());
    }
}

void CPPCoordinationCostAdditional::SelectEntries(const std::vector<CAdditionalCostEditor::Entry>& entries)
{
    ++m_nLock;
    m_pList->clearSelection();
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        void* p = item->data(0, Qt::UserRole).value<void*>();
        for (const auto& e : entries)
            if (e.get() == p)
                item->setSelected(true);
    }
    --m_nLock;
    ShowSelection();
}

void CPPCoordinationCostAdditional::ShowSelection()
{
    std::vector<CAdditionalCostEditor::Entry> selected;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        if (!item->isSelected())
            continue;
        void* p = item->data(0, Qt::UserRole).value<void*>();
        for (const auto& e : m_Editor.GetEntries())
            if (e.get() == p)
                selected.push_back(e);
    }
    m_Editor.Select(selected);
    ShowBuffer();
    EnableControls();
}

void CPPCoordinationCostAdditional::ShowBuffer()
{
    CQtDataExchange dx(this, false);
    CCostData& b = m_Editor.GetBuffer();
    for (const CCostField& f : GetCostFields()) {
        const bool mixed = m_Editor.IsControlMixed(-1, f.m_nControl, 0);
        if (f.m_pValue)
            DDX_UnitValue(dx, f.m_nControl, f.m_nUnitCode, b.*f.m_pValue, m_Link.m_pProject, mixed, f.m_bEntered);
        else
            DDX_TextOrBlank(dx, f.m_nControl, b.m_strDescription, mixed);
    }
}

void CPPCoordinationCostAdditional::EnableControls()
{
    const bool editable = Editable();
    for (int id : {int(CAdditionalCostEditor::IdCreate), int(CAdditionalCostEditor::IdDelete)})
        if (QWidget* w = findChild<QWidget*>(CQtDataExchange::ControlName(id)))
            w->setEnabled(m_Editor.IsEnabled(id, editable));
    for (const CCostField& f : GetCostFields())
        if (auto* edit = findChild<QLineEdit*>(CQtDataExchange::ControlName(f.m_nControl)))
            edit->setEnabled(f.m_bEntered ? m_Editor.IsEnabled(f.m_nControl, editable) : true);
}

void CPPCoordinationCostAdditional::OnFieldEdited(int id)
{
    CQtDataExchange dx(this, true);
    CCostData& b = m_Editor.GetBuffer();
    for (const CCostField& f : GetCostFields()) {
        if (f.m_nControl != id)
            continue;
        if (f.m_pValue) {
            DDX_UnitValue(dx, id, f.m_nUnitCode, b.*f.m_pValue, m_Link.m_pProject, false, true);
            if (dx.HasFailed())
                return;  // a partial number reads once it is complete
        } else {
            DDX_TextOrBlank(dx, id, b.m_strDescription, false);
        }
    }
    m_Editor.ApplyField(id);
    UpdateRows();
    ShowBuffer();
    if (m_Link.m_Changed)
        m_Link.m_Changed();
}

void CPPCoordinationCostAdditional::OnCreate()
{
    if (!Editable())
        return;
    auto added = m_Editor.Create(m_Link.m_Edited ? m_Link.m_Edited() : std::vector<CEquipment*>());
    FillList();
    SelectEntries(added);
    if (m_Link.m_Changed)
        m_Link.m_Changed();
    if (QWidget* d = findChild<QWidget*>(CQtDataExchange::ControlName(CostIdDescription)))
        d->setFocus();
}

void CPPCoordinationCostAdditional::OnDelete()
{
    if (!Editable() || m_Editor.GetSelected().empty())
        return;
    m_Editor.DeleteSelected();
    FillList();
    if (m_Link.m_Changed)
        m_Link.m_Changed();
}

// --- Related documents ----------------------------------------------------------------------------

CPPCoordinationRelatedDocuments::CPPCoordinationRelatedDocuments(CSheetLink link, QWidget* parent)
    : CPPPageContent(parent), m_Link(std::move(link))
{
    if (!m_Link.m_Open)
        m_Link.m_Open = [](const CString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(ToQ(path))); };
    auto* outer = new QVBoxLayout(this);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(CQtDataExchange::ControlName(CRelatedDocumentList::IdList));
    m_pList->setRootIsDecorated(false);
    m_pList->setSortingEnabled(false);
    outer->addWidget(m_pList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* open = new QPushButton("Open Document", this);
    open->setObjectName(CQtDataExchange::ControlName(CRelatedDocumentList::IdOpen));
    open->setAutoDefault(false);
    buttons->addWidget(open);
    outer->addLayout(buttons);
    connect(open, &QPushButton::clicked, this, &CPPCoordinationRelatedDocuments::OnOpenDocument);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnOpenDocument(); });
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this,
            [this, open] { open->setEnabled(!m_pList->selectedItems().isEmpty()); });
    Compare();
}

void CPPCoordinationRelatedDocuments::Compare()
{
    if (m_Link.m_pProject)
        m_List.Load(*m_Link.m_pProject, m_Link.m_Edited ? m_Link.m_Edited() : std::vector<CEquipment*>());
    m_pList->clear();
    QStringList headers;
    for (const CString& h : m_List.GetHeadings())
        headers << ToQ(h);
    m_pList->setHeaderLabels(headers);
    for (CRelatedDocument* d : m_List.GetDocuments()) {
        QStringList texts;
        for (const CString& t : m_List.GetRowTexts(*d))
            texts << ToQ(t);
        auto* item = new QTreeWidgetItem(m_pList, texts);
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(d)));
    }
    Refresh();
}

void CPPCoordinationRelatedDocuments::Refresh()
{
    const std::vector<double> shares = m_List.GetColumnShares();
    const int width = std::max(m_pList->viewport()->width(), 200);
    for (size_t i = 0; i < shares.size(); ++i)
        m_pList->setColumnWidth(static_cast<int>(i), static_cast<int>(shares[i] * width));
    if (auto* open = findChild<QPushButton*>(CQtDataExchange::ControlName(CRelatedDocumentList::IdOpen)))
        open->setEnabled(!m_pList->selectedItems().isEmpty());
}

void CPPCoordinationRelatedDocuments::OnOpenDocument()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    auto* d = static_cast<CRelatedDocument*>(selected.first()->data(0, Qt::UserRole).value<void*>());
    if (!d)
        return;
    // A file removed since the list was filled opens nothing.
    const CString path = CRelatedDocumentList::GetOpenPath(*d);
    if (!path.IsEmpty() && m_Link.m_Open)
        m_Link.m_Open(path);
}
