// Loss coefficients C of duct fittings, dimensionless and referred to the
// velocity pressure of the fitting's common section. One function per fitting
// table; flows are passed in cfm and sizes in inches, and the ratios are
// formed inside. Every lookup answers 0 when an input is not positive or a
// ratio lies outside its table: a fitting outside the data adds no loss
// rather than an extrapolated guess.
//
// Naming of the junction inputs: c the common section (the whole flow Qc),
// x the section whose coefficient is asked (Qx its flow), s the straight
// (main) section and b the branch section where a table needs both.
#pragma once

// One point of a list table; a list ends with x = -1.
struct DuctFittingPoint {
    double x;
    double c;
};

// Linear interpolation in a list: a point's own x gives its C, an x between
// two points the interpolation, an x outside the list 0.
double DuctFittingLookupList(const DuctFittingPoint* points, double x);

// Rectangular elbows, by H/W.
double DuctFittingCRectMitered90(double H, double W);
double DuctFittingCRectMitered60(double H, double W);
double DuctFittingCRectMitered45(double H, double W);
double DuctFittingCRectMitered30(double H, double W);
double DuctFittingCRectSharpThroatRadiusHeel(double H, double W);
double DuctFittingCRectSmoothRadius15(double H, double W);
double DuctFittingCRectSmoothRadius10(double H, double W);

// Round elbows, by diameter.
double DuctFittingCRoundDieStamped90R15(double D);
double DuctFittingCRoundDieStamped90R10(double D);
double DuctFittingCRoundDieStamped45R15(double D);
double DuctFittingCRoundDieStamped45R10(double D);
double DuctFittingCRound3Gore45(double D);
double DuctFittingCRound3Gore60(double D);
double DuctFittingCRound5Gore90R15(double D);
double DuctFittingCRound5Gore90R10(double D);
double DuctFittingCRound7Gore90(double D);
double DuctFittingCRoundPleated90(double D);
double DuctFittingCRoundPleated45(double D);

// Rectangular junctions.
double DuctFittingCRectDivDoubleWyeBranch(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivDoubleWyeMain(double Qc, double Qx);
double DuctFittingCRectDivTeeBranch(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivTeeMain(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivTeeRoundTapBranch(double Qc, double Qx, double Hc, double Wc, double Dx);
double DuctFittingCRectDivTeeRoundTapMain(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivTeeConicalTapBranch(double Qc, double Qx, double Hc, double Wc, double Dx);
double DuctFittingCRectDivTeeConicalTapMain(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivTee45Branch(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivTee45Main(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivTeeBullhead(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivTeeMainConstantBranch(double Qc, double Qx, double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectDivTeeMainConstantMain(double Qc, double Qx);
double DuctFittingCRectDivWyeSmoothBranch(double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
                                          double Wb);
double DuctFittingCRectDivWyeSmoothMain(double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
                                        double Wb);
double DuctFittingCRectDivWyeDovetail(double Hc, double Wc, double Hx, double Wx);
double DuctFittingCRectConvTeeRoundTapBranch(double Qc, double Qx);
double DuctFittingCRectConvTeeRoundTapMain(double Qc, double Qx);
double DuctFittingCRectConvTee45Branch(double Qc, double Qx);
double DuctFittingCRectConvTee45Main(double Qc, double Qx);
double DuctFittingCRectConvWyeSmoothBranch(double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
                                           double Wb);
double DuctFittingCRectConvWyeSmoothMain(double Qc, double Qx, double Hc, double Wc, double Hs, double Ws, double Hb,
                                         double Wb);
double DuctFittingCRectConvWyeDovetail(double Hc, double Wc, double Hx, double Wx);

// Round junctions; area ratios of round sections are squared diameter ratios.
double DuctFittingCRoundDivHeelTappedElbowBranch(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivHeelTappedElbowMain(double Qc, double Qx, double Dc, double Dx);
// Each outlet of the cross carries Qx (half the branch flow); Db is the
// outlet's diameter, Ds the straight run's.
double DuctFittingCRoundDivCross45Branch(double Qc, double Qx, double Dc, double Ds, double Db);
double DuctFittingCRoundDivCross45Main(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeBullhead(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeBullheadVanes(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeConicalTaperedBranch(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeConicalTaperedMain(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeConicalBranch(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeConicalMain(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeNonConical45Branch(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeNonConical45Main(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeNonConical90Branch(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivTeeNonConical90Main(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivWyeConicalTaperedBranch(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivWyeConicalTaperedMain(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivWyeNonConical45Branch(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivWyeNonConical45Main(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivWyeTransition45Branch(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivWyeTransition45Main(double Qc, double Qx, double Dc, double Dx);
double DuctFittingCRoundDivWyeSymmetrical(double Qc, double Qx, double Dc, double Dx);
// Converging fittings: Ds the straight inlet, Db the branch inlet. The tee
// has one table for a common diameter up to 10 in and another above.
double DuctFittingCRoundConvTeeBranch(double Qc, double Qx, double Dc, double Ds, double Db);
double DuctFittingCRoundConvTeeMain(double Qc, double Qx, double Dc, double Ds, double Db);
// Bullhead: Dx is the inlet asked for, Do the other inlet; one table when the
// other inlet is at least as large, another when it is smaller.
double DuctFittingCRoundConvTeeBullhead(double Qc, double Qx, double Dc, double Dx, double Do);
double DuctFittingCRoundConvWye30Branch(double Qc, double Qx, double Dc, double Ds, double Db);
double DuctFittingCRoundConvWye30Main(double Qc, double Qx, double Dc, double Ds, double Db);
double DuctFittingCRoundConvWye45Branch(double Qc, double Qx, double Dc, double Ds, double Db);
double DuctFittingCRoundConvWye45Main(double Qc, double Qx, double Dc, double Ds, double Db);
