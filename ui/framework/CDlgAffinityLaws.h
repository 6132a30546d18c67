// The fan-law and pump-law calculators: four quantities (flow, static
// pressure or head, brake horsepower, motor speed) in two states; the user
// gives all four state-1 values and one state-2 value (chosen by a radio),
// and the other three state-2 values follow from the affinity laws. The
// values are program-wide, so the calculator reopens with its last inputs.
#pragma once

#include "ui/framework/CDlgCommon.h"
#include "ui/framework/core/CalculatorMath.h"

class QButtonGroup;

// One quantity's row: radio, state-1 edit, state-2 edit, unit code, texts.
struct CAffinityRow {
    int m_nRadio;
    int m_nEdit1;
    int m_nEdit2;
    int m_nUnit;
    const char* m_pszGroup;
    const char* m_pszLabel1;
    const char* m_pszLabel2;
};

class CDlgAffinityLaws : public CDlgCommon {
    Q_OBJECT
public:
    // pumpLaws: head instead of static pressure, and a state-1 value need only
    // differ from 0.
    CDlgAffinityLaws(bool pumpLaws, CProject* project, QWidget* parent = nullptr);

    const CAffinityRow* GetRows() const;
    const CAffinityLaws& GetLaws() const { return m_Laws; }

    void EnableControls() override;
    void Recalculate() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    double& Value(int quantity, int state);
    // The program-wide values this calculator edits.
    int& StoredGiven();
    double (&StoredValues())[4][2];

    bool m_bPumpLaws;
    CAffinityLaws m_Laws;
    QButtonGroup* m_pGiven = nullptr;
};

class CDlgFanLaws : public CDlgAffinityLaws {
    Q_OBJECT
public:
    explicit CDlgFanLaws(CProject* project, QWidget* parent = nullptr) : CDlgAffinityLaws(false, project, parent) {}
};

class CDlgPumpLaws : public CDlgAffinityLaws {
    Q_OBJECT
public:
    explicit CDlgPumpLaws(CProject* project, QWidget* parent = nullptr) : CDlgAffinityLaws(true, project, parent) {}
};
