// What the project's "Annotations..." sheet edits: which automatic
// annotations are drawn, their heating and cooling colours, the annotation
// fields hidden per component kind, and how controls wiring and control
// points are shown. The sheet works on this copy of the project's settings
// and, after OK, hands the whole copy back to the project with an undo item
// that restores the settings as they were.
#pragma once

#include "model/defaults/StoredForms.h"
#include "platform/CString.h"
#include "platform/Types.h"
#include "ui/framework/core/CFieldDescriptor.h"

#include <utility>
#include <vector>

class CProject;
class CProjectServices;

struct CProjectAnnotationSettings {
    // The project's annotation flag word, kept in the two bytes its check
    // boxes read: general and major-component and pipe bits (0x1 major name,
    // 0x2 major information, 0x4 pipe/duct name, 0x8 pipe/duct information,
    // 0x10 project, 0x20 text), and the minor-component bits (0x1 name, 0x2
    // information). Any other bit of the word is kept as it was.
    BYTE m_nGeneral = 0;
    BYTE m_nMinor = 0;
    DWORD m_dwOtherVisibility = 0;
    BYTE m_bShowColours = 0;
    COLORREF m_crHeating = 0;
    COLORREF m_crCooling = 0;
    COLORREF m_crHeatingCooling = 0;
    StoredForm::HiddenAnnotationList m_Hidden;
    BYTE m_bWiringAsReference = 0;
    BYTE m_bIDInReference = 0;
    BYTE m_bPointTypeDeviceRelative = 0;

    static CProjectAnnotationSettings From(const CProject& project);
    // Stores every setting in the project; the project redraws what changed.
    void ApplyTo(CProject& project) const;
    DWORD GetVisibility() const;

    bool IsFieldHidden(WORD kind, WORD field) const;
    // A kind whose last hidden field is shown again keeps no record.
    void SetFieldHidden(WORD kind, WORD field, bool hidden);

    bool operator==(const CProjectAnnotationSettings&) const = default;
};

// Control ids of the sheet's own controls.
enum : int {
    AnnotationSettingsIdShowColours = 7242,
    AnnotationSettingsIdHeating = 7243,
    AnnotationSettingsIdCooling = 7240,
    AnnotationSettingsIdHeatingCooling = 7241,
    AnnotationSettingsIdKind = 7981,
    AnnotationSettingsIdHiddenFields = 5309,
};

// The pages "Annotations", "Annotations::Colors", "Annotations::Hidden" and
// "Controls", in this order; the colour buttons and the hidden-field list
// are the pages' own controls beside their tables.
std::vector<CPageDescriptor<CProjectAnnotationSettings>> GetProjectAnnotationPages();

// The component kinds "Component:" offers: (kind, name), by name.
std::vector<std::pair<WORD, CString>> GetAnnotationKinds();
// The annotation fields of a kind, asked of a component of the kind made
// for the question; none for a kind without a component class.
std::vector<WORD> GetAnnotationFieldsOfKind(CProjectServices* project, WORD kind);
