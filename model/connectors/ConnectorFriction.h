// Friction and sizing helpers shared by the pipe kinds and the duct.
//
// Units are inch-pound throughout: diameters of sections in inches unless a
// name says feet, velocities in ft/s for pipes and fpm for ducts, head in ft.
#pragma once

#include "model/equipment/EquipmentCalc.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CProjectServices;

// The Colebrook equation in the general form
//     1 / sqrt(f) = a - 2 log10(b + c / (Re sqrt(f)))
// solved for the Darcy friction factor f. Ducts use a = 0, b = e / (3.7 D),
// c = 2.51; pipes use the Colebrook-White form a = 1.74, b = 2 e / D, c = 18.7.
// Returns 0 when Re is not positive or the equation has no positive root
// (roughness beyond any physical duct or pipe). The answer is exact to
// rounding; the search never runs unbounded.
double SolveColebrook(double a, double b, double c, double reynolds);

// Darcy friction factor of a duct: roughness in ft, hydraulic diameter in in.
double DuctFrictionFactor(double roughnessFt, double hydraulicDiameterIn, double reynolds);
// Darcy friction factor of a pipe: roughness and diameter in the same unit.
double PipeFrictionFactor(double roughness, double diameter, double reynolds);

// Darcy-Weisbach head loss in ft: friction factor, length and diameter in ft,
// velocity in ft/s.
double DarcyWeisbachHeadLoss(double f, double lengthFt, double diameterFt, double velocityFps);

// Huebscher's equivalent round diameter of a rectangular duct (same unit as
// the sides); 0 when a side is not positive.
double HuebscherEquivalentDiameter(double width, double height);

// How a size search ended.
enum : BYTE {
    Sizing_Sized = 0,        // the size holds every limit
    Sizing_Undersized = 1,   // no larger size is available; the largest is kept
    Sizing_NoLimits = 2,     // no limit to size by; the smallest size is kept
    Sizing_Fixed = 3,        // the user fixed the size
};
// The status text of a sizing result ("" when sized).
CString GetSizingStatusText(BYTE result);

// Status bit of a size that fails its limits because no larger one exists.
constexpr int VALUE_UNDERSIZED = 0x10000;

// Size look-ups every pipe kind answers the same way over its material's
// table: 0 stays 0, and a size the table does not list is kept as given.
double PipeInsideDiameter(double nominal, PipeSizeTable table);
double PipeNominalSize(double diameter, PipeSizeTable table);
// The first inside diameter at least `diameter` that the project does not
// exclude for the medium and material; 0 when none (or no table).
double PipeDiameterAtLeast(double diameter, PipeSizeTable table, const CProjectServices* project, BYTE medium,
                           BYTE material);

// Walks up a pipe-size table from the first inside diameter at least
// `required` (the smallest size when required is 0) while `exceeds` says the
// size breaks a limit. Returns the inside diameter chosen, never 0 while the
// table has a size; `result` tells how the search ended.
template <class EXCEEDS>
double GrowPipeSize(double required, PipeSizeTable table, BYTE& result, EXCEEDS&& exceeds)
{
    result = Sizing_Sized;
    if (!table || table[0].nominal <= 0.0)
        return 0.0;
    double d = SmallestInsideDiameterAtLeast(required > 0.0 ? required : 1e-9, table, nullptr);
    if (d == 0.0) {
        // Larger than any size: keep the largest and say so.
        for (PipeSizeTable row = table; row->nominal > 0.0; ++row)
            d = row->inside;
        result = Sizing_Undersized;
        return d;
    }
    while (exceeds(d)) {
        const double next = SmallestInsideDiameterAtLeast(d + 0.001, table, nullptr);
        if (next == 0.0) {
            result = Sizing_Undersized;
            break;
        }
        d = next;
    }
    return d;
}
