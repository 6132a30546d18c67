// Branch lists of tees, bypasses and branch units: per scenario and port, the
// objects a port leads to. The tee kinds fill them; the set and query
// operations below are shared by all of them.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

#include <cmath>

class CProjectDispObj;

// An entry of hydronic, refrigerant, steam and VRF tees, bypasses and branch
// units.
struct CTeeBranchEntry {
    CProjectDispObj* m_pComponent = nullptr;  // the target, not owned
    int m_nPoint = -1;
    // The target when there is no component, and the entry's identity in
    // set comparisons.
    CProjectDispObj* m_pObject = nullptr;
    int m_nObjectPoint = -1;
    double m_dValue = 0.0;
    int m_nValue = 0;
    double m_dFactor = 1.0;
    BYTE m_nTag = 0;
    BYTE m_bFirstFlag = 0;
    BYTE m_bSecondFlag = 0;

    // Doubles compared within 0.001, the factor within 1e-6.
    bool operator==(const CTeeBranchEntry& o) const
    {
        return m_pComponent == o.m_pComponent && m_nPoint == o.m_nPoint && m_pObject == o.m_pObject &&
               m_nObjectPoint == o.m_nObjectPoint && std::fabs(m_dValue - o.m_dValue) < 0.001 &&
               m_nValue == o.m_nValue && std::fabs(m_dFactor - o.m_dFactor) < 1e-6 && m_nTag == o.m_nTag &&
               m_bFirstFlag == o.m_bFirstFlag && m_bSecondFlag == o.m_bSecondFlag;
    }
    // The flow the target answers at its point (update code 0x06000000),
    // times the factor; returns the answer's status.
    int QueryFlow(int scenario, double& value) const;
    // The target's yes/no answer to the side-3 query (0x03020000).
    BOOL AnswersSideThree(int scenario) const;
};

// Whether an object answers the flow at a point with a value: a status other
// than 1 (not answered) and 8 (stopped). False for null.
BOOL HasFlowAnswer(CProjectDispObj* object, int scenario, int point);

// A list of entries of one kind; ENTRY has operator== and, for the object
// comparisons, m_pObject.
template <class ENTRY>
class CTeeBranchListOf {
public:
    int m_nScenario = 0;
    int m_nData = 0;  // kept by the tee
    CArray<ENTRY> m_Entries;

    bool IsEmpty() const { return m_Entries.GetSize() == 0; }

    // Every entry of other equals some entry of this list (both non-empty).
    bool ContainsEntriesOf(const CTeeBranchListOf& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return false;
        for (const ENTRY& e : other.m_Entries)
            if (!Find([&](const ENTRY& mine) { return mine == e; }))
                return false;
        return true;
    }
    // Every entry of other has an entry here with the same object.
    bool ContainsObjectsOf(const CTeeBranchListOf& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return false;
        for (const ENTRY& e : other.m_Entries)
            if (!Find([&](const ENTRY& mine) { return mine.m_pObject == e.m_pObject; }))
                return false;
        return true;
    }
    // Both lists name the same objects, in any order.
    bool SameObjects(const CTeeBranchListOf& other) const
    {
        return ContainsObjectsOf(other) && other.ContainsObjectsOf(*this);
    }

protected:
    template <class F>
    bool Find(F&& match) const
    {
        for (const ENTRY& e : m_Entries)
            if (match(e))
                return true;
        return false;
    }
};

class CTeeBranchList : public CTeeBranchListOf<CTeeBranchEntry> {
public:
    // Sum of the counted flow answers (times their factors) and the OR of
    // their statuses.
    void SumFlow(double& sum, int& status) const;
    bool AllFirstFlagsClear() const;
    bool AllFirstFlagsSet() const;
    bool AllSecondFlagsSet() const;
    bool AllAnswerSideThree() const;
    // As SameObjects, over the entries carrying the tag only.
    bool SameObjectsOfTag(const CTeeBranchList& other, BYTE tag) const;
};
