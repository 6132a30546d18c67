// Shared stand-ins for the tests of the model's lower layers: a project that
// answers what the objects ask, a file context that carries it, archive
// round trips in memory and a little byte builder for expected stored forms.
#pragma once

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/units/CUnitFormatter.h"
#include "model/values/CScenario.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class TestProject : public CProjectServices {
public:
    TestProject() : formatter(CUnitFormatter::NoLocale{}) {}
    ~TestProject() override { scenarios.DeleteAll(); }

    int GetScenarioCount() const override { return static_cast<int>(scenarios.GetSize()); }
    CScenario* GetScenario(int i) const override
    {
        return (i >= 0 && i < scenarios.GetSize()) ? scenarios.GetAt(i) : nullptr;
    }
    double GetAltitude() const override { return altitude; }
    DWORD GetFlags() const override { return flags; }
    DWORD GetKnownDocumentMask() const override { return knownMask; }
    CUnitFormatter* GetUnitFormatter() override { return &formatter; }
    void SetModifiedFlag() override { ++modifiedCount; }
    void InvalidateObject(CProjectDispObj* o) override { invalidated.push_back(o); }
    int GetSequenceNumber(const CProjectDispObj* o) const override
    {
        auto it = sequence.find(o);
        return it == sequence.end() ? 1 : it->second;
    }
    int CountSameTypeObjects(const CProjectDispObj* o) const override
    {
        auto it = count.find(o);
        return it == count.end() ? 1 : it->second;
    }
    CProjectDispObj* GetTopPhysicalHost(const CProjectDispObj* o) const override
    {
        auto it = host.find(o);
        return it == host.end() ? nullptr : it->second;
    }
    CString GetRoomText(const CProjectDispObj* o) const override { return roomText; }
    int IndexOfObject(const CProjectDispObj* o) const override
    {
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i] == o)
                return static_cast<int>(i);
        return -1;
    }
    CProjectDispObj* ObjectAtIndex(int i) const override
    {
        return (i >= 0 && static_cast<size_t>(i) < objects.size()) ? objects[static_cast<size_t>(i)] : nullptr;
    }
    double ApplySchematicZoom(double v) const override { return v * schematicZoom; }
    double ApplyFloorPlanZoom(double v) const override { return v * floorPlanZoom; }

    void AddScenario(const char* name, BYTE kind) { scenarios.Add(new CScenario(name, kind)); }

    CScenarioArray scenarios;
    double altitude = 0.0;
    DWORD flags = 0;
    DWORD knownMask = DOC_KNOWN_MASK;
    CUnitFormatter formatter;
    int modifiedCount = 0;
    std::vector<CProjectDispObj*> invalidated;
    std::map<const CProjectDispObj*, int> sequence;
    std::map<const CProjectDispObj*, int> count;
    std::map<const CProjectDispObj*, CProjectDispObj*> host;
    CString roomText;
    std::vector<CProjectDispObj*> objects;
    double schematicZoom = 1.0;
    double floorPlanZoom = 1.0;
};

// A file context carrying a project (or none).
class TestFile : public COrvaneFile, public CProjectFileContext {
public:
    explicit TestFile(CProjectServices* project = nullptr, const CString& path = CString())
        : COrvaneFile(path), m_project(project)
    {
    }
    CProjectServices* GetProjectServices() const override { return m_project; }
    void SetVersionTable(const std::vector<std::pair<WORD, WORD>>& entries)
    {
        ClearVersionTable();
        for (const auto& e : entries)
            SetVersion(e.first, e.second);
    }

private:
    CProjectServices* m_project;
};

using Bytes = std::vector<BYTE>;

// Stores through fn into memory and returns the bytes; the versions the
// classes registered are left in file.
inline Bytes Store(TestFile& file, const std::function<void(CArchive&, COrvaneFile*)>& fn)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        fn(ar, &file);
        ar.Close();
    }
    return mem.GetData();
}

// Loads bytes through fn with the given file context; returns how many bytes
// were left unread.
inline size_t Load(TestFile& file, const Bytes& bytes, const std::function<void(CArchive&, COrvaneFile*)>& fn)
{
    CMemFile mem(bytes);
    CArchive ar(&mem, CArchive::load);
    fn(ar, &file);
    return static_cast<size_t>(ar.GetRemaining());
}

// Builds expected stored bytes.
class ByteBuilder {
public:
    ByteBuilder& b(unsigned v) { m_bytes.push_back(static_cast<BYTE>(v)); return *this; }
    ByteBuilder& w(unsigned v) { b(v & 0xFF); return b((v >> 8) & 0xFF); }
    ByteBuilder& dw(unsigned long v) { w(v & 0xFFFF); return w((v >> 16) & 0xFFFF); }
    ByteBuilder& i32(int v) { return dw(static_cast<unsigned long>(static_cast<unsigned>(v))); }
    ByteBuilder& d(double v)
    {
        unsigned long long u;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k) b(static_cast<unsigned>((u >> (8 * k)) & 0xFF));
        return *this;
    }
    // A short ASCII text with its one-byte length.
    ByteBuilder& s(const std::string& t)
    {
        b(static_cast<unsigned>(t.size()));
        for (char c : t) b(static_cast<unsigned char>(c));
        return *this;
    }
    const Bytes& bytes() const { return m_bytes; }
    operator Bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// Installs a scripted prompt for the test's lifetime so that format errors
// show nothing and are recorded.
class PromptGuard {
public:
    PromptGuard() : m_scope(&prompt) {}
    CScriptedPrompt prompt;

private:
    CPromptServiceScope m_scope;
};

} // namespace testsupport
