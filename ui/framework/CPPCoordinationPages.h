// The coordination pages of the property sheets: "Coordination" (one box
// per document the objects may appear in), "Coordination::Cost" (the
// object's own cost line), "Coordination::Cost::Additional" (the additional
// cost lines of one or several objects) and "Coordination::Related
// Documents". The rules are the editors' (CCoordinationPages.h); these pages
// show them.
// Compare runs when the sheet compares its objects again, Refresh each
// time the page is shown.
#pragma once

#include "ui/framework/CPSTreeSheet.h"
#include "ui/framework/core/CCoordinationPages.h"

#include <functional>

class CProject;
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

class CPPCoordinationCost : public CPPPageContent {
    Q_OBJECT
public:
    struct CSheetLink {
        std::function<CCostData&()> m_Working;                    // the working copy's own cost line
        std::function<std::vector<const CCostData*>()> m_Others;  // the other edited objects' lines
        // The working copy's cost update (the derived values); without one
        // the line's own totals are computed.
        std::function<void()> m_Recalculate;
        std::function<bool()> m_Editable;
        std::function<void()> m_Changed;
        CProjectServices* m_pProject = nullptr;  // formats the values
    };
    explicit CPPCoordinationCost(CSheetLink link, QWidget* parent = nullptr);

    CCostLineEditor& GetEditor() { return m_Editor; }
    void Compare();
    void Refresh() override;
    // The user clicked "Description:" or typed into a field.
    void OnDescriptionGivenClicked();
    void OnFieldEdited(int id);
    // What the user changed, into the line of an object being written.
    void WriteBack(CCostData& target) const;

private:
    void ShowValues(int except);
    bool Editable() const { return m_Link.m_Editable ? m_Link.m_Editable() : true; }

    CCostLineEditor m_Editor;
    CSheetLink m_Link;
    bool m_bMultiple = false;
    bool m_bGivenWasMixed = false;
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

class CPPCoordinationRelatedDocuments : public CPPPageContent {
    Q_OBJECT
public:
    struct CSheetLink {
        CProject* m_pProject = nullptr;
        std::function<std::vector<CEquipment*>()> m_Edited;
        // Opens a file through the desktop; tests record it instead.
        std::function<void(const CString& path)> m_Open;
    };
    explicit CPPCoordinationRelatedDocuments(CSheetLink link, QWidget* parent = nullptr);

    const CRelatedDocumentList& GetList() const { return m_List; }
    // Loads the list again (the sheet compares its objects again).
    void Compare();
    void Refresh() override;
    void OnOpenDocument();

private:
    CRelatedDocumentList m_List;
    CSheetLink m_Link;
    QTreeWidget* m_pList = nullptr;
};
