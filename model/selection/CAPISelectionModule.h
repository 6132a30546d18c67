// The program's side of one selection plug-in file of one manufacturer.
//
// A selectable kind derives a small class from this template that names the
// plug-in interface version it expects and its type key (the class name
// without its leading C); the key gives the three export names
// "Get<Key>Version", "Calc<Key>SelectionList" and "Get<Key>SpecificationData".
// The library is loaded only for the length of one call (load, call, unload),
// with its own folder as the current directory because plug-ins open their
// data files by relative names. The last 500 distinct answers are kept, most
// recent first, and found again with the kind's tolerant request comparison,
// so a recalculated component that asks the same question loads nothing.
//
// The record types need two functions found by argument-dependent lookup:
//   BOOL IsSameSelectionData(const TSelectionData&, const TSelectionData&);
//   void ClearSpecificationData(TSpecificationData&);   (default: zero bytes)
//
// Status codes of the module (CEquipment's selection statuses and texts):
//   -4  the plug-in raised an exception or faulted,
//   -5  no input,
//   -6  the plug-in is missing, lacks an export or has another version,
//   -7  (set by the kinds) no plug-in for the manufacturer.
//
// Main thread only: loading changes the process's current directory.
#pragma once

#include "model/equipment/CEquipment.h"
#include "model/selection/SelectionGuard.h"
#include "platform/CString.h"
#include "platform/Types.h"
#include "platform/numeric/Numeric.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <deque>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// The module's codes are the equipment's selection statuses (and their texts
// CEquipment's GetSelectionStatusText).
namespace SelectionStatus {
enum : int {
    CriticalError = CEquipment::Selection_CriticalError,
    InvalidData = CEquipment::Selection_InvalidData,
    ModuleUnavailable = CEquipment::Selection_ModuleUnavailable,
    NoManufacturer = CEquipment::Selection_NoManufacturer,
};
}  // namespace SelectionStatus

// TRUE for the codes that say the plug-in could not be asked at all (-4 to -7)
// rather than that the catalogue has no answer. A component keeps the user's
// maker, model and selected data on these codes instead of taking the empty
// candidate: a missing or crashing plug-in must not wipe a project.
inline BOOL IsSelectionModuleFailure(int status)
{
    return status <= SelectionStatus::CriticalError && status >= SelectionStatus::NoManufacturer;
}

// A result of 1..1000 is a candidate count; anything else is a status.
inline BOOL IsSelectionCount(int result)
{
    const unsigned u = static_cast<unsigned>(result);
    return u >= 1 && u <= 1000;
}

// Default clearing of a candidate record: every byte zero.
template <typename TSpecificationData>
void ClearSpecificationData(TSpecificationData& record)
{
    static_assert(std::is_trivially_copyable_v<TSpecificationData>);
    std::memset(static_cast<void*>(&record), 0, sizeof record);
}

template <class TComponent, class TSelectionData, class TSpecificationData>
class CAPISelectionModule
{
    static_assert(std::is_trivially_copyable_v<TSelectionData>, "selection records are copied byte for byte");
    static_assert(std::is_trivially_copyable_v<TSpecificationData>, "selection records are copied byte for byte");

public:
    using SelectionData = TSelectionData;
    using SpecificationData = TSpecificationData;

    static constexpr int CacheSize = 500;
    static constexpr unsigned MaxResults = 1000;

    // One remembered answer.
    struct CCacheEntry {
        int Result = SelectionStatus::InvalidData;
        TSelectionData Input {};
        std::unique_ptr<TSpecificationData[]> Records;
    };

    typedef unsigned char (*VersionEntry)();
    typedef int (*CalcEntry)(TSelectionData*);
    typedef void (*SpecificationEntry)(unsigned, TSelectionData*, TSpecificationData*);

    CAPISelectionModule() = default;
    CAPISelectionModule(WORD manufacturerCode, const CString& path) : m_ManufacturerCode(manufacturerCode), m_Path(path) {}

    // A copy stands for the same file but starts unloaded with an empty cache:
    // library handles and cache entries are owned by one module only.
    CAPISelectionModule(const CAPISelectionModule& other) : m_ManufacturerCode(other.m_ManufacturerCode), m_Path(other.m_Path) {}
    CAPISelectionModule& operator=(const CAPISelectionModule& other)
    {
        if (this != &other) {
            UnloadModule();
            ClearCache();
            m_ManufacturerCode = other.m_ManufacturerCode;
            m_Path = other.m_Path;
        }
        return *this;
    }

    virtual ~CAPISelectionModule() { FreeModule(); }

    virtual BYTE GetInterfaceVersion() const = 0;
    virtual const char* GetTypeKey() const = 0;

    WORD GetManufacturerCode() const { return m_ManufacturerCode; }
    const CString& GetPath() const { return m_Path; }
    BOOL IsLoaded() const { return m_Handle != nullptr; }

    // Loads the library with its folder as the current directory. A library
    // left loaded by an earlier fault is freed first.
    BOOL LoadModule()
    {
        FreeModule();
        if (m_Path.IsEmpty())
            return FALSE;
        m_SavedDirectory = std::make_unique<std::string>(CurrentDirectory());
        const std::string folder = FolderOf(m_Path.str());
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
            FreeModule();
            return FALSE;
        }
        m_Handle = ::dlopen(m_Path.GetString(), RTLD_NOW | RTLD_LOCAL);
        if (!m_Handle) {
            FreeModule();
            return FALSE;
        }
        return TRUE;
    }

    // Frees the library and restores the directory saved when it was loaded.
    void FreeModule()
    {
        if (m_Handle) {
            ::dlclose(m_Handle);
            m_Handle = nullptr;
        }
        RestoreDirectory();
    }

    // Puts back the current directory saved when the library was loaded.
    void RestoreDirectory()
    {
        if (m_SavedDirectory) {
            if (!m_SavedDirectory->empty() && ::chdir(m_SavedDirectory->c_str()) != 0) {
                // Nothing better to do: the saved folder has gone away meanwhile.
            }
            m_SavedDirectory.reset();
        }
    }

    void ResetEntryPoints()
    {
        m_VersionEntry = nullptr;
        m_CalcEntry = nullptr;
        m_SpecificationEntry = nullptr;
    }

    void UnloadModule()
    {
        FreeModule();
        ResetEntryPoints();
    }

    BOOL BindExports()
    {
        if (LoadModule()) {
            void* version = Lookup("Get%sVersion");
            void* calc = Lookup("Calc%sSelectionList");
            void* spec = Lookup("Get%sSpecificationData");
            if (version && calc && spec) {
                m_VersionEntry = reinterpret_cast<VersionEntry>(version);
                m_CalcEntry = reinterpret_cast<CalcEntry>(calc);
                m_SpecificationEntry = reinterpret_cast<SpecificationEntry>(spec);
                return TRUE;
            }
        }
        UnloadModule();
        return FALSE;
    }

    // The plug-in's interface version; 255 when it cannot be had.
    BYTE GetModuleVersion()
    {
        BYTE version = 255;
        if (BindExports()) {
            unsigned char answer = 255;
            const VersionEntry entry = m_VersionEntry;
            if (RunGuarded([&] { answer = entry(); })) {
                version = answer;
                UnloadModule();
            } else {
                ResetEntryPoints();
                RestoreDirectory();
            }
        }
        ResetFloatingPointControl();
        return version;
    }

    BOOL IsVersionSupported() { return GetInterfaceVersion() == GetModuleVersion() ? TRUE : FALSE; }

    // Answers a request from the cache or from the plug-in: the candidate count
    // (1..1000), 0, a plug-in status (top bit set) or -4, -5, -6.
    int Select(const TSelectionData* input, BOOL force = FALSE)
    {
        if (!input) {
            ResetFloatingPointControl();
            return SelectionStatus::InvalidData;
        }
        if (!force) {
            for (int slot = 0; slot < CacheSize; ++slot) {
                if (m_Cache[slot] && IsSameSelectionData(m_Cache[slot]->Input, *input)) {
                    MoveCacheEntryToFront(slot);
                    ResetFloatingPointControl();
                    return m_Cache[0]->Result;
                }
            }
        }
        MakeRoomInCache();
        auto entry = std::make_unique<CCacheEntry>();
        if (!BindExports()) {
            entry->Result = SelectionStatus::ModuleUnavailable;
        } else {
            entry->Input = *input;
            // The plug-in may write into its request; it gets a private copy.
            TSelectionData request = *input;
            int result = 0;
            const CalcEntry calc = m_CalcEntry;
            const SpecificationEntry spec = m_SpecificationEntry;
            bool ok = RunGuarded([&] { result = calc(&request); });
            if (ok && IsSelectionCount(result)) {
                const unsigned count = static_cast<unsigned>(result);
                entry->Records.reset(new TSpecificationData[count]);
                for (unsigned i = 0; i < count && ok; ++i) {
                    TSpecificationData& record = entry->Records[i];
                    ClearSpecificationData(record);
                    TSelectionData again = *input;
                    ok = RunGuarded([&] { spec(i, &again, &record); });
                }
            }
            if (ok) {
                entry->Result = result;
                UnloadModule();
            } else {
                // The library stays loaded: it faulted and may hold locks or
                // half-run destructors. The next load or the module's end frees
                // it; the program's current directory is given back at once.
                entry = std::make_unique<CCacheEntry>();
                entry->Result = SelectionStatus::CriticalError;
                ResetEntryPoints();
                RestoreDirectory();
            }
        }
        m_Cache[0] = std::move(entry);
        ResetFloatingPointControl();
        return m_Cache[0]->Result;
    }

    // Candidate number index of the latest answer; asks the plug-in directly
    // when the latest answer holds no such record.
    void GetSpecificationData(unsigned index, const TSelectionData* input, TSpecificationData* out)
    {
        if (out) {
            ClearSpecificationData(*out);
            if (input) {
                if (m_Cache[0] && m_Cache[0]->Records && index < static_cast<unsigned>(m_Cache[0]->Result)) {
                    *out = m_Cache[0]->Records[index];
                } else if (BindExports()) {
                    TSelectionData request = *input;
                    const SpecificationEntry spec = m_SpecificationEntry;
                    TSpecificationData record;
                    ClearSpecificationData(record);
                    if (RunGuarded([&] { spec(index, &request, &record); })) {
                        *out = record;
                        UnloadModule();
                    } else {
                        ResetEntryPoints();
                        RestoreDirectory();
                    }
                }
            }
        }
        ResetFloatingPointControl();
    }

    void MakeRoomInCache()
    {
        for (int slot = CacheSize - 1; slot > 0; --slot)
            m_Cache[slot] = std::move(m_Cache[slot - 1]);
        m_Cache[0].reset();
    }

    void MoveCacheEntryToFront(int slot)
    {
        if (slot < 1 || slot >= CacheSize)
            return;
        auto entry = std::move(m_Cache[slot]);
        for (int i = slot; i > 0; --i)
            m_Cache[i] = std::move(m_Cache[i - 1]);
        m_Cache[0] = std::move(entry);
    }

    void ClearCache()
    {
        for (auto& entry : m_Cache)
            entry.reset();
    }

    // For tests and diagnostics: the entry of a cache slot, or null.
    const CCacheEntry* GetCacheEntry(int slot) const { return slot >= 0 && slot < CacheSize ? m_Cache[slot].get() : nullptr; }

private:
    void* Lookup(const char* format) const
    {
        char name[100];
        const int n = std::snprintf(name, sizeof name, format, GetTypeKey());
        if (n <= 0 || n >= static_cast<int>(sizeof name))
            return nullptr;
        return ::dlsym(m_Handle, name);
    }

    template <typename F>
    static bool RunGuarded(F&& call)
    {
        try {
            return RunPluginCallGuarded([](void* context) { (*static_cast<F*>(context))(); }, &call);
        } catch (...) {
            return false;
        }
    }

    static std::string CurrentDirectory()
    {
        std::vector<char> buffer(4096);
        while (!::getcwd(buffer.data(), buffer.size())) {
            if (errno != ERANGE || buffer.size() > (1u << 20))
                return std::string();
            buffer.resize(buffer.size() * 2);
        }
        return std::string(buffer.data());
    }

    static std::string FolderOf(const std::string& path)
    {
        const size_t slash = path.find_last_of('/');
        if (slash == std::string::npos)
            return std::string();
        return slash == 0 ? std::string("/") : path.substr(0, slash);
    }

    WORD m_ManufacturerCode = 0;
    CString m_Path;
    std::unique_ptr<std::string> m_SavedDirectory;
    void* m_Handle = nullptr;
    VersionEntry m_VersionEntry = nullptr;
    CalcEntry m_CalcEntry = nullptr;
    SpecificationEntry m_SpecificationEntry = nullptr;
    std::array<std::unique_ptr<CCacheEntry>, CacheSize> m_Cache;
};

// The list builder every selectable kind repeats: finds or makes the module of
// each plug-in path of the component's manufacturer in the kind's module list,
// asks it and collects every candidate in order. `status` takes the largest
// code (as unsigned) of the plug-ins that gave no candidate, -6 for a plug-in
// that is missing or of another version, -7 when the manufacturer has no
// plug-in path at all; the caller resets it to -1 first.
// The list is a deque so that adding a module never moves the others (and
// their caches).
template <class TModule>
BOOL CollectSelectionCandidates(std::deque<TModule>& modules, WORD manufacturerCode,
                                const std::vector<CString>& fullPaths,
                                const typename TModule::SelectionData& request,
                                std::vector<typename TModule::SpecificationData>& out, int& status)
{
    out.clear();
    auto raise = [&status](int code) {
        if (status == -1 || static_cast<unsigned>(code) > static_cast<unsigned>(status))
            status = code;
    };
    if (fullPaths.empty()) {
        status = SelectionStatus::NoManufacturer;
        return FALSE;
    }
    for (const CString& path : fullPaths) {
        TModule* module = nullptr;
        for (TModule& m : modules)
            if (m.GetManufacturerCode() == manufacturerCode && m.GetPath() == path) {
                module = &m;
                break;
            }
        if (!module) {
            TModule probe(manufacturerCode, path);
            if (!probe.IsVersionSupported()) {
                raise(SelectionStatus::ModuleUnavailable);
                continue;
            }
            modules.push_back(probe);
            module = &modules.back();
        }
        const int result = module->Select(&request, FALSE);
        if (IsSelectionCount(result)) {
            for (int i = 0; i < result; ++i) {
                typename TModule::SpecificationData record;
                module->GetSpecificationData(static_cast<unsigned>(i), &request, &record);
                out.push_back(record);
            }
        } else {
            raise(result);
        }
    }
    return out.empty() ? FALSE : TRUE;
}
