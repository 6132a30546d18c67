#include "ui/framework/CPPNotes.h"

#include "reports/CCoordinationExportTypeFormatEntry.h"
#include "ui/framework/CQtDataExchange.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString ToQ(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }
CString FromQ(const QString& s) { return CString(s.toUtf8().constData()); }

// Raises the page's lock while it changes its own controls.
struct CLock {
    explicit CLock(int& n) : m_n(n) { ++m_n; }
    ~CLock() { --m_n; }
    int& m_n;
};
}  // namespace

CPPNotes::CPPNotes(bool editable, QWidget* parent) : QWidget(parent), m_bEditable(editable)
{
    m_OpenLink = [](const CString& link) {
        QDesktopServices::openUrl(QUrl::fromUserInput(ToQ(link)));
    };
    auto* box = new QGroupBox("Notes", this);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(box);
    auto* main = new QVBoxLayout(box);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(CQtDataExchange::ControlName(CNotesEditor::IdList));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    main->addWidget(m_pList);

    auto* form = new QFormLayout;
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(CQtDataExchange::ControlName(CNotesEditor::IdText));
    form->addRow("Text:", m_pText);
    m_pLink = new QLineEdit(this);
    m_pLink->setObjectName(CQtDataExchange::ControlName(CNotesEditor::IdLink));
    form->addRow("Link:", m_pLink);
    m_pChecks = new QListWidget(this);
    m_pChecks->setObjectName(CQtDataExchange::ControlName(CNotesEditor::IdCoordination));
    form->addRow("Coordination:", m_pChecks);
    main->addLayout(form);

    auto* row = new QHBoxLayout;
    const struct { int id; const char* text; } buttons[] = {{IdCreate, "Create"}, {IdDelete, "Delete"}, {IdOpen, "Open"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName(CQtDataExchange::ControlName(b.id));
        row->addWidget(button);
    }
    row->addStretch();
    main->addLayout(row);

    connect(findChild<QPushButton*>(CQtDataExchange::ControlName(IdCreate)), &QPushButton::clicked, this,
            &CPPNotes::OnCreate);
    connect(findChild<QPushButton*>(CQtDataExchange::ControlName(IdDelete)), &QPushButton::clicked, this,
            &CPPNotes::OnDelete);
    connect(findChild<QPushButton*>(CQtDataExchange::ControlName(IdOpen)), &QPushButton::clicked, this,
            &CPPNotes::OnOpen);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &CPPNotes::OnListSelection);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_Editor.GetSelection().size() == 1)
            OnOpen();
    });
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_Editor.SetSortColumn(column);
        Refill();
    });
    connect(m_pText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_nLock)
            return;
        m_Editor.SetText(FromQ(m_pText->toPlainText()));
        UpdateRows();
        emit changed();
    });
    connect(m_pLink, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_Editor.SetLink(FromQ(text));
        UpdateRows();
        EnableControls();
        emit changed();
    });
    connect(m_pChecks, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_nLock)
            OnCheckChanged(m_pChecks->row(item));
    });
    Refill();
}

void CPPNotes::Refill()
{
    CLock lock(m_nLock);
    const bool ids = m_Editor.ShowsIdentification();
    QStringList headers = {"Text", "Link", "Coord"};
    if (ids)
        headers << "Identification";
    m_pList->setColumnCount(headers.size());
    m_pList->setHeaderLabels(headers);
    m_pList->clear();
    for (int entry : m_Editor.GetSortedOrder()) {
        auto* item = new QTreeWidgetItem(m_pList);
        item->setData(0, Qt::UserRole, entry);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
    UpdateRows();
    for (int r = 0; r < m_pList->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = m_pList->topLevelItem(r);
        const int entry = item->data(0, Qt::UserRole).toInt();
        const auto& sel = m_Editor.GetSelection();
        item->setSelected(std::find(sel.begin(), sel.end(), entry) != sel.end());
    }
    ShowSelection();
}

void CPPNotes::UpdateRows()
{
    const int columns = m_pList->columnCount();
    for (int r = 0; r < m_pList->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = m_pList->topLevelItem(r);
        const int entry = item->data(0, Qt::UserRole).toInt();
        if (entry < 0 || entry >= m_Editor.GetCount())
            continue;
        for (int c = 0; c < columns; ++c)
            item->setText(c, ToQ(m_Editor.GetRowText(entry, c)));
    }
}

void CPPNotes::SelectRows(const std::vector<int>& entries)
{
    m_Editor.Select(entries);
    Refill();
}

void CPPNotes::OnListSelection()
{
    if (m_nLock)
        return;
    std::vector<int> entries;
    for (QTreeWidgetItem* item : m_pList->selectedItems())
        entries.push_back(item->data(0, Qt::UserRole).toInt());
    m_Editor.Select(entries);
    ShowSelection();
}

void CPPNotes::ShowSelection()
{
    CLock lock(m_nLock);
    const CNote& buffer = m_Editor.GetBuffer();
    m_pText->setPlainText(m_Editor.IsMixed(CNotesEditor::IdText) ? QString() : ToQ(buffer.GetText()));
    m_pLink->setText(m_Editor.IsMixed(CNotesEditor::IdLink) ? QString() : ToQ(buffer.GetLinkedFile()));
    if (!m_pLink->hasFocus())
        m_pLink->end(false);
    m_pChecks->clear();
    for (const CNotesEditor::CCheck& c : m_Editor.GetChecks(m_bEditable)) {
        auto* item = new QListWidgetItem(ToQ(GetDocumentFlagName(DWORD(1) << c.m_nBit)), m_pChecks);
        item->setData(Qt::UserRole, c.m_nBit);
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        if (c.m_bEnabled)
            flags |= Qt::ItemIsEnabled;
        if (c.m_nState == 2)
            flags |= Qt::ItemIsUserTristate;
        item->setFlags(flags);
        item->setCheckState(c.m_nState == 2 ? Qt::PartiallyChecked : c.m_nState ? Qt::Checked : Qt::Unchecked);
    }
    EnableControls();
}

void CPPNotes::OnCheckChanged(int row)
{
    QListWidgetItem* item = m_pChecks->item(row);
    if (!item)
        return;
    const int state = item->checkState() == Qt::PartiallyChecked ? 2 : item->checkState() == Qt::Checked ? 1 : 0;
    m_Editor.SetDocument(item->data(Qt::UserRole).toInt(), state);
    UpdateRows();
    ShowSelection();
    emit changed();
}

void CPPNotes::EnableControls()
{
    m_pText->setReadOnly(!m_Editor.CanEditTexts(m_bEditable));
    m_pLink->setReadOnly(!m_Editor.CanEditTexts(m_bEditable));
    findChild<QPushButton*>(CQtDataExchange::ControlName(IdCreate))->setEnabled(m_bEditable);
    findChild<QPushButton*>(CQtDataExchange::ControlName(IdDelete))->setEnabled(m_Editor.CanDelete(m_bEditable));
    findChild<QPushButton*>(CQtDataExchange::ControlName(IdOpen))->setEnabled(m_Editor.CanOpen());
    m_pChecks->setEnabled(m_bEditable);
}

void CPPNotes::OnCreate()
{
    if (!m_bEditable)
        return;
    m_Editor.Create();
    Refill();
    m_pText->setFocus();
    emit changed();
}

void CPPNotes::OnDelete()
{
    if (!m_Editor.CanDelete(m_bEditable))
        return;
    m_Editor.Delete();
    Refill();
    emit changed();
}

void CPPNotes::OnOpen()
{
    if (m_Editor.CanOpen() && m_OpenLink)
        m_OpenLink(m_Editor.GetBuffer().GetLinkedFile());
}
