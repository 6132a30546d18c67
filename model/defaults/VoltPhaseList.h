// The supplies that every voltage/phase combo box offers, in the order shown:
// the undefined supply first, then by volts, single phase before three phase.
// The same list serves 50 Hz and 60 Hz projects: no entry carries a frequency.
#pragma once

#include "model/values/CVoltPhase.h"
#include "platform/CString.h"

#include <array>
#include <vector>

constexpr int kVoltPhaseListCount = 29;

const std::array<CVoltPhase, kVoltPhaseListCount>& GetVoltPhaseList();

// The texts a combo box lists, long form without frequency ("208v/1ph", "n/a"
// for the undefined supply); single-phase only skips every entry with more
// than one phase (the undefined one stays).
std::vector<CString> GetVoltPhaseListTexts(bool bSinglePhaseOnly);
