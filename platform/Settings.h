// The settings store: the program's profile of named sections holding typed
// entries (text, integer, bytes). A missing entry is told apart from an empty
// one. The program installs a store kept on disk; tests and anything run
// before it use an in-memory store.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <map>
#include <utility>
#include <variant>
#include <vector>

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // Each Get returns false, leaving out as it was, when the entry is missing
    // or holds a value that does not convert (an integer entry reads as text
    // in decimal; a text entry reads as an integer only when it is one whole
    // decimal number).
    virtual bool GetString(const char* section, const char* entry, CString& out) const = 0;
    virtual bool GetInt(const char* section, const char* entry, int& out) const = 0;
    virtual bool GetBinary(const char* section, const char* entry, std::vector<BYTE>& out) const = 0;

    virtual void WriteString(const char* section, const char* entry, const char* value) = 0;
    virtual void WriteInt(const char* section, const char* entry, int value) = 0;
    virtual void WriteBinary(const char* section, const char* entry, const std::vector<BYTE>& value) = 0;

    virtual bool HasEntry(const char* section, const char* entry) const = 0;
    virtual void DeleteEntry(const char* section, const char* entry) = 0;
    virtual void DeleteSection(const char* section) = 0;
    // The entry names of a section, sorted.
    virtual std::vector<CString> GetEntries(const char* section) const = 0;

    // Profile-style shortcuts returning a default for a missing entry.
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = "") const;
    int GetProfileInt(const char* section, const char* entry, int defaultValue) const;
};

class CMemorySettingsStore : public ISettingsStore {
public:
    bool GetString(const char* section, const char* entry, CString& out) const override;
    bool GetInt(const char* section, const char* entry, int& out) const override;
    bool GetBinary(const char* section, const char* entry, std::vector<BYTE>& out) const override;
    void WriteString(const char* section, const char* entry, const char* value) override;
    void WriteInt(const char* section, const char* entry, int value) override;
    void WriteBinary(const char* section, const char* entry, const std::vector<BYTE>& value) override;
    bool HasEntry(const char* section, const char* entry) const override;
    void DeleteEntry(const char* section, const char* entry) override;
    void DeleteSection(const char* section) override;
    std::vector<CString> GetEntries(const char* section) const override;

    void Clear() { m_values.clear(); }

private:
    using Value = std::variant<CString, int, std::vector<BYTE>>;
    using Key = std::pair<CString, CString>;
    const Value* Find(const char* section, const char* entry) const;

    std::map<Key, Value> m_values;
};

// The store in use; never null. Until one is installed, a process-wide
// in-memory store.
ISettingsStore& GetSettingsStore();
// Installs a store (null restores the in-memory one); returns the previous.
ISettingsStore* SetSettingsStore(ISettingsStore* store);

// Text and integer conversions shared by the stores.
namespace SettingsText {
bool ParseInt(const CString& text, int& out);
}
