#include "model/project/CTeeBranchList.h"

#include "model/connectors/CConnector.h"
#include "model/project/CProject.h"

namespace {

constexpr int kNotAnswered = 1;
constexpr int kStopped = 8;

// The object an entry asks and its point: the component, else the second
// object.
int Ask(const CTeeBranchEntry& e, void* out, DWORD code, int scenario)
{
    CProjectDispObj* target = e.m_pComponent ? e.m_pComponent : e.m_pObject;
    const int point = e.m_pComponent ? e.m_nPoint : e.m_nObjectPoint;
    if (!target)
        return kNotAnswered;
    if (target->IsKindOf(RUNTIME_CLASS(CComponent)))
        return static_cast<CComponent*>(target)->QueryValue(out, code, scenario, point);
    if (target->IsKindOf(RUNTIME_CLASS(CConnector)))
        return static_cast<CConnector*>(target)->QueryValue(out, code, scenario, nullptr, point);
    return kNotAnswered;
}

}  // namespace

BOOL HasFlowAnswer(CProjectDispObj* object, int scenario, int point)
{
    return CProject::HasFlowAnswer(object, scenario, point);
}

int CTeeBranchEntry::QueryFlow(int scenario, double& value) const
{
    value = 0.0;
    const int status = Ask(*this, &value, 0x06000000, scenario);
    value *= m_dFactor;
    return status;
}

BOOL CTeeBranchEntry::AnswersSideThree(int scenario) const
{
    BYTE yes = 0;
    Ask(*this, &yes, 0x03020000, scenario);
    return yes != 0;
}

void CTeeBranchList::SumFlow(double& sum, int& status) const
{
    sum = 0.0;
    status = 0;
    for (const CTeeBranchEntry& e : m_Entries) {
        double value = 0.0;
        const int s = e.QueryFlow(m_nScenario, value);
        if (s == kNotAnswered || s == kStopped)
            continue;
        sum += value;
        status |= s;
    }
}

bool CTeeBranchList::AllFirstFlagsClear() const
{
    return !IsEmpty() && !Find([](const CTeeBranchEntry& e) { return e.m_bFirstFlag != 0; });
}

bool CTeeBranchList::AllFirstFlagsSet() const
{
    return !IsEmpty() && !Find([](const CTeeBranchEntry& e) { return e.m_bFirstFlag == 0; });
}

bool CTeeBranchList::AllSecondFlagsSet() const
{
    return !IsEmpty() && !Find([](const CTeeBranchEntry& e) { return e.m_bSecondFlag == 0; });
}

bool CTeeBranchList::AllAnswerSideThree() const
{
    return !IsEmpty() && !Find([&](const CTeeBranchEntry& e) { return !e.AnswersSideThree(m_nScenario); });
}

bool CTeeBranchList::SameObjectsOfTag(const CTeeBranchList& other, BYTE tag) const
{
    if (IsEmpty() || other.IsEmpty())
        return false;
    auto covered = [tag](const CTeeBranchList& from, const CTeeBranchList& in) {
        for (const CTeeBranchEntry& e : from.m_Entries) {
            if (e.m_nTag != tag)
                continue;
            bool found = false;
            for (const CTeeBranchEntry& m : in.m_Entries)
                found = found || (m.m_nTag == tag && m.m_pObject == e.m_pObject);
            if (!found)
                return false;
        }
        return true;
    };
    return covered(*this, other) && covered(other, *this);
}
