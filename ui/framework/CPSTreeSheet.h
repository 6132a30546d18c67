// The property sheet window over an edit session: the page tree on the left
// (built from the page captions), the pages beside it and the button row
// OK (1), Cancel (2) and Apply (12321). Cancel closes without writing.
#pragma once

#include "ui/framework/core/CPageTree.h"
#include "ui/framework/core/IEditSessionHost.h"

#include <QDialog>
#include <vector>

class CPPFieldPage;
class CPPPageContent;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The controls of a page that is more than a table of fields: the sheet
// calls Refresh after it showed the page's values (after an apply, a step
// to another object or scenario, or when the page is shown).
class CPPPageContent : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void Refresh() = 0;
};

class CPSTreeSheet : public QDialog {
    Q_OBJECT
public:
    // Sheet flags: the "Spreadsheet View" button (ends the sheet with
    // SpreadsheetResult after applying) and the defaults button.
    enum : DWORD {
        FlagSpreadsheetButton = 0x10000000,
        FlagDefaultsButton = 0x20000000,
        FlagNoDefaultsButton = 0x40000000,
    };
    static constexpr int SpreadsheetResult = 25;

    explicit CPSTreeSheet(IEditSessionHost& host, QWidget* parent = nullptr, DWORD flags = 0);

    // "Default": asks, then lets the session store the shown values as defaults.
    void OnClickedDefault();

    int GetActivePage() const { return m_nActivePage; }
    void SetActivePage(int page);
    CPPFieldPage* GetPage(int page) const;
    // Puts a page's own controls (a list page shared by the sheets) on the
    // page of that index; the sheet shows it again whenever it shows the
    // page's values. The page takes ownership.
    void SetPageContent(int page, CPPPageContent* content);
    // Reads and validates the active page, writes back and shows every page
    // again. False when the page refused (the sheet stays as it was).
    bool ApplyNow();
    // Page Up / Page Down: apply, then show the previous or next object.
    bool StepObject(int delta);
    // F6 / Shift+F6 on per-scenario pages.
    void ShowNextScenario(int delta);
    // The choice in a page's scenario combo.
    void ShowScenario(int scenario);
    // Ctrl+Tab, Ctrl+Page Down and their reverse: the next page in the tree.
    void SelectNextPage(int delta);

private:
    void ShowPage(int page);
    void OnControlChanged(int page, int controlId);
    void OnTreeItemChanged(QTreeWidgetItem* current);
    void FillTree();
    void ShowAllPages();
    void UpdateButtons();

    IEditSessionHost& m_Host;
    std::vector<CPPFieldPage*> m_Pages;
    std::vector<CPPPageContent*> m_Contents;  // per page, none for a field page
    CPageTree m_Tree;
    QTreeWidget* m_pTree = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pFolderFrame = nullptr;
    int m_nActivePage = 0;
};
