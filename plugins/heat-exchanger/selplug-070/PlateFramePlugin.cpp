// The Kavo plate-and-frame heat-exchanger plug-in: asks the plate engine
// beside it condition by condition and merges the answers into one list of
// exchangers that serve every condition.
#include "common/EngineLibrary.h"
#include "common/PlateEngineRecords.h"
#include "plugins/common/PluginCore.h"
#include "plugins/common/SelectionRecords.h"

#include <cstring>

namespace {

constexpr unsigned char kInterfaceVersion = 5;
constexpr unsigned char kEngineVersion = 4;
constexpr unsigned kMaxResults = 1000;
const char kEngineFile[] = "vazi.so";

HeatExchangerSpecificationData g_Results[kMaxResults];
unsigned g_ResultCount = 0;
PlateEngineResult g_EngineResults[kMaxResults];

using CEngine = CEngineLibrary<PlateEngineRequest, PlateEngineResult>;

void Anchor() {}

void BuildEngineRequest(const HeatExchangerSelectionData& r, int i, PlateEngineRequest& e)
{
    std::memset(&e, 0, sizeof e);
    e.ConditionCount = 1;
    e.SeriesCode = r.SeriesCode;
    e.SourceInTubes = r.SourceInTubes;
    e.TransferFluidKind = r.TransferFluidKind;
    e.SourceFluidKind = r.SourceFluidKind;
    std::memcpy(e.Doubles8, &r.TransferConcentration, sizeof e.Doubles8);
    const double* arrays[13] = {r.PassedOn72, r.PassedOn264, r.PassedOn456, r.PassedOn648,
                                r.TransferMaxHeadLoss, r.SourceMaxHeadLoss, r.TransferFlow, r.SourceFlow,
                                r.TransferEnteringTemperature, r.SourceEnteringTemperature,
                                r.TransferLeavingTemperature, r.SourceLeavingTemperature, r.SourceSteamPressure};
    for (int k = 0; k < 13; ++k)
        e.Conditions[k][0] = arrays[k][i];
    e.MaxTubeLength = r.MaxTubeLength;
    e.TubeType = r.TubeType;
    e.Byte289 = r.PassedOn2577;
    e.DoubleWallTubes = r.DoubleWallTubes;
}

// Model names match when they agree outside their first dashed segment (the
// plate count): "PF20-45-H" and "PF20-52-H" are one frame and pattern.
bool EqualValues(const char* a, const char* b)
{
    if (a[0] != b[0])
        return false;
    while (*a && *a != '-') {
        if (*a != *b)
            return false;
        ++a;
        ++b;
    }
    if (!*a)
        return *b == 0;
    if (*b != '-')
        return false;
    ++a;
    ++b;
    while (*a && *a != '-')
        ++a;
    while (*b && *b != '-')
        ++b;
    return std::strcmp(a, b) == 0;
}

void TakeEngineResult(HeatExchangerSpecificationData& s, const PlateEngineResult& e, int upTo)
{
    std::memset(&s, 0, sizeof s);
    PluginCore::CopyText(s.Model, sizeof s.Model, e.Model);
    s.Flag = e.Flag;
    s.Length = e.Length;
    s.Width = e.Width;
    s.Height = e.Height;
    s.Weight = e.Weight;
    s.Passes = static_cast<int32_t>(e.Passes);
    s.Reserved140 = static_cast<int32_t>(e.Plates);
    s.Surface = e.Surface;
    s.ShellDiameter = e.ShellDiameter;
    s.TubeVolume = e.TransferVolume;
    s.ShellVolume = e.SourceVolume;
    s.TransferWorkingPressure = e.TransferWorkingPressure;
    s.SourceWorkingPressure = e.SourceWorkingPressure;
    for (int k = 0; k <= upTo; ++k) {
        s.TransferPressureDrop[k] = e.TransferPressureDrop;
        s.SourcePressureDrop[k] = e.SourcePressureDrop;
    }
}

double Larger(double a, double b) { return a > b ? a : b; }
double Smaller(double a, double b) { return a < b ? a : b; }

void Merge(HeatExchangerSpecificationData& s, const PlateEngineResult& e, int upTo)
{
    if (static_cast<uint32_t>(s.Reserved140) < e.Plates)
        PluginCore::CopyText(s.Model, sizeof s.Model, e.Model);
    if (s.Flag != e.Flag)
        s.Flag = 0;
    s.Length = Larger(s.Length, e.Length);
    s.Width = Larger(s.Width, e.Width);
    s.Height = Larger(s.Height, e.Height);
    s.Weight = Larger(s.Weight, e.Weight);
    s.Surface = Larger(s.Surface, e.Surface);
    s.ShellDiameter = Larger(s.ShellDiameter, e.ShellDiameter);
    s.TubeVolume = Larger(s.TubeVolume, e.TransferVolume);
    s.ShellVolume = Larger(s.ShellVolume, e.SourceVolume);
    if (static_cast<uint32_t>(s.Passes) < e.Passes)
        s.Passes = static_cast<int32_t>(e.Passes);
    if (static_cast<uint32_t>(s.Reserved140) < e.Plates)
        s.Reserved140 = static_cast<int32_t>(e.Plates);
    s.TransferWorkingPressure = Smaller(s.TransferWorkingPressure, e.TransferWorkingPressure);
    s.SourceWorkingPressure = Smaller(s.SourceWorkingPressure, e.SourceWorkingPressure);
    // Each condition keeps the largest drop met so far on each side.
    const double transfer = Larger(s.TransferPressureDrop[0], e.TransferPressureDrop);
    const double source = Larger(s.SourcePressureDrop[0], e.SourcePressureDrop);
    for (int k = 0; k <= upTo; ++k) {
        s.TransferPressureDrop[k] = transfer;
        s.SourcePressureDrop[k] = source;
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
    PluginCore::ResetMaxErrorCode();
    if (!request || request->ConditionCount == 0)
        return 0;
    if (request->TransferFluidKind > 4)
        return static_cast<int>(0x80000001u);
    if (request->SourceFluidKind > 4)
        return static_cast<int>(0x80000018u);
    CEngine engine;
    if (!engine.Load(reinterpret_cast<const void*>(&Anchor), kEngineFile))
        return 0;
    const int conditions = request->ConditionCount < 24 ? request->ConditionCount : 24;
    for (int i = 0; i < conditions; ++i) {
        PlateEngineRequest e;
        BuildEngineRequest(*request, i, e);
        const unsigned n = static_cast<unsigned>(engine.Calc(&e));
        unsigned fetched = 0;
        if (n == 0 || n > kMaxResults) {
            PluginCore::UpdateMaxErrorCode(n);
        } else {
            for (unsigned j = 0; j < n; ++j) {
                std::memset(&g_EngineResults[j], 0, sizeof g_EngineResults[j]);
                engine.Spec(j, &e, &g_EngineResults[j]);
            }
            fetched = n;
        }
        if (g_ResultCount == 0) {
            for (unsigned j = 0; j < fetched; ++j)
                TakeEngineResult(g_Results[g_ResultCount++], g_EngineResults[j], i);
        } else {
            for (unsigned s = 0; s < g_ResultCount; ++s) {
                const PlateEngineResult* match = nullptr;
                for (unsigned j = 0; j < fetched && !match; ++j)
                    if (EqualValues(g_Results[s].Model, g_EngineResults[j].Model))
                        match = &g_EngineResults[j];
                if (match)
                    Merge(g_Results[s], *match, i);
                else
                    g_Results[s].Model[0] = 0;
            }
        }
        unsigned kept = 0;
        for (unsigned s = 0; s < g_ResultCount; ++s)
            if (g_Results[s].Model[0])
                g_Results[kept++] = g_Results[s];
        g_ResultCount = kept;
    }
    engine.Unload();
    return g_ResultCount ? static_cast<int>(g_ResultCount) : static_cast<int>(PluginCore::GetMaxErrorCode());
}

ORVN_PLUGIN_EXPORT void GetHeatExchangerSpecificationData(unsigned index, HeatExchangerSelectionData* request,
                                                          HeatExchangerSpecificationData* record)
{
    if (index >= g_ResultCount || !request || request->ConditionCount == 0 || !record)
        return;
    *record = g_Results[index];
    PluginCore::CopyText(record->Manufacturer, sizeof record->Manufacturer, "Kavo");
}
