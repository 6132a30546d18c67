// The liquid of a hydronic circuit: water or one of four glycol solutions,
// with the glycol concentration, and the liquid properties the hydronic
// calculations need at a temperature.
//
// Units: temperatures F, density lb/ft3, specific volume ft3/lb, specific
// heat Btu/lb F, dynamic viscosity lb/ft s. Water comes from the table of
// saturated liquid water (data/fluids/WaterTable.inc, 32 F to 500 F); glycols
// from fixed correlations in temperature and concentration.
//
// Stored record (class id 35):
//   version 0: type (BYTE), concentration (double, fraction)
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;
class CDataExchange;
class COrvaneFile;
class CProjectServices;

// Column 1 density, 2 specific volume, 3 specific heat, 4 viscosity of
// saturated liquid water at t F, interpolated linearly between whole degrees;
// 0 below 32 F, above 500 F and for a column outside 1 to 4.
double GetWaterProperty(double t, int column);

class CFluid {
public:
    static constexpr WORD kClassId = 35;
    static constexpr WORD kVersion = 0;

    enum : BYTE {
        kWater = 0,
        kEthyleneGlycol = 1,
        kEthyleneGlycolHighTemperature = 2,
        kPropyleneGlycol = 3,
        kPropyleneGlycolHighTemperature = 4,
    };

    // The most the high-temperature propylene glycol is sold at.
    static constexpr double kMaxPropyleneHighTemperature = 0.752;

    CFluid() = default;
    // Both stored as given, without the setters' adjustments.
    CFluid(BYTE type, double concentration) : m_Type(type), m_Concentration(concentration) {}
    virtual ~CFluid() = default;
    CFluid(const CFluid&) = default;
    CFluid& operator=(const CFluid&) = default;

    // Types differ or the concentrations are not exactly equal.
    bool operator!=(const CFluid& o) const { return m_Type != o.m_Type || m_Concentration != o.m_Concentration; }
    bool operator==(const CFluid& o) const { return !(*this != o); }

    BYTE GetType() const { return m_Type; }
    double GetConcentration() const { return m_Concentration; }

    // Stores both as given.
    void Set(BYTE type, double concentration) { m_Type = type; m_Concentration = concentration; }
    // Water gets concentration 0, a glycol at 0 gets 30 %, then the clamp.
    void SetType(BYTE type);
    void SetConcentration(double concentration);
    void ClampConcentration();

    bool IsGlycol() const { return m_Type >= 1 && m_Type <= 4; }
    bool IsMixture() const { return (m_Type & 0x0F) != 0; }

    static CString GetTypeName(BYTE type);
    // "Water", or the concentration in whole percent before the glycol's
    // name, for example "30% Ethylene Glycol" or "30% E Gly".
    CString GetName(bool shortForm) const;

    // The not-set marker -999 and anything below -100 F.
    static bool IsInvalidTemperature(double t);

    // Each 0 for an invalid temperature, an unknown type or a temperature
    // outside the water table.
    double GetDensity(double t) const;
    double GetSpecificVolume(double t) const;
    double GetSpecificHeat(double t) const;
    double GetViscosity(double t) const;
    // Friction loss at t2 over that at t1 in a smooth pipe of the given inside
    // diameter (inches; 0 or less is taken as 1 inch) at 8 ft/s; 1 when either
    // loss is not positive.
    double GetPressureDropRatio(double firstTemp, double secondTemp, double diameterInches) const;

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    double ViscosityAt(double t, double concentration) const;
    double FrictionLoss(double t, double diameterFt) const;

    BYTE m_Type = kWater;
    double m_Concentration = 0.0;
};

// The concentration in an edit control in whole percent; an edited value is
// stored through SetConcentration. Returns true when the control was edited.
bool DDX_FluidConcentration(CDataExchange& dx, int controlId, CFluid& fluid, CProjectServices* project, bool blank,
                            bool fine);
// The fluid's type name into a text control; nothing when saving.
bool DDX_FluidTypeText(CDataExchange& dx, int controlId, CFluid& fluid, bool blank);
