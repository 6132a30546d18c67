#include "PumpCatalogue.h"

namespace {
#include "PumpCatalogue.inc"
}  // namespace

namespace PumpCatalogue {
const PumpCurveTable CurveTables[14] = {
    kCurveTables[0], kCurveTables[1], kCurveTables[2], kCurveTables[3], kCurveTables[4],
    kCurveTables[5], kCurveTables[6], kCurveTables[7], kCurveTables[8], kCurveTables[9],
    kCurveTables[10], kCurveTables[11], kCurveTables[12], kCurveTables[13]};
const PumpModelCodeRow* ModelCodes = kModelCodes;
const PumpCodePair* SplitCaseCodes = kSplitCaseCodes;
const PumpCirculatorRow* Elm = kCirculatorsElm;
const PumpCirculatorRow* Fir = kCirculatorsFir;
const PumpCirculatorRow* Alder = kCirculatorsAlder;
const PumpCirculatorRow* CheckValve = kCirculatorsCheckValve;
const PumpImpellerRow* const ImpellerTables[4] = {kImpellersElm, kImpellersFir, kImpellersAlder, kImpellersCheckValve};
const PumpVariableSpeedModel VariableSpeed[4] = {kVariableSpeed[0], kVariableSpeed[1], kVariableSpeed[2], kVariableSpeed[3]};
const double VariableSpeedSettings[10] = {
    kVariableSpeedSettings[0], kVariableSpeedSettings[1], kVariableSpeedSettings[2], kVariableSpeedSettings[3],
    kVariableSpeedSettings[4], kVariableSpeedSettings[5], kVariableSpeedSettings[6], kVariableSpeedSettings[7],
    kVariableSpeedSettings[8], kVariableSpeedSettings[9]};
const PumpMotorRow* Motors = kMotors;
const PumpDiffuserRow* Diffusers = kDiffusers;
const PumpFlangeRow* Flanges = kFlanges;
const char* BirchPrefix = kBirchPrefix;
const char* MarkedInLine = kMarkedInLine;
const char* const* ExcludedAlder = kExcludedAlder;
}  // namespace PumpCatalogue
