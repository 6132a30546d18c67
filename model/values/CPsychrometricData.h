// The state of moist air: the project's design outdoor states and the
// entering, leaving and space air of the air-side equipment.
//
// The user gives the dry bulb and one second property; Calculate solves the
// rest at an altitude with the inch-pound moist-air equations and does the
// work again only when an input or the altitude changed.
//
// Units: temperatures F; relative humidity a fraction 0 to 1; humidity ratio
// in grains of moisture per pound of dry air (7000 grains = 1 lb); enthalpy
// Btu per pound of dry air; pressure psia; altitude ft; density lb of dry air
// per ft3.
//
// Stored record (class id 36):
//   version 0: given bits (BYTE), then one double per given bit in the order
//              dry bulb, wet bulb, relative humidity, humidity ratio (lb/lb),
//              enthalpy
//   version 1: the humidity ratio is stored in grains/lb
#pragma once

#include "platform/Types.h"

class CArchive;
class CDataExchange;
class COrvaneFile;
class CProjectServices;

// Free moist-air functions; W is the humidity ratio in lb/lb.
double GetAtmosphericPressure(double altitudeFt);
// Saturation vapour pressure over ice below 32 F, over water above (psia);
// 0 for the not-set marker -999.
double GetSaturationPressure(double t);
double GetHumidityRatioFromPressure(double p, double pw);
// W from dry bulb t, wet bulb tStar and the saturation ratio at the wet bulb.
double GetHumidityRatioFromWetBulb(double t, double tStar, double wsStar);
// Relative humidity from the degree of saturation mu.
double GetRelativeHumidity(double p, double pws, double mu);
double GetMoistAirDensity(double t, double p, double w);
double GetEnthalpy(double t, double w);
double GetHumidityRatioFromEnthalpy(double t, double h);
// The range of the fit is chosen by the dry bulb t, not by the result.
double GetDewPoint(double t, double pw);
// Decimal search for the wet bulb; never above t. Ends on any input, NaN
// included.
double GetWetBulb(double t, double p, double w);

class CPsychrometricData {
public:
    static constexpr WORD kClassId = 36;
    static constexpr WORD kVersion = 1;

    // Bits of the given properties.
    static constexpr BYTE kDryBulb = 0x01;
    static constexpr BYTE kWetBulb = 0x02;
    static constexpr BYTE kRelativeHumidity = 0x04;
    static constexpr BYTE kHumidityRatio = 0x08;
    static constexpr BYTE kEnthalpy = 0x10;
    // Only shown by the dialog exchange.
    static constexpr BYTE kDewPoint = 0x20;

    static constexpr double kNotSet = -999.0;
    static constexpr double kAltitudeNotComputed = -999999.0;

    CPsychrometricData();
    // which is kWetBulb, kRelativeHumidity or kHumidityRatio (grains/lb); any
    // other value gives only the dry bulb.
    CPsychrometricData(double dryBulb, BYTE which, double value);
    virtual ~CPsychrometricData() = default;
    CPsychrometricData(const CPsychrometricData&) = default;
    CPsychrometricData& operator=(const CPsychrometricData&) = default;

    void Reset(BYTE given);

    void SetDryBulb(double x);
    void SetWetBulb(double x);
    void SetRelativeHumidity(double x);
    void SetHumidityRatio(double grainsPerLb);
    void SetEnthalpy(double x);

    void Calculate(double altitude);

    BYTE GetGiven() const { return m_Given; }
    double GetDryBulb() const { return m_DryBulb; }
    double GetWetBulb() const { return m_WetBulb; }
    double GetRelativeHumidity() const { return m_RelativeHumidity; }
    double GetHumidityRatio() const { return m_HumidityRatio; }
    double GetEnthalpy() const { return m_Enthalpy; }
    double GetAltitude() const { return m_Altitude; }
    double GetDensity() const { return m_Density; }
    double GetDewPoint() const { return m_DewPoint; }
    double GetSpecificVolume() const { return m_Density > 0.0 ? 1.0 / m_Density : 0.0; }
    bool NeedsRecalculation() const { return m_RecalculationNeeded != 0; }

    // The given bits, or a given property beyond its tolerance.
    bool operator!=(const CPsychrometricData& o) const;
    bool operator==(const CPsychrometricData& o) const { return !(*this != o); }
    // Any property, given or computed, differs noticeably.
    bool IsDifferent(const CPsychrometricData& o) const;

    // Stores the given bits and the given values only; loading leaves the
    // state to be recalculated.
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    void SetGiven(BYTE bits, double& field, double value);

    BYTE m_Given = 0;
    double m_DryBulb = kNotSet;
    double m_WetBulb = kNotSet;
    double m_RelativeHumidity = 0.0;
    double m_HumidityRatio = 0.0;
    double m_Enthalpy = 0.0;
    double m_Altitude = kAltitudeNotComputed;
    double m_Density = 0.0;
    double m_DewPoint = kNotSet;
    BYTE m_RecalculationNeeded = TRUE;
};

// One property in an edit control: which is kDryBulb, kWetBulb (temperature),
// kRelativeHumidity (percent), kEnthalpy or kDewPoint. An edited dry bulb,
// wet bulb or relative humidity is stored through its setter; enthalpy and
// dew point are only shown; any other which does nothing. Returns true when
// the control was edited.
bool DDX_PsychrometricValue(CDataExchange& dx, int controlId, BYTE which, CPsychrometricData& data,
                            CProjectServices* project, bool blank, bool fine);
