// The small core compiled into every selection plug-in: the fixed result list,
// the worst rejection code of a selection, and the helpers most series use.
// Tolerant comparisons and roundings come from platform/numeric/Numeric.cpp,
// compiled into each plug-in, so that Orvane and its plug-ins compare alike.
//
// Nothing here allocates: a plug-in keeps its working state in fixed tables.
#pragma once

#include <cstdint>
#include <cstring>

// Plug-in exports: undecorated C names, the only symbols a plug-in shows.
#define ORVN_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

// Status codes with the top bit set are rejections; higher codes are worse.
namespace PluginCore {

// The largest rejection code recorded since the last selection began.
uint32_t GetMaxErrorCode();
void ResetMaxErrorCode();
// Keeps the larger of the stored and the given code, both taken as unsigned.
void UpdateMaxErrorCode(uint32_t code);

// Head loss (ft of water) of a flow (gpm) through a valve of flow coefficient cv
// (gpm at 1 psi); 0 for a cv of 0 rather than infinity.
double CalcPressureDrop(double flow, double cv);

// In a list of ascending steps ended by a value of 0 or less: the first step v
// with x at or below v (or within 1 of it); 0 when the list ends first.
double FindFirstStepAtLeast(const double* steps, double x);
// As FindFirstStepAtLeast; records 0x80000017 when no step serves.
bool HasStepAtLeast(const double* steps, double x);

// Phases must match; volts must be equal or fall in one supply band together.
bool IsVoltageMatch(uint16_t volts1, uint8_t phase1, uint16_t volts2, uint8_t phase2);

// Efficiency in percent, rounded down to 0.1.
double CalcEfficiencyPercent(double output, double input);

// Copies a zero-terminated text into a fixed field, always terminating it.
void CopyText(char* field, size_t fieldSize, const char* text);

}  // namespace PluginCore

// The result list of one selection: at most N records, duplicates (equal in
// every byte) kept once. Records are plain structs cleared with memset, so a
// byte comparison compares their fields and their zero padding.
template <typename TRecord, unsigned N>
class CPluginResultList
{
public:
    void Clear() { m_Count = 0; }
    unsigned GetCount() const { return m_Count; }
    static constexpr unsigned Capacity() { return N; }

    // FALSE when the list is full or holds the same record already.
    bool Add(const TRecord& record)
    {
        if (m_Count >= N)
            return false;
        for (unsigned i = 0; i < m_Count; ++i)
            if (std::memcmp(&m_Records[i], &record, sizeof(TRecord)) == 0)
                return false;
        m_Records[m_Count++] = record;
        return true;
    }

    const TRecord* Get(unsigned index) const { return index < m_Count ? &m_Records[index] : nullptr; }
    TRecord* Get(unsigned index) { return index < m_Count ? &m_Records[index] : nullptr; }

private:
    TRecord m_Records[N] {};
    unsigned m_Count = 0;
};
