// The calculators over moist air: a table of air properties across a range
// of dry-bulb temperatures, and the mixing of two airstreams. Both work at
// the project's altitude and keep their inputs program-wide; a radio pair
// says whether the wet bulb or the relative humidity is entered.
#pragma once

#include "model/values/CPsychrometricData.h"
#include "ui/framework/CDlgCommon.h"

class QButtonGroup;
class QTreeWidget;

// The radio pair "Wet bulb temperature:" (index 0) and "Relative humidity:" (1).
constexpr int WetBulbRadioId = 8302;
constexpr int RelativeHumidityRadioId = 8303;

class CDlgPsychrometricBase : public CDlgCommon {
    Q_OBJECT
public:
    CDlgPsychrometricBase(const char* title, CProject* project, QWidget* parent);

protected:
    double GetAltitude() const;
    // The radio pair in a form; the flag is 1 when the relative humidity is given.
    void AddGivenRadios(class QGridLayout* grid, int row, int wetBulbRow);
    void ExchangeGivenFlag(CDataExchange& dx, BYTE& relativeHumidityGiven);
    // One state's entered and shown properties in the order of the dialog:
    // showing, the property not given first (normal rounding); then the dry
    // bulb and the given property, precise.
    void ExchangeState(CDataExchange& dx, CPsychrometricData& state, BYTE relativeHumidityGiven, int dryBulb,
                       int wetBulb, int humidity, bool showOnly);
    void EnableGivenEdits(BYTE relativeHumidityGiven, std::initializer_list<int> wetBulbs,
                          std::initializer_list<int> humidities);

    QButtonGroup* m_pGiven = nullptr;
};

class CDlgAirProperties : public CDlgPsychrometricBase {
    Q_OBJECT
public:
    enum : int {
        IdMinDryBulb = 5500, IdMaxDryBulb = 5506, IdMinWetBulb = 5502, IdMaxWetBulb = 5507,
        IdMinHumidity = 5504, IdMaxHumidity = 5509, IdIncrement = 5476, IdTable = 5505, IdAltitude = 5070,
    };
    explicit CDlgAirProperties(CProject* project, QWidget* parent = nullptr);

    void Recalculate() override;
    void EnableControls() override;
    QTreeWidget* GetTable() const { return m_pTable; }

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    QTreeWidget* m_pTable = nullptr;
    double m_dAltitude = 0.0;
};

class CDlgMixedAir : public CDlgPsychrometricBase {
    Q_OBJECT
public:
    enum : int {
        IdAirflowA = 5264, IdAirflowB = 5281, IdDryBulbA = 5508, IdDryBulbB = 5510, IdWetBulbA = 5512,
        IdWetBulbB = 5513, IdHumidityA = 5515, IdHumidityB = 5516, IdEnthalpyA = 5518, IdEnthalpyB = 5519,
        IdTotalAirflow = 5270, IdMixDryBulb = 5511, IdMixWetBulb = 5514, IdMixHumidity = 5517, IdMixEnthalpy = 5520,
    };
    explicit CDlgMixedAir(CProject* project, QWidget* parent = nullptr);

    void Recalculate() override;
    void EnableControls() override;
    const CPsychrometricData& GetMixedAir() const { return m_Mixed; }
    double GetTotalAirflow() const { return m_dTotalAirflow; }

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    double m_dTotalAirflow = 0.0;
    CPsychrometricData m_Mixed;
};
