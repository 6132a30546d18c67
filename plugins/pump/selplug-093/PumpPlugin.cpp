// The Kavo pump selection plug-in: its three exports and the selection driver.
#include "PumpEngine.h"
#include "PumpCurves.h"
#include "plugins/common/PluginCore.h"

#include <cfenv>
#include <cstring>

using namespace PumpEngine;

namespace {

constexpr unsigned char kInterfaceVersion = 7;
int g_PreviousConditionCount = 0;

bool IsAllowedPipeSize(double size)
{
    static const double sizes[] = {2, 2.5, 3, 4, 5, 6, 8, 10};
    for (double s : sizes)
        if (size == s)
            return true;
    return false;
}

uint32_t CheckDiffusers(const PumpSelectionData& r)
{
    if (r.PumpType == 8) {
        if (r.DiffuserSuction)
            return SuctionDiffuserNotSelectable;
        if (r.DiffuserDischarge)
            return DischargeDiffuserNotSelectable;
        return 0;
    }
    if ((r.PumpType == 1 || r.PumpType == 2) && r.DiffuserDischarge)
        return DischargeDiffuserNotSelectable;
    if (r.DiffuserSuction) {
        const double limit = r.DiffuserSuctionSmall ? 8 : 10;
        if (r.SuctionPipeSize < 2)
            return SuctionPipeBelow;
        if (r.SuctionPipeSize > limit)
            return SuctionPipeAbove;
        if (!IsAllowedPipeSize(r.SuctionPipeSize))
            return SuctionPipeInvalid;
    }
    if (r.DiffuserDischarge) {
        const double limit = r.DiffuserDischargeSmall ? 8 : 10;
        if (r.DischargePipeSize > limit)
            return DischargePipeAbove;
        if (!IsAllowedPipeSize(r.DischargePipeSize))
            return DischargePipeInvalid;
    }
    return 0;
}

void LatchOptions(const PumpSelectionData& r)
{
    Options& o = GetState().Opt;
    o.CheckValveSuffix = r.CheckValveSuffix != 0;
    o.CheckValveModels = r.CheckValveModels != 0;
    o.PreferSeries = r.PreferSeries != 0;
    o.VariableSpeed = r.VariableSpeed;
    o.FlangeType = r.FlangeType;
    o.ConnectionType = r.ConnectionType;
    o.SuctionPipe = r.SuctionPipeSize;
    o.Construction = r.Construction;
    o.Circulator = r.Circulator != 0;
    o.Hz50 = r.Hz50 != 0;
}

void AppendResult(const Candidate& c)
{
    State& s = GetState();
    if (s.ResultCount < MaxCandidates)
        s.Results[s.ResultCount++] = c;
}

void AppendSuffix(char* code, const char* suffix)
{
    char text[CodeLength + 8];
    std::strncpy(text, code, CodeLength);
    text[CodeLength - 1] = 0;
    std::strncat(text, suffix, sizeof text - std::strlen(text) - 1);
    SetCode(code, text);   // codes are limited to 20 characters
}

void OrderResults()
{
    State& s = GetState();
    // 1: by efficiency, highest first, the first of equals first; none at 0 or below.
    Candidate* sorted = s.Blocks[0];
    int count = 0;
    bool taken[MaxCandidates] = {};
    for (;;) {
        int best = -1;
        for (int i = 0; i < s.ResultCount; ++i)
            if (!taken[i] && s.Results[i].Efficiency > 0 && (best < 0 || s.Results[i].Efficiency > s.Results[best].Efficiency))
                best = i;
        if (best < 0)
            break;
        taken[best] = true;
        sorted[count++] = s.Results[best];
    }
    for (int i = 0; i < count; ++i)
        s.Results[i] = sorted[i];
    s.ResultCount = count;

    // 2: circulator duty with a Fir model: only the Fir models.
    if (s.Opt.Circulator) {
        bool anyFir = false;
        for (int i = 0; i < s.ResultCount; ++i)
            anyFir = anyFir || IsFir(s.Results[i].Code);
        if (anyFir) {
            int kept = 0;
            for (int i = 0; i < s.ResultCount; ++i)
                if (IsFir(s.Results[i].Code))
                    s.Results[kept++] = s.Results[i];
            s.ResultCount = kept;
        }
    }

    // 3: preference numbers 1, 2, ... in the order of the catalogue's numbers above 50.
    int counter = 1;
    if (s.Opt.PreferSeries) {
        for (int i = 0; i < s.ResultCount; ++i)
            if (IsAlder(s.Results[i].Code))
                s.Results[i].Preference = 1;
        counter = 2;
    }
    for (;;) {
        int smallest = -1;
        for (int i = 0; i < s.ResultCount; ++i)
            if (s.Results[i].Preference > 50 && (smallest < 0 || s.Results[i].Preference < s.Results[smallest].Preference))
                smallest = i;
        if (smallest < 0)
            break;
        s.Results[smallest].Preference = counter++;
    }

    // 4: suffixes of the Elm series.
    static const char* const driveSuffix[5] = {"", "-GH", "-GK", "-GM", "-GPL"};
    for (int i = 0; i < s.ResultCount; ++i) {
        char* code = s.Results[i].Code;
        if (!IsElm(code))
            continue;
        if (s.Opt.CheckValveSuffix && !s.Opt.CheckValveModels)
            AppendSuffix(code, "-NRB");
        if (s.Opt.VariableSpeed >= 1 && s.Opt.VariableSpeed <= 4 && !IsCheckValveCirculator(code))
            AppendSuffix(code, driveSuffix[s.Opt.VariableSpeed]);
    }

    // 5: flange sets.
    if (s.Opt.FlangeType)
        for (int i = 0; i < s.ResultCount; ++i)
            SetCode(s.Results[i].Flange, FindFlangeSet(s.Results[i].Code));
}

void FinalCleanUp()
{
    State& s = GetState();
    for (int i = 0; i < s.ResultCount; ++i) {
        Candidate& c = s.Results[i];
        if (IsElm(c.Code) || IsFir(c.Code) || IsCheckValveCirculator(c.Code))
            c.Efficiency = 100;
        const size_t n = std::strlen(c.Code);
        if (n && c.Code[n - 1] == ' ')
            c.Code[n - 1] = 0;
        if (c.Efficiency > 100)
            c.Efficiency = 100;
    }
}

bool PassesFilters(const Candidate& c, int type, int construction)
{
    (void)c;
    return MatchesFamily(c.Code, type) && MatchesConstruction(c.Code, construction);
}

uint32_t Select(const PumpSelectionData& r)
{
    State& s = GetState();
    const int conditions = r.ConditionCount < ORVN_SELECTION_MAX_CONDITIONS ? r.ConditionCount : ORVN_SELECTION_MAX_CONDITIONS;
    if (conditions == 0)
        return 0;
    if (uint32_t code = CheckDiffusers(r))
        return code;
    LatchOptions(r);
    if (s.Opt.CheckValveModels && s.Opt.VariableSpeed)
        return VariableSpeedNotSelectable;
    s.FluidFactor = 1;
    std::memset(s.Blocks, 0, sizeof s.Blocks);
    s.BlockCount[0] = s.BlockCount[1] = 0;
    std::memset(s.Results, 0, sizeof s.Results);
    s.ResultCount = 0;
    if (r.Construction > 4)
        return ConstructionNotSelectable;

    const int type = r.PumpType;
    if (conditions == 1) {
        if (!PrepareRequirement(r, 0))
            return s.WorstError;
        const int n = BuildCandidates();
        if (n == 0)
            return NoModel;
        for (int i = 0; i < n; ++i) {
            Candidate c = s.Blocks[0][i];
            if (Contains(c.Code, "JR") && c.Npshr > 500)
                continue;
            if (!MatchesPumpType(c.Code, type) || !PassesFilters(c, type, r.Construction))
                continue;
            if (r.FlowPercentage[0] != 100 && c.FullFlowBhp == 0)
                continue;
            AppendResult(c);
        }
        if (s.ResultCount)
            OrderResults();
    } else {
        int design = 0;
        for (int i = 1; i < conditions; ++i)
            if (r.Flow[i] > r.Flow[design])
                design = i;
        const double designFlow = r.Flow[design];
        if (!PrepareRequirement(r, design))
            return s.WorstError;
        const int n = BuildCandidates();
        if (n == 0)
            return 0;
        Candidate* block = s.Blocks[0];
        for (int i = 0; i < n; ++i)
            if (!MatchesPumpType(block[i].Code, type) || !PassesFilters(block[i], type, r.Construction))
                block[i].Code[0] = 0;
        int passes = 0;
        for (int k = 0; k < conditions; ++k) {
            if (k == design)
                continue;
            s.ResultCount = 0;
            for (int i = 0; i < n; ++i) {
                Candidate& c = block[i];
                if (!c.Code[0])
                    continue;
                if (r.FlowPercentage[k] != 100 && c.FullFlowBhp == 0) {
                    c.Code[0] = 0;
                    continue;
                }
                AppendResult(c);
                if (CheckModelAtCondition(c.Code, c.Speed, r.Flow[k], r.Head[k], r.SpecificGravity[k]))
                    ++passes;
                else
                    c.Code[0] = 0;
            }
        }
        // The design condition's fluid again for the listed values.
        SetFluid(r.SpecificGravity[design] > 0 ? r.SpecificGravity[design] : 1);
        if (passes == 0 && r.IgnoreDifferential == 1) {
            g_PreviousConditionCount = conditions;
            return static_cast<uint32_t>(s.ResultCount);
        }
        s.ResultCount = 0;
        for (int i = 0; i < n; ++i)
            if (block[i].Code[0] && MatchesFamily(block[i].Code, type))
                AppendResult(block[i]);
        if (s.ResultCount)
            OrderResults();
        if (s.ResultCount == 0) {
            g_PreviousConditionCount = conditions;
            for (int k = 0; k < conditions; ++k)
                if (r.Flow[k] < 0.8 * designFlow)
                    return FlowDifferential;
            return NoModel;
        }
    }
    g_PreviousConditionCount = conditions;
    if (s.ResultCount == 0)
        return NoModel;
    FinalCleanUp();
    return static_cast<uint32_t>(s.ResultCount);
}

// Every evaluation runs with the floating-point environment it expects.
struct CFloatingPointScope {
    fenv_t saved;
    CFloatingPointScope()
    {
        std::feholdexcept(&saved);
    }
    ~CFloatingPointScope() { std::fesetenv(&saved); }
};

}  // namespace

ORVN_PLUGIN_EXPORT unsigned char GetPumpVersion()
{
    return kInterfaceVersion;
}

ORVN_PLUGIN_EXPORT int CalcPumpSelectionList(PumpSelectionData* request)
{
    if (!request)
        return 0;
    CFloatingPointScope fp;
    return static_cast<int>(Select(*request));
}

ORVN_PLUGIN_EXPORT void GetPumpSpecificationData(unsigned index, PumpSelectionData* request, PumpSpecificationData* record)
{
    if (!request || !record)
        return;
    CFloatingPointScope fp;
    FillSpecification(index, *request, *record);
}
