// The Kavo shell-and-tube heat-exchanger plug-in: sizes candidate models for
// every condition of a request, keeps the models that serve all of them, and
// describes each kept model with its catalogue data and its pressure drops at
// every condition.
#include "ShellTubeMethod.h"
#include "ShellTubeTables.h"
#include "plugins/common/PluginCore.h"
#include "plugins/common/SelectionRecords.h"

#include <cfenv>
#include <cstring>
#include <strings.h>

namespace {

using namespace ShellTube;

constexpr int kMaxResults = 200;

struct DesignationList {
    char Items[kMaxResults][kDesignationSize];
    int Count;
};

// All working state lives here, for the life of the process; a selection
// overwrites it. The result list stays valid until the next selection.
DesignationList g_Conditions[ORVN_SELECTION_MAX_CONDITIONS];
DesignationList g_Results;
SizingCase g_Sizing;
uint32_t g_LastStatus = 0;
int g_PreviousConditionCount = 0;

void MaskFloatingPointExceptions()
{
    std::feclearexcept(FE_ALL_EXCEPT);
    fedisableexcept(FE_ALL_EXCEPT);
}

bool SameDesignation(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

bool Contains(const DesignationList& list, const char* designation)
{
    for (int i = 0; i < list.Count; ++i)
        if (SameDesignation(list.Items[i], designation))
            return true;
    return false;
}

void Append(DesignationList& list, const char* designation)
{
    if (list.Count >= kMaxResults)
        return;
    PluginCore::CopyText(list.Items[list.Count], kDesignationSize, designation);
    ++list.Count;
}

}  // namespace

namespace ShellTube {

// The catalogue key of a designation: its first six characters without the
// diameter's leading zero, then what follows the seventh character with the
// baffle-spacing digits dropped, cut at the first blank. FALSE when the
// designation has no key.
bool CatalogueKey(const char* designation, char* key, size_t keySize)
{
    if (!designation || !key || keySize < 20)
        return false;
    const size_t n = std::strlen(designation);
    if (n == 0 || n > 19)
        return false;
    char out[40];
    size_t k = 0;
    for (size_t i = 0; i < 6 && i < n; ++i) {
        if (i == 1 && designation[i] == '0')
            continue;
        out[k++] = designation[i];
    }
    size_t at = 7;
    while (at < n && designation[at] >= '0' && designation[at] <= '9')
        ++at;
    if (n > 7 && at >= n)
        return false;   // nothing but digits after the dash
    for (; at < n; ++at)
        out[k++] = designation[at];
    out[k] = 0;
    if (char* blank = std::strchr(out, ' '))
        *blank = 0;
    PluginCore::CopyText(key, keySize, out);
    return true;
}

int FindCatalogueRow(const char* designation)
{
    char key[20];
    if (!CatalogueKey(designation, key, sizeof key))
        return -1;
    for (int i = 0; std::strcmp(kCatalogue[i].Key, "end") != 0; ++i)
        if (strcasecmp(kCatalogue[i].Key, key) == 0)
            return i;
    return -1;
}

}  // namespace ShellTube

ORVN_PLUGIN_EXPORT uint8_t GetHeatExchangerVersion() { return 5; }

ORVN_PLUGIN_EXPORT int32_t CalcHeatExchangerSelectionList(HeatExchangerSelectionData* request)
{
    if (!request || request->ConditionCount == 0)
        return 0;
    const HeatExchangerSelectionData& r = *request;
    if (r.DoubleWallTubes && r.TubeType < 10)
        return static_cast<int32_t>(0x80000036u);
    if (r.SeriesCode != 1)
        return static_cast<int32_t>(0x80000000u);
    // More conditions than a request holds are read as the most it holds.
    const int conditions = r.ConditionCount > ORVN_SELECTION_MAX_CONDITIONS ? ORVN_SELECTION_MAX_CONDITIONS : r.ConditionCount;

    for (int i = 0; i < g_PreviousConditionCount; ++i) {
        for (auto& item : g_Conditions[i].Items)
            item[0] = 0;
        g_Conditions[i].Count = 0;
    }
    g_PreviousConditionCount = 0;
    std::memset(&g_Results, 0, sizeof g_Results);

    for (int i = 0; i < conditions; ++i) {
        const uint32_t filled = FillSizingCase(g_Sizing, r, i);
        if (filled == 0x80000018u)
            return static_cast<int32_t>(filled);
        if (filled != 0)
            return 0;
        g_LastStatus = ValidateConditions(g_Sizing, r.SourceInTubes != 0);
        if (g_LastStatus != 0)
            return static_cast<int32_t>(g_LastStatus);
        char candidates[kMaxCandidates][kDesignationSize];
        const int found = SelectForCondition(g_Sizing, candidates);
        MaskFloatingPointExceptions();
        if (found == 0) {
            g_PreviousConditionCount = i + 1;
            return 0;
        }
        for (int k = 0; k < found; ++k)
            Append(g_Conditions[i], candidates[k]);
    }

    DesignationList combined {};
    if (conditions == 1) {
        combined = g_Conditions[0];
    } else {
        for (int k = 0; k < g_Conditions[0].Count; ++k) {
            bool everywhere = true;
            for (int j = 1; j < conditions && everywhere; ++j)
                everywhere = Contains(g_Conditions[j], g_Conditions[0].Items[k]);
            if (everywhere)
                Append(combined, g_Conditions[0].Items[k]);
        }
    }
    g_PreviousConditionCount = conditions;

    // No model is a candidate at every condition: a model sized for one
    // condition may still serve the others when rated there.
    if (conditions > 1 && combined.Count == 0) {
        for (int i = 0; i < conditions; ++i) {
            for (int k = 0; k < g_Conditions[i].Count; ++k) {
                const char* designation = g_Conditions[i].Items[k];
                bool passes = true;
                for (int j = 0; j < conditions && passes; ++j)
                    if (j != i)
                        passes = RateModel(designation, r, j).Passed;
                if (passes)
                    Append(combined, designation);
            }
        }
    }

    for (int k = 0; k < combined.Count; ++k) {
        const char* designation = combined.Items[k];
        if (FindCatalogueRow(designation) >= 0 && !Contains(g_Results, designation))
            Append(g_Results, designation);
    }
    MaskFloatingPointExceptions();
    return g_Results.Count;
}

ORVN_PLUGIN_EXPORT void GetHeatExchangerSpecificationData(uint32_t index, HeatExchangerSelectionData* request,
                                                          HeatExchangerSpecificationData* record)
{
    if (!request || !record || index >= static_cast<uint32_t>(g_Results.Count))
        return;
    const char* designation = g_Results.Items[index];
    const int row = FindCatalogueRow(designation);
    if (row < 0)
        return;
    const CatalogueRow& c = kCatalogue[row];
    PluginCore::CopyText(record->Manufacturer, sizeof record->Manufacturer, "Kavo");
    PluginCore::CopyText(record->Model, sizeof record->Model, designation);
    record->Flag = 1;
    record->Length = c.Column[0];
    record->Width = c.Column[1];
    record->Height = c.Column[1];
    record->Weight = c.Column[2];
    record->ShellDiameter = c.Column[3];
    record->Surface = c.Column[4];
    record->TubeVolume = c.Column[5];
    record->ShellVolume = c.Column[7];
    ParsedDesignation p;
    ParseDesignation(designation, p);
    record->Passes = p.Passes;
    record->Reserved140 = 0;
    record->TransferWorkingPressure = 150.0;
    record->SourceWorkingPressure = 150.0;
    if (designation[0] == kFourPassLetter || designation[0] == kTwoPassLetter) {
        const auto& volumes = designation[0] == kTwoPassLetter ? kVolumeTwoPass : kVolumeFourPass;
        int d = -1, l = -1;
        for (int i = 0; i < 11; ++i)
            if (kVolumeDiameters[i] == p.Diameter)
                d = i;
        for (int i = 0; i < 13; ++i)
            if (kVolumeLengths[i] == p.TubeLength)
                l = i;
        record->ShellVolume = d >= 0 && l >= 0 ? volumes[d][l][0] : 0.0;
        record->TubeVolume = d >= 0 && l >= 0 ? volumes[d][l][1] : 0.0;
    }
    const bool sourceInTubes = request->SourceInTubes != 0;
    const int conditions = request->ConditionCount > ORVN_SELECTION_MAX_CONDITIONS ? ORVN_SELECTION_MAX_CONDITIONS : request->ConditionCount;
    for (int i = 0; i < conditions; ++i) {
        const RatingResult rating = RateModel(designation, *request, i);
        const double tube = rating.Passed ? rating.TubeHeadLoss : 0.0;
        const double shell = rating.Passed ? rating.ShellHeadLoss : 0.0;
        record->TransferPressureDrop[i] = sourceInTubes ? shell : tube;
        record->SourcePressureDrop[i] = sourceInTubes ? tube : shell;
    }
    MaskFloatingPointExceptions();
}
