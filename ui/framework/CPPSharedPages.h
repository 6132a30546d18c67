// Two shared pages of the component sheets, shown from their editing cores
// (CSharedPageEditors.h): "Key Data, Psychrometric Chart" (the state points
// of the component's air paths per design scenario, relabelling, a subtitle
// and "Display Chart" in our own chart window) and "Annotations, Hidden"
// (which annotation fields the components hide on the schematic).
#pragma once

#include "ui/framework/CPSTreeSheet.h"
#include "ui/framework/core/CSharedPageEditors.h"

#include <functional>

class CComponent;
class CProjectServices;
class CPsychrometricChart;
class QCheckBox;
class QComboBox;
class QListWidget;
class QTreeWidget;

class CPPKeyDataPsychrometricChart : public CPPPageContent {
    Q_OBJECT
public:
    struct CSheetLink {
        std::function<int()> m_ShownScenario;
        std::function<CString(int)> m_ScenarioName;  // for the chart title
        std::function<CString()> m_ProjectName;
        std::function<double()> m_Altitude;  // ft
        CProjectServices* m_pProject = nullptr;  // formats the values
        // Where "Display Chart" shows the chart; by default a window of its own.
        std::function<void(CPsychrometricChart&)> m_Show;
        // Messages ("Missing outside air."); by default the program's prompt.
        std::function<void(const CString&)> m_Notify;
    };
    CPPKeyDataPsychrometricChart(CChartKeyDataEditor& editor, CSheetLink link, QWidget* parent = nullptr);

    CChartKeyDataEditor& GetEditor() { return m_Editor; }
    // The sheet compares its objects again: the charts are built anew.
    void Compare();
    void Refresh() override;
    void OnChartChosen(int index);
    void OnPointSelected();
    void OnDisplayChart();

private:
    int Scenario() const { return m_Link.m_ShownScenario ? m_Link.m_ShownScenario() : 0; }
    void FillCombo();
    void FillList();
    void EnableControls();

    CChartKeyDataEditor& m_Editor;
    CSheetLink m_Link;
    QComboBox* m_pCombo = nullptr;
    QTreeWidget* m_pList = nullptr;
    int m_nShownScenario = -1;
    bool m_bFilling = false;
};

class CPPAnnotationsHidden : public CPPPageContent {
    Q_OBJECT
public:
    struct CSheetLink {
        std::function<CComponent&()> m_Working;
        std::function<std::vector<CComponent*>()> m_Edited;
        std::function<bool()> m_Editable;
        std::function<void()> m_Changed;
    };
    explicit CPPAnnotationsHidden(CSheetLink link, QWidget* parent = nullptr);

    CHiddenAnnotationsEditor& GetEditor() { return m_Editor; }
    void Compare();
    void Refresh() override;
    void OnOverrideClicked();
    void OnListChanged();
    // What the user changed, into one component being written.
    void WriteBack(CComponent& target);

private:
    bool Editable() const { return m_Link.m_Editable ? m_Link.m_Editable() : true; }

    CHiddenAnnotationsEditor m_Editor;
    CSheetLink m_Link;
    QCheckBox* m_pOverride = nullptr;
    QListWidget* m_pList = nullptr;
    bool m_bMultiple = false;
    bool m_bOverrideWasMixed = false;
    bool m_bFilling = false;
};
