// Acceptance rules of the pump plug-in: speed bands, flow limits of the pump
// types, and which model families serve which type and construction.
#include "PumpEngine.h"
#include "PumpCurves.h"

#include <cctype>
#include <cstring>

namespace PumpEngine {

State& GetState()
{
    static State state;
    return state;
}

void SetCode(char* field, const char* text)
{
    size_t n = text ? std::strlen(text) : 0;
    if (n > CodeLength - 1)
        n = CodeLength - 1;
    std::memmove(field, text ? text : "", n);
    std::memset(field + n, 0, CodeLength - n);
}

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

namespace {

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

bool AllDigits(const char* text, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

bool InTable(const PumpCirculatorRow* rows, const char* code)
{
    const size_t len = std::strcspn(code, "-");
    for (const PumpCirculatorRow* row = rows; row->Code[0]; ++row)
        if (std::strlen(row->Code) == len && !std::strncmp(row->Code, code, len))
            return true;
    return false;
}

// Replaces a joint code by one of its forms: "BX/DW2105" -> "DW2105",
// "4203/9003" -> "9003".
void ReduceJoint(char* code, const char* keep)
{
    char reduced[CodeLength] = {};
    const char* slash = std::strchr(code, '/');
    if (!slash)
        return;
    if (!std::strcmp(keep, "first")) {
        std::memcpy(reduced, code, static_cast<size_t>(slash - code));
    } else if (!std::strcmp(keep, "second")) {
        std::strncpy(reduced, slash + 1, CodeLength - 1);
    } else {
        // A label pair before the number: keep the label asked for.
        std::strncpy(reduced, keep, CodeLength - 1);
        std::strncat(reduced, slash + 3, CodeLength - 1 - std::strlen(reduced));
    }
    SetCode(code, reduced);
}

}  // namespace

bool IsElm(const char* code) { return code[0] == '0' && code[1] == '0'; }
bool IsFir(const char* code) { return InTable(PumpCatalogue::Fir, code); }
bool IsAlder(const char* code) { return InTable(PumpCatalogue::Alder, code); }
bool IsExcludedAlder(const char* code)
{
    if (!IsAlder(code))
        return false;
    const size_t len = std::strcspn(code, "-");
    for (const char* const* a = PumpCatalogue::ExcludedAlder; *a; ++a)
        if (std::strlen(*a) == len && !std::strncmp(*a, code, len))
            return true;
    return false;
}
bool IsCheckValveCirculator(const char* code)
{
    for (const PumpCirculatorRow* row = PumpCatalogue::CheckValve; row->Code[0]; ++row)
        if (!std::strcmp(row->Code, code))
            return true;
    return false;
}
bool IsVariableSpeedCirculator(const char* code)
{
    for (const PumpVariableSpeedModel& m : PumpCatalogue::VariableSpeed) {
        const size_t n = std::strlen(m.Code);
        if (!std::strncmp(code, m.Code, n) && (code[n] == 0 || code[n] == '@'))
            return true;
    }
    return false;
}
bool IsBirch(const char* code)
{
    return StartsWith(code, PumpCatalogue::BirchPrefix) && std::strlen(code) == 4 && AllDigits(code, 4);
}
bool IsCedar(const char* code) { return StartsWith(code, "42") && std::strlen(code) == 4 && AllDigits(code, 4); }
bool IsCedarBirch(const char* code)
{
    return std::strlen(code) == 9 && code[4] == '/' && AllDigits(code, 4) && AllDigits(code + 5, 4);
}
bool IsMarkedInLine(const char* code) { return !std::strcmp(code, PumpCatalogue::MarkedInLine); }

bool PrepareRequirement(const PumpSelectionData& request, int i)
{
    State& s = GetState();
    Requirement& req = s.Req;
    s.WorstError = 0;
    req.Circulator = request.Circulator != 0;
    const double flow = request.Flow[i];
    const double p = request.FlowPercentage[i];
    req.Percentage = p;
    req.FullFlow = p < 100 && p > 0 ? flow / (p / 100) : flow;
    req.Hz50 = request.Hz50 != 0;

    auto fail = [&s](uint32_t code) {
        s.WorstError = code;
        return false;
    };
    const double speed = request.MotorSpeed;
    req.SpeedCode = 0;
    if (speed != 0) {
        static const double bands60[3][2] = {{1109, 1211}, {1709, 1811}, {3000, 3600}};
        static const double bands50[3][2] = {{900, 1000}, {1400, 1500}, {2600, 3200}};
        const auto& bands = req.Hz50 ? bands50 : bands60;
        for (int b = 0; b < 3; ++b)
            if (speed >= bands[b][0] && speed <= bands[b][1])
                req.SpeedCode = b + 1;
        if (req.SpeedCode == 0)
            return fail(SpeedNotSelectable);
    }
    const int type = request.PumpType;
    if (req.Circulator && (req.SpeedCode == 1 || req.SpeedCode == 2))
        return fail(SpeedNotSelectable);
    if ((type == 5 || type == 8 || type == 9) && req.SpeedCode == 1)
        return fail(SpeedNotSelectable);
    if (type == 10 && req.SpeedCode == 3)
        return fail(SpeedNotSelectable);

    req.MinEfficiency = 0;
    req.PumpType = type;
    req.CheckValveModels = request.CheckValveModels != 0;

    // Flow limits (gpm) by pump type and speed code 0..3; 0 means no limit.
    double limit = 0;
    switch (type) {
    case 0: break;
    case 1: case 2: { static const double l[4] = {2850, 1878, 2850, 1700}; limit = l[req.SpeedCode]; break; }
    case 3: case 6: { static const double l[4] = {2650, 1800, 2650, 1640}; limit = l[req.SpeedCode]; break; }
    case 5: limit = 150; break;
    case 7: limit = 18000; break;
    case 8: limit = req.Circulator ? 190 : 0; break;
    case 9: limit = req.CheckValveModels ? 29 : 238; break;
    case 10: { static const double l[4] = {12100, 7975, 12100, 0}; limit = l[req.SpeedCode]; break; }
    default: return fail(TypeNotSelectable);
    }
    if (limit > 0 && flow > limit)
        return fail(FlowAboveMaximum);
    if (type == 9 && req.CheckValveModels && flow <= 29 && request.Head[i] > 20.783)
        return fail(HeadAboveMaximum);
    if (!(flow > 0))
        return fail(FlowBelowMinimum);
    if (!(request.Head[i] > 0))
        return fail(HeadBelowMinimum);
    if (request.MaxTemperature[i] > 250)
        return fail(TemperatureAboveMaximum);
    req.Flow = flow;
    req.Head = request.Head[i];
    req.MinEfficiency = 0;
    SetFluid(request.SpecificGravity[i] > 0 ? request.SpecificGravity[i] : 1);
    return true;
}

bool MatchesFamily(const char* code, int type)
{
    if (!code[0])
        return false;
    if (IsVariableSpeedCirculator(code))
        return true;
    const bool alderIncluded = IsAlder(code) && !IsExcludedAlder(code);
    switch (type) {
    case 1: return Contains(code, "BX");
    case 2: return Contains(code, "DW");
    case 3: return Contains(code, "MP") || IsBirch(code) || IsElm(code) || alderIncluded;
    case 5: return Contains(code, "PU") || IsCedar(code) || alderIncluded;
    case 6: return Contains(code, "NZ");
    case 7: return Contains(code, "HN") || Contains(code, "WD");
    case 8: return IsFir(code) || IsElm(code) || IsAlder(code);
    case 9: return IsBirch(code) || IsElm(code) || alderIncluded;
    case 10: return Contains(code, "JR");
    default: return false;
    }
}

bool MatchesPumpType(char* code, int type)
{
    const State& st = GetState();
    const int s = st.Req.SpeedCode;
    if (!code[0])
        return false;
    if (st.Opt.CheckValveModels)
        return IsCheckValveCirculator(code);
    if (!st.Opt.VariableSpeed && IsCheckValveCirculator(code))
        return false;
    const bool alder = IsAlder(code) && !IsExcludedAlder(code);
    if (type == 8 && st.Opt.Circulator)
        return IsFir(code) || alder;

    auto speedIn = [s](int a, int b) { return s == a || s == b; };
    bool ok = false;
    switch (type) {
    case 1:
    case 2: {
        const char* keep = type == 1 ? "BX" : "DW";
        if (Contains(code, "BX/DW")) {
            ReduceJoint(code, keep);
            ok = true;
        } else {
            ok = Contains(code, keep);
        }
        break;
    }
    case 3:
        if (IsElm(code) || alder) ok = speedIn(0, 3);
        else if (IsBirch(code)) ok = speedIn(0, 2);
        else if (IsCedarBirch(code)) { ok = speedIn(0, 2); if (ok) ReduceJoint(code, "second"); }
        else if (Contains(code, "MP/NZ")) { ReduceJoint(code, "MP"); ok = true; }
        else if (Contains(code, "MP")) ok = !std::strchr(code, '/');
        else ok = IsVariableSpeedCirculator(code);
        break;
    case 5:
        if (IsElm(code) || alder) ok = speedIn(0, 3);
        else if (IsMarkedInLine(code)) ok = speedIn(0, 3);
        else if (Contains(code, "PU")) ok = speedIn(0, 2);
        else if (IsCedar(code)) ok = speedIn(0, 2);
        else if (IsCedarBirch(code)) { ok = speedIn(0, 2); if (ok) ReduceJoint(code, "first"); }
        else ok = IsVariableSpeedCirculator(code);
        break;
    case 6:
        if (IsElm(code)) ok = speedIn(0, 3);
        else if (Contains(code, "MP/NZ")) { ReduceJoint(code, "NZ"); ok = true; }
        else if (Contains(code, "NZ")) ok = true;
        else ok = IsVariableSpeedCirculator(code);
        break;
    case 7: ok = Contains(code, "HN") || Contains(code, "WD"); break;
    case 8:
        if (IsElm(code) || alder) ok = speedIn(0, 3);
        else if (IsMarkedInLine(code)) ok = speedIn(0, 3);
        else if (Contains(code, "PU")) ok = speedIn(0, 2);
        else ok = IsVariableSpeedCirculator(code);
        break;
    case 9:
        if (IsElm(code) || alder) ok = speedIn(0, 3);
        else if (IsBirch(code)) ok = speedIn(0, 2);
        else if (IsCedarBirch(code)) { ok = speedIn(2, 3); if (ok) ReduceJoint(code, "second"); }
        else ok = IsVariableSpeedCirculator(code);
        break;
    case 10: ok = Contains(code, "JR"); break;
    default: ok = false; break;
    }
    if (!ok)
        SetCode(code, "");
    return ok;
}

bool MatchesConstruction(const char* code, int c)
{
    if (c == 0)
        return true;
    auto oneOf = [c](int a, int b) { return c == a || c == b; };
    if (IsElm(code))
        return code[1] == '0' && oneOf(1, 2);
    if (IsFir(code))
        return oneOf(1, 2);
    if (IsAlder(code))
        return !IsExcludedAlder(code) && oneOf(1, 2);
    if (IsBirch(code) || Contains(code, "PU"))
        return oneOf(1, 2);
    if (IsCedar(code) || Contains(code, "HN") || Contains(code, "JR") || IsVariableSpeedCirculator(code))
        return c == 1;
    if (Contains(code, "BX") || Contains(code, "DW") || Contains(code, "MP") || Contains(code, "NZ"))
        return oneOf(1, 3);
    return false;
}

}  // namespace PumpEngine
