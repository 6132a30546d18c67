// Stored forms of the program-wide defaults in the settings store.
//
// Every stored default is a short text of decimal numbers: doubles written as
// printf "%g" (six significant digits, so 1/6 is stored as 0.166667), integers
// as "%d", lists as their element count followed by one ",item" per element,
// and the numbers of one list item separated by single spaces. Writing and
// reading never depend on the user's locale.
//
// Readers distrust the text: every field must be a complete number, a count
// must match the items that follow it exactly (so a damaged count cannot make
// a reader allocate or loop beyond the text), integers must fit their type and
// non-finite doubles are refused. A reader that returns false has left its
// output untouched.
#pragma once

#include "platform/GeometryD.h"
#include "platform/Types.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class COrvaneFont;

namespace StoredForm {

// "%g" in the C locale.
std::string FormatNumber(double value);
// One complete decimal number (surrounding blanks allowed); false for anything
// else, for NaN and for infinities.
bool ParseNumber(std::string_view text, double& value);
// One complete decimal integer within [lo, hi].
bool ParseInteger(std::string_view text, long long lo, long long hi, long long& value);

// Air state "%d,%g,%g": 1 when given by relative humidity (0: wet bulb), dry
// bulb in degrees F, then relative humidity (fraction) or wet bulb (degrees F).
std::string WriteAirState(bool bRelativeHumidity, double dryBulb, double second);
bool ReadAirState(std::string_view text, bool& bRelativeHumidity, double& dryBulb, double& second);

// Supply "%d,%d": volts, phases. The frequency is not stored.
std::string WriteVoltPhase(WORD volts, BYTE phases);
bool ReadVoltPhase(std::string_view text, WORD& volts, BYTE& phases);

// Page size "%g,%g" and margins "%g,%g,%g,%g" (inches).
std::string WriteSize(const CSizeD& size);
bool ReadSize(std::string_view text, CSizeD& size);
std::string WriteRect(const CRectD& rect);
bool ReadRect(std::string_view text, CRectD& rect);

// Cost inputs "%g %g %g %g": material cost per unit, labor per unit (hours),
// labor rate, equipment rate.
struct SCostInputs {
    double dMaterialCostPerUnit = 0.0;
    double dLaborPerUnit = 0.0;
    double dLaborRate = 0.0;
    double dEquipmentRate = 0.0;
    bool operator==(const SCostInputs&) const = default;
};
std::string WriteCostInputs(const SCostInputs& cost);
bool ReadCostInputs(std::string_view text, SCostInputs& cost);

// Switches: "%d" count, then ",%d" per byte.
std::string WriteByteList(const std::vector<BYTE>& values);
bool ReadByteList(std::string_view text, std::vector<BYTE>& values);

// Records of nFields doubles each, given flat: "%d" count, then ",%g %g ..."
// per record. With nFields 1 this is a list of sizes ("3,3.5,3.5,4").
std::string WriteRecordList(const std::vector<double>& flat, int nFields);
bool ReadRecordList(std::string_view text, int nFields, std::vector<double>& flat);

// Hidden annotation kinds: the element count, then per element ",code,n" and
// n times ",item code".
using HiddenAnnotationList = std::vector<std::pair<WORD, std::vector<WORD>>>;
std::string WriteHiddenAnnotations(const HiddenAnnotationList& list);
bool ReadHiddenAnnotations(std::string_view text, HiddenAnnotationList& list);

// Fonts are the one binary default: 72 bytes holding the font as the project
// file keeps it (size in inches as a double, the 60-byte LOGFONT, the colour;
// little-endian). A 64-byte value of the older form (LOGFONT and colour, the
// height in hundredths of an inch) is read too. Any other length, or a size
// that is not a positive number of at most 100 inches, is malformed.
constexpr std::size_t kFontBytes = 72;
constexpr std::size_t kOldFontBytes = 64;
std::vector<BYTE> WriteFont(const COrvaneFont& font);
bool ReadFont(const std::vector<BYTE>& bytes, COrvaneFont& font);

}  // namespace StoredForm
