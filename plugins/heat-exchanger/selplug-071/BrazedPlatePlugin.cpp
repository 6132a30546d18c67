// The Kavo brazed-plate heat-exchanger plug-in: condenses a request of up to
// 24 conditions into the heating and cooling slots of the version-3
// brazed-plate plug-in beside it and turns its answers into version-5 records.
#include "common/EngineLibrary.h"
#include "common/PlateEngineRecords.h"
#include "plugins/common/PluginCore.h"
#include "plugins/common/SelectionRecords.h"

#include <cstring>

namespace {

constexpr unsigned char kInterfaceVersion = 5;
constexpr unsigned char kEngineVersion = 3;
constexpr unsigned kMaxResults = 1000;
const char kEngineFile[] = "Heat Exchanger, Brazed Plate 3.so";

HeatExchangerSpecificationData g_Results[kMaxResults];
unsigned g_ResultCount = 0;

using CEngine = CEngineLibrary<BrazedEngineRequest, BrazedEngineResult>;

void Anchor() {}

bool IsHeating(const HeatExchangerSelectionData& r, int k)
{
    return r.TransferLeavingTemperature[k] > r.TransferEnteringTemperature[k];
}

struct Slots {
    int Heating = -1;     // condition index or -1
    int Cooling = -1;
};

Slots ChooseSlots(const HeatExchangerSelectionData& r, int conditions)
{
    Slots s;
    for (int k = 0; k < conditions; ++k) {
        if (!(r.TransferFlow[k] > 0))
            continue;
        int& slot = IsHeating(r, k) ? s.Heating : s.Cooling;
        if (slot < 0 || r.TransferFlow[k] > r.TransferFlow[slot])
            slot = k;
    }
    return s;
}

void FillSlot(const HeatExchangerSelectionData& r, int k, int s, BrazedEngineRequest& e)
{
    e.Passed72[s] = r.PassedOn72[k];
    e.Passed456[s] = r.PassedOn456[k];
    e.TransferFlow[s] = r.TransferFlow[k];
    e.TransferMaxHeadLoss[s] = r.TransferMaxHeadLoss[k];
    e.TransferEntering[s] = r.TransferEnteringTemperature[k];
    e.TransferLeaving[s] = r.TransferLeavingTemperature[k];
    e.Passed264[s] = r.PassedOn264[k];
    e.Passed648[s] = r.PassedOn648[k];
    e.SourceFlow[s] = r.SourceFlow[k];
    e.SourceMaxHeadLoss[s] = r.SourceMaxHeadLoss[k];
    e.SourceEntering[s] = r.SourceEnteringTemperature[k];
    e.SourceLeaving[s] = r.SourceLeavingTemperature[k];
    e.SourceSteamPressure[s] = r.SourceSteamPressure[k];
}

void BuildEngineRequest(const HeatExchangerSelectionData& r, int conditions, const Slots& slots, BrazedEngineRequest& e)
{
    std::memset(&e, 0, sizeof e);
    e.SeriesCode = r.SeriesCode;
    e.SourceInTubes = r.SourceInTubes;
    e.TransferFluidKind = r.TransferFluidKind;
    e.TransferConcentration = r.TransferConcentration;
    e.Passed24 = r.PassedOn24;
    e.TransferFoulingFactor = r.TransferFoulingFactor;
    e.TransferMaxVelocity = r.TransferMaxVelocity;
    e.SourceFluidKind = r.SourceFluidKind;
    e.SourceConcentration = r.SourceConcentration;
    e.Passed32 = r.PassedOn32;
    e.SourceFoulingFactor = r.SourceFoulingFactor;
    e.SourceMaxVelocity = r.SourceMaxVelocity;
    e.MaxTubeLength = r.MaxTubeLength;
    e.TubeType = r.TubeType;
    e.Byte297 = r.PassedOn2577;
    e.DoubleWallTubes = r.DoubleWallTubes;
    int used = 0;
    if (slots.Heating >= 0)
        FillSlot(r, slots.Heating, used++, e);
    if (slots.Cooling >= 0)
        FillSlot(r, slots.Cooling, used++, e);
    e.SlotCount = static_cast<uint8_t>(used);
    (void)conditions;
}

void TakeResult(const HeatExchangerSelectionData& r, int conditions, const Slots& slots, const BrazedEngineResult& e,
                HeatExchangerSpecificationData& s)
{
    std::memset(&s, 0, sizeof s);
    PluginCore::CopyText(s.Manufacturer, sizeof s.Manufacturer, e.Manufacturer);
    PluginCore::CopyText(s.Model, sizeof s.Model, e.Model);
    s.Length = e.Length;
    s.Width = e.Width;
    s.Height = e.Height;
    s.Weight = e.Weight;
    s.ShellDiameter = e.Diameter;
    s.Passes = static_cast<int32_t>(e.Passes);
    s.Reserved140 = static_cast<int32_t>(e.Plates);
    s.Surface = e.Surface;
    s.TubeVolume = e.TransferVolume;
    s.TransferWorkingPressure = e.TransferWorkingPressure;
    s.ShellVolume = e.SourceVolume;
    s.SourceWorkingPressure = e.SourceWorkingPressure;
    s.Flag = e.Flag;
    // Each condition with flow takes the drops of the slot of its kind (heating
    // or cooling). Working pressures are never reported as drops.
    const int coolingSlot = slots.Heating >= 0 ? 1 : 0;
    for (int k = 0; k < conditions; ++k) {
        if (!(r.TransferFlow[k] > 0))
            continue;
        const bool heating = IsHeating(r, k);
        const int slot = heating ? (slots.Heating >= 0 ? 0 : -1) : (slots.Cooling >= 0 ? coolingSlot : -1);
        s.TransferPressureDrop[k] = slot >= 0 ? e.SlotTransferDrop[slot] : 0;
        s.SourcePressureDrop[k] = slot >= 0 ? e.SlotSourceDrop[slot] : 0;
    }
}

}  // namespace

ORVN_PLUGIN_EXPORT unsigned char GetHeatExchangerVersion()
{
    CEngine engine;
    if (!engine.Load(reinterpret_cast<const void*>(&Anchor), kEngineFile))
        return kInterfaceVersion;
    const unsigned char version = engine.Version();
    engine.Unload();
    return version == kEngineVersion ? kInterfaceVersion : 255;
}

ORVN_PLUGIN_EXPORT int CalcHeatExchangerSelectionList(HeatExchangerSelectionData* request)
{
    g_ResultCount = 0;
    if (!request || request->ConditionCount == 0)
        return 0;
    CEngine engine;
    if (!engine.Load(reinterpret_cast<const void*>(&Anchor), kEngineFile))
        return 0;
    const int conditions = request->ConditionCount < 24 ? request->ConditionCount : 24;
    const Slots slots = ChooseSlots(*request, conditions);
    BrazedEngineRequest e;
    BuildEngineRequest(*request, conditions, slots, e);
    const int n = engine.Calc(&e);
    const unsigned count = static_cast<unsigned>(n);
    if (count >= 1 && count <= kMaxResults) {
        for (unsigned j = 0; j < count; ++j) {
            BrazedEngineResult result;
            std::memset(&result, 0, sizeof result);
            engine.Spec(j, &e, &result);
            TakeResult(*request, conditions, slots, result, g_Results[g_ResultCount++]);
        }
    }
    engine.Unload();
    return n;
}

ORVN_PLUGIN_EXPORT void GetHeatExchangerSpecificationData(unsigned index, HeatExchangerSelectionData* request,
                                                          HeatExchangerSpecificationData* record)
{
    if (index >= g_ResultCount || !request || request->ConditionCount == 0 || !record)
        return;
    *record = g_Results[index];
    PluginCore::CopyText(record->Manufacturer, sizeof record->Manufacturer, "Kavo");
}
