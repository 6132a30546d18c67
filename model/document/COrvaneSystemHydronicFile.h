// The hydronic-system wizard file (".orwsh"): the answers that describe one
// hydronic system, saved by the wizard and loaded into a later run of it.
//
// Stored form (file kind 3), little-endian: DWORD magic 41 4C 4E 00, WORD kind
// 3, WORD format 0, the 64-bit offset of the class-version table, the record's
// stored form, the table.
#pragma once

#include "model/document/COrvaneFile.h"

#include <functional>

class COrvaneSystemHydronicFile : public COrvaneFile {
public:
    static constexpr DWORD kMagic = 0x004E4C41;
    static constexpr WORD kFileKind = 3;
    static constexpr WORD kFormat = 0;

    // The record (not owned) stores itself through its
    // Serialize(CArchive&, COrvaneFile*); null writes and reads no record.
    template <class RECORD>
    explicit COrvaneSystemHydronicFile(RECORD* record)
    {
        if (record)
            m_SerializeRecord = [record](CArchive& ar, COrvaneFile* file) { record->Serialize(ar, file); };
    }

    void Serialize(CArchive& ar) override;

private:
    std::function<void(CArchive&, COrvaneFile*)> m_SerializeRecord;
};

// Appends ".orwsh" unless the path already ends in it, in any letter case.
void EnsureHydronicSystemExtension(CString& path);
