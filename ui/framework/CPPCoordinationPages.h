// The coordination pages of the property sheets: "Coordination" (one box
// per document the objects may appear in) and "Coordination::Cost::
// Additional" (the additional cost lines of one or several objects). The
// rules are the editors' (CCoordinationPages.h); these pages show them.
// Compare runs when the sheet compares its objects again, Refresh each
// time the page is shown.
#pragma once

#include "ui/framework/CPSTreeSheet.h"
#include "ui/framework/core/CCoordinationPages.h"

#include <functional>

class CProjectServices;
class QTreeWidget;

class CPPCoordination : public CPPPageContent {
    Q_OBJECT
public:
    struct CSheetLink {
        std::function<DWORD&()> m_WorkingFlags;          // the working copy's (or the project's) flag word
        std::function<DWORD()> m_Documents;              // the documents it may appear in
        std::function<std::vector<DWORD>()> m_OtherFlags;  // the other edited objects' flag words
        std::function<bool()> m_Editable;
        std::function<void()> m_Changed;
    };
    explicit CPPCoordination(CSheetLink link, QWidget* parent = nullptr);

    CCoordinationFlagsEditor& GetEditor() { return m_Editor; }
    void Compare();
    void Refresh() override;
    void OnBoxClicked(int box);

private:
    CCoordinationFlagsEditor m_Editor;
    CSheetLink m_Link;
    bool m_bMultiple = false;
};

class CPPCoordinationCostAdditional : public CPPPageContent {
    Q_OBJECT
public:
    struct CSheetLink {
        std::function<std::vector<CEquipment*>()> m_Edited;
        std::function<bool()> m_Editable;
        std::function<void()> m_Changed;
        CProjectServices* m_pProject = nullptr;  // formats the values
    };
    CPPCoordinationCostAdditional(CAdditionalCostEditor& editor, CSheetLink link, QWidget* parent = nullptr);

    CAdditionalCostEditor& GetEditor() { return m_Editor; }
    void Refresh() override;
    void SelectEntries(const std::vector<CAdditionalCostEditor::Entry>& entries);
    void OnCreate();
    void OnDelete();
    // A value typed into one of the entered fields.
    void OnFieldEdited(int id);

private:
    void FillList();
    void UpdateRows();
    void ShowSelection();
    void ShowBuffer();
    void EnableControls();
    bool Editable() const { return m_Link.m_Editable ? m_Link.m_Editable() : true; }

    CAdditionalCostEditor& m_Editor;
    CSheetLink m_Link;
    QTreeWidget* m_pList = nullptr;
    int m_nLock = 0;
};
