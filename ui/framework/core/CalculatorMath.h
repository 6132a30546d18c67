// The arithmetic of the engineering calculators, apart from their dialogs:
// the fan and pump affinity laws, the combined boiler flue, the mixing
// fraction of two air streams and the temperature steps of the property
// tables. Inputs are whatever the user typed, so nothing here may turn a
// negative or zero entry into NaN or an endless table.
#pragma once

#include <vector>

// The four quantities of the affinity laws, state 1 and state 2. For a fan
// the pressure is static pressure (in. w.g.), for a pump head (ft); power is
// brake horsepower, speed rpm, flow cfm or gpm.
struct CAffinityLaws {
    enum Given : int { GivenFlow = 0, GivenPressure = 1, GivenPower = 2, GivenSpeed = 3 };

    int m_nGiven = GivenFlow;
    double m_dFlow[2] = {0, 0};
    double m_dPressure[2] = {0, 0};
    double m_dPower[2] = {0, 0};
    double m_dSpeed[2] = {0, 0};

    // Computes the three state-2 values that are not given. A fan needs its
    // state-1 value above 0, a pump only not 0; a ratio that is negative has
    // no physical meaning and, like a missing one, gives 0 for all three.
    void Calculate(bool pumpLaws);
};

// Diameter of one flue with the area of the first flue and half the areas of
// the second and third, inches.
double CombinedFlueDiameter(double first, double second, double third);

// Share of stream A in a mix of two airflows; half and half when the total is
// 0 or the flows make no sense (negative total).
double MixFractionA(double airflowA, double airflowB);

// Most rows a calculator table shows: a tiny increment must not fill memory.
constexpr int MaxCalculatorRows = 1000;

// The values from minimum to maximum in steps of increment (the maximum
// included when reached); empty when the maximum lies below the minimum, the
// increment is not above 0 or a value is not a number; at most
// MaxCalculatorRows values.
std::vector<double> CalculatorSteps(double minimum, double maximum, double increment);

// The step of the second property of the air table, so that it runs from its
// minimum to its maximum over the dry-bulb rows; 0 when there is one row.
double SecondPropertyStep(double minDryBulb, double maxDryBulb, double increment, double minimum, double maximum);
