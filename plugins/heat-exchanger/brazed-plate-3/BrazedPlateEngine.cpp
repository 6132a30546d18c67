// Orvane's own brazed-plate plug-in of interface version 3: at most one
// heating and one cooling slot; a model must serve both.
#include "common/PlateEngineRecords.h"
#include "common/PlateSizing.h"
#include "plugins/common/PluginCore.h"

#include <cstdio>
#include <cstring>

namespace {

// SAMPLE CATALOGUE DATA (see PlateSizing.h).
const PlateSizing::Frame kUnits[] = {
    {"BP05", 0.12, 60, 1100, 0.90, 7.5, 3.0, 8.0, 3, 0.15, 0.006, 450},
    {"BP10", 0.30, 100, 1080, 0.25, 12, 4.5, 12, 8, 0.30, 0.015, 450},
    {"BP20", 0.65, 150, 1050, 0.07, 20, 5.0, 20, 20, 0.60, 0.032, 450},
    {"BP40", 1.30, 200, 1000, 0.02, 24, 9.5, 22, 45, 1.20, 0.070, 435},
};

BrazedEngineResult g_Results[sizeof kUnits / sizeof kUnits[0]];
unsigned g_Count = 0;

}  // namespace

ORVN_PLUGIN_EXPORT unsigned char GetHeatExchangerVersion()
{
    return 3;
}

ORVN_PLUGIN_EXPORT int CalcHeatExchangerSelectionList(BrazedEngineRequest* r)
{
    g_Count = 0;
    if (!r || r->SlotCount == 0 || r->SlotCount > 2)
        return 0;
    if (r->SeriesCode != 0 && r->SeriesCode != 3)
        return static_cast<int>(0x80000000u);   // only brazed-plate exchangers
    const double tCap = PlateSizing::FlowCapacity(r->TransferFluidKind, r->TransferConcentration);
    const double sCap = PlateSizing::FlowCapacity(r->SourceFluidKind, r->SourceConcentration);
    PlateSizing::Duty duties[2];
    for (int s = 0; s < r->SlotCount; ++s)
        if (!PlateSizing::SolveDuty(r->TransferFlow[s], r->TransferEntering[s], r->TransferLeaving[s], tCap, r->SourceFlow[s],
                                    r->SourceEntering[s], r->SourceLeaving[s], sCap, duties[s]))
            return static_cast<int>(0x80000002u);
    for (const PlateSizing::Frame& u : kUnits) {
        PlateSizing::Pack worst;
        bool fits = true;
        for (int s = 0; s < r->SlotCount && fits; ++s) {
            PlateSizing::Pack p;
            fits = PlateSizing::SizePack(u, duties[s], r->TransferFoulingFactor, r->SourceFoulingFactor, r->TransferFlow[s],
                                         r->SourceFlow[s], r->TransferMaxHeadLoss[s], r->SourceMaxHeadLoss[s], p);
            if (fits && p.Plates > worst.Plates)
                worst = p;
        }
        if (!fits)
            continue;
        // Drops of each slot through the pack that serves both.
        double drops[2][2] = {};
        const double channels = (worst.Plates - 1) / 2.0;
        for (int s = 0; s < r->SlotCount; ++s) {
            const double qt = r->TransferFlow[s] / channels, qs = r->SourceFlow[s] / channels;
            drops[0][s] = u.DropFactor * qt * qt + 0.5;
            drops[1][s] = u.DropFactor * qs * qs + 0.5;
        }
        BrazedEngineResult& out = g_Results[g_Count++];
        std::memset(&out, 0, sizeof out);
        PluginCore::CopyText(out.Manufacturer, sizeof out.Manufacturer, "Kavo");
        std::snprintf(out.Model, sizeof out.Model, "%s-%d", u.Name, worst.Plates);
        out.Length = u.Length0 + 0.09 * worst.Plates;
        out.Width = u.Width;
        out.Height = u.Height;
        out.Weight = u.Weight0 + u.WeightPerPlate * worst.Plates;
        out.Passes = 1;
        out.Plates = static_cast<uint32_t>(worst.Plates);
        out.Surface = worst.Surface;
        out.TransferVolume = out.SourceVolume = u.ChannelVolume * (worst.Plates - 1) / 2.0;
        out.TransferWorkingPressure = out.SourceWorkingPressure = u.WorkingPressure;
        out.Flag = 1;
        for (int s = 0; s < 2; ++s) {
            out.SlotTransferDrop[s] = drops[0][s];
            out.SlotSourceDrop[s] = drops[1][s];
        }
    }
    return g_Count ? static_cast<int>(g_Count) : static_cast<int>(0x80000003u);
}

ORVN_PLUGIN_EXPORT void GetHeatExchangerSpecificationData(unsigned index, BrazedEngineRequest* r, BrazedEngineResult* out)
{
    if (index >= g_Count || !r || !out)
        return;
    *out = g_Results[index];
}
