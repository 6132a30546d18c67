#include "ShellTubeTables.h"

namespace ShellTube {

const double kSpacings[kSpacingCount] = {2, 3, 4, 6, 8, 9, 10, 11, 12, 14, 15, 16, 18, 20, 22, 24};
const int kLengthCodes[kLengthCount] = {4, 6, 8, 10, 12, 14, 16, 18, 20};
const int kVolumeDiameters[11] = {6, 8, 10, 12, 14, 16, 18, 20, 24, 26, 30};
const int kVolumeLengths[13] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};

#include "ShellTubeTables.inc"

}  // namespace ShellTube
