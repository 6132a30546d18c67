// The settings store of the program on QSettings: one group per section.
#pragma once

#include "platform/Settings.h"

#include <QSettings>

#include <memory>

class CQtSettingsStore : public ISettingsStore {
public:
    // The user's settings of the organization and application.
    CQtSettingsStore(const QString& organization, const QString& application);
    // Settings kept in one INI file (tests, portable set-ups).
    explicit CQtSettingsStore(const QString& iniPath);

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

    // Writes pending changes to the disk.
    void Sync();

private:
    std::unique_ptr<QSettings> m_settings;
};
