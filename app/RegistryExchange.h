// Typed exchange of settings values: one call shape reads or writes a value,
// so a block of settings is written by the same sequence of calls that reads
// it. Values are kept as text (numbers with "%d" and "%g") except booleans,
// which are integer entries 1 or 0. A read that finds the entry missing,
// empty or malformed clears the caller's success flag and leaves the value;
// the flag is never set again, so one flag collects a whole series.
// Qt-free: it works on any ISettingsStore.
#pragma once

#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Settings.h"
#include "platform/Types.h"

#include "model/defaults/StoredForms.h"

#include <array>
#include <memory>
#include <vector>

class CCostData;
class COrvaneFont;
class CPsychrometricData;
class CVoltPhase;

namespace RegistryExchange {

bool ExchangeBool(ISettingsStore& store, bool save, const char* section, const char* entry, bool& value, bool& ok);
bool ExchangeByte(ISettingsStore& store, bool save, const char* section, const char* entry, BYTE& value, bool& ok);
bool ExchangeInt(ISettingsStore& store, bool save, const char* section, const char* entry, int& value, bool& ok);
bool ExchangeDouble(ISettingsStore& store, bool save, const char* section, const char* entry, double& value, bool& ok);
bool ExchangeString(ISettingsStore& store, bool save, const char* section, const char* entry, CString& value, bool& ok);
bool ExchangeBytePair(ISettingsStore& store, bool save, const char* section, const char* entry, BYTE& a, BYTE& b, bool& ok);
bool ExchangeIntPair(ISettingsStore& store, bool save, const char* section, const char* entry, int& a, int& b, bool& ok);
bool ExchangeDoublePair(ISettingsStore& store, bool save, const char* section, const char* entry, double& a, double& b,
                        bool& ok);
bool ExchangeIntQuad(ISettingsStore& store, bool save, const char* section, const char* entry, int (&v)[4], bool& ok);
bool ExchangeDoubleQuad(ISettingsStore& store, bool save, const char* section, const char* entry, double (&v)[4],
                        bool& ok);
// "count,v1,v2,...". Without allowDuplicates a value equal to one read
// before is dropped. A count that the text cannot hold fails the read.
bool ExchangeIntList(ISettingsStore& store, bool save, const char* section, const char* entry, std::vector<int>& values,
                     bool allowDuplicates, bool& ok);
bool ExchangeDoubleList(ISettingsStore& store, bool save, const char* section, const char* entry,
                        std::vector<double>& values, bool allowDuplicates, bool& ok);
bool ExchangeByteList(ISettingsStore& store, bool save, const char* section, const char* entry,
                      std::vector<BYTE>& values, bool allowDuplicates, bool& ok);
// Written with "%d" as earlier versions did, so values above 2^31 - 1 are
// stored as their negative twins and read back to the same double word.
bool ExchangeDwordList(ISettingsStore& store, bool save, const char* section, const char* entry,
                       std::vector<DWORD>& values, bool allowDuplicates, bool& ok);

// Two air states "%g,%g,%g,%g": dry bulb and second property of each. The
// plain pair gives both by relative humidity, the wet-bulb pair both by wet
// bulb, the mixed pair the first by relative humidity and the second by wet
// bulb.
bool ExchangeAirStatePair(ISettingsStore& store, bool save, const char* section, const char* entry,
                          CPsychrometricData& first, CPsychrometricData& second, bool& ok);
bool ExchangeAirStatePairWetBulb(ISettingsStore& store, bool save, const char* section, const char* entry,
                                 CPsychrometricData& first, CPsychrometricData& second, bool& ok);
bool ExchangeAirStatePairMixed(ISettingsStore& store, bool save, const char* section, const char* entry,
                               CPsychrometricData& first, CPsychrometricData& second, bool& ok);

// A cost line's four inputs "%g %g %g %g" (material cost, labour per unit,
// labour rate, equipment rate); reading clears the costs first and recomputes
// the totals after.
bool ExchangeCostLine(ISettingsStore& store, bool save, const char* section, const char* entry, CCostData& value,
                      bool& ok);
// "count" then ",%g %g %g %g" per line; reading replaces the lines.
bool ExchangeCostLineList(ISettingsStore& store, bool save, const char* section, const char* entry,
                          std::vector<std::unique_ptr<CCostData>>& values, bool& ok);

// "count" then ",%g %g %g" (points) or ",%g %g" (pairs) per record; reading
// replaces the records.
bool ExchangePointList(ISettingsStore& store, bool save, const char* section, const char* entry,
                       std::vector<std::array<double, 3>>& values, bool& ok);
bool ExchangePairList(ISettingsStore& store, bool save, const char* section, const char* entry,
                      std::vector<std::array<double, 2>>& values, bool& ok);
// Records of a key and two values, written like points. Reading neither adds
// nor removes records: a record read updates the record with exactly its key,
// each value only when it is above zero (tolerance 0.1); unknown keys are
// ignored, so a stored table cannot grow or shrink the caller's.
bool ExchangeTripleList(ISettingsStore& store, bool save, const char* section, const char* entry,
                        std::vector<std::array<double, 3>>& values, bool& ok);

// The hidden annotation kinds: count, then per kind ",code,n" and n ",id".
bool ExchangeHiddenAnnotationTypes(ISettingsStore& store, bool save, const char* section, const char* entry,
                                   StoredForm::HiddenAnnotationList& values, bool& ok);

// A font as a 72-byte binary value; the 64-byte form of older versions is
// read too. Any other length, or a damaged value, clears the flag and leaves
// the font.
bool ExchangeFont(ISettingsStore& store, bool save, const char* section, const char* entry, COrvaneFont& font,
                  bool& ok);
// A binary entry of exactly expectedLength bytes; its length read is given back.
bool ExchangeBinary(ISettingsStore& store, bool save, const char* section, const char* entry,
                    std::vector<BYTE>& value, size_t expectedLength, bool& ok);

// "volts,phases".
bool ExchangeVoltPhase(ISettingsStore& store, bool save, const char* section, const char* entry, CVoltPhase& value,
                       bool& ok);
// "1,dry bulb,relative humidity" when the state holds a relative humidity,
// else "0,dry bulb,wet bulb".
bool ExchangeAirState(ISettingsStore& store, bool save, const char* section, const char* entry,
                      CPsychrometricData& value, bool& ok);

// The parts of a "a,b,..." text: exactly n parts of at most 50 characters
// each, split at the first n - 1 commas; false otherwise.
bool SplitParts(const CString& text, int n, std::vector<CString>& parts);

} // namespace RegistryExchange
