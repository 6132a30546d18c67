// Two shared pages of the component sheets, without their windows.
//
// "Key Data, Psychrometric Chart": for every design scenario the charts of
// the air paths through the component (a source builds them), which chart
// the page shows, the list rows of its points, relabelling a point, and
// what "Display Chart" draws.
//
// "Annotations, Hidden": which annotation fields of the components are
// hidden on the schematic, following the project's choice for the kind or
// the component's own list once "Override project hidden annotations" is on.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"
#include "ui/framework/core/CEditStateLists.h"
#include "ui/framework/core/CPsychrometricChartPlan.h"

#include <functional>
#include <vector>

class CComponent;

class CChartKeyDataEditor {
public:
    using Chart = std::vector<CChartStatePoint>;
    // The charts of one scenario (built from the component's air paths).
    using Source = std::function<std::vector<Chart>(int scenario)>;
    enum : int { IdChart = 8264, IdPoints = 5309, IdLabel = 8301, IdSubtitle = 8300, IdDisplay = 8262 };

    CChartKeyDataEditor(int scenarioCount, Source source);

    // Builds every scenario's charts again: a scenario with exactly one
    // chart shows it, any other shows none until the user chooses.
    void Rebuild();
    int GetChartCount(int scenario) const;
    int GetChosenChart(int scenario) const;
    void ChooseChart(int scenario, int chart);
    // "1: OA, MA, SA" for chart 0 of the scenario.
    CString GetChartText(int scenario, int chart) const;
    // The points of the scenario's chosen chart (none without a choice).
    const Chart* GetShownChart(int scenario) const;
    // Row texts: label, description, dry bulb and wet bulb (formatted by the
    // caller) and relative humidity.
    void SelectPoint(int scenario, int row);
    int GetSelectedPoint() const { return m_nSelected; }
    // The label field: the selected point's label; typing relabels it.
    void SetLabel(int scenario, const CString& label);

    bool IsEnabled(int id, int scenario) const;
    // What "Display Chart" draws: the plan (false with its message when an
    // outside-air point comes late), the axes and the title.
    bool Plan(int scenario, CPsychrometricChartPlan& plan, CChartAxes& axes) const;

    CString m_strSubtitle;

private:
    Chart* ShownChart(int scenario);
    int m_nScenarioCount;
    Source m_Source;
    std::vector<std::vector<Chart>> m_Charts;  // per scenario
    std::vector<int> m_Chosen;
    int m_nSelected = -1;
};

class CHiddenAnnotationsEditor : public CEditStateLists {
public:
    enum : int { IdOverride = 8001, IdList = 5309 };
    static int PseudoId(WORD code) { return int(code) - 0x10000; }

    struct CItem {
        WORD m_nCode = 0;
        CString m_strName;
        int m_nState = 0;  // Check_*
    };

    // The fields the working copy offers, and the others compared with it.
    void Compare(CComponent& working, const std::vector<CComponent*>& edited);
    std::vector<CItem> GetItems(CComponent& working) const;
    // The user's states of the list items; true when anything changed.
    bool ApplyChecks(CComponent& working, const std::vector<std::pair<WORD, int>>& states);
    // "Override project hidden annotations": turning it on starts the own
    // list from what the project hides for the kind now.
    void SetOverride(CComponent& working, bool on);
    void WriteBack(CComponent& target, CComponent& working) const;
    bool IsListEnabled(bool editable, const CComponent& working) const;

private:
    static std::vector<WORD> Offered(CComponent& working);
};
