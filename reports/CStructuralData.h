// One line of the structural coordination schedule: what the structural
// engineer must know about one piece of equipment the building carries.
// Built on the stack by a component and copied into the schedule; not stored.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CStructuralData {
public:
    CStructuralData() { Reset(); }

    BOOL operator!=(const CStructuralData& o) const
    {
        return m_strIdentification != o.m_strIdentification || m_strDescription != o.m_strDescription
            || m_strLocation != o.m_strLocation || m_strNotes != o.m_strNotes || m_dWeight != o.m_dWeight
            || m_dLength != o.m_dLength || m_dWidth != o.m_dWidth || m_dHeight != o.m_dHeight
            || m_nQuantity != o.m_nQuantity;
    }
    BOOL operator==(const CStructuralData& o) const { return !(*this != o); }

    void Reset()
    {
        m_nQuantity = 1;
        m_dWeight = m_dLength = m_dWidth = m_dHeight = 0.0;
    }
    void Clear()
    {
        Reset();
        m_strIdentification.Empty();
        m_strDescription.Empty();
        m_strLocation.Empty();
        m_strNotes.Empty();
    }

    CString m_strIdentification;
    CString m_strDescription;
    CString m_strLocation;
    CString m_strNotes;     // becomes a footnote of the schedule
    double m_dWeight = 0.0; // lb
    double m_dLength = 0.0; // in
    double m_dWidth = 0.0;  // in
    double m_dHeight = 0.0; // in
    int m_nQuantity = 1;
};
