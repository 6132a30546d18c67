#!/usr/bin/python3
"""Writes data/ductfittings/DuctFittingTables.inc: the loss coefficients C of
the duct fittings a duct can carry, the tables model/connectors/DuctFittings.cpp
interpolates in.

Run from the top of the tree:
    /usr/bin/python3 tools/ductfittings/make_duct_fitting_tables.py

Source of the values:
  - elbows and the list-form junction tables are tabulated below by hand, in
    the ranges and point spacing of the published duct fitting data; where
    the published data give a row we keep it exactly (for example the
    90 degree mitered elbow, the die-stamped 90 degree r/D 1.5 elbow, the
    5-gore r/D 1.5 end points, the rectangular double wye main, the
    rectangular dovetail wye and the rectangular converging 45 degree tee
    branch);
  - the junction grids are filled from momentum-balance fits of the
    Idelchik form, evaluated at each grid node and rounded to 0.01:
      diverging branch   C = c0 - c1 Vr + c2 Vr^2,  Vr = (Qx/Qc) / (Ax/Ac),
                         never below 0.03
      diverging main     C = 0.02 + k (1 - Vs)^2,   Vs = (Qs/Qc) / (As/Ac)
      converging branch  C = a (1 + Vr^2 - 2 (1-x)^2 / (As/Ac)
                                - 2 cos(theta) x Vr) + b
      converging main    C = a (1 + Vs^2 - 2 x^2 / (As/Ac)
                                - 2 cos(theta) (1-x)^2 / (Ab/Ac)) + b
    with the constants per fitting given in the table definitions below.
    Converging coefficients may be negative at small flow ratios, as the
    published ones are.

Every coefficient is referred to the velocity pressure of the common section.
"""

import math
import os
import sys

OUT = os.path.join("data", "ductfittings", "DuctFittingTables.inc")

STEP9 = [round(0.1 * i, 1) for i in range(1, 10)]          # 0.1 .. 0.9
STEP9_FROM_02 = [round(0.2 + 0.1 * i, 1) for i in range(9)]  # 0.2 .. 1.0
CROSS_MAIN = [0.2, 0.35, 0.55, 0.8, 1.0]
WYE_BRANCH_AREA = [0.25, 0.5, 1.0]
WYE_MAIN_AREA = [0.5, 0.75, 1.0]

# ---------------------------------------------------------------- lists ---
RECT_ELBOW_X = [0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 5, 6, 8]
DIE_STAMPED_X = [3, 4, 5, 6, 7, 8, 9, 10]
GORE_X = [3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 60]
SEVEN_GORE_X = [3, 6, 9, 12, 18, 24, 36, 60]
PLEATED_X = [4, 6, 8, 10, 12, 14, 16]
MAIN_LIST_X = [0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1]
DOVETAIL_X = [0.5, 1]
FLOW11_X = [round(0.1 * i, 1) for i in range(11)]

LISTS = [
    # name, x points, C
    ("kRectMitered90", RECT_ELBOW_X, [1.3, 1.27, 1.23, 1.18, 1.13, 1.07, 0.98, 0.92, 0.89, 0.85, 0.83]),
    ("kRectMitered60", RECT_ELBOW_X, [0.81, 0.79, 0.77, 0.74, 0.70, 0.67, 0.61, 0.57, 0.55, 0.53, 0.52]),
    ("kRectMitered45", RECT_ELBOW_X, [0.45, 0.44, 0.43, 0.41, 0.39, 0.37, 0.34, 0.32, 0.31, 0.30, 0.29]),
    ("kRectMitered30", RECT_ELBOW_X, [0.20, 0.20, 0.19, 0.18, 0.17, 0.16, 0.15, 0.14, 0.14, 0.13, 0.13]),
    ("kRectSharpThroatRadiusHeel", RECT_ELBOW_X,
     [1.29, 1.21, 1.14, 1.07, 1.00, 0.95, 0.87, 0.82, 0.79, 0.76, 0.74]),
    ("kRectSmoothRadius15", RECT_ELBOW_X, [0.19, 0.17, 0.16, 0.15, 0.14, 0.14, 0.15, 0.16, 0.17, 0.17, 0.17]),
    ("kRectSmoothRadius10", RECT_ELBOW_X, [0.25, 0.23, 0.22, 0.21, 0.20, 0.19, 0.20, 0.21, 0.22, 0.22, 0.23]),
    ("kRoundDieStamped90R15", DIE_STAMPED_X, [0.3, 0.21, 0.16, 0.14, 0.12, 0.11, 0.11, 0.11]),
    ("kRoundDieStamped90R10", DIE_STAMPED_X, [0.44, 0.31, 0.24, 0.20, 0.17, 0.16, 0.15, 0.15]),
    ("kRoundDieStamped45R15", DIE_STAMPED_X, [0.18, 0.13, 0.10, 0.08, 0.07, 0.07, 0.07, 0.07]),
    ("kRoundDieStamped45R10", DIE_STAMPED_X, [0.26, 0.19, 0.14, 0.12, 0.10, 0.10, 0.09, 0.09]),
    ("kRound3Gore45", GORE_X, [0.23, 0.19, 0.15, 0.13, 0.11, 0.10, 0.09, 0.08, 0.08, 0.07, 0.05]),
    ("kRound3Gore60", GORE_X, [0.29, 0.24, 0.19, 0.16, 0.14, 0.12, 0.11, 0.10, 0.10, 0.09, 0.06]),
    ("kRound5Gore90R15", GORE_X, [0.41, 0.33, 0.26, 0.21, 0.18, 0.16, 0.14, 0.13, 0.12, 0.1, 0.07]),
    ("kRound5Gore90R10", GORE_X, [0.51, 0.41, 0.33, 0.27, 0.23, 0.20, 0.18, 0.16, 0.15, 0.13, 0.09]),
    ("kRound7Gore90", SEVEN_GORE_X, [0.35, 0.28, 0.22, 0.18, 0.14, 0.12, 0.09, 0.06]),
    ("kRoundPleated90", PLEATED_X, [0.57, 0.43, 0.34, 0.28, 0.26, 0.25, 0.25]),
    ("kRoundPleated45", PLEATED_X, [0.34, 0.26, 0.21, 0.17, 0.16, 0.15, 0.15]),
    ("kRectDivDoubleWyeMain", MAIN_LIST_X, [32, 6.5, 2.22, 0.87, 0.4, 0.17, 0.03, 0]),
    ("kRectDivTeeMainConstantMain", MAIN_LIST_X, [14, 3.0, 1.0, 0.45, 0.20, 0.10, 0.02, 0]),
    ("kRectDivWyeDovetail", DOVETAIL_X, [0.3, 1]),
    ("kRectConvWyeDovetail", DOVETAIL_X, [0.23, 0.6]),
    ("kRectConvTee45Branch", FLOW11_X, [0, -18, -3.25, -0.64, 0.53, 0.76, 0.82, 0.86, 0.88, 0.90, 0.91]),
    ("kRectConvTee45Main", FLOW11_X, [0, -12.0, -2.4, -0.7, -0.1, 0.14, 0.22, 0.23, 0.18, 0.10, 0]),
    ("kRectConvTeeRoundTapBranch", FLOW11_X, [0, -21, -4.1, -1.0, 0.3, 0.63, 0.78, 0.86, 0.92, 0.96, 1.0]),
    ("kRectConvTeeRoundTapMain", FLOW11_X, [0, -13.0, -2.8, -0.85, -0.18, 0.10, 0.21, 0.23, 0.19, 0.11, 0]),
]

# ---------------------------------------------------------------- fits ----


def div_branch(c0, c1, c2):
    def f(x, a, *_):
        vr = x / a
        return max(0.03, c0 - c1 * vr + c2 * vr * vr)
    return f


def div_main(k):
    def f(x, a, *_):
        vs = x / a
        return 0.02 + k * (1 - vs) ** 2
    return f


def conv_branch(theta, a=1.0, b=0.0):
    cs = math.cos(math.radians(theta))

    def f(x, ab, am=1.0):
        vr = x / ab
        return a * (1 + vr * vr - 2 * (1 - x) ** 2 / am - 2 * cs * x * vr) + b
    return f


def conv_main(theta, a=1.0, b=0.0):
    cs = math.cos(math.radians(theta))

    def f(x, ab, am=1.0):
        vs = x / am
        return a * (1 + vs * vs - 2 * x * x / am - 2 * cs * (1 - x) ** 2 / ab) + b
    return f


def cross_branch(x, a, m):
    vr = x / a
    return max(0.03, 0.5 - 0.55 * vr + 0.5 * vr * vr + 0.15 * (1 - m))


def wye_smooth_div_branch(x, ab, am):
    vr = x / ab
    return 0.25 + 0.45 * (vr - 0.6) ** 2 + 0.1 * (1 - am)


def wye_smooth_div_main(x, ab, am):
    vs = x / am
    return 0.03 + 0.3 * (1 - vs) ** 2 + 0.05 * (1 - ab)


# 9 x 9 grids over (flow ratio, area ratio), both 0.1 .. 0.9.
GRIDS2 = [
    ("kRectDivDoubleWyeBranch", div_branch(0.45, 0.6, 0.5)),
    ("kRectDivTeeBranch", div_branch(1.0, 0.6, 0.65)),
    ("kRectDivTeeMain", div_main(0.35)),
    ("kRectDivTeeRoundTapBranch", div_branch(1.0, 0.55, 0.8)),
    ("kRectDivTeeRoundTapMain", div_main(0.34)),
    ("kRectDivTeeConicalTapBranch", div_branch(0.85, 0.65, 0.65)),
    ("kRectDivTeeConicalTapMain", div_main(0.33)),
    ("kRectDivTee45Branch", div_branch(0.75, 0.7, 0.55)),
    ("kRectDivTee45Main", div_main(0.3)),
    ("kRectDivTeeBullhead", div_branch(1.2, 0.4, 0.8)),
    ("kRectDivTeeMainConstantBranch", div_branch(0.9, 0.6, 0.7)),
    ("kRoundDivHeelTappedElbowBranch", div_branch(0.9, 0.55, 0.7)),
    ("kRoundDivHeelTappedElbowMain", div_main(0.35)),
    ("kRoundDivCross45Main", div_main(0.3)),
    ("kRoundDivTeeBullhead", div_branch(1.3, 0.45, 0.85)),
    ("kRoundDivTeeBullheadVanes", div_branch(0.8, 0.5, 0.6)),
    ("kRoundDivTeeConicalTaperedBranch", div_branch(0.7, 0.6, 0.55)),
    ("kRoundDivTeeConicalTaperedMain", div_main(0.3)),
    ("kRoundDivTeeConicalBranch", div_branch(0.8, 0.6, 0.6)),
    ("kRoundDivTeeConicalMain", div_main(0.32)),
    ("kRoundDivTeeNonConical45Branch", div_branch(0.6, 0.6, 0.5)),
    ("kRoundDivTeeNonConical45Main", div_main(0.3)),
    ("kRoundDivTeeNonConical90Branch", div_branch(1.0, 0.6, 0.7)),
    ("kRoundDivTeeNonConical90Main", div_main(0.35)),
    ("kRoundDivWyeConicalTaperedBranch", div_branch(0.4, 0.5, 0.45)),
    ("kRoundDivWyeConicalTaperedMain", div_main(0.28)),
    ("kRoundDivWyeNonConical45Branch", div_branch(0.5, 0.55, 0.5)),
    ("kRoundDivWyeNonConical45Main", div_main(0.3)),
    ("kRoundDivWyeTransition45Branch", div_branch(0.45, 0.55, 0.48)),
    ("kRoundDivWyeTransition45Main", div_main(0.29)),
    ("kRoundDivWyeSymmetrical", div_branch(0.35, 0.45, 0.45)),
]

# 9 x 9 x 5: half-branch flow ratio, (D2/D0)^2, (D3/D0)^2.
GRIDS_CROSS = [("kRoundDivCross45Branch", cross_branch)]

# 9 x 3 x 3: flow ratio, A1/A0 in (0.25, 0.5, 1), A3/A0 in (0.5, 0.75, 1).
GRIDS_WYE = [
    ("kRectDivWyeSmoothBranch", wye_smooth_div_branch),
    ("kRectDivWyeSmoothMain", wye_smooth_div_main),
    ("kRectConvWyeSmoothBranch", conv_branch(45, 0.9, 0.05)),
    ("kRectConvWyeSmoothMain", conv_main(45, 0.9, 0.03)),
]

# 9 x 9 x 9: flow ratio, (D1/D0)^2 and (D3/D0)^2 from 0.2 to 1.
GRIDS3 = [
    ("kRoundConvTeeBranchSmall", conv_branch(90)),
    ("kRoundConvTeeBranchLarge", conv_branch(90, 0.9, 0.02)),
    ("kRoundConvTeeMainSmall", conv_main(90)),
    ("kRoundConvTeeMainLarge", conv_main(90, 0.9, 0.02)),
    ("kRoundConvTeeBullheadOtherLarger", conv_branch(90, 0.75, 0.3)),
    ("kRoundConvTeeBullheadOtherSmaller", conv_branch(90, 0.85, 0.4)),
    ("kRoundConvWye30Branch", conv_branch(30)),
    ("kRoundConvWye30Main", conv_main(30)),
    ("kRoundConvWye45Branch", conv_branch(45)),
    ("kRoundConvWye45Main", conv_main(45)),
]


def num(v):
    v = round(v, 2) + 0.0
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def main():
    out = []
    out.append("// Generated by tools/ductfittings/make_duct_fitting_tables.py: duct fitting")
    out.append("// loss coefficients (hand-tabulated lists and momentum-balance fits, see the")
    out.append("// generator). Do not edit; run the generator again.")
    out.append("")
    for name, xs, cs in LISTS:
        assert len(xs) == len(cs), name
        pts = ", ".join("{%s, %s}" % (num(x), num(c)) for x, c in zip(xs, cs))
        out.append("const DuctFittingPoint %s[] = {%s, {-1, 0}};" % (name, pts))
    out.append("")
    for name, f in GRIDS2:
        rows = []
        for x in STEP9:
            rows.append("{" + ", ".join(num(f(x, a)) for a in STEP9) + "}")
        out.append("const double %s[9][9] = {\n    %s};" % (name, ",\n    ".join(rows)))
    for name, f in GRIDS_CROSS:
        rows = []
        for x in STEP9:
            rows.append("{" + ", ".join("{" + ", ".join(num(f(x, a, m)) for m in CROSS_MAIN) + "}"
                                        for a in STEP9) + "}")
        out.append("const double %s[9][9][5] = {\n    %s};" % (name, ",\n    ".join(rows)))
    for name, f in GRIDS_WYE:
        rows = []
        for x in STEP9:
            rows.append("{" + ", ".join("{" + ", ".join(num(f(x, a, m)) for m in WYE_MAIN_AREA) + "}"
                                        for a in WYE_BRANCH_AREA) + "}")
        out.append("const double %s[9][3][3] = {\n    %s};" % (name, ",\n    ".join(rows)))
    for name, f in GRIDS3:
        rows = []
        for x in STEP9:
            rows.append("{" + ", ".join("{" + ", ".join(num(f(x, a, m)) for m in STEP9_FROM_02) + "}"
                                        for a in STEP9_FROM_02) + "}")
        out.append("const double %s[9][9][9] = {\n    %s};" % (name, ",\n    ".join(rows)))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as fh:
        fh.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
