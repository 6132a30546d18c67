// Catalogue search of the pump plug-in: impeller-curve evaluation of the curve
// tables, the fixed-curve circulators and the variable-speed circulators.
#include "PumpEngine.h"
#include "PumpCurves.h"

#include "platform/numeric/Numeric.h"

#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace PumpEngine {

namespace {

// Speeds by speed code 1..3.
const int kSpeed60[4] = {0, 1150, 1750, 3450};
const int kSpeed50[4] = {0, 950, 1450, 2900};

constexpr double kPowerConstant = 39.6;   // bhp = Q H SG / (39.6 eff%)
constexpr int kSearchLimit = 400;         // hits kept per search before the block's 100

Candidate g_Search[kSearchLimit];
int g_SearchCount = 0;

void ClearFloatingPoint()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void AddHit(const Candidate& hit)
{
    if (g_SearchCount < kSearchLimit)
        g_Search[g_SearchCount++] = hit;
}

double BrakeHorsepower(double q, double h, double efficiency)
{
    const double eff = efficiency * GetState().FluidFactor;
    if (eff <= 0)
        return 0;
    return q * h * GetState().SpecificGravity / (kPowerConstant * eff);
}

// Applies the catalogue's model-code rewrites to a listed code.
void RewriteModelCode(char* code)
{
    const char* p = code;
    while (*p && !(std::isdigit(static_cast<unsigned char>(p[0])) && std::isdigit(static_cast<unsigned char>(p[1])) &&
                   std::isdigit(static_cast<unsigned char>(p[2])) && std::isdigit(static_cast<unsigned char>(p[3]))))
        ++p;
    if (!*p)
        return;
    const size_t at = static_cast<size_t>(p - code);
    for (const PumpModelCodeRow* row = PumpCatalogue::ModelCodes; row->Number; ++row) {
        if (std::strncmp(row->Number, p, 4) != 0)
            continue;
        if (row->WholeCode) {
            SetCode(code, row->Rewrite);
        } else {
            if (row->EndSuctionOnly && !Contains(code, "BX") && !Contains(code, "DW"))
                return;
            char rewritten[CodeLength] = {};
            std::snprintf(rewritten, sizeof rewritten, "%.*s%s", static_cast<int>(at + 4), code, row->Rewrite);
            SetCode(code, rewritten);
        }
        return;
    }
}

const char* ResultLabel(const char* tableLabel, char variant)
{
    if (!std::strcmp(tableLabel, "RW"))
        return "PU";
    if (!std::strcmp(tableLabel, "SY"))
        return variant == '1' ? "BX/DW" : "BX";
    if (!std::strcmp(tableLabel, "MP"))
        return "MP/NZ";
    return tableLabel;   // "HN", "JR"
}

// Fixed motor power of an in-line model of the fixed-power class: its first motor row.
double FixedMotorPower(const char* code)
{
    const int row = FindMotorRow(code, 0, 0);
    return row >= 0 ? PumpCatalogue::Motors[row].Power : 0;
}

}  // namespace

void SetFluid(double specificGravity)
{
    State& s = GetState();
    s.SpecificGravity = specificGravity;
    s.FluidFactor = 1 - (specificGravity - 1) * 0.5333333333;
}

double FiftyHertzRatio(int digit, bool inLine)
{
    static const double ratioCurve[4] = {1, 950.0 / 1160, 1450.0 / 1760, 2900.0 / 3500};
    static const double ratioInLine[4] = {1, 950.0 / 1150, 1450.0 / 1750, 2900.0 / 3450};
    if (digit < 1 || digit > 3)
        return 1;
    return inLine ? ratioInLine[digit] : ratioCurve[digit];
}

void ScaleRecord(PumpCurveRecord& rec, double r)
{
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 6; ++j) {
            rec.Head[i][j] *= std::pow(r, 2 - j);
            rec.Efficiency[i][j] *= std::pow(r, -j);
        }
        rec.MinFlow[i] *= r;
        rec.MaxFlow[i] *= r;
    }
    for (int s = 0; s < 2; ++s) {
        bool noData = true;
        for (int j = 0; j < 6; ++j)
            noData = noData && rec.Npsh[s][j] == 1.0;
        if (!noData)
            for (int j = 0; j < 6; ++j)
                rec.Npsh[s][j] *= std::pow(r, -j);
        rec.NpshLow[s] *= r;
        rec.NpshHigh[s] *= r;
    }
}

double Poly(const double* c, double q)
{
    return c[0] + q * (c[1] + q * (c[2] + q * (c[3] + q * (c[4] + q * c[5]))));
}

bool EvaluateCatalogueModel(const PumpCurveRecord& source, const EvalContext& c, Candidate& out, ModelPoint* point)
{
    PumpCurveRecord rec;
    std::memset(&rec, 0, sizeof rec);
    std::memcpy(&rec, &source, sizeof rec);
    const char variant = rec.Code[0];
    const bool inLine = !std::strcmp(c.TableLabel, "RW");
    const char* label = ResultLabel(c.TableLabel, variant);
    const bool pu = inLine;
    const bool fixedPower = pu && variant == '3';
    const double Q = c.Flow, H = c.Head;
    int n = rec.Impellers;
    if (n < 1 || n > 7 || H <= 0)
        return false;

    // 1, 2: a model without curve data, a duty flow below the model's minimum, a retired in-line variant.
    if (rec.Head[0][0] == 0)
        return false;
    double ratio = 1;
    if (c.Hz50) {
        ratio = FiftyHertzRatio(c.Digit, inLine);
        ScaleRecord(rec, ratio);
    }
    if (!c.Recheck && rec.NpshLow[0] > Q)
        return false;
    if (inLine && variant == '1')
        return false;
    if (c.Recheck) {
        double lo = rec.MinFlow[0], hi = rec.MaxFlow[0];
        for (int i = 1; i < n; ++i) {
            lo = std::fmin(lo, rec.MinFlow[i]);
            hi = std::fmax(hi, rec.MaxFlow[i]);
        }
        if (Q < lo || Q > hi)
            return false;
    }

    // 4: the duty head against the impeller curves (largest first).
    double heads[7];
    for (int i = 0; i < n; ++i)
        heads[i] = Poly(rec.Head[i], Q);
    if (n == 1) {
        const double margin = (heads[0] - H) / H;
        const double limit = (pu || c.Recheck) ? 0.5 : 0.2;
        if (margin < 0 || margin > limit)
            return false;
    } else if (H < heads[n - 1] || H > heads[0]) {
        return false;
    }
    // 5: a part-flow duty needs head room below shut-off.
    if (c.Percentage != 100 && H > 0.97 * rec.Head[0][0])
        return false;

    // 6: trim between the impeller above (b) and below (e) the duty head.
    int b = 0, e = 0;
    double t = 1;
    if (n > 1) {
        b = 0;
        while (b + 1 < n - 1 && heads[b + 1] >= H)
            ++b;
        e = b + 1;
        const double span = heads[b] - heads[e];
        t = span > 0 ? (H - heads[e]) / span : 1;
    }
    // 7: the trimmed curve must still reach the duty point before its end.
    const double endHead = Poly(rec.Head[e], rec.MaxFlow[e]) + t * (Poly(rec.Head[b], rec.MaxFlow[b]) - Poly(rec.Head[e], rec.MaxFlow[e]));
    if (endHead > H)
        return false;
    // 8: within the trimmed flow range.
    const double minQ = rec.MinFlow[e] + t * (rec.MinFlow[b] - rec.MinFlow[e]);
    const double maxQ = rec.MaxFlow[e] + t * (rec.MaxFlow[b] - rec.MaxFlow[e]);
    if (Q < minQ || Q > maxQ)
        return false;

    const double effScale = c.Hz50 ? std::pow(ratio, 0.025) : 1;
    auto efficiencyAt = [&](double q) {
        if (n == 1)
            return 100.0;
        const double ee = Poly(rec.Efficiency[e], q) * effScale, eb = Poly(rec.Efficiency[b], q) * effScale;
        return ee + t * (eb - ee);
    };
    auto trimmedHead = [&](double q) { return Poly(rec.Head[e], q) + t * (Poly(rec.Head[b], q) - Poly(rec.Head[e], q)); };

    // 9: efficiency.
    const double efficiency = efficiencyAt(Q);
    if (efficiency < GetState().Req.MinEfficiency || efficiency <= 0)
        return false;

    // 10: NPSH required, interpolated by head between the first and last set.
    double npsh[2] = {45.5, 45.5};
    bool noData = true;
    for (int j = 0; j < 6; ++j)
        noData = noData && rec.Npsh[0][j] == 1.0;
    const int sets = rec.NpshSets == 2 ? 2 : 1;
    if (!noData)
        for (int s = 0; s < sets; ++s)
            npsh[s] = Poly(rec.Npsh[s], Q);
    double npshr = npsh[0];
    if (!fixedPower) {
        const double n1 = npsh[0], nLast = npsh[sets - 1];
        const double span = heads[0] - heads[n - 1];
        npshr = span > 0 ? nLast + (H - heads[n - 1]) * (n1 - nLast) / span : n1;
    }

    // 11, 12: diameters and speed.
    Candidate& r = out;
    std::memset(&r, 0, sizeof r);
    r.Trimmed = rec.Diameter[e] + t * (rec.Diameter[b] - rec.Diameter[e]);
    r.Largest = rec.Diameter[0];
    r.Smallest = rec.Diameter[0];
    for (int i = 0; i < n; ++i)
        if (rec.Diameter[i] > 1)
            r.Smallest = rec.Diameter[i];
    int speed = c.Hz50 ? kSpeed50[c.Digit] : kSpeed60[c.Digit];
    if (!c.Hz50 && !pu)
        speed = speed == 1150 ? 1160 : speed == 1750 ? 1760 : speed == 3450 ? 3500 : speed;
    r.Speed = speed;

    // 16: the code (built first: the fixed power class is found by it).
    const char* number = rec.Code + 1;
    char code[CodeLength] = {};
    if (pu && variant != '3')
        std::snprintf(code, sizeof code, "%.7s/%.4s%.5s", number, PumpCatalogue::BirchPrefix, std::strlen(number) > 2 ? number + 2 : "");
    else
        std::snprintf(code, sizeof code, "%s%.7s", label, number);
    SetCode(r.Code, code);

    // 13: power at the duty point.
    r.Bhp = fixedPower ? FixedMotorPower(code) : BrakeHorsepower(Q, H, efficiency);

    // 14: power where the trimmed curve meets the system curve through the full flow.
    r.FullFlowBhp = 0;
    if (c.Percentage != 100 && !fixedPower && c.FullFlow > 0) {
        const double F = c.FullFlow;
        for (int k = 0; k <= 500; ++k) {
            const double q = F - k * F / 500;
            if (q < minQ)
                break;
            if (q > maxQ)
                continue;
            const double ht = trimmedHead(q);
            if (ht > 0 && std::fabs(1 - H * q * q / (F * F * ht)) < 0.01) {
                r.FullFlowBhp = BrakeHorsepower(q, ht, efficiencyAt(q));
                break;
            }
        }
    }
    // 15: non-overloading power: the peak of the power curve walking down from its end.
    if (fixedPower) {
        r.NonOverloadingBhp = r.Bhp;
    } else {
        double best = BrakeHorsepower(maxQ, trimmedHead(maxQ), efficiencyAt(maxQ));
        double previous = best;
        for (int k = 1; k < 500; ++k) {
            const double q = maxQ - k * maxQ / 500;
            if (q <= 0)
                break;
            const double p = BrakeHorsepower(q, trimmedHead(q), efficiencyAt(q));
            if (p < previous)
                break;
            best = std::fmax(best, p);
            previous = p;
        }
        r.NonOverloadingBhp = best;
    }
    r.Efficiency = efficiency * GetState().FluidFactor;
    r.Npshr = npshr;
    if (point) {
        point->Record = rec;
        point->TrimIndexAbove = b;
        point->TrimIndexBelow = e;
        point->Trim = t;
        point->MinFlow = minQ;
        point->MaxFlow = maxQ;
        point->Ratio = ratio;
        point->EfficiencyScale = effScale;
        point->Label = label;
    }
    return true;
}

namespace {

void SearchCurveTables()
{
    static const char* const order[14] = {"1HN", "2HN", "3HN", "1JR", "2JR", "1SY", "2SY", "3SY",
                                          "1MP", "2MP", "3MP", "1RW", "2RW", "3RW"};
    const Requirement& req = GetState().Req;
    for (const char* key : order) {
        const PumpCurveTable* table = nullptr;
        for (const PumpCurveTable& t : PumpCatalogue::CurveTables)
            if (t.Digit == key[0] - '0' && !std::strcmp(t.Label, key + 1))
                table = &t;
        if (!table)
            continue;
        const bool inLine = !std::strcmp(table->Label, "RW");
        if (req.SpeedCode != 0 && table->Digit != req.SpeedCode && !inLine)
            continue;
        EvalContext c;
        c.Flow = req.Flow;
        c.Head = req.Head;
        c.Percentage = req.Percentage;
        c.FullFlow = req.FullFlow;
        c.Hz50 = req.Hz50;
        c.Digit = table->Digit;
        c.TableLabel = table->Label;
        c.Recheck = false;
        for (const PumpCurveRecord* rec = table->Records; rec->Code[0]; ++rec) {
            ClearFloatingPoint();
            Candidate hit;
            if (EvaluateCatalogueModel(*rec, c, hit, nullptr))
                AddHit(hit);
        }
    }
}

struct FixedTable {
    const PumpCirculatorRow* Rows;
    double FlowFactor50;
    double HeadFactor50;
};

void SearchFixedCurve(const FixedTable& table)
{
    const Requirement& req = GetState().Req;
    const double ff = req.Hz50 ? table.FlowFactor50 : 1;
    const double hf = req.Hz50 ? table.HeadFactor50 : 1;
    const double Q = req.Flow, H = req.Head;
    auto inside = [&](const PumpCirculatorRow& row) { return Q <= row.MaxFlow * ff && H <= row.ShutOff * hf; };
    bool any = false;
    for (const PumpCirculatorRow* row = table.Rows; row->Code[0]; ++row)
        any = any || inside(*row);
    if (!any)
        return;
    for (int pass = 1; pass <= 10; ++pass) {
        const double tolerance = 0.01 * pass;
        bool listed = false;
        for (const PumpCirculatorRow* row = table.Rows; row->Code[0]; ++row) {
            const double curve = (row->ShutOff - row->A1 * Q - row->A2 * Q * Q) * hf;
            if (!inside(*row) || H > (1 + tolerance) * curve)
                continue;
            Candidate hit;
            std::memset(&hit, 0, sizeof hit);
            SetCode(hit.Code, row->Code);
            hit.Efficiency = 100;
            hit.Speed = row->Speed;
            hit.Bhp = row->PowerDivisor > 0 ? 1 / row->PowerDivisor : 0;
            hit.FullFlowBhp = hit.Bhp;
            hit.Preference = row->Preference;
            AddHit(hit);
            listed = true;
        }
        if (listed)
            return;
    }
}

double VariableSpeedHead(const PumpVariableSpeedModel& m, double q)
{
    double h = 0;
    for (int j = 10; j >= 0; --j)
        h = h * q + m.Curve[j];
    return h;
}

void SearchVariableSpeed()
{
    const Requirement& req = GetState().Req;
    double Q = req.Flow, H = req.Head;
    if (req.Hz50) {
        Q *= 1.2;
        H *= 1.44;
    }
    for (const PumpVariableSpeedModel& m : PumpCatalogue::VariableSpeed) {
        if (Q > m.MaxFlow || H > m.ShutOff)
            continue;
        bool reaches = false;
        for (double q = m.MaxFlow; q >= Q; q -= 0.1)
            if (VariableSpeedHead(m, q) > H) {
                reaches = true;
                break;
            }
        if (!reaches)
            continue;
        int setting = -1;
        for (int k = 0; k < 10 && setting < 0; ++k) {
            const double s = PumpCatalogue::VariableSpeedSettings[k], limit = m.Limits[k];
            if (limit < Q || (limit > 0 && s / 2 + s / 2 * Q / limit >= H))
                setting = k;
        }
        if (setting < 0)
            continue;
        Candidate hit;
        std::memset(&hit, 0, sizeof hit);
        char code[CodeLength];
        std::snprintf(code, sizeof code, "%s@%.0fft", m.Code, PumpCatalogue::VariableSpeedSettings[setting]);
        SetCode(hit.Code, code);
        hit.Efficiency = 100;
        hit.Speed = m.Speed;
        hit.Bhp = m.Power;
        hit.FullFlowBhp = m.Power;
        AddHit(hit);
    }
}

}  // namespace

int BuildCandidates()
{
    State& s = GetState();
    g_SearchCount = 0;
    SearchCurveTables();
    const int curveHits = g_SearchCount;
    constexpr double f = 29.0 / 35.0;
    SearchFixedCurve({PumpCatalogue::Elm, f, f * f});
    SearchFixedCurve({PumpCatalogue::Fir, 5.0 / 6.0, 25.0 / 36.0});
    SearchFixedCurve({PumpCatalogue::Alder, f, f * f});
    if (s.Req.CheckValveModels)
        SearchFixedCurve({PumpCatalogue::CheckValve, f, f * f});
    SearchVariableSpeed();
    ClearFloatingPoint();

    // More hits than a block holds: the first 100 in search order are kept.
    const int count = g_SearchCount < MaxCandidates ? g_SearchCount : MaxCandidates;
    for (int i = 0; i < count; ++i) {
        Candidate c = g_Search[i];
        if (i < curveHits) {
            RewriteModelCode(c.Code);
            c.NonOverloadingBhp = c.NonOverloadingBhp > 0 ? RoundNearest(c.NonOverloadingBhp, 0.01) : 0;
            c.Preference = 0;
        }
        s.Blocks[0][i] = c;
    }
    s.BlockCount[0] = count;
    return count;
}

bool FindCurveModel(const char* code, int speed, ModelLookup& out)
{
    const State& s = GetState();
    static const struct { const char* Label; int Family; } families[] = {
        {"BX", 0}, {"DW", 1}, {"HN", 2}, {"WD", 2}, {"JR", 9}, {"MP", 3}, {"NZ", 4}, {"PU", 6}};
    int family = -1;
    const char* rest = nullptr;
    for (const auto& f : families) {
        const char* at = std::strstr(code, f.Label);
        if (at) {
            family = f.Family;
            rest = at + 2;
            break;
        }
    }
    char number[8] = {};
    if (family < 0) {
        if (IsBirch(code) || IsCedar(code)) {
            family = 5;
            // A Birch model is the Cedar model with the same last digits.
            std::snprintf(number, sizeof number, "42%.2s", code + 2);
            if (IsCedar(code))
                std::snprintf(number, sizeof number, "%.4s", code);
        } else {
            return false;
        }
    } else {
        std::snprintf(number, sizeof number, "%.4s", rest);
    }
    int index;
    const bool hz50 = s.Req.Hz50;
    if (!hz50)
        index = speed >= 1700 && speed <= 1760 ? 1 : speed >= 1100 && speed <= 1699 ? 0 : speed >= 1761 ? 2 : -1;
    else
        index = speed >= 1400 && speed <= 1450 ? 1 : speed >= 900 && speed <= 1399 ? 0 : speed >= 1451 ? 2 : -1;
    if (index < 0 || (index == 0 && family == 6))
        return false;
    const char* label = family <= 1 ? "SY" : family == 2 ? "HN" : family <= 4 ? "MP" : family <= 6 ? "RW" : "JR";
    for (const PumpCurveTable& t : PumpCatalogue::CurveTables) {
        if (t.Digit != index + 1 || std::strcmp(t.Label, label))
            continue;
        for (const PumpCurveRecord* rec = t.Records; rec->Code[0]; ++rec)
            if (!std::strncmp(rec->Code + 1, number, 4) && std::strlen(number) == 4) {
                out.Record = rec;
                out.Digit = t.Digit;
                out.TableLabel = t.Label;
                out.Family = family;
                return true;
            }
    }
    return false;
}

bool CheckModelAtCondition(const char* code, int speed, double flow, double head, double specificGravity)
{
    const State& s = GetState();
    if ((s.Opt.CheckValveModels || s.Opt.VariableSpeed) && IsCheckValveCirculator(code)) {
        for (const PumpCirculatorRow* row = PumpCatalogue::CheckValve; row->Code[0]; ++row)
            if (!std::strcmp(row->Code, code))
                return flow <= row->MaxFlow && head <= row->ShutOff;
        return false;
    }
    if (IsVariableSpeedCirculator(code))
        return true;
    const PumpCirculatorRow* table = IsElm(code) ? PumpCatalogue::Elm : IsAlder(code) ? PumpCatalogue::Alder
                                   : IsFir(code) ? PumpCatalogue::Fir : nullptr;
    if (table) {
        const size_t len = std::strcspn(code, "-");
        for (const PumpCirculatorRow* row = table; row->Code[0]; ++row)
            if (std::strlen(row->Code) == len && !std::strncmp(row->Code, code, len))
                return flow <= row->MaxFlow && head <= row->ShutOff;
        return false;
    }
    ModelLookup model;
    if (!FindCurveModel(code, speed, model))
        return false;
    SetFluid(specificGravity);
    EvalContext c;
    c.Flow = flow;
    c.Head = head;
    c.Percentage = 100;
    c.FullFlow = flow;
    c.Hz50 = s.Req.Hz50;
    c.Digit = model.Digit;
    c.TableLabel = model.TableLabel;
    c.Recheck = true;
    Candidate result;
    ClearFloatingPoint();
    if (!EvaluateCatalogueModel(*model.Record, c, result, nullptr))
        return false;
    if (IsBirch(code) && result.Bhp > 2)
        return false;
    return true;
}

}  // namespace PumpEngine
