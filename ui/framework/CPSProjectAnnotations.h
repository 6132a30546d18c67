// The project's "Annotations..." sheet: the pages "Annotations",
// "Annotations::Colors", "Annotations::Hidden" and "Controls" over a copy of
// the project's annotation settings. OK hands the settings to the project in
// the current undo level; Cancel leaves the project as it was.
#pragma once

#include "ui/framework/CPSTreeSheet.h"
#include "ui/framework/core/CProjectAnnotationSettings.h"

#include <functional>

class CProject;
class QComboBox;
class QListWidget;
class QPushButton;

// Runs the sheet modally on the "Annotations" page (tests answer it through
// run); true after OK.
bool EditProjectAnnotationSettings(CProject& project, QWidget* parent = nullptr,
                                   const std::function<int(CPSTreeSheet&)>& run = {});

// "Annotations::Colors": the three colour buttons; each offers "Default"
// (the program's default colour at that moment) and "Other..." (any colour).
class CPPProjectAnnotationsColors : public CPPPageContent {
    Q_OBJECT
public:
    using Working = std::function<CProjectAnnotationSettings*()>;
    // chooser picks "Other..." colours; none: the colour dialog.
    CPPProjectAnnotationsColors(Working working, std::function<bool()> editable, QWidget* parent = nullptr);

    void Refresh() override;
    // A colour picked for a button: "Default" or another colour.
    void SetDefault(int id);
    void SetColour(int id, COLORREF colour);
    void SetColourChooser(std::function<bool(COLORREF&)> chooser) { m_Chooser = std::move(chooser); }

private:
    COLORREF* Member(int id);
    Working m_Working;
    std::function<bool()> m_Editable;
    std::function<bool(COLORREF&)> m_Chooser;
};

// "Annotations::Hidden": a component kind, then the fields of that kind,
// ticked where the kind hides them.
class CPPProjectAnnotationsHidden : public CPPPageContent {
    Q_OBJECT
public:
    using Working = std::function<CProjectAnnotationSettings*()>;
    CPPProjectAnnotationsHidden(Working working, CProjectServices* project, std::function<bool()> editable,
                                QWidget* parent = nullptr);

    void Refresh() override;
    void ChooseKind(WORD kind);
    int GetKind() const { return m_nKind; }

private:
    void FillFields();
    void OnFieldsChanged();

    Working m_Working;
    CProjectServices* m_pProject;
    std::function<bool()> m_Editable;
    QComboBox* m_pKinds = nullptr;
    QListWidget* m_pFields = nullptr;
    int m_nKind = -1;
    bool m_bFilling = false;
};
