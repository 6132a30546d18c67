// Condensate loads of steam mains, lb/h per 100 ft, from the generated tables
// data/steam/SteamMainLoadsTable.inc (bare standard-weight steel in 70 F air).
// A pressure is looked up in the first row at or above it and a nominal size
// in the first size column at or above it (2 to 24 in), so that a main is
// never charged less than its table neighbour.
#pragma once

#include "platform/Types.h"

// Running load (heat lost by the bare main). zeroF scales it to 0 F
// surroundings. 0 for a negative pressure, a pressure above the table, a size
// that is not positive or above 24 in.
double RunningLoadPer100Ft(double psig, double nominal, BOOL zeroF);
// Warm-up load: the condensate that heats the main to steam temperature,
// spread over the warm-up time (minutes). 0 where the running load is, and
// for a time that is not positive.
double WarmupLoadPer100Ft(double psig, double nominal, BOOL zeroF, double minutes);
