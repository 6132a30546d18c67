// The specification record of one listed pump: motor rows, diffusers, flange
// sets and the performance curves.
#include "PumpEngine.h"
#include "PumpCurves.h"
#include "plugins/common/PluginCore.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace PumpEngine {

namespace {

constexpr int kPoints = ORVN_PUMP_CURVE_POINTS;

struct Curves {
    double Flow[kPoints], HeadTrimmed[kPoints], HeadSmallest[kPoints], HeadLargest[kPoints];
    double Power[kPoints], Npshr[kPoints], Efficiency[kPoints];
};
Curves g_Curves;

void CutAt(char* code, char mark)
{
    if (char* p = std::strchr(code, mark))
        *p = 0;
}

int SixtyHertzSpeed(int speed)
{
    return speed == 950 ? 1160 : speed == 1450 ? 1760 : speed == 2900 ? 3500 : speed;
}

// Rows of the in-line models are listed at their own speeds (1150, 1750, 3450):
// a speed matches a row within the width of one speed band.
bool SameSpeed(int a, int b) { return std::abs(a - b) <= 15; }

const char* FindDiffuser(double pipe, double connection, bool small)
{
    for (const PumpDiffuserRow* d = PumpCatalogue::Diffusers; d->Code[0]; ++d)
        if (d->PipeSize == pipe && d->ConnectionSize == connection && (d->Small != 0) == small)
            return d->Code;
    for (const PumpDiffuserRow* d = PumpCatalogue::Diffusers; d->Code[0]; ++d)
        if (d->ConnectionSize == connection && (d->Small != 0) == small && d->PipeSize >= connection)
            return d->Code;
    return "";
}

double CirculatorImpeller(const char* code)
{
    if (IsAlder(code) || IsVariableSpeedCirculator(code))
        return 2;
    const size_t len = std::strcspn(code, "-@");
    for (const PumpImpellerRow* table : PumpCatalogue::ImpellerTables)
        for (const PumpImpellerRow* row = table; row->Code; ++row)
            if (std::strlen(row->Code) == len && !std::strncmp(row->Code, code, len))
                return row->Diameter;
    return 0;
}

bool ListContains(const char* list, const char* code)
{
    const size_t n = std::strlen(code);
    const char* p = list;
    while (*p) {
        while (*p == ' ' || *p == '\t')
            ++p;
        const size_t len = std::strcspn(p, " \t");
        if (len == n && n && !std::strncmp(p, code, n))
            return true;
        p += len;
    }
    return false;
}

bool BuildFixedCurve(const PumpCirculatorRow* rows, const char* code)
{
    const size_t len = std::strcspn(code, "-");
    for (const PumpCirculatorRow* row = rows; row->Code[0]; ++row) {
        if (std::strlen(row->Code) != len || std::strncmp(row->Code, code, len))
            continue;
        const double r = GetState().Req.Hz50 ? 29.0 / 35.0 : 1;
        for (int i = 0; i < kPoints; ++i) {
            const double q = 0.01 + i * row->MaxFlow / 50;
            const double h = std::fmax(0, row->ShutOff - row->A1 * q - row->A2 * q * q) * r * r;
            g_Curves.Flow[i] = q * r;
            g_Curves.HeadTrimmed[i] = g_Curves.HeadSmallest[i] = g_Curves.HeadLargest[i] = h;
        }
        return true;
    }
    return false;
}

bool BuildVariableSpeedCurve(const char* code)
{
    for (const PumpVariableSpeedModel& m : PumpCatalogue::VariableSpeed) {
        const size_t n = std::strlen(m.Code);
        if (std::strncmp(code, m.Code, n) || code[n] != '@')
            continue;
        const double setting = std::atof(code + n + 1);
        int k = 0;
        while (k < 9 && PumpCatalogue::VariableSpeedSettings[k] != setting)
            ++k;
        const double limit = m.Limits[k];
        int count = 0;
        auto add = [&](double q, double h) {
            if (count < kPoints) {
                g_Curves.Flow[count] = q;
                g_Curves.HeadTrimmed[count] = g_Curves.HeadSmallest[count] = g_Curves.HeadLargest[count] = h;
                ++count;
            }
        };
        add(0.1, setting / 2);
        add(limit, setting);
        add(limit, setting);
        for (int i = 0; i < kPoints; ++i) {
            const double q = i * m.MaxFlow / 50;
            if (q <= limit || q >= m.MaxFlow)
                continue;
            double h = 0;
            for (int j = 10; j >= 0; --j)
                h = h * q + m.Curve[j];
            add(q, h);
        }
        return true;
    }
    return false;
}

bool BuildCatalogueCurves(const char* code, int speed, double flow, double head, double sg)
{
    ModelLookup model;
    if (!FindCurveModel(code, speed, model))
        return false;
    SetFluid(sg);
    EvalContext c;
    c.Flow = flow;
    c.Head = head;
    c.FullFlow = flow;
    c.Hz50 = GetState().Req.Hz50;
    c.Digit = model.Digit;
    c.TableLabel = model.TableLabel;
    c.Recheck = true;
    Candidate result;
    ModelPoint point;
    if (!EvaluateCatalogueModel(*model.Record, c, result, &point))
        return false;
    const PumpCurveRecord& rec = point.Record;
    const int n = rec.Impellers;
    const int b = point.TrimIndexAbove, e = point.TrimIndexBelow;
    const double t = point.Trim;
    const bool pu = Contains(code, "PU");
    // Largest impeller: from the model's minimum flow to its end of curve.
    const double start = rec.NpshLow[0];
    const double end = rec.MaxFlow[0];
    const double step = end / 50;
    auto trimmed = [&](double q) { return Poly(rec.Head[e], q) + t * (Poly(rec.Head[b], q) - Poly(rec.Head[e], q)); };
    auto efficiency = [&](double q) {
        if (n == 1)
            return 100.0;
        const double ee = Poly(rec.Efficiency[e], q), eb = Poly(rec.Efficiency[b], q);
        double eff = (ee + t * (eb - ee)) * GetState().FluidFactor;
        if (GetState().Req.Hz50)
            eff *= std::pow(point.Ratio, 0.0252417);
        return eff;
    };
    double npsh[2] = {45.5, 45.5};
    for (int i = 0; i < kPoints; ++i) {
        const double q = start + i * step;
        if (q > end || q <= 0)
            break;
        g_Curves.Flow[i] = q;
        g_Curves.HeadLargest[i] = Poly(rec.Head[0], q);
        if (q <= rec.MaxFlow[n - 1])
            g_Curves.HeadSmallest[i] = Poly(rec.Head[n - 1], q);
        if (q <= point.MaxFlow) {
            const double h = trimmed(q);
            g_Curves.HeadTrimmed[i] = h;
            bool noData = true;
            for (int j = 0; j < 6; ++j)
                noData = noData && rec.Npsh[0][j] == 1.0;
            if (!noData)
                npsh[0] = Poly(rec.Npsh[0], q);
            g_Curves.Npshr[i] = npsh[0];
            if (!pu) {
                const double eff = efficiency(q);
                g_Curves.Efficiency[i] = eff;
                g_Curves.Power[i] = eff > 0 ? q * h * GetState().SpecificGravity / (39.6 * eff) : 0;
            }
        }
    }
    return true;
}

bool BuildPerformanceCurves(const char* code, int speed, double flow, double head, double sg)
{
    std::memset(&g_Curves, 0, sizeof g_Curves);
    const State& s = GetState();
    if ((s.Opt.CheckValveModels || s.Opt.VariableSpeed) && IsCheckValveCirculator(code))
        return BuildFixedCurve(PumpCatalogue::CheckValve, code);
    if (IsElm(code))
        return BuildFixedCurve(PumpCatalogue::Elm, code);
    if (IsAlder(code))
        return BuildFixedCurve(PumpCatalogue::Alder, code);
    if (IsFir(code))
        return BuildFixedCurve(PumpCatalogue::Fir, code);
    if (IsVariableSpeedCirculator(code))
        return BuildVariableSpeedCurve(code);
    return BuildCatalogueCurves(code, speed, flow, head, sg);
}

}  // namespace

int FindMotorRow(const char* source, int speed, double power)
{
    char code[CodeLength];
    SetCode(code, source);
    if (!GetState().Opt.CheckValveModels)
        CutAt(code, '-');
    CutAt(code, '@');
    speed = SixtyHertzSpeed(speed);
    const bool anySpeed = Contains(code, "PU") || IsVariableSpeedCirculator(code);
    const bool exact = IsElm(code) || IsFir(code);
    for (int i = 0; PumpCatalogue::Motors[i].Code[0]; ++i) {
        const PumpMotorRow& row = PumpCatalogue::Motors[i];
        if (strcasecmp(row.Code, code) != 0)
            continue;
        if (anySpeed)
            return i;
        if (!SameSpeed(row.Speed, speed))
            continue;
        if (exact || row.Power >= power || power - row.Power < 0.1)
            return i;
    }
    return -1;
}

const char* FindFlangeSet(const char* source)
{
    const State& s = GetState();
    char code[CodeLength];
    SetCode(code, source);
    CutAt(code, '-');
    const PumpFlangeRow* last = nullptr;
    for (const PumpFlangeRow* f = PumpCatalogue::Flanges; f->Code[0]; ++f) {
        if (f->ConnectionType != s.Opt.ConnectionType || f->FlangeType != s.Opt.FlangeType || !ListContains(f->Models, code))
            continue;
        if (f->Size >= s.Opt.SuctionPipe)
            return f->Code;
        last = f;
    }
    return last ? last->Code : "";
}

void FillSpecification(unsigned index, const PumpSelectionData& request, PumpSpecificationData& record)
{
    State& s = GetState();
    // An index at or beyond the count names no listed pump.
    if (index >= static_cast<unsigned>(s.ResultCount))
        return;
    s.Opt.CheckValveModels = request.CheckValveModels != 0;
    s.Opt.VariableSpeed = request.VariableSpeed;
    const Candidate& c = s.Results[index];
    const int duty = FindMotorRow(c.Code, c.Speed, c.Bhp);
    if (duty < 0)
        return;
    const PumpMotorRow& row = PumpCatalogue::Motors[duty];
    using PluginCore::CopyText;
    CopyText(record.Manufacturer, sizeof record.Manufacturer, "Kavo");
    CopyText(record.Model, sizeof record.Model, c.Code);
    CopyText(record.FlangeModel, sizeof record.FlangeModel, c.Flange);
    record.Priority = static_cast<uint8_t>(c.Preference & 0xFF);
    record.Efficiency = Contains(c.Code, "PU") ? 100 : c.Efficiency;
    record.Speed = c.Speed;
    record.BrakeHorsepower = c.Bhp;
    record.NonOverloadingHorsepower = c.NonOverloadingBhp != 0 ? c.NonOverloadingBhp : c.Bhp;
    record.MotorSize = row.Power;
    const int nol = FindMotorRow(c.Code, c.Speed, record.NonOverloadingHorsepower);
    record.MotorSizeNonOverloading = nol >= 0 ? PumpCatalogue::Motors[nol].Power : record.NonOverloadingHorsepower;
    if (IsElm(c.Code) || IsFir(c.Code) || IsCheckValveCirculator(c.Code) || IsVariableSpeedCirculator(c.Code) ||
        Contains(c.Code, "PU")) {
        record.BrakeHorsepower = 0;
        record.NonOverloadingHorsepower = 0;
        record.MotorSizeNonOverloading = 0;
    }
    record.NPSHR = c.Npshr;
    record.Length = row.Dimensions[0];
    record.Width = row.Dimensions[1];
    record.Height = row.Dimensions[2];
    record.Weight = row.Weight;
    record.SuctionSize = row.Suction;
    record.DischargeSize = row.Discharge;
    if (request.DiffuserSuction)
        CopyText(record.DiffuserSuctionModel, sizeof record.DiffuserSuctionModel,
                 FindDiffuser(request.SuctionPipeSize, row.Suction, request.DiffuserSuctionSmall != 0));
    if (request.DiffuserDischarge)
        CopyText(record.DiffuserDischargeModel, sizeof record.DiffuserDischargeModel,
                 FindDiffuser(request.DischargePipeSize, row.Discharge, request.DiffuserDischargeSmall != 0));
    record.Construction = request.Construction ? request.Construction : row.Construction;
    record.ImpellerTrimmed = c.Trimmed;
    record.ImpellerSmallest = c.Smallest;
    record.ImpellerLargest = c.Largest;
    if (c.Trimmed == 0)
        record.ImpellerTrimmed = record.ImpellerSmallest = record.ImpellerLargest = CirculatorImpeller(c.Code);

    // Curves of the model at the first condition.
    char code[CodeLength];
    SetCode(code, c.Code);
    if (!s.Opt.CheckValveModels && s.Opt.VariableSpeed)
        CutAt(code, '-');
    if (Contains(code, "JR"))
        for (const PumpCodePair* p = PumpCatalogue::SplitCaseCodes; p->Catalogue; ++p)
            if (!std::strcmp(p->Catalogue, code)) {
                SetCode(code, p->Internal);
                break;
            }
    const double sg = request.SpecificGravity[0] > 0 ? request.SpecificGravity[0] : 1;
    s.Req.Hz50 = request.Hz50 != 0;
    if (CheckModelAtCondition(code, c.Speed, request.Flow[0], request.Head[0], sg) &&
        BuildPerformanceCurves(code, c.Speed, request.Flow[0], request.Head[0], sg)) {
        std::memset(record.CurveFlow, 0, sizeof(double) * kPoints * 7);
        for (int i = 0; i < kPoints; ++i) {
            if (i > 0 && g_Curves.Flow[i] == 0)
                break;
            record.CurveFlow[i] = i == 0 ? 0.1 : g_Curves.Flow[i];
            record.CurveHeadTrimmed[i] = g_Curves.HeadTrimmed[i];
            record.CurveHeadSmallest[i] = g_Curves.HeadSmallest[i];
            record.CurveHeadLargest[i] = g_Curves.HeadLargest[i];
            record.CurvePower[i] = g_Curves.Power[i];
            record.CurveNPSHR[i] = g_Curves.Npshr[i];
            record.CurveEfficiency[i] = g_Curves.Efficiency[i];
        }
    }
}

}  // namespace PumpEngine
