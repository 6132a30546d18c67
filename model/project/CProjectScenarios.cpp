// Scenario list edits and the scenario part of a merge.
#include "model/project/CProject.h"

#include "model/component/CComponent.h"

namespace {

constexpr const char* kTooManyScenarios = "Merging would cause the maximum number of scenarios to be exceeded.";

bool SameScenario(const CScenario& a, const CScenario& b) { return a == b; }

// A list of copies, each numbered by its position.
std::vector<CScenario> NumberedCopy(const CScenarioArray& list)
{
    std::vector<CScenario> out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        CScenario s = *list[i];
        s.SetPreviousIndex(static_cast<int>(i));
        s.SetCopyFromIndex(-1);
        out.push_back(s);
    }
    return out;
}

void ToArray(const std::vector<CScenario>& list, CScenarioArray& out)
{
    out.DeleteAll();
    for (const CScenario& s : list)
        out.Add(new CScenario(s));
}

}  // namespace

void CProject::MergeScenarios(CProject& source)
{
    std::vector<CScenario> a = NumberedCopy(m_ScenarioArray);
    std::vector<CScenario> b = NumberedCopy(source.m_ScenarioArray);

    // Union: every scenario of the source that this project lacks.
    for (const CScenario& s : b) {
        bool found = false;
        for (const CScenario& t : a)
            found = found || SameScenario(s, t);
        if (!found) {
            CScenario added = s;
            added.SetPreviousIndex(-1);
            added.SetCopyFromIndex(-1);
            a.push_back(added);
        }
    }
    // Alignment: the source's list takes the order of the union.
    for (size_t i = 0; i < a.size(); ++i) {
        size_t j = i;
        while (j < b.size() && !SameScenario(b[j], a[i]))
            ++j;
        if (j < b.size()) {
            if (j != i) {
                CScenario moved = b[j];
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(j));
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(i), moved);
            }
        }
        else {
            CScenario added = a[i];
            added.SetPreviousIndex(-1);
            added.SetCopyFromIndex(-1);
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(std::min(i, b.size())), added);
        }
    }
    if (a.size() > static_cast<size_t>(ORVN_MaxConditions) || b.size() > static_cast<size_t>(ORVN_MaxConditions)) {
        ShowMessage(kTooManyScenarios);
        throw CProjectMergeRefused(kTooManyScenarios);
    }

    CScenarioArray listA, listB;
    ToArray(a, listA);
    ToArray(b, listB);
    ApplyScenarioList(listA);
    source.ApplyScenarioList(listB);
    listA.DeleteAll();
    listB.DeleteAll();
}

void CProject::ApplyScenarioList(const CScenarioArray& list)
{
    if (list.GetSize() < 1 || list.GetSize() > ORVN_MaxConditions)
        return;
    // The edits: for each new position the position it had, or -1.
    CArray<int> edits;
    CArray<CProjectScenarioData, const CProjectScenarioData&> records;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const int previous = list[i]->GetPreviousIndex();
        const bool kept = previous >= 0 && previous < m_ScenarioDataArray.GetSize();
        edits.Add(kept ? previous : -1);
        records.Add(kept ? m_ScenarioDataArray[previous] : CProjectScenarioData());
    }
    m_ScenarioArray.DeleteAll();
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        auto* s = new CScenario(*list[i]);
        s->SetPreviousIndex(-1);
        s->SetCopyFromIndex(-1);
        m_ScenarioArray.Add(s);
    }
    m_ScenarioDataArray.RemoveAll();
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        m_ScenarioDataArray.Add(records[i]);
    for (int i = 0; i < GetScenarioCount(); ++i)
        if (edits[i] < 0)
            InitScenarioData(i);

    for (CComponent* c : m_ComponentArray)
        if (c)
            c->ApplyScenarioEdits(edits);
    for (auto* arr : {&m_ConnectorArray, &m_FloorPlanRoomArray})
        for (CProjectDispObj* o : *arr)
            if (o)
                o->ApplyScenarioEdits(edits);
    SetModifiedFlag();
}
