// The electrical supply of a piece of equipment: voltage and number of phases.
// The frequency is not part of the value; it follows the project's 50 Hz
// flag, which callers pass when they want it shown.
//
// Stored form (class id 38):
//   version 0: volts (WORD), phases (BYTE).
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;

class CVoltPhase {
public:
    static constexpr WORD ClassId = 38;
    static constexpr WORD CurrentVersion = 0;

    CVoltPhase() = default;
    CVoltPhase(int volts, int phases) { Set(static_cast<WORD>(volts), static_cast<BYTE>(phases)); }
    CVoltPhase(const CVoltPhase&) = default;
    CVoltPhase& operator=(const CVoltPhase&) = default;
    virtual ~CVoltPhase() = default;

    bool operator!=(const CVoltPhase& o) const { return m_volts != o.m_volts || m_phases != o.m_phases; }
    bool operator==(const CVoltPhase& o) const { return !(*this != o); }

    void Set(WORD volts, BYTE phases)
    {
        m_volts = volts;
        m_phases = phases;
    }
    void Clear() { Set(0, 0); }
    WORD GetVolts() const { return m_volts; }
    BYTE GetPhases() const { return m_phases; }
    bool IsUndefined() const { return m_volts == 0 || m_phases == 0; }

    // Short form "460/3/60" or "460/3", long form "460v/3ph/60Hz" or
    // "460v/3ph"; "N/A" and "n/a" when undefined.
    CString Format(bool shortForm, bool withHertz, bool is50Hz) const;

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    WORD m_volts = 0;
    BYTE m_phases = 0;
};
