// Thermal and hydraulic sizing of a gasketed or brazed plate pack, shared by
// the two sample plate engines. SAMPLE CATALOGUE DATA: the frames and their
// coefficients are shaped to behave like plate exchangers (U of 600-1100
// Btu/h ft2 F, drop rising with the square of the channel flow), not a maker's
// published values.
#pragma once

#include <cmath>

namespace PlateSizing {

// Heat capacity of a flow: Btu/h per gpm and degF. Water 500; glycols carry
// less heat per gallon as their concentration rises.
inline double FlowCapacity(int fluidKind, double concentration)
{
    if (fluidKind == 0)
        return 500.0;
    const double c = concentration < 0 ? 0 : concentration > 60 ? 60 : concentration;
    return 500.0 * (1.0 - (fluidKind >= 3 ? 0.0030 : 0.0025) * c);
}

struct Duty {
    double Load = 0;          // Btu/h
    double Lmtd = 0;          // degF
    double SourceLeaving = 0; // degF, from the heat balance when not given
};

// Counter-flow duty of one condition; false when the temperatures cross or
// a flow is missing.
inline bool SolveDuty(double tFlow, double tIn, double tOut, double tCap, double sFlow, double sIn, double sOut,
                      double sCap, Duty& d)
{
    if (!(tFlow > 0) || !(sFlow > 0) || tIn == tOut)
        return false;
    d.Load = tCap * tFlow * std::fabs(tOut - tIn);
    const bool heated = tOut > tIn;
    d.SourceLeaving = sOut != 0 ? sOut : sIn + (heated ? -1 : 1) * d.Load / (sCap * sFlow);
    const double dt1 = heated ? sIn - tOut : tOut - sIn;
    const double dt2 = heated ? d.SourceLeaving - tIn : tIn - d.SourceLeaving;
    if (!(dt1 > 0) || !(dt2 > 0))
        return false;
    d.Lmtd = std::fabs(dt1 - dt2) < 1e-6 ? dt1 : (dt1 - dt2) / std::log(dt1 / dt2);
    return true;
}

struct Frame {
    const char* Name;
    double PlateArea;     // ft2 of one plate
    int MaxPlates;
    double U0;            // Btu/h ft2 F, clean
    double DropFactor;    // ft per (gpm per channel)^2
    double Length0, Width, Height, Weight0, WeightPerPlate;   // in, in, in, lb, lb
    double ChannelVolume; // gal per channel
    double WorkingPressure;  // psig
};

struct Pack {
    int Plates = 0;
    double Surface = 0, TransferDrop = 0, SourceDrop = 0;
};

// The fewest plates that carry the load within the allowed drops (ft; 0 or
// less: no limit); false when the frame cannot hold enough.
inline bool SizePack(const Frame& f, const Duty& d, double foulingT, double foulingS, double tFlow, double sFlow,
                     double tMaxDrop, double sMaxDrop, Pack& p)
{
    const double u = 1.0 / (1.0 / f.U0 + (foulingT > 0 ? foulingT : 0) + (foulingS > 0 ? foulingS : 0));
    const double area = d.Load / (u * d.Lmtd);
    int n = static_cast<int>(std::ceil(area / f.PlateArea)) + 2;
    if (n < 5)
        n = 5;
    if (n % 2 == 0)
        ++n;
    for (; n <= f.MaxPlates; n += 2) {
        const double channels = (n - 1) / 2.0;
        const double qt = tFlow / channels, qs = sFlow / channels;
        p.Plates = n;
        p.Surface = (n - 2) * f.PlateArea;
        p.TransferDrop = f.DropFactor * qt * qt + 0.5;
        p.SourceDrop = f.DropFactor * qs * qs + 0.5;
        if ((tMaxDrop <= 0 || p.TransferDrop <= tMaxDrop) && (sMaxDrop <= 0 || p.SourceDrop <= sMaxDrop))
            return true;
    }
    return false;
}

}  // namespace PlateSizing
