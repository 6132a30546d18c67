#include "model/defaults/FixtureUnitTables.h"

#include <span>

namespace {

// Fixture units, flush tank gpm, flushometer valve gpm.
const CDomesticPipeFixtureUnitsToFlow kPipeRows[] = {
    {1, 3, 15},
    {2, 5, 15},
    {3, 6.5, 15},
    {4, 8, 15},
    {5, 9.4, 15},
    {6, 10.7, 17.4},
    {7, 11.8, 19.8},
    {8, 12.8, 22.2},
    {9, 13.7, 24.6},
    {10, 14.6, 27},
    {11, 15.4, 27.8},
    {12, 16, 28.6},
    {13, 16.5, 29.4},
    {14, 17, 30.2},
    {15, 17.5, 31},
    {16, 18, 31.8},
    {17, 18.4, 32.6},
    {18, 18.8, 33.4},
    {19, 19.2, 34.2},
    {20, 19.6, 35},
    {25, 21.5, 38},
    {30, 23.3, 42},
    {35, 24.9, 44},
    {40, 26.3, 46},
    {45, 27.7, 48},
    {50, 29.1, 50},
    {60, 32, 54},
    {70, 35, 58},
    {80, 38, 61.2},
    {90, 41, 64.3},
    {100, 43.5, 67.5},
    {120, 48, 73},
    {140, 52.5, 77},
    {160, 57, 81},
    {180, 61, 85.5},
    {200, 65, 90},
    {225, 70, 95.5},
    {250, 75, 101},
    {275, 80, 104.5},
    {300, 85, 108},
    {400, 105, 127},
    {500, 124, 143},
    {750, 170, 177},
    {1000, 208, 208},
    {1250, 239, 239},
    {1500, 269, 269},
    {1750, 297, 297},
    {2000, 325, 325},
    {2500, 380, 380},
    {3000, 433, 433},
    {4000, 525, 525},
    {5000, 593, 593},
};

// Fixture units, gpm; one table per water-heater system type.
const CDomesticWaterHeaterFixtureUnitsToFlow kWaterHeaterType0[] = {
    {1, 21}, {10, 28}, {25, 37.5}, {40, 46}, {50, 51}, {75, 61}, {100, 68.5}, {125, 75}, {150, 80.5}, {200, 91}, {225, 96}, {252, 100}, {400, 124}, {500, 140}, {600, 158}, {750, 180}, {1000, 212}, {1500, 277}, {3000, 448}
};
const CDomesticWaterHeaterFixtureUnitsToFlow kWaterHeaterType1[] = {
    {1, 9.5}, {25, 18}, {50, 25}, {75, 31}, {100, 35.5}, {125, 39}, {140, 41}, {150, 42}, {200, 46.5}, {300, 56}, {350, 60.5}, {400, 66}, {750, 93}, {1000, 109}, {1500, 139}, {3000, 227}
};
const CDomesticWaterHeaterFixtureUnitsToFlow kWaterHeaterType2[] = {
    {1, 7}, {25, 13}, {50, 18.5}, {75, 23.5}, {100, 27}, {125, 29.5}, {150, 32}, {175, 34}, {200, 36}, {300, 43}, {350, 46}, {400, 48}, {1000, 85}, {1500, 106}, {3000, 165}
};
const CDomesticWaterHeaterFixtureUnitsToFlow kWaterHeaterType3[] = {
    {1, 4}, {50, 12}, {100, 17}, {200, 24}, {300, 29}, {400, 32}, {1000, 56}, {1500, 71}, {3000, 112}
};

const std::span<const CDomesticWaterHeaterFixtureUnitsToFlow> kWaterHeaterTables[] = {
    kWaterHeaterType0, kWaterHeaterType1, kWaterHeaterType2, kWaterHeaterType3};

}  // namespace

void CDomesticPipeFixtureUnitsToFlowArray::SetFactoryRows()
{
    RemoveAll();
    for (const auto& row : kPipeRows)
        Add(row);
}

void CDomesticWaterHeaterFixtureUnitsToFlowArray::SetFactoryRows(BYTE nSystemType)
{
    if (nSystemType >= kSystemTypes)
        return;
    RemoveAll();
    for (const auto& row : kWaterHeaterTables[nSystemType])
        Add(row);
}
