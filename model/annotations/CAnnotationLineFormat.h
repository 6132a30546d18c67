// How one annotation field is written: the layout of heating and cooling
// values, label and suffix around the values, and the separator of pairs.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// Layouts of the heating/cooling lines.
enum : int {
    AnnotationLayout_Automatic = 0,
    AnnotationLayout_DecideOnly = 1,   // store the layout that would be used, add nothing
    AnnotationLayout_NotSet = 2,       // the quantity's not-set value
    AnnotationLayout_Heating = 3,
    AnnotationLayout_Cooling = 4,
    AnnotationLayout_Both = 5,         // one value valid for heating and cooling
    AnnotationLayout_TwoLines = 6,     // heating, then cooling on a second line
    AnnotationLayout_OneLine = 7,      // heating/cooling on one line
};

struct CAnnotationLineFormat {
    // Read by the heating/cooling lines only; above 7 they add nothing.
    int m_Layout = AnnotationLayout_Automatic;
    // Differing heating and cooling values on two lines instead of one.
    BYTE m_bTwoLines = FALSE;
    // One character per line (text blocks and text pairs only).
    BYTE m_bVertical = FALSE;
    CString m_Label;
    CString m_Suffix;
    CString m_Separator = "/";

    void SetLabelEC() { m_Label = "EC: "; }
};
