#include "model/defaults/VoltPhaseList.h"

namespace {

struct SSupply {
    WORD nVolts;
    BYTE nPhases;
};

// 796 V is a supply of its own (not 600 or 690 V).
const SSupply kSupplies[kVoltPhaseListCount] = {
    {0, 0},     {24, 1},    {110, 1},   {115, 1},  {120, 1},  {190, 3},  {200, 3},  {208, 1},
    {208, 3},   {220, 1},   {220, 3},   {230, 1},  {230, 3},  {240, 1},  {240, 3},  {265, 1},
    {265, 3},   {277, 1},   {277, 3},   {380, 3},  {400, 3},  {415, 3},  {440, 3},  {460, 3},
    {480, 3},   {575, 3},   {796, 3},   {2300, 3}, {4160, 3},
};

}  // namespace

const std::array<CVoltPhase, kVoltPhaseListCount>& GetVoltPhaseList()
{
    // Constant for the whole run.
    static const std::array<CVoltPhase, kVoltPhaseListCount> list = [] {
        std::array<CVoltPhase, kVoltPhaseListCount> l;
        for (int i = 0; i < kVoltPhaseListCount; ++i)
            l[static_cast<size_t>(i)] = CVoltPhase(kSupplies[i].nVolts, kSupplies[i].nPhases);
        return l;
    }();
    return list;
}

std::vector<CString> GetVoltPhaseListTexts(bool bSinglePhaseOnly)
{
    std::vector<CString> texts;
    for (const CVoltPhase& v : GetVoltPhaseList()) {
        if (bSinglePhaseOnly && v.GetPhases() > 1)
            continue;
        texts.push_back(v.Format(false, false, false));
    }
    return texts;
}
