#include "ui/framework/core/CScenarioEditor.h"

#include "platform/Prompt.h"

namespace {

void ShowMessage(const CString& text) { GetPromptService().MessageBox(text, CString(), MB_OK); }

const char* const kMaximumReached = "Maximum number of scenarios defined.";

}  // namespace

CScenarioEditor::CScenarioEditor(CScenarioArray& projectScenarios)
{
    for (INT_PTR i = 0; i < projectScenarios.GetSize(); ++i) {
        CScenario* s = projectScenarios[i];
        if (!s)
            continue;
        s->SetPreviousIndex(static_cast<int>(i));
        s->SetCopyFromIndex(-1);
        m_Scenarios.push_back(*s);
    }
}

bool CScenarioEditor::Add()
{
    if (GetCount() >= MaxScenarios) {
        ShowMessage(kMaximumReached);
        return false;
    }
    m_Scenarios.emplace_back();
    m_nSelected = GetCount() - 1;
    return true;
}

bool CScenarioEditor::Copy()
{
    if (m_nSelected < 0 || m_Scenarios[static_cast<size_t>(m_nSelected)].GetPreviousIndex() == -1)
        return false;
    if (GetCount() >= MaxScenarios) {
        ShowMessage(kMaximumReached);
        return false;
    }
    const CScenario source = m_Scenarios[static_cast<size_t>(m_nSelected)];
    CScenario copy;
    copy.SetDescription(source.GetDescription() + " Copy");
    copy.SetKind(source.GetKind());
    copy.SetPreviousIndex(-1);
    copy.SetCopyFromIndex(source.GetPreviousIndex());
    m_Scenarios.push_back(copy);
    m_nSelected = GetCount() - 1;
    return true;
}

bool CScenarioEditor::Delete()
{
    if (m_nSelected < 0)
        return false;
    int s = m_nSelected;
    m_Scenarios.erase(m_Scenarios.begin() + s);
    if (s < GetCount())
        m_nSelected = s;
    else if (s > 0)
        m_nSelected = GetCount() - 1;
    else
        m_nSelected = -1;
    return true;
}

bool CScenarioEditor::MoveSelected(int delta)
{
    if (m_nSelected < 0)
        return false;
    int target = m_nSelected + delta;
    if (target < 0 || target >= GetCount())
        return false;
    CScenario moved = m_Scenarios[static_cast<size_t>(m_nSelected)];
    m_Scenarios.erase(m_Scenarios.begin() + m_nSelected);
    m_Scenarios.insert(m_Scenarios.begin() + target, moved);
    m_nSelected = target;
    return true;
}

void CScenarioEditor::SetDescription(const char* text)
{
    if (m_nSelected >= 0)
        m_Scenarios[static_cast<size_t>(m_nSelected)].SetDescription(text);
}

void CScenarioEditor::SetUsage(int usage)
{
    if (m_nSelected >= 0 && usage >= 0 && usage <= 4)
        m_Scenarios[static_cast<size_t>(m_nSelected)].SetKind(static_cast<BYTE>(usage));
}

bool CScenarioEditor::CanCopy(bool editable) const
{
    return editable && m_nSelected >= 0 && m_Scenarios[static_cast<size_t>(m_nSelected)].GetPreviousIndex() != -1;
}

bool CScenarioEditor::CanMoveUp(bool editable) const { return editable && m_nSelected > 0 && GetCount() >= 2; }

bool CScenarioEditor::CanMoveDown(bool editable) const
{
    return editable && m_nSelected >= 0 && GetCount() >= 2 && m_nSelected < GetCount() - 1;
}

CString CScenarioEditor::GetNewText(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return m_Scenarios[static_cast<size_t>(index)].GetPreviousIndex() == -1 ? "X" : "";
}

CString CScenarioEditor::GetUsageText(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return CScenario::GetTypeName(m_Scenarios[static_cast<size_t>(index)].GetKind());
}

bool CScenarioEditor::Validate() const
{
    if (m_Scenarios.empty()) {
        ShowMessage("Must have at least one scenario defined.");
        return false;
    }
    for (const CScenario& s : m_Scenarios) {
        if (s.GetDescription().IsEmpty()) {
            ShowMessage("The scenario description must not be blank.");
            return false;
        }
        if (s.GetKind() == CScenario::Kind_None) {
            ShowMessage("The scenario usage value must be set.");
            return false;
        }
    }
    for (size_t i = 0; i < m_Scenarios.size(); ++i) {
        for (size_t j = i + 1; j < m_Scenarios.size(); ++j) {
            if (m_Scenarios[i].GetDescription().CompareNoCase(m_Scenarios[j].GetDescription()) == 0) {
                CString text;
                text.Format("There are duplicate entries for the %s.\n\nPlease ensure that only one entry exists "
                            "for each scenario description.",
                            static_cast<const char*>(m_Scenarios[i].GetDescription()));
                ShowMessage(text);
                return false;
            }
        }
    }
    return true;
}

void CScenarioEditor::FillResult(CScenarioArray& out) const
{
    out.DeleteAll();
    for (const CScenario& s : m_Scenarios)
        out.Add(new CScenario(s));
}
