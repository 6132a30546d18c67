// Scenario list edits and the scenario part of a merge.
#include "model/project/CProject.h"

#include "model/component/CComponent.h"
#include "model/undo/CUndoModify.h"

#include <algorithm>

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
    const auto numberPresent = [](CScenarioArray& list) {
        for (INT_PTR i = 0; i < list.GetSize(); ++i) {
            list[i]->SetPreviousIndex(static_cast<int>(i));
            list[i]->SetCopyFromIndex(-1);
        }
    };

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
    numberPresent(m_ScenarioArray);
    numberPresent(source.m_ScenarioArray);
    ApplyScenarioList(listA);
    source.ApplyScenarioList(listB);
    listA.DeleteAll();
    listB.DeleteAll();
}

std::vector<int> CProject::ApplyScenarioList(const CScenarioArray& list, BOOL matchById)
{
    std::vector<int> edits;
    if (list.GetSize() < 1 || list.GetSize() > ORVN_MaxConditions)
        return edits;  // a project keeps 1 to 24 scenarios
    if (!m_nUndoSuspend)
        AddUndoItem(new CUndoProjectModify(this));

    std::vector<CScenario> present;
    for (const CScenario* s : m_ScenarioArray)
        present.push_back(*s);

    // Removals, from the last to the first.
    for (int k = static_cast<int>(present.size()) - 1; k >= 0; --k) {
        bool stays = false;
        if (matchById && present[static_cast<size_t>(k)].GetPreviousIndex() != -1)
            for (const CScenario* n : list)
                stays = stays || n->GetPreviousIndex() == present[static_cast<size_t>(k)].GetPreviousIndex();
        if (!stays) {
            present.erase(present.begin() + k);
            edits.insert(edits.end(), {-1, k});
        }
    }
    // Insertions and moves, position by position.
    for (int j = 0; j < static_cast<int>(list.GetSize()); ++j) {
        const CScenario& n = *list[j];
        bool done = false;
        for (int k = 0; matchById && k < static_cast<int>(present.size()) && !done; ++k) {
            const int id = present[static_cast<size_t>(k)].GetPreviousIndex();
            if (id == -1)
                continue;
            if (n.GetPreviousIndex() == id) {
                if (k != j) {
                    CScenario moved = present[static_cast<size_t>(k)];
                    present.erase(present.begin() + k);
                    present.insert(present.begin() + std::min<size_t>(static_cast<size_t>(j), present.size()), moved);
                    edits.insert(edits.end(), {-4, k, j});
                }
                present[static_cast<size_t>(j)].Set(n.GetDescription().GetString(), n.GetKind());
                done = true;
            }
            else if (n.GetCopyFromIndex() == id) {
                CScenario copy = n;
                copy.SetPreviousIndex(-1);
                present.insert(present.begin() + std::min<size_t>(static_cast<size_t>(j), present.size()), copy);
                edits.insert(edits.end(), {-3, j, k < j ? k : k + 1});
                done = true;
            }
        }
        if (!done) {
            CScenario fresh = n;
            fresh.SetPreviousIndex(-1);
            present.insert(present.begin() + std::min<size_t>(static_cast<size_t>(j), present.size()), fresh);
            edits.insert(edits.end(), {-2, j});
        }
    }

    m_ScenarioArray.DeleteAll();
    for (CScenario& s : present) {
        s.SetPreviousIndex(-1);
        s.SetCopyFromIndex(-1);
        m_ScenarioArray.Add(new CScenario(s));
    }

    if (!edits.empty()) {
        // The project's own outdoor records follow the same edits.
        std::vector<std::pair<CProjectScenarioData, bool>> records;  // record, fresh
        for (const CProjectScenarioData& r : m_ScenarioDataArray)
            records.push_back({r, false});
        auto clampAt = [&records](int i) { return std::clamp<size_t>(static_cast<size_t>(std::max(i, 0)), 0, records.size()); };
        for (size_t e = 0; e < edits.size();) {
            const int code = edits[e];
            if (code == -1) {
                const size_t i = static_cast<size_t>(edits[e + 1]);
                if (i < records.size())
                    records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
                e += 2;
            }
            else if (code == -2) {
                records.insert(records.begin() + static_cast<std::ptrdiff_t>(clampAt(edits[e + 1])), {CProjectScenarioData(), true});
                e += 2;
            }
            else if (code == -3) {
                const int j = edits[e + 1], s = edits[e + 2];
                const int from = s < j ? s : s - 1;
                auto copy = from >= 0 && static_cast<size_t>(from) < records.size()
                                ? records[static_cast<size_t>(from)]
                                : std::make_pair(CProjectScenarioData(), true);
                records.insert(records.begin() + static_cast<std::ptrdiff_t>(clampAt(j)), copy);
                e += 3;
            }
            else {
                const size_t k = static_cast<size_t>(edits[e + 1]);
                if (k < records.size()) {
                    auto moved = records[k];
                    records.erase(records.begin() + static_cast<std::ptrdiff_t>(k));
                    records.insert(records.begin() + static_cast<std::ptrdiff_t>(clampAt(edits[e + 2])), moved);
                }
                e += 3;
            }
        }
        records.resize(static_cast<size_t>(m_ScenarioArray.GetSize()), {CProjectScenarioData(), true});
        m_ScenarioDataArray.RemoveAll();
        for (const auto& r : records)
            m_ScenarioDataArray.Add(r.first);
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].second)
                InitScenarioData(static_cast<int>(i));
        m_nCurrentScenario = 0;

        CArray<int> list;
        for (int v : edits)
            list.Add(v);
        auto apply = [&](CProjectDispObj* o) {
            if (!o)
                return;
            if (!m_nUndoSuspend)
                o->PushUndoModify();
            o->ApplyScenarioEdits(list);
            for (int i = 0; i < GetScenarioCount(); ++i)
                o->InitScenarioData(i, TRUE);
        };
        for (CComponent* c : m_ComponentArray)
            apply(c);
        for (CProjectDispObj* c : m_ConnectorArray)
            apply(c);
        for (CProjectDispObj* r : m_FloorPlanRoomArray)
            apply(r);
    }
    SetModifiedFlag();
    return edits;
}

BOOL CProject::IsHeatingScenario(int index) const
{
    const CScenario* s = GetScenario(index);
    return s && s->IsHeating();
}

BOOL CProject::IsCoolingScenario(int index) const
{
    const CScenario* s = GetScenario(index);
    return s && s->IsCooling();
}

BOOL CProject::IsEconomizerScenario(int index) const
{
    const CScenario* s = GetScenario(index);
    return s && s->IsEconomizer();
}
