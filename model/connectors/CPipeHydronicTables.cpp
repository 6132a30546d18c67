// The fixed tables of hydronic pipes: material texts, roughness, allowed
// connection types and the nominal-size / inside-diameter table of every
// material (published pipe dimensions, inches).
#include "model/connectors/CPipeHydronic.h"

namespace {

struct MaterialRow {
    const char* shortText;
    const char* longText;  // null: same as the short text
    double roughness;      // ft
    BYTE connections[4];   // allowed connection types, 0xFF ends; the first replaces a wrong one
};

const MaterialRow kMaterials[CPipeHydronic::kMaterialCount] = {
    {"Steel, Standard Weight", nullptr, 0.00015, {0, 0xFF}},
    {"Steel, Extra Strong", nullptr, 0.00015, {0, 0xFF}},
    {"Copper, Type K", nullptr, 0.000005, {0, 2, 3, 0xFF}},
    {"Copper, Type L", nullptr, 0.000005, {0, 2, 3, 0xFF}},
    {"Copper, Type M", nullptr, 0.000005, {0, 2, 3, 0xFF}},
    {"PVC, Schedule 40", nullptr, 0.000023, {0, 0xFF}},
    {"PVC, Schedule 80", nullptr, 0.000023, {0, 0xFF}},
    {"PVC, Schedule 120", nullptr, 0.000023, {0, 0xFF}},
    {"Blue Pipe; Faser; SDR 7.4/11", "Blue Pipe; Faser; SDR 7.4/11 (Aquatherm)", 0.000023, {1, 0xFF}},
    {"PEX", nullptr, 0.000005, {0, 5, 6, 0xFF}},
    {"Stainless Steel 304, 5S", "Stainless Steel 304, Schedule 5S", 0.00005, {0, 0xFF}},
    {"Stainless Steel 304, 10S", "Stainless Steel 304, Schedule 10S", 0.00005, {0, 0xFF}},
    {"Stainless Steel 304, 40S", "Stainless Steel 304, Schedule 40S", 0.00005, {0, 0xFF}},
    {"Stainless Steel 304, 80S", "Stainless Steel 304, Schedule 80S", 0.00005, {0, 0xFF}},
    {"Stainless Steel 316, 5S", "Stainless Steel 316, Schedule 5S", 0.00005, {0, 0xFF}},
    {"Stainless Steel 316, 10S", "Stainless Steel 316, Schedule 10S", 0.00005, {0, 0xFF}},
    {"Stainless Steel 316, 40S", "Stainless Steel 316, Schedule 40S", 0.00005, {0, 0xFF}},
    {"Stainless Steel 316, 80S", "Stainless Steel 316, Schedule 80S", 0.00005, {0, 0xFF}},
    {"ViegaPEX Barrier", "ViegaPEX Barrier (Viega)", 0.000005, {5, 0, 0xFF}},
    {"FostaPEX", "FostaPEX (Viega)", 0.000005, {5, 0, 0xFF}},
    {"Stainless Steel 304", "Stainless Steel 304 (Viega)", 0.00007635, {4, 0xFF}},
    {"Stainless Steel 316", "Stainless Steel 316 (Viega)", 0.00007635, {4, 0xFF}},
    {"Blue Pipe; Faser; SDR 17.6", "Blue Pipe; Faser; SDR 17.6 (Aquatherm)", 0.000023, {1, 0xFF}},
    {"Blue Pipe; UV; Faser; SDR 7.4/11", "Blue Pipe; UV; Faser; SDR 7.4/11 (Aquatherm)", 0.000023, {1, 0xFF}},
    {"Blue Pipe; UV; Faser; SDR 17.6", "Blue Pipe; UV; Faser; SDR 17.6 (Aquatherm)", 0.000023, {1, 0xFF}},
    {"hePEX", "hePEX (Uponor)", 0.00000158, {6, 0, 0xFF}},
    {"Insulated Barrier PEX, Single", "Insulated Barrier PEX, Single (Viega)", 0.000005, {7, 0, 0xFF}},
    {"Insulated Barrier PEX, Dual", "Insulated Barrier PEX, Dual (Viega)", 0.000005, {7, 0, 0xFF}},
};

const PipeSizeRow kSizes0[] = {{0.5, 0.622}, {0.75, 0.824}, {1, 1.049}, {1.25, 1.38}, {1.5, 1.61}, {2, 2.067}, {2.5, 2.469}, {3, 3.068}, {3.5, 3.548}, {4, 4.026}, {5, 5.047}, {6, 6.065}, {8, 7.981}, {10, 10.02}, {12, 12}, {14, 13.25}, {16, 15.25}, {18, 17.25}, {20, 19.25}, {22, 21.25}, {24, 23.25}, {26, 25.25}, {28, 27.25}, {30, 29.25}, {32, 31.25}, {34, 33.25}, {36, 35.25}, {38, 37.25}, {40, 39.25}, {42, 41.25}, {48, 47.25}, {54, 53.25}, {60, 59.25}, {66, 65.25}, {72, 71.25}, {78, 77.25}, {84, 83.25}, {90, 89.25}, {96, 95.25}, {102, 101.25}, {108, 107.25}, {120, 119.25}, {144, 143.25}, {0, 0}};
const PipeSizeRow kSizes1[] = {{0.5, 0.546}, {0.75, 0.742}, {1, 0.957}, {1.25, 1.278}, {1.5, 1.5}, {2, 1.939}, {2.5, 2.323}, {3, 2.9}, {3.5, 3.364}, {4, 3.826}, {5, 4.813}, {6, 5.761}, {8, 7.625}, {10, 9.75}, {12, 11.75}, {14, 13}, {16, 15}, {18, 17}, {20, 19}, {22, 21}, {24, 23}, {26, 25}, {28, 27}, {30, 29}, {32, 31}, {34, 33}, {36, 35}, {38, 37}, {40, 39}, {42, 41}, {48, 47}, {54, 53}, {60, 59}, {66, 65}, {72, 71}, {78, 77}, {84, 83}, {90, 89}, {96, 95}, {102, 101}, {108, 107}, {120, 119}, {144, 143}, {0, 0}};
const PipeSizeRow kSizes2[] = {{0.5, 0.527}, {0.75, 0.745}, {1, 0.995}, {1.25, 1.245}, {1.5, 1.481}, {2, 1.959}, {2.5, 2.435}, {3, 2.907}, {3.5, 3.385}, {4, 3.857}, {5, 4.805}, {6, 5.741}, {8, 7.583}, {10, 9.449}, {12, 11.315}, {0, 0}};
const PipeSizeRow kSizes3[] = {{0.5, 0.545}, {0.75, 0.785}, {1, 1.025}, {1.25, 1.265}, {1.5, 1.505}, {2, 1.985}, {2.5, 2.465}, {3, 2.945}, {3.5, 3.425}, {4, 3.905}, {5, 4.875}, {6, 5.845}, {8, 7.725}, {10, 9.625}, {12, 11.565}, {0, 0}};
const PipeSizeRow kSizes4[] = {{0.5, 0.569}, {0.75, 0.811}, {1, 1.055}, {1.25, 1.291}, {1.5, 1.527}, {2, 2.009}, {2.5, 2.495}, {3, 2.981}, {3.5, 3.459}, {4, 3.935}, {5, 4.907}, {6, 5.881}, {8, 7.785}, {10, 9.701}, {12, 11.617}, {0, 0}};
const PipeSizeRow kSizes5[] = {{0.5, 0.602}, {0.75, 0.804}, {1, 1.029}, {1.25, 1.36}, {1.5, 1.59}, {2, 2.047}, {2.5, 2.445}, {3, 3.042}, {3.5, 3.521}, {4, 3.998}, {5, 5.016}, {6, 6.031}, {8, 7.942}, {10, 9.976}, {12, 11.889}, {14, 13.073}, {16, 14.94}, {18, 16.809}, {20, 18.743}, {24, 22.544}, {0, 0}};
const PipeSizeRow kSizes6[] = {{0.5, 0.526}, {0.75, 0.722}, {1, 0.936}, {1.25, 1.255}, {1.5, 1.476}, {2, 1.913}, {2.5, 2.29}, {3, 2.864}, {3.5, 3.326}, {4, 3.786}, {5, 4.768}, {6, 5.709}, {8, 7.565}, {10, 9.493}, {12, 11.294}, {14, 12.41}, {16, 14.213}, {18, 16.014}, {20, 17.814}, {24, 21.418}, {0, 0}};
const PipeSizeRow kSizes7[] = {{0.5, 0.48}, {0.75, 0.69}, {1, 0.891}, {1.25, 1.204}, {1.5, 1.423}, {2, 1.845}, {2.5, 2.239}, {3, 2.758}, {4, 3.572}, {6, 5.434}, {0, 0}};
const PipeSizeRow kSizes8[] = {{0.5, 0.566929}, {0.75, 0.708661}, {1, 1.0315}, {1.25, 1.28346}, {1.5, 1.6063}, {2, 2.02362}, {2.5, 2.41732}, {3, 2.89764}, {3.5, 3.54331}, {4, 4.02362}, {6, 5.14961}, {8, 6.44094}, {10, 8.05512}, {12, 10.1496}, {14, 11.437}, {16, 12.8976}, {18, 14.4961}, {0, 0}};
const PipeSizeRow kSizes9[] = {{0.375, 0.35}, {0.5, 0.475}, {0.625, 0.574}, {0.75, 0.671}, {1, 0.863}, {1.25, 1.053}, {1.5, 1.243}, {2, 1.629}, {2.5, 2.011}, {3, 2.4}, {3.5, 2.784}, {4, 3.169}, {0, 0}};
const PipeSizeRow kSizes10[] = {{0.5, 0.71}, {0.75, 0.92}, {1, 1.185}, {1.25, 1.53}, {1.5, 1.77}, {2, 2.245}, {2.5, 2.709}, {3, 3.334}, {3.5, 3.834}, {4, 4.334}, {5, 5.345}, {6, 6.407}, {8, 8.407}, {10, 10.482}, {12, 12.438}, {0, 0}};
const PipeSizeRow kSizes11[] = {{0.375, 0.545}, {0.5, 0.674}, {0.75, 0.884}, {1, 1.097}, {1.25, 1.442}, {1.5, 1.682}, {2, 2.157}, {2.5, 2.635}, {3, 3.26}, {3.5, 3.76}, {4, 4.26}, {5, 5.295}, {6, 6.357}, {8, 8.329}, {10, 10.42}, {12, 12.39}, {0, 0}};
const PipeSizeRow kSizes12[] = {{0.375, 0.493}, {0.5, 0.622}, {0.75, 0.824}, {1, 1.049}, {1.25, 1.38}, {1.5, 1.61}, {2, 2.067}, {2.5, 2.469}, {3, 3.068}, {3.5, 3.548}, {4, 4.026}, {5, 5.047}, {6, 6.065}, {8, 7.981}, {10, 10.02}, {12, 12}, {0, 0}};
const PipeSizeRow kSizes13[] = {{0.375, 0.423}, {0.5, 0.546}, {0.75, 0.742}, {1, 0.957}, {1.25, 1.278}, {1.5, 1.5}, {2, 1.939}, {2.5, 2.323}, {3, 2.9}, {3.5, 3.364}, {4, 3.826}, {5, 4.813}, {6, 5.761}, {8, 7.625}, {10, 9.75}, {12, 11.75}, {0, 0}};
const PipeSizeRow kSizes14[] = {{0.5, 0.71}, {0.75, 0.92}, {1, 1.185}, {1.25, 1.53}, {1.5, 1.77}, {2, 2.245}, {2.5, 2.709}, {3, 3.334}, {3.5, 3.834}, {4, 4.334}, {5, 5.345}, {6, 6.407}, {8, 8.407}, {10, 10.482}, {12, 12.438}, {0, 0}};
const PipeSizeRow kSizes15[] = {{0.375, 0.545}, {0.5, 0.674}, {0.75, 0.884}, {1, 1.097}, {1.25, 1.442}, {1.5, 1.682}, {2, 2.157}, {2.5, 2.635}, {3, 3.26}, {3.5, 3.76}, {4, 4.26}, {5, 5.295}, {6, 6.357}, {8, 8.329}, {10, 10.42}, {12, 12.39}, {0, 0}};
const PipeSizeRow kSizes16[] = {{0.375, 0.493}, {0.5, 0.622}, {0.75, 0.824}, {1, 1.049}, {1.25, 1.38}, {1.5, 1.61}, {2, 2.067}, {2.5, 2.469}, {3, 3.068}, {3.5, 3.548}, {4, 4.026}, {5, 5.047}, {6, 6.065}, {8, 7.981}, {10, 10.02}, {12, 12}, {0, 0}};
const PipeSizeRow kSizes17[] = {{0.375, 0.423}, {0.5, 0.546}, {0.75, 0.742}, {1, 0.957}, {1.25, 1.278}, {1.5, 1.5}, {2, 1.939}, {2.5, 2.323}, {3, 2.9}, {3.5, 3.364}, {4, 3.826}, {5, 4.813}, {6, 5.761}, {8, 7.625}, {10, 9.75}, {12, 11.75}, {0, 0}};
const PipeSizeRow kSizes18[] = {{0.375, 0.35}, {0.5, 0.475}, {0.625, 0.574}, {0.75, 0.671}, {1, 0.862}, {1.25, 1.053}, {1.5, 1.243}, {2, 1.629}, {0, 0}};
const PipeSizeRow kSizes19[] = {{0.5, 0.475}, {0.625, 0.574}, {0.75, 0.671}, {1, 0.862}, {0, 0}};
const PipeSizeRow kSizes20[] = {{0.5, 0.49}, {0.75, 0.74}, {1, 0.99}, {1.25, 1.24}, {1.5, 1.49}, {2, 1.99}, {2.5, 2.47}, {3, 2.97}, {4, 3.97}, {0, 0}};
const PipeSizeRow kSizes21[] = {{0.5, 0.49}, {0.75, 0.74}, {1, 0.99}, {1.25, 1.24}, {1.5, 1.49}, {2, 1.99}, {2.5, 2.47}, {3, 2.97}, {4, 3.97}, {0, 0}};
const PipeSizeRow kSizes22[] = {{4, 4.3622}, {6, 5.58268}, {8, 6.97638}, {10, 8.72441}, {12, 10.9921}, {14, 12.3937}, {16, 13.9606}, {18, 15.7087}, {20, 17.4488}, {22, 19.5512}, {24, 21.9921}, {0, 0}};
const PipeSizeRow kSizes23[] = {{0.5, 0.566929}, {0.75, 0.708661}, {1, 1.0315}, {1.25, 1.28346}, {1.5, 1.6063}, {2, 2.02362}, {2.5, 2.41732}, {3, 2.89764}, {3.5, 3.54331}, {4, 4.02362}, {6, 5.14961}, {8, 6.44094}, {10, 8.05512}, {0, 0}};
const PipeSizeRow kSizes24[] = {{6, 5.58268}, {8, 6.97638}, {10, 8.72441}, {12, 10.9921}, {14, 12.3937}, {16, 13.9606}, {18, 15.7087}, {20, 17.4488}, {22, 19.5512}, {24, 21.9921}, {0, 0}};
const PipeSizeRow kSizes25[] = {{0.5, 0.475}, {0.625, 0.574}, {0.75, 0.671}, {1, 0.862}, {1.25, 1.054}, {1.5, 1.244}, {2, 1.629}, {2.5, 2.011}, {3, 2.4}, {3.5, 2.784}, {4, 3.209}, {0, 0}};
const PipeSizeRow kSizes26[] = {{0.75, 0.79}, {1, 1.03}, {1.25, 1.28}, {1.5, 1.61}, {2, 2.02}, {2.5, 2.41}, {3, 2.9}, {4, 3.54}, {0, 0}};
const PipeSizeRow kSizes27[] = {{0.75, 0.79}, {1, 1.03}, {1.25, 1.28}, {1.5, 1.61}, {2, 2.02}, {0, 0}};
const PipeSizeRow* const kSizeTables[28] = {kSizes0, kSizes1, kSizes2, kSizes3, kSizes4, kSizes5, kSizes6, kSizes7, kSizes8, kSizes9, kSizes10, kSizes11, kSizes12, kSizes13, kSizes14, kSizes15, kSizes16, kSizes17, kSizes18, kSizes19, kSizes20, kSizes21, kSizes22, kSizes23, kSizes24, kSizes25, kSizes26, kSizes27};

}  // namespace

CString CPipeHydronic::GetMaterialText(BYTE material, BOOL shortForm)
{
    if (material >= kMaterialCount)
        return CString();
    const MaterialRow& r = kMaterials[material];
    return (shortForm || !r.longText) ? r.shortText : r.longText;
}

double CPipeHydronic::GetRoughness(BYTE material)
{
    return material < kMaterialCount ? kMaterials[material].roughness : 0.0;
}

const BYTE* CPipeHydronic::GetAllowedConnectionTypes(BYTE material)
{
    return material < kMaterialCount ? kMaterials[material].connections : nullptr;
}

PipeSizeTable CPipeHydronic::GetPipeSizeTable(BYTE material)
{
    return material < kMaterialCount ? kSizeTables[material] : nullptr;
}

CString CPipeHydronic::GetFittingText(BYTE fitting)
{
    static const char* const kTexts[PipeHydronicFitting_Total] = {"Elbow, 90\xC2\xB0", "Elbow, 45\xC2\xB0", "Tee, Line",
                                                                   "Tee, Branch", "Coupling"};
    return fitting < PipeHydronicFitting_Total ? kTexts[fitting] : "";
}
