// Taking over the defaults that versions 1.3 to 9.6 stored.
//
// Those versions kept their defaults under another company key, one location
// per version, partly under other entry names, in other forms and with the
// identification prefixes spread over one section per kind of component. When
// the current stored set is incomplete and was never stored, the start-up
// reads the newest earlier version that holds a set and converts it.
//
// One table of rules (which version range reads which entry into which
// default, in which form) drives one reader; the forms that are not the
// current ones (page sizes in hundredths, inverted flags, the packed outdoor
// air, two air states in one entry, the old coordination switches) are the
// few steps the reader knows by name.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CProgramDefaults;
class ISettingsStore;

namespace LegacyProjectDefaults {

struct SVersion {
    BYTE nMajor;
    BYTE nMinor;
};

// The earlier versions, newest first.
std::span<const SVersion> Versions();

// The location of one earlier version's defaults; null when that version
// never stored any (its key does not exist).
using LocationProvider = std::function<std::unique_ptr<ISettingsStore>(int nMajor, int nMinor)>;

// The current defaults that rules of the table name but no default has
// ("section|entry"); empty unless the table holds a misspelt name.
std::vector<std::string> UnknownTargets();

}  // namespace LegacyProjectDefaults

// Reads the defaults that version major.minor stored (store is that version's
// location) into the current defaults. Values that are missing leave the
// current default; the result is whether every value of the version was
// present (fonts, printer and location names are not counted).
bool ReadLegacyProjectDefaults(ISettingsStore& store, int nMajor, int nMinor, CProgramDefaults& defaults);

// Adds the coordination export codes that one old export type stands for,
// each only when not yet in the list; nothing unless enable is 1.
void ConvertLegacyCoordinationSetting(CMyArray<BYTE, BYTE>& list, int nOldType, int nEnable, int nFormat);
