// Scripted answers of the editors and dialogs that the view's commands open.
#pragma once

#include "app/view/IViewEditors.h"
#include "model/display/CProjectDispObj.h"
#include "model/values/CScenario.h"

#include <functional>
#include <vector>

namespace viewtest {

class ScriptedEditors : public IViewEditors {
public:
    BOOL EditProjectProperties(CProject&, int page) override
    {
        m_ProjectPages.push_back(page);
        return m_bProjectOk;
    }
    CString AskOpenFileName(const CString& title, const CString&) override
    {
        m_Titles.push_back(title);
        return m_OpenFile;
    }
    BOOL AskPdfBackgroundScaling(CProject&, double& scale) override
    {
        ++m_ScalingAsked;
        scale = m_Scale;
        return m_bScalingOk;
    }
    BOOL AskSchematicScaling(CProject&, double& scale) override
    {
        ++m_ScalingAsked;
        scale = m_Scale;
        return m_bScalingOk;
    }
    int SelectTypeToEdit(const CTypeGroupList& groups, int& chosen) override
    {
        m_GroupsOffered = static_cast<int>(groups.GetSize());
        chosen = m_ChosenGroup;
        return m_SelectTypeAnswer;
    }
    BOOL EditScenarioList(CProject&, CScenarioArray&) override { return FALSE; }
    int RunFindDialog(UINT id, CProject&) override
    {
        m_FindIds.push_back(id);
        if (m_OnFind)
            m_OnFind();
        return m_FindAnswer;
    }
    void ShowToolDialog(UINT id, CProject&) override { m_ToolIds.push_back(id); }
    BOOL AskGlycolFeedSystem(CProject&, BYTE& type, double& staticHeight) override
    {
        ++m_GlycolFeedAsked;
        type = m_GlycolFeedType;
        staticHeight = m_dGlycolStaticHeight;
        return m_bGlycolFeedOk;
    }
    BOOL AskMergeProjectProperties(CProject&, DWORD& parts) override
    {
        ++m_MergeAsked;
        parts = m_MergeParts;
        return m_bMergeOk;
    }

    std::vector<int> m_ProjectPages;
    BOOL m_bProjectOk = TRUE;
    std::vector<CString> m_Titles;
    CString m_OpenFile;
    int m_ScalingAsked = 0;
    double m_Scale = 1.0;
    BOOL m_bScalingOk = TRUE;
    int m_GroupsOffered = 0;
    int m_ChosenGroup = 0;
    int m_SelectTypeAnswer = SelectTypeCancel;
    std::vector<UINT> m_FindIds;
    int m_FindAnswer = 2;
    // What the dialog finds and selects.
    std::function<void()> m_OnFind;
    std::vector<UINT> m_ToolIds;
    int m_GlycolFeedAsked = 0;
    BYTE m_GlycolFeedType = 2;
    double m_dGlycolStaticHeight = 0.0;
    BOOL m_bGlycolFeedOk = FALSE;
    int m_MergeAsked = 0;
    DWORD m_MergeParts = 0;
    BOOL m_bMergeOk = FALSE;
};

}  // namespace viewtest
