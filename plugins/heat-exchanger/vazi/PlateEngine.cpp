// Orvane's own plate-and-frame engine, interface version 4: one condition per
// request, one candidate per frame and plate pattern that can carry it.
#include "common/PlateEngineRecords.h"
#include "common/PlateSizing.h"
#include "plugins/common/PluginCore.h"

#include <cstdio>
#include <cstring>

namespace {

// SAMPLE CATALOGUE DATA (see PlateSizing.h).
const PlateSizing::Frame kFrames[] = {
    {"PF10-H", 0.9, 120, 1050, 0.060, 14, 12, 32, 180, 2.2, 0.06, 150},
    {"PF10-L", 0.9, 120, 780, 0.030, 14, 12, 32, 180, 2.2, 0.06, 150},
    {"PF20-H", 2.1, 180, 1000, 0.020, 18, 18, 44, 420, 4.0, 0.13, 150},
    {"PF20-L", 2.1, 180, 740, 0.010, 18, 18, 44, 420, 4.0, 0.13, 150},
    {"PF40-H", 4.6, 260, 950, 0.006, 24, 26, 62, 1100, 8.5, 0.30, 300},
    {"PF40-L", 4.6, 260, 700, 0.003, 24, 26, 62, 1100, 8.5, 0.30, 300},
    {"PF60-H", 9.5, 400, 900, 0.002, 32, 34, 86, 2600, 16.0, 0.62, 300},
};

PlateEngineResult g_Results[sizeof kFrames / sizeof kFrames[0]];
unsigned g_Count = 0;

}  // namespace

ORVN_PLUGIN_EXPORT unsigned char GetHeatExchangerVersion()
{
    return 4;
}

ORVN_PLUGIN_EXPORT int CalcHeatExchangerSelectionList(PlateEngineRequest* r)
{
    g_Count = 0;
    if (!r || r->ConditionCount == 0)
        return 0;
    if (r->SeriesCode != 2)
        return static_cast<int>(0x80000000u);   // only plate-and-frame exchangers
    const auto& c = r->Conditions;
    const double tCap = PlateSizing::FlowCapacity(r->TransferFluidKind, r->Doubles8[0]);
    const double sCap = PlateSizing::FlowCapacity(r->SourceFluidKind, r->Doubles8[1]);
    PlateSizing::Duty duty;
    if (!PlateSizing::SolveDuty(c[PE_TransferFlow][0], c[PE_TransferEntering][0], c[PE_TransferLeaving][0], tCap,
                                c[PE_SourceFlow][0], c[PE_SourceEntering][0], c[PE_SourceLeaving][0], sCap, duty))
        return static_cast<int>(0x80000002u);   // temperatures cross or a flow is missing
    for (const PlateSizing::Frame& f : kFrames) {
        PlateSizing::Pack pack;
        if (!PlateSizing::SizePack(f, duty, r->Doubles8[4], r->Doubles8[5], c[PE_TransferFlow][0], c[PE_SourceFlow][0],
                                   c[PE_TransferMaxHeadLoss][0], c[PE_SourceMaxHeadLoss][0], pack))
            continue;
        PlateEngineResult& out = g_Results[g_Count++];
        std::memset(&out, 0, sizeof out);
        PluginCore::CopyText(out.Manufacturer, sizeof out.Manufacturer, "Kavo");
        // "<frame>-<plates>-<pattern>": the middle segment is the plate count.
        std::snprintf(out.Model, sizeof out.Model, "%.4s-%d-%s", f.Name, pack.Plates, f.Name + 5);
        out.Flag = 1;
        out.Length = f.Length0 + 0.14 * pack.Plates;
        out.Width = f.Width;
        out.Height = f.Height;
        out.Weight = f.Weight0 + f.WeightPerPlate * pack.Plates;
        out.Passes = 1;
        out.Plates = static_cast<uint32_t>(pack.Plates);
        out.Surface = pack.Surface;
        out.TransferVolume = out.SourceVolume = f.ChannelVolume * (pack.Plates - 1) / 2.0;
        out.TransferWorkingPressure = out.SourceWorkingPressure = f.WorkingPressure;
        out.TransferPressureDrop = pack.TransferDrop;
        out.SourcePressureDrop = pack.SourceDrop;
    }
    return g_Count ? static_cast<int>(g_Count) : static_cast<int>(0x80000003u);   // no frame holds enough plates
}

ORVN_PLUGIN_EXPORT void GetHeatExchangerSpecificationData(unsigned index, PlateEngineRequest* r, PlateEngineResult* out)
{
    if (index >= g_Count || !r || !out)
        return;
    *out = g_Results[index];
}
