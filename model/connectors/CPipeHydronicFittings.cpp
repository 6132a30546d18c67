// Equivalent lengths of the press, fusion and PEX fittings of hydronic
// pipes, by connection type and nominal size, as their makers publish them.
// Fittings of a size or kind a table has no value for take their K factor
// from the friction factor instead.
#include "model/connectors/CPipeHydronic.h"

namespace {

// Rows: nominal size (in), then elbow 90, elbow 45, tee line, tee branch,
// coupling (ft). A row with a size that is not positive ends a table.
constexpr int kColumns = 6;
using Row = double[kColumns];

#define ORVANE_F1_SMALL                                                                                  \
    {0.5, 1.6, 0.9, 0.5, 2.6, 0.5}, {0.75, 2, 1.1, 0.7, 3.3, 0.7}, {1, 2.6, 1.4, 0.9, 4.2, 0.9},      \
        {1.25, 3.3, 1.7, 1.1, 5.2, 1.1}, {1.5, 4.1, 2.2, 1.4, 6.6, 1.4}, {2, 5.2, 2.8, 1.7, 8.3, 1.7}, \
        {2.5, 6.2, 3.3, 2.1, 9.8, 2.1}, {3, 7.4, 3.9, 2.5, 11.8, 2.5}, {3.5, 9, 4.8, 3, 14.4, 3},       \
        {4, 12.6, 6.7, 4.2, 20.1, 4.2}

// Fusion-welded polypropylene, SDR 7.4 and 11.
const Row kF1[] = {ORVANE_F1_SMALL,
                   {6, 10.3, 6.4, 5.4, 25.8, 1.7},
                   {8, 12.9, 8.1, 6.7, 32.2, 2.1},
                   {10, 16.1, 10.1, 8.4, 40.3, 2.7},
                   {12, 20.3, 12.7, 10.6, 50.7, 3.4},
                   {14, 22.9, 14.3, 11.9, 57.2, 3.8},
                   {16, 25.8, 16.1, 13.4, 64.5, 4.3},
                   {18, 29, 18.1, 15.1, 72.5, 4.8},
                   {0, 0, 0, 0, 0, 0}};
// Fusion-welded polypropylene, SDR 17.6.
const Row kF1L[] = {ORVANE_F1_SMALL,
                    {6, 11.2, 7, 5.8, 27.9, 1.9},
                    {8, 14, 8.7, 7.3, 34.9, 2.3},
                    {10, 17.4, 10.9, 9.1, 43.6, 2.9},
                    {12, 22, 13.7, 11.5, 55, 3.7},
                    {14, 24.8, 15.5, 12.9, 62, 4.1},
                    {16, 27.9, 17.5, 14.5, 69.8, 4.7},
                    {18, 31.4, 19.6, 16.4, 78.5, 5.2},
                    {20, 34.9, 21.8, 18.2, 87.2, 5.8},
                    {22, 39.1, 24.4, 20.4, 97.8, 6.5},
                    {24, 44, 27.5, 22.9, 110, 7.3},
                    {0, 0, 0, 0, 0, 0}};
#undef ORVANE_F1_SMALL

#define ORVANE_F2_SMALL                                                                                      \
    {0.5, 1, 0.5, 0.1, 2, 0.1}, {0.75, 2, 0.5, 0.1, 3, 0.1}, {1, 2.5, 1, 0.1, 4.5, 0.1},                     \
        {1.25, 3, 1, 0.5, 5.5, 0.5}, {1.5, 4, 1.5, 0.5, 7, 0.5}, {2, 5.5, 2, 0.5, 9, 0.5}
#define ORVANE_F2_LARGE {2.5, 7, 2.5, 0.5, 12, 0.5}, {3, 9, 3.5, 1, 15, 1}, {4, 12.5, 5, 1, 21, 1}

// Press fittings, copper.
const Row kF2[] = {ORVANE_F2_SMALL, ORVANE_F2_LARGE, {0, 0, 0, 0, 0, 0}};
// Press fittings, bronze.
const Row kF3[] = {ORVANE_F2_SMALL, {2.5, 14, 8, 2, 16, 2}, {3, 18, 11, 2, 20, 2}, {4, 28, 17, 2, 37, 2},
                   {0, 0, 0, 0, 0, 0}};
// Press fittings, stainless steel.
const Row kF4[] = {{0.5, 0.66, 0.66, 0.82, 2.46, 0.1},
                   {0.75, 0.99, 0.99, 1.24, 3.72, 0.1},
                   {1, 1.33, 1.33, 1.66, 4.98, 0.1},
                   {1.25, 1.65, 1.65, 2.06, 6.18, 0.5},
                   {1.5, 1.98, 1.98, 2.48, 7.44, 0.5},
                   {2, 2.66, 2.66, 3.32, 9.96, 0.5},
                   ORVANE_F2_LARGE,
                   {0, 0, 0, 0, 0, 0}};
#undef ORVANE_F2_SMALL
#undef ORVANE_F2_LARGE
// PEX press fittings.
const Row kF5[] = {{0.5, 9.4, 0, 2.2, 10.4, 2}, {0.75, 8, 0, 1, 9, 1},   {1, 10, 0, 2, 10, 1},
                   {1.25, 11, 0, 2, 11, 2},     {1.5, 13, 0, 2, 12, 2},  {2, 19, 0, 2, 18, 1},
                   {0, 0, 0, 0, 0, 0}};
// PEX expansion fittings.
const Row kF6[] = {{0.5, 10.4, 0, 1, 6.3, 0.8},       {0.625, 0, 0, 0, 0, 0},         {0.75, 10.8, 0, 1.5, 15.6, 0.9},
                   {1, 11.5, 0, 1.3, 12.7, 0.9},       {1.25, 10, 0, 3.8, 8.6, 1.1},   {1.5, 11.5, 9.3, 1.8, 10.6, 1.4},
                   {2, 17.1, 8.8, 0.8, 15.5, 2.7},     {2.5, 20, 6.9, 2.7, 22.3, 1.7}, {3, 23.2, 8.3, 2.8, 23.9, 1.9},
                   {3.5, 0, 0, 0, 0, 0},               {4, 0, 0, 0, 0, 0},             {0, 0, 0, 0, 0, 0}};
// Insulated PEX, compression fittings.
const Row kF7[] = {{0.75, 2.46, 0, 0.98, 3.61, 0.49}, {1, 3.28, 0, 1.31, 4.59, 0.49},  {1.25, 3.94, 0, 1.64, 5.9, 0.66},
                   {1.5, 4.92, 0, 1.97, 7.22, 0.98},  {2, 6.56, 0, 2.62, 9.18, 1.15},  {2.5, 7.54, 0, 2.95, 10.5, 1.48},
                   {3, 9.84, 0, 3.94, 13.78, 1.97},   {4, 11.48, 0, 4.59, 16.4, 2.46}, {0, 0, 0, 0, 0, 0}};

// K factor of a fitting as a multiple of the Darcy friction factor.
constexpr double kFrictionMultiples[PipeHydronicFitting_Total] = {30.0, 16.0, 20.0, 60.0, 1.0};

}  // namespace

double CPipeHydronic::GetEquivalentLengthFromTable(double nominal, const double* table, int columns, int column)
{
    if (!table || !(nominal > 0.0) || column < 0 || column >= columns)
        return 0.0;
    for (const double* row = table; row[0] > 0.0; row += columns)
        if (row[0] == nominal)
            return row[column];
    return 0.0;
}

const double* CPipeHydronic::GetEquivalentLengthTable(BYTE connectionType, BYTE material)
{
    switch (connectionType) {
    case 1:
        if (material == 8 || material == 23)
            return &kF1[0][0];
        if (material == 22 || material == 24)
            return &kF1L[0][0];
        return nullptr;
    case 2: return &kF2[0][0];
    case 3: return &kF3[0][0];
    case 4: return &kF4[0][0];
    case 5: return &kF5[0][0];
    case 6: return &kF6[0][0];
    case 7: return &kF7[0][0];
    default: return nullptr;
    }
}

BYTE CPipeHydronic::GetAutomaticFittingData(int scenario, int fitting)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    const double* table = GetEquivalentLengthTable(m_bConnectionType, m_bMaterial);
    // Press PEX and compression PEX list no 45 degree elbow.
    const BOOL noColumn =
        fitting == PipeHydronicFitting_Elbow45 && (m_bConnectionType == 5 || m_bConnectionType == 7);
    if (table && !noColumn) {
        const double length = GetEquivalentLengthFromTable(m_dNominalSize, table, kColumns, 1 + fitting);
        if (length > 0.0) {
            r.m_dEquivalentLength[fitting] = length;
            r.m_nEquivalentLengthStatus[fitting] = m_nSizeStatus | VALUE_CALCULATED;
            return FittingMethod_EquivalentLength;
        }
    }
    r.m_dK[fitting] = r.m_dFrictionFactor * kFrictionMultiples[fitting];
    r.m_nKStatus[fitting] = r.m_nFrictionFactorStatus | VALUE_CALCULATED;
    return FittingMethod_K;
}
