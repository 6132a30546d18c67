// The program's classes known by name at start-up: the cell kinds of the
// spreadsheet grids and the three toolbar button kinds. A record holds the
// class name, its base's name and its schema number; the grid framework and
// the toolbars find a kind by name and test kinds along the base chain.
//
// The records are built from tables (the base cell kinds, the button kinds,
// and per component kind the fields that have a check cell or a list cell),
// so the registry holds every class exactly once.
#pragma once

#include "platform/Types.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SClassRecord {
    std::string strName;
    std::string strBase;  // empty for a root of the chain
    DWORD nSchema = 0;
    bool bCreatable = false;
    bool bProgramClass = false;  // false: a framework base the program derives from
};

class CClassRegistry {
public:
    // Schema of a cell kind: 1 with the versionable flag, so a cell accepts any
    // stored schema number.
    static constexpr DWORD kVersionableSchema1 = 0x80000001u;
    // Toolbar buttons accept only their own schema number.
    static constexpr DWORD kButtonSchema = 1;

    CClassRegistry();

    // Number of the program's own classes (framework bases not counted).
    int GetProgramClassCount() const { return m_nProgramClasses; }
    // The record of a name, compared exactly; null when not registered.
    const SClassRecord* FromName(std::string_view name) const;
    // True when the class named derives from (or is) the base named, walking
    // the chain of base records.
    bool IsDerivedFrom(std::string_view name, std::string_view base) const;
    // Whether an archive may read a stored class with this schema number.
    bool AcceptsSchema(std::string_view name, DWORD nStoredSchema) const;

    const std::vector<SClassRecord>& GetRecords() const { return m_Records; }

private:
    void Add(SClassRecord record);

    std::vector<SClassRecord> m_Records;
    std::unordered_map<std::string, size_t> m_ByName;
    int m_nProgramClasses = 0;
};
