// Air-side and fluid steps of the equipment calculations: coil and humidifier
// leaving states, recovery effectiveness, moisture and heat from two states,
// glycol friction and cold-fluid pressure-drop factors. Values travel with
// their status words as in EquipmentCalc.h. "Calculated" means the state needs
// no recalculation; every Calculate uses the given altitude (ft).
#pragma once

#include "model/values/CFluid.h"
#include "model/values/CPsychrometricData.h"
#include "platform/Types.h"

int CalcAirStateAfterRise(CPsychrometricData& out, const CPsychrometricData& s, int sS, double delta, int sDelta,
                          double altitude);
int CalcAirStateAfterDrop(CPsychrometricData& out, const CPsychrometricData& s, int sS, double delta, int sDelta,
                          double altitude);
int CalcCoolingCoilLeavingAir(CPsychrometricData& out, const CPsychrometricData& e, int sE, const CPsychrometricData& r,
                              int sR, BOOL useGiven, double given, double maxRH, double altitude);
int CalcHeatingCoilLeavingAir(CPsychrometricData& out, const CPsychrometricData& e, int sE, const CPsychrometricData& r,
                              int sR, BOOL useGiven, double given);
void ApplyRecoveryEffectiveness(CPsychrometricData& o, const CPsychrometricData& x, double effectiveness, double altitude);
double CalcSensibleEnthalpyRatio(const CPsychrometricData& s, const CPsychrometricData& r, double altitude);
void FindHumidityRatioForRatio(CPsychrometricData& d, const CPsychrometricData& s, double target, double altitude);
void CalcAdiabaticLeavingAir(CPsychrometricData& out, const CPsychrometricData& e, const CPsychrometricData& d,
                             const CPsychrometricData& l, double altitude);
void CalcHumidifierLeavingAir(CPsychrometricData& out, const CPsychrometricData& target, const CPsychrometricData& e,
                              double maxRH, double altitude);

// Moisture added between two states (lb/h).
int CalcMoistureRate(double& out, double cfm, int sc, const CPsychrometricData& f, int sF, const CPsychrometricData& g,
                     int sG);
// factor x flow x (difference of enthalpies or dry bulbs), when positive.
int CalcTotalHeatFromEnthalpy(double& out, double flow, int sf, const CPsychrometricData& e, int sE,
                              const CPsychrometricData& l, int sL, double factor, int sk);
int CalcTotalHeatHeating(double& out, double flow, int sf, const CPsychrometricData& e, int sE,
                         const CPsychrometricData& l, int sL, double factor, int sk);
int CalcSensibleHeatCooling(double& out, double flow, int sf, const CPsychrometricData& e, int sE,
                            const CPsychrometricData& l, int sL, double factor, int sk);
int CalcSensibleHeatHeating(double& out, double flow, int sf, const CPsychrometricData& e, int sE,
                            const CPsychrometricData& l, int sL, double factor, int sk);

// 1.0 unless the fluid is a glycol and the project's correction is on
// (glycolCorrectionOff FALSE): 1.45 below 60 F, 1.1 below 101 F.
double GetGlycolFrictionFactor(const CFluid& fluid, double temperature, BOOL glycolCorrectionOff);
// The fluid's pressure-drop ratio between two temperatures, rounded to 0.01
// and at least 1, when enabled and t1 > t2; else 1.
double GetColdFluidPressureDropFactor(BOOL enabled, const CFluid& fluid, double t1, double t2, double diameter);
