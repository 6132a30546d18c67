#!/usr/bin/python3
"""The Kavo pump catalogue of the pump selection plug-in.

Two steps, both run from the top of the tree:

  /usr/bin/python3 tools/plugins/make_pump_catalogue.py sample
      (Re)writes the CSV tables under plugins/pump/selplug-093/catalogue/ with
      SAMPLE CATALOGUE DATA: physically shaped pump families, not a maker's
      published values. Only needed when the sample itself is to change.

  /usr/bin/python3 tools/plugins/make_pump_catalogue.py
      Reads the CSV tables and writes plugins/pump/selplug-093/PumpCatalogue.inc,
      the compiled-in arrays of the plug-in. Run after editing any CSV.

How the sample is shaped
  - Every curve-table model is a family of impellers derived from its largest
    impeller by the affinity laws for a trimmed impeller: head
    H_i(Q) = (D_i/D_1)^2 * H0 - k * Q^2 and end of curve Q_max * D_i/D_1, so the
    curves are smooth, never cross and fall with flow. Efficiency is a parabola
    through 0 at zero flow and its best value at the best-efficiency flow of the
    impeller; trimmed impellers lose a little efficiency. NPSH required rises
    with the square of flow.
  - A model at another speed is the same hydraulic design scaled by speed
    (flow ~ n, head ~ n^2).
  - Motor rows cover every standard motor size from the smallest duty power to
    the largest (non-overloading) power of the model; dimensions and weight
    grow with the motor frame.
"""

import csv
import math
import os
import sys

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLUGIN = os.path.join(TOP, "plugins", "pump", "selplug-093")
DATA = os.path.join(PLUGIN, "catalogue")
SAMPLE_NOTE = "# SAMPLE CATALOGUE DATA - shaped by tools/plugins/make_pump_catalogue.py, not a maker's published values"

TABLE_ORDER = ["1HN", "2HN", "3HN", "1JR", "2JR", "1SY", "2SY", "3SY",
               "1MP", "2MP", "3MP", "1RW", "2RW", "3RW"]
TABLE_SIZES = {"1HN": 28, "2HN": 32, "3HN": 28, "1JR": 11, "2JR": 11,
               "1SY": 30, "2SY": 34, "3SY": 32, "1MP": 22, "2MP": 26, "3MP": 24,
               "1RW": 20, "2RW": 24, "3RW": 23}
# Flow range of best-efficiency flows (gpm) and shut-off heads (ft) at 1760 rpm.
FAMILY_RANGE = {"HN": (300.0, 9000.0, 40.0, 250.0), "JR": (500.0, 6000.0, 60.0, 300.0),
                "SY": (30.0, 1800.0, 30.0, 200.0), "MP": (20.0, 1600.0, 25.0, 160.0),
                "RW": (4.0, 70.0, 8.0, 45.0)}
FAMILY_BASE = {"HN": 3000, "JR": 5000, "SY": 2000, "MP": 6000, "RW": 4200}
SPEED_60 = {1: 1160.0, 2: 1760.0, 3: 3500.0}
SPEED_RW = {1: 1150.0, 2: 1750.0, 3: 3450.0}
MOTOR_SIZES = [1/12, 1/6, 1/4, 1/3, 1/2, 3/4, 1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40,
               50, 60, 75, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800]
PIPE_SIZES = [1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14]
BIRCH_PREFIX = "90"
MARKED_PU = "4251"      # the in-line size with its own speed rule
EXCLUDED_ALDER = ["A50", "A60"]


def fmt(x):
    return repr(float(x))


def write_csv(name, header, rows):
    with open(os.path.join(DATA, name), "w", newline="") as f:
        f.write(SAMPLE_NOTE + "\n")
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for r in rows:
            w.writerow(r)


def read_csv(name):
    with open(os.path.join(DATA, name), newline="") as f:
        lines = [l for l in f if not l.startswith("#")]
    rows = list(csv.reader(lines))
    return rows[0], rows[1:]


# ---- sample --------------------------------------------------------------------------

def sample_curve_model(label, digit, index, count):
    qlo, qhi, hlo, hhi = FAMILY_RANGE[label]
    speed = (SPEED_RW if label == "RW" else SPEED_60)[digit]
    s = speed / 1760.0
    frac = index / max(1, count - 1)
    qbep = qlo * (qhi / qlo) ** frac * s
    level = [0.0, 0.5, 1.0][index % 3]
    h0 = (hlo + (hhi - hlo) * level) * s * s
    qmax = qbep * 1.45
    k = 0.55 * h0 / (qmax * qmax)
    nimp = 1 if (label == "RW" and index % 5 == 4) else 2 + (index % 5)
    nimp = min(nimp, 7)
    d1 = round(4.5 + 12.0 * frac + 2.0 * level, 2) if label != "RW" else round(3.0 + 2.5 * frac, 2)
    ratios = [1.0 - 0.06 * i for i in range(nimp)]
    etamax = min(88.0, 50.0 + 34.0 * (1.0 - math.exp(-qbep / (500.0 * s)))) if label != "RW" else 40.0 + 20.0 * frac
    diam, minq, maxq, head, eff = [], [], [], [], []
    for r in ratios:
        diam.append(round(d1 * r, 3))
        maxq.append(qmax * r)
        minq.append(0.2 * qbep * r)
        head.append([h0 * r * r, 0.0, -k, 0.0, 0.0, 0.0])
        qb = qbep * r
        em = etamax * (1.0 - 0.25 * (1.0 - r))
        eff.append([0.0, 2.0 * em / qb, -em / (qb * qb), 0.0, 0.0, 0.0])
    nsets = 2 if nimp > 2 else 1
    n0 = 3.0 + 0.004 * h0
    npsh = [[n0, 0.0, 6.0 * n0 / (qmax * qmax), 0.0, 0.0, 0.0]]
    if nsets == 2:
        npsh.append([0.8 * n0, 0.0, 5.0 * n0 / (qmax * qmax), 0.0, 0.0, 0.0])
    if label == "RW" and index % 7 == 6:
        npsh = [[1.0] * 6]        # no NPSH data for this size
        nsets = 1
    if label == "RW":
        variant = "3" if index % 6 == 5 else ("1" if index % 11 == 10 else "2")
    elif label == "SY":
        variant = "1" if index % 2 == 0 else "2"
    else:
        variant = "2"
    number = FAMILY_BASE[label] + (digit - 1) * 40 + index + 1 if label != "RW" else \
        4200 + {1: 0, 2: 20, 3: 44}[digit] + index + 1
    if label == "RW" and digit == 3 and index == 6:
        variant = "3"         # the marked size is an in-line PU model
    lows = [min(minq), min(minq) * 1.5] if nsets == 2 else [min(minq), 0.0]
    highs = [maxq[0] * 0.6, maxq[0]] if nsets == 2 else [maxq[0], 0.0]
    return {"code": variant + str(number), "nsets": nsets, "nimp": nimp, "lo": lows, "hi": highs,
            "npsh": npsh, "minq": minq, "diam": diam, "maxq": maxq, "head": head, "eff": eff}


def curve_row(m):
    row = [m["code"], m["nsets"], m["nimp"]] + [fmt(x) for x in m["lo"]] + [fmt(x) for x in m["hi"]]
    for s in range(2):
        row += [fmt(x) for x in (m["npsh"][s] if s < len(m["npsh"]) else [0.0] * 6)]
    for arr in ("minq", "diam", "maxq"):
        row += [fmt(m[arr][i]) if i < m["nimp"] else "0.0" for i in range(7)]
    for arr in ("head", "eff"):
        for i in range(7):
            row += [fmt(x) for x in (m[arr][i] if i < m["nimp"] else [0.0] * 6)]
    return row


def curve_header():
    h = ["code", "npsh_sets", "impellers", "npsh_low1", "npsh_low2", "npsh_high1", "npsh_high2"]
    h += ["npsh%d_c%d" % (s + 1, j) for s in range(2) for j in range(6)]
    for arr in ("minflow", "diameter", "maxflow"):
        h += ["%s%d" % (arr, i + 1) for i in range(7)]
    for arr in ("head", "eff"):
        h += ["%s%d_c%d" % (arr, i + 1, j) for i in range(7) for j in range(6)]
    return h


def poly(c, q):
    return sum(c[j] * q ** j for j in range(len(c)))


def model_power_range(m, speed):
    """Smallest duty power and largest power along the largest impeller (hp)."""
    lo, hi = 1e9, 0.0
    for i in range(m["nimp"]):
        for step in range(1, 41):
            q = m["minq"][i] + (m["maxq"][i] - m["minq"][i]) * step / 40.0
            h = poly(m["head"][i], q)
            e = poly(m["eff"][i], q)
            if h <= 0 or e <= 1:
                continue
            p = q * h / (39.6 * e)
            lo, hi = min(lo, p), max(hi, p)
    return max(lo, 0.05), hi * 1.25


def motor_rows_for(code, speed, plo, phi, construction, dims_scale):
    rows = []
    sizes = [s for s in MOTOR_SIZES if s >= plo * 0.9]
    for s in sizes:
        frame = math.log(1.0 + s)
        rows.append([code, int(speed), fmt(round(s, 4)),
                     fmt(round(dims_scale * (18 + 9 * frame), 1)), fmt(round(dims_scale * (10 + 4 * frame), 1)),
                     fmt(round(dims_scale * (12 + 5 * frame), 1)),
                     fmt(dims_scale_conn(dims_scale, 0)), fmt(dims_scale_conn(dims_scale, 1)),
                     fmt(round(40 * dims_scale + 28 * s ** 0.85, 0)), construction])
        if s >= phi:
            break
    return rows


def dims_scale_conn(scale, side):
    sizes = [1.0, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14]
    i = min(len(sizes) - 1, max(0, int(round(scale * 3.0)) - side))
    return sizes[i]


def sample():
    os.makedirs(DATA, exist_ok=True)
    motors = []
    model_codes = []
    jr_rows = []
    for t in TABLE_ORDER:
        digit, label = int(t[0]), t[1:]
        n = TABLE_SIZES[t]
        models = [sample_curve_model(label, digit, i, n) for i in range(n)]
        write_csv("curves_%s.csv" % t, curve_header(), [curve_row(m) for m in models])
        speed = (SPEED_RW if label == "RW" else SPEED_60)[digit]
        for i, m in enumerate(models):
            variant, number = m["code"][0], m["code"][1:]
            plo, phi = model_power_range(m, speed)
            scale = 0.6 + 2.4 * (i / max(1, n - 1)) + (0.0 if label == "RW" else 0.6)
            codes = []
            if label == "HN":
                code = "HN" + number
                if i % 4 == 1:
                    model_codes.append([number, 0, "T", 0])     # one character after the number
                    code += "T"
                elif i % 4 == 3 and digit == 2:
                    model_codes.append([number, 1, "WD" + number + "L", 0])   # whole code
                    code = "WD" + number + "L"
                codes = [(code, 1)]
            elif label == "JR":
                catalogue = "JR%s%s%d" % (number, "AB"[digit - 1], i % 10)
                model_codes.append([number, 1, catalogue, 0])
                jr_rows.append([catalogue, "JR" + number])
                codes = [(catalogue, 1)]
            elif label == "SY":
                suffix = "S" if i % 5 == 2 else ""
                if suffix:
                    model_codes.append([number, 0, suffix, 1])  # only under an end-suction label
                if variant == "1":
                    codes = [("BX" + number + suffix, 1), ("DW" + number + suffix, 3)]
                else:
                    codes = [("BX" + number + suffix, 1)]
            elif label == "MP":
                codes = [("MP" + number, 3), ("NZ" + number, 1)]
            else:
                if variant == "3":
                    codes = [("PU" + number, 1)]
                elif variant == "2":
                    birch = BIRCH_PREFIX + number[2:]
                    codes = [(number, 1), (birch, 1)]
            for code, construction in codes:
                motors += motor_rows_for(code, speed, plo, phi, construction, scale)
    while len(model_codes) < 80:
        # Rows of sizes kept for old codes: rewritten only under an end-suction label.
        model_codes.append([str(2900 + len(model_codes)), 0, "X", 1])
    write_csv("model_codes.csv", ["number", "whole_code", "rewrite", "end_suction_only"], model_codes)
    write_csv("jr_codes.csv", ["catalogue_code", "internal_code"], jr_rows)

    # Fixed-curve circulators: (code, a0 shut-off ft, a1, a2, spare, max gpm, power divisor, rpm, preference, impeller in)
    circ = {"elm": [], "fir": [], "alder": [], "checkvalve": []}
    for i in range(11):
        a0 = 6.0 + 3.0 * i
        qm = 8.0 + 5.0 * i
        circ["elm"].append(["00%02d" % (10 + i), fmt(a0), fmt(0.05 * a0 / qm), fmt(0.55 * a0 / (qm * qm)), "0.0",
                            fmt(qm), fmt([25, 20, 16, 12, 10, 8, 6, 5, 4, 3, 2][i]), 3250, 60 + i,
                            fmt(round(1.15 + 0.28 * i, 2))])
        a0f = 5.0 + 2.5 * i
        qf = 6.0 + 4.0 * i
        circ["fir"].append(["F%02d" % (20 + 5 * i), fmt(a0f), fmt(0.04 * a0f / qf), fmt(0.6 * a0f / (qf * qf)), "0.0",
                            fmt(qf), fmt([30, 25, 20, 16, 12, 10, 8, 6, 5, 4, 3][i]), 3000, 70 + i,
                            fmt(round(1.3 + 0.25 * i, 2))])
    for i in range(9):
        a0 = 10.0 + 4.0 * i
        qm = 12.0 + 8.0 * i
        circ["alder"].append(["A%02d" % (20 + 5 * i),
                              fmt(a0), fmt(0.03 * a0 / qm), fmt(0.6 * a0 / (qm * qm)), "0.0", fmt(qm),
                              fmt([12, 10, 8, 6, 5, 4, 3, 2, 1.5][i]), 3300, 0, "2.0"])
    circ["checkvalve"] = [["CV15S", "12.0", "0.02", "0.018", "0.0", "22.0", "12", 3250, 80, "1.6"],
                          ["CV26S", "20.0", "0.02", "0.012", "0.0", "35.0", "6", 3250, 81, "2.1"]]
    header = ["code", "shutoff_head", "a1", "a2", "spare", "max_flow", "power_divisor", "speed", "preference", "impeller"]
    for name, rows in circ.items():
        write_csv("circulators_%s.csv" % name, header, rows)
        for r in rows:
            motors.append([r[0], int(r[7]), fmt(round(1.0 / float(r[6]), 4)), "6.5", "4.0", "5.5", "1.0", "1.0",
                           fmt(round(8 + 20.0 / float(r[6]), 1)), 1])

    # Variable-speed circulators: maximum-speed curve as polynomial of flow.
    vs = []
    settings = [4.0, 6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0]
    for i, (code, h0, qm, hp) in enumerate([("VS15", 14.0, 18.0, 0.12), ("VS25", 20.0, 30.0, 0.25),
                                             ("VS32", 28.0, 48.0, 0.5), ("VS40", 36.0, 70.0, 0.75)]):
        c = [h0, -0.1 * h0 / qm, -0.9 * h0 / (qm * qm)] + [0.0] * 8
        limits = []
        for s in settings:
            # flow where the maximum-speed curve meets the setting, or the max flow
            q = qm
            while q > 0 and poly(c, q) < s:
                q -= 0.1
            limits.append(round(max(q, 0.0) * 0.85, 2))
        vs.append([code, 3, fmt(qm), fmt(h0), fmt(hp), 3400] + [fmt(x) for x in c] + [fmt(x) for x in limits])
        motors.append([code, 3400, fmt(hp), "7.0", "4.5", "6.0", "1.0", "1.0", fmt(10 + 12 * hp), 1])
    write_csv("variable_speed.csv", ["code", "degree", "max_flow", "shutoff_head", "power", "speed"] +
              ["c%d" % j for j in range(11)] + ["limit%d" % (k + 1) for k in range(10)], vs)
    write_csv("variable_speed_settings.csv", ["setting"], [[fmt(s)] for s in settings])

    write_csv("motors.csv", ["code", "speed", "power", "dim1", "dim2", "dim3", "suction", "discharge", "weight",
                             "construction"], motors)

    diffusers = []
    for conn in [1.5, 2, 2.5, 3, 4, 5, 6, 8]:
        for pipe in [p for p in [2, 2.5, 3, 4, 5, 6, 8, 10] if p >= conn][:3]:
            for small in (0, 1):
                if small and pipe > 8:
                    continue
                diffusers.append(["SD%s%sx%s" % ("G" if small else "", str(pipe).replace(".", "H"), str(conn).replace(".", "H")),
                                  fmt(pipe), fmt(conn), small])
    write_csv("diffusers.csv", ["code", "pipe_size", "connection_size", "small"], diffusers)

    flanges = []
    elm = [r[0] for r in circ["elm"]]
    alder = [r[0] for r in circ["alder"]]
    for ftype in (1, 2):
        for ctype, cname in ((1, "T"), (5, "S")):
            for size, models in ((0.75, elm[:4] + alder[:3]), (1.0, elm[4:8] + alder[3:6]), (1.5, elm[8:] + alder[6:])):
                flanges.append(["FL%s%s%s" % ("V" if ftype == 1 else "", cname, str(size).replace(".", "")),
                                fmt(size), ctype, ftype, " ".join(models)])
    write_csv("flanges.csv", ["code", "size", "connection_type", "flange_type", "models"], flanges)

    write_csv("series.csv", ["key", "value"],
              [["birch_prefix", BIRCH_PREFIX], ["marked_pu", "PU" + MARKED_PU]] +
              [["excluded_alder", a] for a in EXCLUDED_ALDER])


# ---- emit ------------------------------------------------------------------------------

def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def emit():
    out = []
    out.append("// Generated by tools/plugins/make_pump_catalogue.py from the CSV tables in")
    out.append("// plugins/pump/selplug-093/catalogue/. Do not edit: edit the CSVs and run the generator.")
    out.append("// SAMPLE CATALOGUE DATA: physically shaped pump families, not a maker's published values.")
    out.append("")
    total = 0
    for t in TABLE_ORDER:
        header, rows = read_csv("curves_%s.csv" % t)
        out.append("static const PumpCurveRecord kCurves%s[] = {" % t)
        for r in rows:
            code = r[0]
            v = r[1:]
            nums = [float(x) for x in v[2:]]
            lo, hi = nums[0:2], nums[2:4]
            npsh = nums[4:16]
            minq, diam, maxq = nums[16:23], nums[23:30], nums[30:37]
            head, eff = nums[37:79], nums[79:121]
            d = lambda a: "{" + ", ".join(repr(x) for x in a) + "}"
            out.append("    {%s, %s, %s, %s, %s, {%s, %s}, %s, %s, %s, {%s}, {%s}}," % (
                cstr(code), v[0], v[1], d(lo), d(hi), d(npsh[:6]), d(npsh[6:]), d(minq), d(diam), d(maxq),
                ", ".join(d(head[6 * i:6 * i + 6]) for i in range(7)),
                ", ".join(d(eff[6 * i:6 * i + 6]) for i in range(7))))
            total += 1
        out.append("    {},")
        out.append("};")
    out.append("static const PumpCurveTable kCurveTables[] = {")
    for t in TABLE_ORDER:
        out.append("    {%s, %s, kCurves%s}," % (t[0], cstr(t[1:]), t))
    out.append("};")
    out.append("static_assert(%d == 345, \"the catalogue holds 345 curve records\");" % total)

    _, rows = read_csv("model_codes.csv")
    out.append("static const PumpModelCodeRow kModelCodes[] = {")
    for r in rows:
        out.append("    {%s, %s, %s, %s}," % (cstr(r[0]), r[1], cstr(r[2]), r[3]))
    out.append("    {},")
    out.append("};")
    _, rows = read_csv("jr_codes.csv")
    out.append("static const PumpCodePair kSplitCaseCodes[] = {")
    for r in rows:
        out.append("    {%s, %s}," % (cstr(r[0]), cstr(r[1])))
    out.append("    {},")
    out.append("};")
    for name, cname in (("elm", "Elm"), ("fir", "Fir"), ("alder", "Alder"), ("checkvalve", "CheckValve")):
        _, rows = read_csv("circulators_%s.csv" % name)
        out.append("static const PumpCirculatorRow kCirculators%s[] = {" % cname)
        for r in rows:
            out.append("    {%s, %s, %s, %s, %s, %s, %s, %s, %s}," % (cstr(r[0]), r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]))
        out.append("    {},")
        out.append("};")
        out.append("static const PumpImpellerRow kImpellers%s[] = {" % cname)
        for r in rows:
            out.append("    {%s, %s}," % (cstr(r[0]), r[9]))
        out.append("    {},")
        out.append("};")
    _, rows = read_csv("variable_speed.csv")
    out.append("static const PumpVariableSpeedModel kVariableSpeed[] = {")
    for r in rows:
        out.append("    {%s, %s, %s, %s, %s, %s, {%s}, {%s}}," % (cstr(r[0]), r[1], r[2], r[3], r[4], r[5],
                   ", ".join(r[6:17]), ", ".join(r[17:27])))
    out.append("};")
    _, rows = read_csv("variable_speed_settings.csv")
    out.append("static const double kVariableSpeedSettings[10] = {%s};" % ", ".join(r[0] for r in rows))
    _, rows = read_csv("motors.csv")
    out.append("static const PumpMotorRow kMotors[] = {")
    for r in rows:
        out.append("    {%s, %s, 0, %s, {%s, %s, %s}, %s, %s, %s, %s}," % (cstr(r[0]), r[1], r[2], r[3], r[4], r[5],
                   r[6], r[7], r[8], r[9]))
    out.append("    {},")
    out.append("};")
    _, rows = read_csv("diffusers.csv")
    out.append("static const PumpDiffuserRow kDiffusers[] = {")
    for r in rows:
        out.append("    {%s, %s, %s, %s}," % (cstr(r[0]), r[1], r[2], r[3]))
    out.append("    {},")
    out.append("};")
    _, rows = read_csv("flanges.csv")
    out.append("static const PumpFlangeRow kFlanges[] = {")
    for r in rows:
        out.append("    {%s, %s, 0, %s, %s, %s}," % (cstr(r[0]), r[1], r[2], r[3], cstr(r[4])))
    out.append("    {},")
    out.append("};")
    _, rows = read_csv("series.csv")
    kv = {}
    for k, v in rows:
        kv.setdefault(k, []).append(v)
    out.append("static const char kBirchPrefix[] = %s;" % cstr(kv["birch_prefix"][0]))
    out.append("static const char kMarkedInLine[] = %s;" % cstr(kv["marked_pu"][0]))
    out.append("static const char* const kExcludedAlder[] = {%s, nullptr};" % ", ".join(cstr(a) for a in kv["excluded_alder"]))
    with open(os.path.join(PLUGIN, "PumpCatalogue.inc"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "sample":
        sample()
    emit()
