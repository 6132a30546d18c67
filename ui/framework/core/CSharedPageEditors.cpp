#include "ui/framework/core/CSharedPageEditors.h"

#include "model/annotations/AnnotationFieldNames.h"
#include "model/component/CComponent.h"
#include "model/units/DataExchange.h"

#include <algorithm>

// --- psychrometric chart ------------------------------------------------------------------------

CChartKeyDataEditor::CChartKeyDataEditor(int scenarioCount, Source source)
    : m_nScenarioCount(std::max(0, scenarioCount)), m_Source(std::move(source)),
      m_Charts(static_cast<size_t>(m_nScenarioCount)), m_Chosen(static_cast<size_t>(m_nScenarioCount), -1)
{
}

void CChartKeyDataEditor::Rebuild()
{
    for (int s = 0; s < m_nScenarioCount; ++s) {
        auto& charts = m_Charts[static_cast<size_t>(s)];
        charts = m_Source ? m_Source(s) : std::vector<Chart>();
        m_Chosen[static_cast<size_t>(s)] = charts.size() == 1 ? 0 : -1;
    }
    m_nSelected = -1;
}

int CChartKeyDataEditor::GetChartCount(int scenario) const
{
    return scenario >= 0 && scenario < m_nScenarioCount ? static_cast<int>(m_Charts[size_t(scenario)].size()) : 0;
}

int CChartKeyDataEditor::GetChosenChart(int scenario) const
{
    return scenario >= 0 && scenario < m_nScenarioCount ? m_Chosen[size_t(scenario)] : -1;
}

void CChartKeyDataEditor::ChooseChart(int scenario, int chart)
{
    if (scenario < 0 || scenario >= m_nScenarioCount)
        return;
    m_Chosen[size_t(scenario)] = chart >= 0 && chart < GetChartCount(scenario) ? chart : -1;
    m_nSelected = -1;
}

CString CChartKeyDataEditor::GetChartText(int scenario, int chart) const
{
    if (chart < 0 || chart >= GetChartCount(scenario))
        return CString();
    CString text;
    text.Format("%d: ", chart + 1);
    const Chart& points = m_Charts[size_t(scenario)][size_t(chart)];
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += points[i].m_strLabel;
    }
    return text;
}

const CChartKeyDataEditor::Chart* CChartKeyDataEditor::GetShownChart(int scenario) const
{
    const int chosen = GetChosenChart(scenario);
    return chosen >= 0 ? &m_Charts[size_t(scenario)][size_t(chosen)] : nullptr;
}

CChartKeyDataEditor::Chart* CChartKeyDataEditor::ShownChart(int scenario)
{
    const int chosen = GetChosenChart(scenario);
    return chosen >= 0 ? &m_Charts[size_t(scenario)][size_t(chosen)] : nullptr;
}

void CChartKeyDataEditor::SelectPoint(int scenario, int row)
{
    const Chart* chart = GetShownChart(scenario);
    m_nSelected = chart && row >= 0 && row < static_cast<int>(chart->size()) ? row : -1;
}

void CChartKeyDataEditor::SetLabel(int scenario, const CString& label)
{
    Chart* chart = ShownChart(scenario);
    if (chart && m_nSelected >= 0 && m_nSelected < static_cast<int>(chart->size()))
        (*chart)[size_t(m_nSelected)].m_strLabel = label;
}

bool CChartKeyDataEditor::IsEnabled(int id, int scenario) const
{
    switch (id) {
    case IdChart: return GetChartCount(scenario) > 1;
    case IdLabel: return m_nSelected >= 0;
    case IdDisplay: return GetShownChart(scenario) != nullptr;
    default: return true;
    }
}

bool CChartKeyDataEditor::Plan(int scenario, CPsychrometricChartPlan& plan, CChartAxes& axes) const
{
    const Chart* chart = GetShownChart(scenario);
    if (!chart)
        return false;
    axes = CPsychrometricChartPlan::GetAxes(*chart);
    return plan.Build(*chart);
}

// --- hidden annotations ---------------------------------------------------------------------------

std::vector<WORD> CHiddenAnnotationsEditor::Offered(CComponent& working)
{
    std::vector<WORD> codes;
    // A list without its end mark stops at the last field code there is.
    const WORD* fields = working.GetAnnotationFields();
    for (int i = 0; fields && i <= ANNOTATION_FIELD_LAST && fields[i] != 0xFFFF; ++i)
        codes.push_back(fields[i]);
    return codes;
}

void CHiddenAnnotationsEditor::Compare(CComponent& working, const std::vector<CComponent*>& edited)
{
    ClearMixed();
    const std::vector<WORD> codes = Offered(working);
    for (CComponent* c : edited) {
        if (!c || c == &working)
            continue;
        if ((c->HasOwnHiddenFields() != 0) != (working.HasOwnHiddenFields() != 0))
            SetControlMixed(-1, IdOverride, 0);
        for (WORD code : codes)
            if ((c->IsAnnotationFieldHidden(code) != 0) != (working.IsAnnotationFieldHidden(code) != 0))
                SetControlMixed(-1, PseudoId(code), 0);
    }
}

std::vector<CHiddenAnnotationsEditor::CItem> CHiddenAnnotationsEditor::GetItems(CComponent& working) const
{
    std::vector<CItem> items;
    for (WORD code : Offered(working)) {
        CItem item;
        item.m_nCode = code;
        item.m_strName = GetAnnotationFieldName(code);
        item.m_nState = IsControlMixed(-1, PseudoId(code), 0) ? Check_Indeterminate
                        : working.IsAnnotationFieldHidden(code) ? Check_Checked
                                                                : Check_Unchecked;
        items.push_back(item);
    }
    return items;
}

bool CHiddenAnnotationsEditor::ApplyChecks(CComponent& working, const std::vector<std::pair<WORD, int>>& states)
{
    bool any = false;
    for (const auto& [code, state] : states) {
        const int id = PseudoId(code);
        const bool mixed = IsControlMixed(-1, id, 0);
        const bool hidden = working.IsAnnotationFieldHidden(code) != 0;
        if (state == Check_Unchecked && (mixed || hidden)) {
            working.SetAnnotationFieldHidden(code, FALSE);
            SetControlChanged(-1, id, 0);
            any = true;
        } else if (state == Check_Checked && (mixed || !hidden)) {
            working.SetAnnotationFieldHidden(code, TRUE);
            SetControlChanged(-1, id, 0);
            any = true;
        } else if (state == Check_Indeterminate && IsControlChanged(-1, id, 0)) {
            // Back to the third state: each component keeps its own choice.
            ClearControlChanged(-1, id, 0);
            SetControlMixed(-1, id, 0);
            any = true;
        }
    }
    return any;
}

void CHiddenAnnotationsEditor::SetOverride(CComponent& working, bool on)
{
    SetControlChanged(-1, IdOverride, 0);
    if (!on) {
        // The own list stays filled but is no longer consulted.
        working.SetOwnHiddenFields(FALSE);
        return;
    }
    // The project's current choice for the kind, asked before the override
    // hides it.
    const std::vector<WORD> codes = Offered(working);
    std::vector<WORD> projectHidden;
    working.SetOwnHiddenFields(FALSE);
    for (WORD code : codes)
        if (working.IsAnnotationFieldHidden(code))
            projectHidden.push_back(code);
    working.SetOwnHiddenFields(TRUE);
    if (!codes.empty()) {
        const CMyArray<WORD> previous = working.GetHiddenFields();
        for (INT_PTR i = 0; i < previous.GetSize(); ++i)
            working.SetAnnotationFieldHidden(previous[i], FALSE);
        for (WORD code : projectHidden)
            working.SetAnnotationFieldHidden(code, TRUE);
    }
}

void CHiddenAnnotationsEditor::WriteBack(CComponent& target, CComponent& working) const
{
    if (IsControlChanged(-1, IdOverride, 0))
        target.SetOwnHiddenFields(working.HasOwnHiddenFields());
    for (WORD code : Offered(working))
        if (IsControlChanged(-1, PseudoId(code), 0))
            target.SetAnnotationFieldHidden(code, working.IsAnnotationFieldHidden(code));
}

bool CHiddenAnnotationsEditor::IsListEnabled(bool editable, const CComponent& working) const
{
    return editable && !IsControlMixed(-1, IdOverride, 0) && working.HasOwnHiddenFields();
}
