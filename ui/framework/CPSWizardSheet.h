// The sheet in wizard mode: one page at a time with Back, Next, Finish and
// Cancel instead of the page tree. Every page derives from CPPWizardCommon,
// which says after each change whether it is complete; the buttons follow
// its place in the sheet. The wizards of the program derive their sheets
// from this one and do their work in OnFinish.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <QDialog>
#include <vector>

class CProject;
class CPSWizardSheet;
class QPushButton;
class QStackedWidget;

class CPPWizardCommon : public QWidget {
    Q_OBJECT
public:
    explicit CPPWizardCommon(CPSWizardSheet* sheet);

    CPSWizardSheet* GetSheet() const { return m_pSheet; }
    // Whether the answers are enough to go on.
    virtual bool IsPageComplete() const { return true; }
    bool IsFirstPage() const;
    bool IsLastPage() const;
    // Rewrites the page's caption before the sheet shows it.
    virtual void FormatCaption(CString& /*caption*/) {}
    // Each time the page is shown.
    virtual void OnSetActive() {}
    virtual void EnableControls() {}
    // After every change: the page's own controls, then the sheet's buttons.
    void RefreshState();

    // The file dialog for a wizard file (".orwsh"); the name is used as typed,
    // no extension is added. True when the user confirmed.
    static bool PromptWizardFileName(QWidget* parent, CString& path, bool open);

private:
    CPSWizardSheet* m_pSheet;
};

// A page of the wizards that insert generated systems into an open project:
// the project it asks about is the one its sheet inserts into. Such pages
// save and open their answers through the wizard file operations.
class CPPWizardCommonInsert : public CPPWizardCommon {
    Q_OBJECT
public:
    explicit CPPWizardCommonInsert(CPSWizardSheet* sheet) : CPPWizardCommon(sheet) {}
    CProject* GetProject() const;
};

class CPSWizardSheet : public QDialog {
    Q_OBJECT
public:
    enum : int { IdBack = 12323, IdNext = 12324, IdFinish = 12325 };

    explicit CPSWizardSheet(const char* title, QWidget* parent = nullptr);

    // Pages in order; the caption becomes the window title while the page shows.
    void AddPage(CPPWizardCommon* page, const char* caption);
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    int GetActiveIndex() const { return m_nActive; }
    CPPWizardCommon* GetPage(int i) const { return i >= 0 && i < GetPageCount() ? m_Pages[size_t(i)].page : nullptr; }
    void SetActivePage(int index);

    // Sets the buttons once the current event is handled (flags of
    // GetWizardButtons); a button that is off is disabled, Back and Next
    // included, and Finish shows in place of Next on the last page.
    void SetWizardButtons(DWORD flags);
    DWORD GetWizardButtonFlags() const { return m_dwButtons; }

    QPushButton* Button(int id) const;

    // The project an inserting wizard builds into; none for the wizards
    // that make a new project.
    virtual CProject* GetProject() const { return nullptr; }

protected:
    // The wizard's work when Finish is pressed; false keeps the wizard open.
    virtual bool OnFinish() { return true; }

private:
    void ApplyButtons(DWORD flags);
    struct Page {
        CPPWizardCommon* page;
        CString caption;
    };
    std::vector<Page> m_Pages;
    QStackedWidget* m_pStack = nullptr;
    int m_nActive = -1;
    DWORD m_dwButtons = 0;
    CString m_strTitle;
};
