// What the program-wide defaults need of the settings store: text entries by
// section and name, telling a missing entry from an empty one, and one integer.
//
// The store of the application implements it over the platform's settings;
// tests give it a map.
#pragma once

#include "platform/CString.h"

#include <optional>

class IDefaultsProfile {
public:
    virtual ~IDefaultsProfile() = default;

    // False when the store cannot be opened at all (nothing can be read and
    // nothing is written, short of the "stored" mark that creates it).
    virtual bool IsOpen() const = 0;
    // The stored text, empty when the entry holds an empty text; nullopt when
    // the entry is missing (or is not a text).
    virtual std::optional<CString> ReadText(const char* section, const char* entry) const = 0;
    virtual void WriteText(const char* section, const char* entry, const CString& value) = 0;
    // nullopt when missing or not an integer.
    virtual std::optional<long long> ReadInteger(const char* section, const char* entry) const = 0;
    virtual void WriteInteger(const char* section, const char* entry, long long value) = 0;
};
