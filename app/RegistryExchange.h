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

#include <vector>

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
