#include "model/connectors/DuctFittings.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

#include "data/ductfittings/DuctFittingTables.inc"

struct Axis {
    const double* v;
    int n;
};

constexpr double kStep9[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
constexpr double kStep9From02[] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr double kCrossMain[] = {0.2, 0.35, 0.55, 0.8, 1.0};
constexpr double kWyeBranchArea[] = {0.25, 0.5, 1.0};
constexpr double kWyeMainArea[] = {0.5, 0.75, 1.0};
constexpr Axis kAxis9{kStep9, 9};
constexpr Axis kAxis9From02{kStep9From02, 9};
constexpr Axis kAxisCrossMain{kCrossMain, 5};
constexpr Axis kAxisWyeBranch{kWyeBranchArea, 3};
constexpr Axis kAxisWyeMain{kWyeMainArea, 3};

// A position within 0.001 of a cell's width from a grid line counts as on
// it, so that ratios such as 0.3 / 1.0 formed in floating point do not fall
// just outside the first or last line.
constexpr double kGridSnap = 0.001;

bool Locate(const Axis& a, double x, int& i, double& t)
{
    const double first = a.v[0], last = a.v[a.n - 1];
    if (!(x >= first - kGridSnap * (a.v[1] - first)) || !(x <= last + kGridSnap * (last - a.v[a.n - 2])))
        return false;
    i = 0;
    while (i < a.n - 2 && x >= a.v[i + 1])
        ++i;
    t = (x - a.v[i]) / (a.v[i + 1] - a.v[i]);
    if (t < kGridSnap)
        t = 0.0;
    else if (t > 1.0 - kGridSnap)
        t = 1.0;
    return true;
}

double Grid2(const double* g, const Axis& ax, const Axis& ay, double x, double y)
{
    int i, j;
    double tx, ty;
    if (!Locate(ax, x, i, tx) || !Locate(ay, y, j, ty))
        return 0.0;
    auto at = [&](int a, int b) { return g[a * ay.n + b]; };
    const double c0 = at(i, j) + (at(i, j + 1) - at(i, j)) * ty;
    const double c1 = at(i + 1, j) + (at(i + 1, j + 1) - at(i + 1, j)) * ty;
    return c0 + (c1 - c0) * tx;
}

double Grid3(const double* g, const Axis& ax, const Axis& ay, const Axis& az, double x, double y, double z)
{
    int i, j, k;
    double tx, ty, tz;
    if (!Locate(ax, x, i, tx) || !Locate(ay, y, j, ty) || !Locate(az, z, k, tz))
        return 0.0;
    auto at = [&](int a, int b, int c) { return g[(a * ay.n + b) * az.n + c]; };
    auto lerp = [](double p, double q, double t) { return p + (q - p) * t; };
    double plane[2];
    for (int d = 0; d < 2; ++d) {
        const double c0 = lerp(at(i + d, j, k), at(i + d, j, k + 1), tz);
        const double c1 = lerp(at(i + d, j + 1, k), at(i + d, j + 1, k + 1), tz);
        plane[d] = lerp(c0, c1, ty);
    }
    return lerp(plane[0], plane[1], tx);
}

bool AllPositive(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(v > 0.0))
            return false;
    return true;
}

double RoundArea(double D)
{
    return std::numbers::pi * D * D / 4.0;
}

// Rectangular junction on a 9 x 9 grid of (Qx/Qc, Ax/Ac).
double RectGrid(const double (&g)[9][9], double Qc, double Qx, double Hc, double Wc, double Ax)
{
    if (!AllPositive({Qc, Qx, Hc, Wc, Ax}))
        return 0.0;
    return Grid2(&g[0][0], kAxis9, kAxis9, Qx / Qc, Ax / (Hc * Wc));
}

double RoundGrid(const double (&g)[9][9], double Qc, double Qx, double Dc, double Dx)
{
    if (!AllPositive({Qc, Qx, Dc, Dx}))
        return 0.0;
    const double r = Dx / Dc;
    return Grid2(&g[0][0], kAxis9, kAxis9, Qx / Qc, r * r);
}

double RectWye(const double (&g)[9][3][3], double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
               double Wb)
{
    if (!AllPositive({Qc, Qx, Hc, Wc, Hs, Ws, Hb, Wb}))
        return 0.0;
    const double Ac = Hc * Wc;
    return Grid3(&g[0][0][0], kAxis9, kAxisWyeBranch, kAxisWyeMain, Qx / Qc, Hb * Wb / Ac, Hs * Ws / Ac);
}

// Round converging fitting on a 9 x 9 x 9 grid of (Qx/Qc, (Db/Dc)^2, (Ds/Dc)^2).
double RoundConv(const double (&g)[9][9][9], double Qc, double Qx, double Dc, double Ds, double Db)
{
    if (!AllPositive({Qc, Qx, Dc, Ds, Db}))
        return 0.0;
    const double b = Db / Dc, s = Ds / Dc;
    return Grid3(&g[0][0][0], kAxis9, kAxis9From02, kAxis9From02, Qx / Qc, b * b, s * s);
}

double FlowList(const DuctFittingPoint* list, double Qc, double Qx)
{
    if (!AllPositive({Qc, Qx}))
        return 0.0;
    return DuctFittingLookupList(list, Qx / Qc);
}

double AreaList(const DuctFittingPoint* list, double Hc, double Wc, double Hx, double Wx)
{
    if (!AllPositive({Hc, Wc, Hx, Wx}))
        return 0.0;
    return DuctFittingLookupList(list, Hx * Wx / (Hc * Wc));
}

double RectElbow(const DuctFittingPoint* list, double H, double W)
{
    if (!AllPositive({H, W}))
        return 0.0;
    return DuctFittingLookupList(list, H / W);
}

double RoundElbow(const DuctFittingPoint* list, double D)
{
    if (!AllPositive({D}))
        return 0.0;
    return DuctFittingLookupList(list, D);
}

}  // namespace

double DuctFittingLookupList(const DuctFittingPoint* points, double x)
{
    if (!points || points[0].x == -1.0 || !(x >= points[0].x))
        return 0.0;
    for (int i = 0; points[i].x != -1.0; ++i) {
        if (x == points[i].x)
            return points[i].c;
        const DuctFittingPoint& next = points[i + 1];
        if (next.x == -1.0)
            break;
        if (x < next.x)
            return points[i].c + (next.c - points[i].c) * (x - points[i].x) / (next.x - points[i].x);
    }
    return 0.0;
}

double DuctFittingCRectMitered90(double H, double W) { return RectElbow(kRectMitered90, H, W); }
double DuctFittingCRectMitered60(double H, double W) { return RectElbow(kRectMitered60, H, W); }
double DuctFittingCRectMitered45(double H, double W) { return RectElbow(kRectMitered45, H, W); }
double DuctFittingCRectMitered30(double H, double W) { return RectElbow(kRectMitered30, H, W); }
double DuctFittingCRectSharpThroatRadiusHeel(double H, double W) { return RectElbow(kRectSharpThroatRadiusHeel, H, W); }
double DuctFittingCRectSmoothRadius15(double H, double W) { return RectElbow(kRectSmoothRadius15, H, W); }
double DuctFittingCRectSmoothRadius10(double H, double W) { return RectElbow(kRectSmoothRadius10, H, W); }

double DuctFittingCRoundDieStamped90R15(double D) { return RoundElbow(kRoundDieStamped90R15, D); }
double DuctFittingCRoundDieStamped90R10(double D) { return RoundElbow(kRoundDieStamped90R10, D); }
double DuctFittingCRoundDieStamped45R15(double D) { return RoundElbow(kRoundDieStamped45R15, D); }
double DuctFittingCRoundDieStamped45R10(double D) { return RoundElbow(kRoundDieStamped45R10, D); }
double DuctFittingCRound3Gore45(double D) { return RoundElbow(kRound3Gore45, D); }
double DuctFittingCRound3Gore60(double D) { return RoundElbow(kRound3Gore60, D); }
double DuctFittingCRound5Gore90R15(double D) { return RoundElbow(kRound5Gore90R15, D); }
double DuctFittingCRound5Gore90R10(double D) { return RoundElbow(kRound5Gore90R10, D); }
double DuctFittingCRound7Gore90(double D) { return RoundElbow(kRound7Gore90, D); }
double DuctFittingCRoundPleated90(double D) { return RoundElbow(kRoundPleated90, D); }
double DuctFittingCRoundPleated45(double D) { return RoundElbow(kRoundPleated45, D); }

double DuctFittingCRectDivDoubleWyeBranch(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivDoubleWyeBranch, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivDoubleWyeMain(double Qc, double Qx) { return FlowList(kRectDivDoubleWyeMain, Qc, Qx); }
double DuctFittingCRectDivTeeBranch(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivTeeBranch, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivTeeMain(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivTeeMain, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivTeeRoundTapBranch(double Qc, double Qx, double Hc, double Wc, double Dx)
{
    return Dx > 0.0 ? RectGrid(kRectDivTeeRoundTapBranch, Qc, Qx, Hc, Wc, RoundArea(Dx)) : 0.0;
}
double DuctFittingCRectDivTeeRoundTapMain(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivTeeRoundTapMain, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivTeeConicalTapBranch(double Qc, double Qx, double Hc, double Wc, double Dx)
{
    return Dx > 0.0 ? RectGrid(kRectDivTeeConicalTapBranch, Qc, Qx, Hc, Wc, RoundArea(Dx)) : 0.0;
}
double DuctFittingCRectDivTeeConicalTapMain(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivTeeConicalTapMain, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivTee45Branch(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivTee45Branch, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivTee45Main(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivTee45Main, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivTeeBullhead(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivTeeBullhead, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivTeeMainConstantBranch(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx)
{
    return RectGrid(kRectDivTeeMainConstantBranch, Qc, Qx, Hc, Wc, Hx * Wx);
}
double DuctFittingCRectDivTeeMainConstantMain(double Qc, double Qx)
{
    return FlowList(kRectDivTeeMainConstantMain, Qc, Qx);
}
double DuctFittingCRectDivWyeSmoothBranch(double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
                                          double Wb)
{
    return RectWye(kRectDivWyeSmoothBranch, Qc, Qx, Hc, Wc, Hs, Ws, Hb, Wb);
}
double DuctFittingCRectDivWyeSmoothMain(double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
                                        double Wb)
{
    return RectWye(kRectDivWyeSmoothMain, Qc, Qx, Hc, Wc, Hs, Ws, Hb, Wb);
}
double DuctFittingCRectDivWyeDovetail(double Hc, double Wc, double Hx, double Wx)
{
    return AreaList(kRectDivWyeDovetail, Hc, Wc, Hx, Wx);
}
double DuctFittingCRectConvTeeRoundTapBranch(double Qc, double Qx) { return FlowList(kRectConvTeeRoundTapBranch, Qc, Qx); }
double DuctFittingCRectConvTeeRoundTapMain(double Qc, double Qx) { return FlowList(kRectConvTeeRoundTapMain, Qc, Qx); }
double DuctFittingCRectConvTee45Branch(double Qc, double Qx) { return FlowList(kRectConvTee45Branch, Qc, Qx); }
double DuctFittingCRectConvTee45Main(double Qc, double Qx) { return FlowList(kRectConvTee45Main, Qc, Qx); }
double DuctFittingCRectConvWyeSmoothBranch(double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
                                           double Wb)
{
    return RectWye(kRectConvWyeSmoothBranch, Qc, Qx, Hc, Wc, Hs, Ws, Hb, Wb);
}
double DuctFittingCRectConvWyeSmoothMain(double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
                                         double Wb)
{
    return RectWye(kRectConvWyeSmoothMain, Qc, Qx, Hc, Wc, Hs, Ws, Hb, Wb);
}
double DuctFittingCRectConvWyeDovetail(double Hc, double Wc, double Hx, double Wx)
{
    return AreaList(kRectConvWyeDovetail, Hc, Wc, Hx, Wx);
}

#define ORVANE_ROUND_GRID(name)                                                       \
    double DuctFittingC##name(double Qc, double Qx, double Dc, double Dx)             \
    {                                                                                 \
        return RoundGrid(k##name, Qc, Qx, Dc, Dx);                                    \
    }
ORVANE_ROUND_GRID(RoundDivHeelTappedElbowBranch)
ORVANE_ROUND_GRID(RoundDivHeelTappedElbowMain)
ORVANE_ROUND_GRID(RoundDivCross45Main)
ORVANE_ROUND_GRID(RoundDivTeeBullhead)
ORVANE_ROUND_GRID(RoundDivTeeBullheadVanes)
ORVANE_ROUND_GRID(RoundDivTeeConicalTaperedBranch)
ORVANE_ROUND_GRID(RoundDivTeeConicalTaperedMain)
ORVANE_ROUND_GRID(RoundDivTeeConicalBranch)
ORVANE_ROUND_GRID(RoundDivTeeConicalMain)
ORVANE_ROUND_GRID(RoundDivTeeNonConical45Branch)
ORVANE_ROUND_GRID(RoundDivTeeNonConical45Main)
ORVANE_ROUND_GRID(RoundDivTeeNonConical90Branch)
ORVANE_ROUND_GRID(RoundDivTeeNonConical90Main)
ORVANE_ROUND_GRID(RoundDivWyeConicalTaperedBranch)
ORVANE_ROUND_GRID(RoundDivWyeConicalTaperedMain)
ORVANE_ROUND_GRID(RoundDivWyeNonConical45Branch)
ORVANE_ROUND_GRID(RoundDivWyeNonConical45Main)
ORVANE_ROUND_GRID(RoundDivWyeTransition45Branch)
ORVANE_ROUND_GRID(RoundDivWyeTransition45Main)
ORVANE_ROUND_GRID(RoundDivWyeSymmetrical)
#undef ORVANE_ROUND_GRID

double DuctFittingCRoundDivCross45Branch(double Qc, double Qx, double Dc, double Ds, double Db)
{
    if (!AllPositive({Qc, Qx, Dc, Ds, Db}))
        return 0.0;
    const double b = Db / Dc, s = Ds / Dc;
    return Grid3(&kRoundDivCross45Branch[0][0][0], kAxis9, kAxis9, kAxisCrossMain, Qx / Qc, b * b, s * s);
}

// Diameters up to 10 in use the small-duct table.
constexpr double kConvTeeSmallDuct = 10.0;

double DuctFittingCRoundConvTeeBranch(double Qc, double Qx, double Dc, double Ds, double Db)
{
    return RoundConv(Dc <= kConvTeeSmallDuct ? kRoundConvTeeBranchSmall : kRoundConvTeeBranchLarge, Qc, Qx, Dc, Ds, Db);
}
double DuctFittingCRoundConvTeeMain(double Qc, double Qx, double Dc, double Ds, double Db)
{
    return RoundConv(Dc <= kConvTeeSmallDuct ? kRoundConvTeeMainSmall : kRoundConvTeeMainLarge, Qc, Qx, Dc, Ds, Db);
}
double DuctFittingCRoundConvTeeBullhead(double Qc, double Qx, double Dc, double Dx, double Do)
{
    // The grid's second axis is the inlet asked for, the third the other one.
    return RoundConv(Do >= Dx ? kRoundConvTeeBullheadOtherLarger : kRoundConvTeeBullheadOtherSmaller, Qc, Qx, Dc, Do,
                     Dx);
}
double DuctFittingCRoundConvWye30Branch(double Qc, double Qx, double Dc, double Ds, double Db)
{
    return RoundConv(kRoundConvWye30Branch, Qc, Qx, Dc, Ds, Db);
}
double DuctFittingCRoundConvWye30Main(double Qc, double Qx, double Dc, double Ds, double Db)
{
    return RoundConv(kRoundConvWye30Main, Qc, Qx, Dc, Ds, Db);
}
double DuctFittingCRoundConvWye45Branch(double Qc, double Qx, double Dc, double Ds, double Db)
{
    return RoundConv(kRoundConvWye45Branch, Qc, Qx, Dc, Ds, Db);
}
double DuctFittingCRoundConvWye45Main(double Qc, double Qx, double Dc, double Ds, double Db)
{
    return RoundConv(kRoundConvWye45Main, Qc, Qx, Dc, Ds, Db);
}
