// The fitting groups of a duct: their kind texts and the loss coefficient of
// one fitting of each group from the fitting tables.
#include "model/connectors/CDuct.h"
#include "model/connectors/DuctFittings.h"

#include <iterator>

namespace {

const char* const kCategoryTexts[] = {"Elbow 1",           "Elbow 2",          "Junction, Branch 1",
                                      "Junction, Branch 2", "Junction, Main 1", "Junction, Main 2"};

const char* const kRectangularElbowTexts[] = {
    "Mitered, 90\u00b0, w/o Vanes",
    "Mitered, 60\u00b0, w/o Vanes",
    "Mitered, 45\u00b0, w/o Vanes",
    "Mitered, 30\u00b0, w/o Vanes",
    "Mitered, 90\u00b0, Double Thick, 1 1/2\" Vane Spacing",
    "Mitered, 90\u00b0, Double Thick, 2 1/8\" Vane Spacing",
    "Mitered, 90\u00b0, Double Thick, 3 1/4\" Vane Spacing",
    "Mitered, 90\u00b0, Single Thick, 1 1/2\" Vane Spacing",
    "Mitered, 90\u00b0, Single Thick, 3 1/4\" Vane Spacing",
    "90\u00b0, Sharp Throat, Radius Heel",
    "Smooth Radius, 90\u00b0, w/o Vanes, r/W = 1.5",
    "Smooth Radius, 90\u00b0, w/o Vanes, r/W = 1.0",
    "Smooth Radius, 60\u00b0, w/o Vanes, r/W = 1.5",
    "Smooth Radius, 60\u00b0, w/o Vanes, r/W = 1.0",
    "Smooth Radius, 45\u00b0, w/o Vanes, r/W = 1.5",
    "Smooth Radius, 45\u00b0, w/o Vanes, r/W = 1.0",
    "Smooth Radius, 30\u00b0, w/o Vanes, r/W = 1.5",
    "Smooth Radius, 30\u00b0, w/o Vanes, r/W = 1.0",
};

const char* const kRoundElbowTexts[] = {
    "Die Stamped, 90\u00b0, r/D = 1.5",
    "Die Stamped, 90\u00b0, r/D = 1.0",
    "Die Stamped, 45\u00b0, r/D = 1.5",
    "Die Stamped, 45\u00b0, r/D = 1.0",
    "3-Gore, 45\u00b0",
    "3-Gore, 60\u00b0",
    "3-Gore, 90\u00b0, r/D = 1.5",
    "3-Gore, 90\u00b0, r/D = 1.0",
    "5-Gore, 90\u00b0, r/D = 1.5",
    "5-Gore, 90\u00b0, r/D = 1.0",
    "7-Gore, 90\u00b0",
    "Pleated, 90\u00b0",
    "Pleated, 45\u00b0",
};

const char* const kRectangularJunctionTexts[] = {
    "Diverging, Double Wye",
    "Diverging, Tee",
    "Diverging, Tee, Round Tap",
    "Diverging, Tee, Round Conical Tap",
    "Diverging, Tee, 45\u00b0 Entry",
    "Diverging, Tee, Bullhead, w/o Vanes",
    "Diverging, Tee, Main Constant Size",
    "Diverging, Wye, Smooth Radius",
    "Diverging, Wye, Symmetrical, Dovetail",
    "Converging, Tee, Round Tap",
    "Converging, Tee, 45\u00b0 Entry",
    "Converging, Wye, Smooth Radius",
    "Converging, Wye, Symmetrical, Dovetail",
};

const char* const kRoundJunctionTexts[] = {
    "Diverging, Heel-Tapped Elbow",
    "Diverging, Cross, 45\u00b0 Entry",
    "Diverging, Tee, Bullhead, w/o Vanes",
    "Diverging, Tee, Bullhead, Vanes",
    "Diverging, Tee, Conical Branch, Tapered into Body",
    "Diverging, Tee, Conical Branch",
    "Diverging, Tee, Non-Conical Branch, 45\u00b0 Entry",
    "Diverging, Tee, Non-Conical Branch, 90\u00b0 Entry",
    "Diverging, Wye, Conical Branch, Tapered into Body",
    "Diverging, Wye, Non-Conical Branch, 45\u00b0 Entry",
    "Diverging, Wye, Non-Conical Branch, 45\u00b0 Transition Entry",
    "Diverging, Wye, Non-Conical Branch, Symmetrical",
    "Converging, Tee",
    "Converging, Tee, Bullhead, w/o Vanes",
    "Converging, Wye, 30\u00b0 Entry",
    "Converging, Wye, 45\u00b0 Entry",
};

template <std::size_t N>
CString TextOf(const char* const (&texts)[N], BYTE code)
{
    return code < N ? CString(texts[code]) : CString();
}

// Codes 0 .. N-1 in order, then 0xFF.
template <std::size_t N>
struct DisplayList {
    BYTE codes[N + 1];
    constexpr DisplayList() : codes()
    {
        for (std::size_t i = 0; i < N; ++i)
            codes[i] = static_cast<BYTE>(i);
        codes[N] = 0xFF;
    }
};

constexpr DisplayList<std::size(kRectangularElbowTexts)> kRectangularElbowList;
constexpr DisplayList<std::size(kRectangularJunctionTexts)> kRectangularJunctionList;
constexpr DisplayList<std::size(kRoundElbowTexts)> kRoundElbowList;
constexpr DisplayList<std::size(kRoundJunctionTexts)> kRoundJunctionList;

// Angle factors of the smooth-radius elbows under 90 degrees.
constexpr double kAngle60 = 0.78, kAngle45 = 0.60, kAngle30 = 0.45;

}  // namespace

CString CDuct::GetFittingCategoryText(BYTE category) { return TextOf(kCategoryTexts, category); }
CString CDuct::GetRectangularElbowText(BYTE code) { return TextOf(kRectangularElbowTexts, code); }
CString CDuct::GetRectangularJunctionText(BYTE code) { return TextOf(kRectangularJunctionTexts, code); }
CString CDuct::GetRoundElbowText(BYTE code) { return TextOf(kRoundElbowTexts, code); }
CString CDuct::GetRoundJunctionText(BYTE code) { return TextOf(kRoundJunctionTexts, code); }
const BYTE* CDuct::GetRectangularElbowList() { return kRectangularElbowList.codes; }
const BYTE* CDuct::GetRectangularJunctionList() { return kRectangularJunctionList.codes; }
const BYTE* CDuct::GetRoundElbowList() { return kRoundElbowList.codes; }
const BYTE* CDuct::GetRoundJunctionList() { return kRoundJunctionList.codes; }

namespace {

// Reads the flows and fitting sizes a coefficient uses and ORs their status
// words, so that a C factor carries the status of everything it came from.
class CFittingInputs {
public:
    CFittingInputs(const CDuct& duct, const CDuct::CScenarioData& r) : m_duct(duct), m_r(r) {}
    double Q() { return Use(m_r.m_dAirflow, m_r.m_nAirflowStatus); }
    double Qm() { return Use(m_r.m_dMainAirflow, m_r.m_nMainAirflowStatus); }
    double Qb() { return Use(m_r.m_dBranchAirflow, m_r.m_nBranchAirflowStatus); }
    double Qh() { return Use(m_r.m_dHalfBranchAirflow, m_r.m_nHalfBranchAirflowStatus); }
    double D(int k) { return Use(m_duct.m_dFittingDiameter[k], m_duct.m_nFittingDiameterStatus[k]); }
    double W(int k) { return Use(m_duct.m_dFittingWidth[k], m_duct.m_nFittingWidthStatus[k]); }
    double H(int k) { return Use(m_duct.m_dFittingHeight[k], m_duct.m_nFittingHeightStatus[k]); }
    DWORD Status() const { return m_status; }

private:
    double Use(double v, DWORD s)
    {
        m_status |= s;
        return v;
    }
    const CDuct& m_duct;
    const CDuct::CScenarioData& m_r;
    DWORD m_status = VALUE_CALCULATED;
};

}  // namespace

BYTE CDuct::CalcRectangularElbowC(int scenario, BYTE category, BYTE code)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    const double H = m_dHeight, W = m_dWidth;
    const DWORD tableStatus = m_nHeightStatus | m_nWidthStatus | VALUE_CALCULATED;
    double c = 0.0;
    DWORD s = VALUE_CALCULATED;
    switch (code) {
    case 0: c = DuctFittingCRectMitered90(H, W); s = tableStatus; break;
    case 1: c = DuctFittingCRectMitered60(H, W); s = tableStatus; break;
    case 2: c = DuctFittingCRectMitered45(H, W); s = tableStatus; break;
    case 3: c = DuctFittingCRectMitered30(H, W); s = tableStatus; break;
    case 4: c = 0.38; break;
    case 5: c = 0.25; break;
    case 6: c = 0.41; break;
    case 7: c = 0.11; break;
    case 8: c = 0.33; break;
    case 9: c = DuctFittingCRectSharpThroatRadiusHeel(H, W); s = tableStatus; break;
    case 10: c = DuctFittingCRectSmoothRadius15(H, W); s = tableStatus; break;
    case 11: c = DuctFittingCRectSmoothRadius10(H, W); s = tableStatus; break;
    case 12: c = kAngle60 * DuctFittingCRectSmoothRadius15(H, W); s = tableStatus; break;
    case 13: c = kAngle60 * DuctFittingCRectSmoothRadius10(H, W); s = tableStatus; break;
    case 14: c = kAngle45 * DuctFittingCRectSmoothRadius15(H, W); s = tableStatus; break;
    case 15: c = kAngle45 * DuctFittingCRectSmoothRadius10(H, W); s = tableStatus; break;
    case 16: c = kAngle30 * DuctFittingCRectSmoothRadius15(H, W); s = tableStatus; break;
    case 17: c = kAngle30 * DuctFittingCRectSmoothRadius10(H, W); s = tableStatus; break;
    default: break;
    }
    r.m_dCFactor[category] = c;
    r.m_nCFactorStatus[category] = s;
    return FittingMethod_CFactor;
}

BYTE CDuct::CalcRoundElbowC(int scenario, BYTE category, BYTE code)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    const double D = m_dDiameter;
    const DWORD tableStatus = m_nDiameterStatus | VALUE_CALCULATED;
    double c = 0.0;
    DWORD s = tableStatus;
    switch (code) {
    case 0: c = DuctFittingCRoundDieStamped90R15(D); break;
    case 1: c = DuctFittingCRoundDieStamped90R10(D); break;
    case 2: c = DuctFittingCRoundDieStamped45R15(D); break;
    case 3: c = DuctFittingCRoundDieStamped45R10(D); break;
    case 4: c = DuctFittingCRound3Gore45(D); break;
    case 5: c = DuctFittingCRound3Gore60(D); break;
    case 6: c = 0.34; s = VALUE_CALCULATED; break;
    case 7: c = 0.42; s = VALUE_CALCULATED; break;
    case 8: c = DuctFittingCRound5Gore90R15(D); break;
    case 9: c = DuctFittingCRound5Gore90R10(D); break;
    case 10: c = DuctFittingCRound7Gore90(D); break;
    case 11: c = DuctFittingCRoundPleated90(D); break;
    case 12: c = DuctFittingCRoundPleated45(D); break;
    default: s = VALUE_CALCULATED; break;
    }
    r.m_dCFactor[category] = c;
    r.m_nCFactorStatus[category] = s;
    return FittingMethod_CFactor;
}

BYTE CDuct::CalcRectangularJunctionBranchC(int scenario, BYTE category, BYTE code)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    CFittingInputs in(*this, r);
    double c = 0.0;
    switch (code) {
    case 0: c = DuctFittingCRectDivDoubleWyeBranch(in.Q(), in.Qh(), in.H(0), in.W(0), in.H(2), in.W(2)); break;
    case 1: c = DuctFittingCRectDivTeeBranch(in.Q(), in.Qb(), in.H(0), in.W(0), in.H(1), in.W(1)); break;
    case 2: c = DuctFittingCRectDivTeeRoundTapBranch(in.Q(), in.Qb(), in.H(0), in.W(0), in.D(1)); break;
    case 3: c = DuctFittingCRectDivTeeConicalTapBranch(in.Q(), in.Qb(), in.H(0), in.W(0), in.D(1)); break;
    case 4: c = DuctFittingCRectDivTee45Branch(in.Q(), in.Qb(), in.H(0), in.W(0), in.H(1), in.W(1)); break;
    case 5: c = DuctFittingCRectDivTeeBullhead(in.Q(), in.Qb(), in.H(0), in.W(0), in.H(1), in.W(1)); break;
    case 6: c = DuctFittingCRectDivTeeMainConstantBranch(in.Q(), in.Qh(), in.H(0), in.W(0), in.H(2), in.W(2)); break;
    case 7:
        c = DuctFittingCRectDivWyeSmoothBranch(in.Q(), in.Qb(), in.H(0), in.W(0), in.H(3), in.W(3), in.H(1), in.W(1));
        break;
    case 8: c = DuctFittingCRectDivWyeDovetail(in.H(0), in.W(0), in.H(1), in.W(1)); break;
    case 9: c = DuctFittingCRectConvTeeRoundTapBranch(in.Q(), in.Qb()); break;
    case 10: c = DuctFittingCRectConvTee45Branch(in.Q(), in.Qb()); break;
    case 11:
        c = DuctFittingCRectConvWyeSmoothBranch(in.Q(), in.Qb(), in.H(0), in.W(0), in.H(3), in.W(3), in.H(1), in.W(1));
        break;
    case 12: c = DuctFittingCRectConvWyeDovetail(in.H(0), in.W(0), in.H(1), in.W(1)); break;
    default: break;
    }
    r.m_dCFactor[category] = c;
    r.m_nCFactorStatus[category] = in.Status();
    return FittingMethod_CFactor;
}

BYTE CDuct::CalcRectangularJunctionMainC(int scenario, BYTE category, BYTE code)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    CFittingInputs in(*this, r);
    double c = 0.0;
    switch (code) {
    case 0: c = DuctFittingCRectDivDoubleWyeMain(in.Q(), in.Qm()); break;
    case 1: c = DuctFittingCRectDivTeeMain(in.Q(), in.Qm(), in.H(0), in.W(0), in.H(3), in.W(3)); break;
    case 2: c = DuctFittingCRectDivTeeRoundTapMain(in.Q(), in.Qm(), in.H(0), in.W(0), in.H(3), in.W(3)); break;
    case 3: c = DuctFittingCRectDivTeeConicalTapMain(in.Q(), in.Qm(), in.H(0), in.W(0), in.H(3), in.W(3)); break;
    case 4: c = DuctFittingCRectDivTee45Main(in.Q(), in.Qm(), in.H(0), in.W(0), in.H(3), in.W(3)); break;
    case 5: c = DuctFittingCRectDivTeeBullhead(in.Q(), in.Qm(), in.H(0), in.W(0), in.H(3), in.W(3)); break;
    case 6: c = DuctFittingCRectDivTeeMainConstantMain(in.Q(), in.Qm()); break;
    case 7:
        c = DuctFittingCRectDivWyeSmoothMain(in.Q(), in.Qm(), in.H(0), in.W(0), in.H(3), in.W(3), in.H(1), in.W(1));
        break;
    case 8: c = DuctFittingCRectDivWyeDovetail(in.H(0), in.W(0), in.H(3), in.W(3)); break;
    case 9: c = DuctFittingCRectConvTeeRoundTapMain(in.Q(), in.Qm()); break;
    case 10: c = DuctFittingCRectConvTee45Main(in.Q(), in.Qm()); break;
    case 11:
        c = DuctFittingCRectConvWyeSmoothMain(in.Q(), in.Qm(), in.H(0), in.W(0), in.H(3), in.W(3), in.H(1), in.W(1));
        break;
    case 12: c = DuctFittingCRectConvWyeDovetail(in.H(0), in.W(0), in.H(3), in.W(3)); break;
    default: break;
    }
    r.m_dCFactor[category] = c;
    r.m_nCFactorStatus[category] = in.Status();
    return FittingMethod_CFactor;
}

namespace {
using RoundJunctionFn = double (*)(double, double, double, double);
// Round diverging kinds 0 and 2-11 read one 9 x 9 table per side.
struct RoundDivergingPair {
    RoundJunctionFn branch;
    RoundJunctionFn main;
};
const RoundDivergingPair kRoundDiverging[] = {
    {DuctFittingCRoundDivHeelTappedElbowBranch, DuctFittingCRoundDivHeelTappedElbowMain},
    {nullptr, DuctFittingCRoundDivCross45Main},
    {DuctFittingCRoundDivTeeBullhead, DuctFittingCRoundDivTeeBullhead},
    {DuctFittingCRoundDivTeeBullheadVanes, DuctFittingCRoundDivTeeBullheadVanes},
    {DuctFittingCRoundDivTeeConicalTaperedBranch, DuctFittingCRoundDivTeeConicalTaperedMain},
    {DuctFittingCRoundDivTeeConicalBranch, DuctFittingCRoundDivTeeConicalMain},
    {DuctFittingCRoundDivTeeNonConical45Branch, DuctFittingCRoundDivTeeNonConical45Main},
    {DuctFittingCRoundDivTeeNonConical90Branch, DuctFittingCRoundDivTeeNonConical90Main},
    {DuctFittingCRoundDivWyeConicalTaperedBranch, DuctFittingCRoundDivWyeConicalTaperedMain},
    {DuctFittingCRoundDivWyeNonConical45Branch, DuctFittingCRoundDivWyeNonConical45Main},
    {DuctFittingCRoundDivWyeTransition45Branch, DuctFittingCRoundDivWyeTransition45Main},
    {DuctFittingCRoundDivWyeSymmetrical, DuctFittingCRoundDivWyeSymmetrical},
};
}  // namespace

BYTE CDuct::CalcRoundJunctionBranchC(int scenario, BYTE category, BYTE code)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    CFittingInputs in(*this, r);
    double c = 0.0;
    if (code == 1)
        c = DuctFittingCRoundDivCross45Branch(in.Q(), in.Qh(), in.D(0), in.D(3), in.D(2));
    else if (code < std::size(kRoundDiverging))
        c = kRoundDiverging[code].branch(in.Q(), in.Qb(), in.D(0), in.D(1));
    else if (code == 12)
        c = DuctFittingCRoundConvTeeBranch(in.Q(), in.Qb(), in.D(0), in.D(3), in.D(1));
    else if (code == 13)
        c = DuctFittingCRoundConvTeeBullhead(in.Q(), in.Qb(), in.D(0), in.D(1), in.D(3));
    else if (code == 14)
        c = DuctFittingCRoundConvWye30Branch(in.Q(), in.Qb(), in.D(0), in.D(3), in.D(1));
    else if (code == 15)
        c = DuctFittingCRoundConvWye45Branch(in.Q(), in.Qb(), in.D(0), in.D(3), in.D(1));
    r.m_dCFactor[category] = c;
    r.m_nCFactorStatus[category] = in.Status();
    return FittingMethod_CFactor;
}

BYTE CDuct::CalcRoundJunctionMainC(int scenario, BYTE category, BYTE code)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    CFittingInputs in(*this, r);
    double c = 0.0;
    if (code < std::size(kRoundDiverging))
        c = kRoundDiverging[code].main(in.Q(), in.Qm(), in.D(0), in.D(3));
    else if (code == 12)
        c = DuctFittingCRoundConvTeeMain(in.Q(), in.Qm(), in.D(0), in.D(3), in.D(1));
    else if (code == 13)
        c = DuctFittingCRoundConvTeeBullhead(in.Q(), in.Qm(), in.D(0), in.D(3), in.D(1));
    else if (code == 14)
        c = DuctFittingCRoundConvWye30Main(in.Q(), in.Qm(), in.D(0), in.D(3), in.D(1));
    else if (code == 15)
        c = DuctFittingCRoundConvWye45Main(in.Q(), in.Qm(), in.D(0), in.D(3), in.D(1));
    r.m_dCFactor[category] = c;
    r.m_nCFactorStatus[category] = in.Status();
    return FittingMethod_CFactor;
}
