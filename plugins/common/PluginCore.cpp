#include "plugins/common/PluginCore.h"

#include "platform/numeric/Numeric.h"

namespace PluginCore {

namespace {
uint32_t g_MaxErrorCode = 0;

// Supply voltages that count as one (low, high), ended by a band of low 0.
const uint16_t kVoltageBands[][2] = {
    {24, 24}, {110, 120}, {190, 200}, {208, 208}, {220, 240}, {265, 277}, {380, 415},
    {440, 440}, {460, 480}, {575, 575}, {796, 796}, {2300, 2300}, {4160, 4160}, {0, 0}};
}  // namespace

uint32_t GetMaxErrorCode() { return g_MaxErrorCode; }
void ResetMaxErrorCode() { g_MaxErrorCode = 0; }

void UpdateMaxErrorCode(uint32_t code)
{
    if (code > g_MaxErrorCode)
        g_MaxErrorCode = code;
}

double CalcPressureDrop(double flow, double cv)
{
    if (cv == 0.0)
        return 0.0;
    return flow * flow * 2.31 / (cv * cv);
}

double FindFirstStepAtLeast(const double* steps, double x)
{
    for (; steps && *steps > 0.0; ++steps)
        if (IsLessOrEqual(x, *steps, 1.0))
            return *steps;
    return 0.0;
}

bool HasStepAtLeast(const double* steps, double x)
{
    if (FindFirstStepAtLeast(steps, x) > 0.0)
        return true;
    UpdateMaxErrorCode(0x80000017u);
    return false;
}

bool IsVoltageMatch(uint16_t volts1, uint8_t phase1, uint16_t volts2, uint8_t phase2)
{
    if (phase1 != phase2)
        return false;
    if (volts1 == volts2)
        return true;
    for (const auto* band = kVoltageBands; (*band)[0] != 0; ++band) {
        const uint16_t lo = (*band)[0], hi = (*band)[1];
        if (volts1 >= lo && volts1 <= hi && volts2 >= lo && volts2 <= hi)
            return true;
    }
    return false;
}

double CalcEfficiencyPercent(double output, double input)
{
    if (input == 0.0)
        return 0.0;
    return RoundDown(output / input * 100.0, 0.1);
}

void CopyText(char* field, size_t fieldSize, const char* text)
{
    if (!field || fieldSize == 0)
        return;
    size_t n = text ? std::strlen(text) : 0;
    if (n >= fieldSize)
        n = fieldSize - 1;
    if (n)
        std::memcpy(field, text, n);
    field[n] = 0;
}

}  // namespace PluginCore
