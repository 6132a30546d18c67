// Helpers of the free-shape tests: a project stand-in that counts redraws,
// byte builders, storing and loading through a memory file, and recording a
// shape's drawing.
#pragma once

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/shapes/CProjectShape.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"
#include "platform/Prompt.h"

#include <string>
#include <vector>

namespace shapetest {

// Counts what the shapes ask of their project; draws in grey when asked to.
class TestProject : public CProjectServices {
public:
    void SetModifiedFlag() override { ++modified; }
    void InvalidateObject(CProjectDispObj*) override { ++invalidations; }
    COLORREF GetDisplayColor(COLORREF colour, BOOL) const override { return grey ? 0x808080 : colour; }
    void RecordModify(CProjectDispObj* object) override { recorded.push_back(object); }

    std::vector<CProjectDispObj*> recorded;
    int modified = 0;
    int invalidations = 0;
    bool grey = false;
};

// A file context that carries a project, as the project file does.
class TestFile : public COrvaneFile, public CProjectFileContext {
public:
    explicit TestFile(CProjectServices* project) : m_project(project) {}
    CProjectServices* GetProjectServices() const override { return m_project; }

private:
    CProjectServices* m_project;
};

// Little-endian bytes as the archive writes them.
struct Bytes {
    std::vector<BYTE> data;
    Bytes& Byte(BYTE v) { data.push_back(v); return *this; }
    Bytes& Word(WORD v) { return Raw(&v, 2); }
    Bytes& Dword(DWORD v) { return Raw(&v, 4); }
    Bytes& Double(double v) { return Raw(&v, 8); }
    Bytes& Point(double x, double y) { return Double(x).Double(y); }
    Bytes& Rect(double l, double t, double r, double b) { return Double(l).Double(t).Double(r).Double(b); }
    Bytes& Append(const Bytes& other) { data.insert(data.end(), other.data.begin(), other.data.end()); return *this; }
    Bytes& Raw(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        data.insert(data.end(), b, b + n);
        return *this;
    }
    // The part every placeable object writes first, for an object with no
    // identification, no notes and no document bits.
    Bytes& DispObjPart() { return Dword(0).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0).Dword(0); }
    // The common shape fields.
    Bytes& ShapePart(BYTE onTop, COLORREF line, double width, BYTE filled, COLORREF fill)
    {
        return Byte(onTop).Dword(line).Double(width).Byte(filled).Dword(fill);
    }
    // Both parts with the defaults of a new shape.
    Bytes& DefaultParts() { return DispObjPart().ShapePart(1, 0x000000, 0.01, 1, 0xC0FFFF); }
};

struct Version {
    WORD id;
    WORD version;
};

// Every class id a stored shape may name, at the versions the code writes.
inline std::vector<Version> CurrentShapeVersions()
{
    std::vector<Version> v = {{0x200, 4}};
    for (WORD id = 0x300; id <= 0x30D; ++id)
        v.push_back({id, 0});
    return v;
}

// The current versions with one class changed (0xFFFF: no entry for it).
inline std::vector<Version> VersionsWith(WORD id, WORD version)
{
    std::vector<Version> result;
    for (const Version& v : CurrentShapeVersions())
        if (v.id != id)
            result.push_back(v);
    if (version != 0xFFFF)
        result.insert(result.begin(), Version{id, version});
    return result;
}

inline std::vector<BYTE> Store(CProjectShape& shape)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        COrvaneFile file;
        shape.Serialize(ar, &file);
        ar.Close();
    }
    return mem.GetData();
}

inline void Load(CProjectShape& shape, const std::vector<BYTE>& bytes,
                 const std::vector<Version>& versions = CurrentShapeVersions(), CProjectServices* project = nullptr)
{
    CMemFile mem(bytes.data(), UINT(bytes.size()));
    CArchive ar(&mem, CArchive::load);
    TestFile file(project);
    for (const Version& v : versions)
        file.SetVersion(v.id, v.version);
    shape.Serialize(ar, &file);
}

// The shape drawn at the zoom (96 pixels per inch at zoom 1).
inline std::string Record(CProjectShape& shape, double zoom)
{
    CRecordingDC rec;
    CMyDC dc(&rec, zoom);
    shape.Draw(&dc);
    return rec.GetText();
}

inline std::string RecordTracker(CProjectShape& shape, double zoom)
{
    CRecordingDC rec;
    CMyDC dc(&rec, zoom);
    shape.DrawTracker(&dc, 0x0000FF, FALSE);
    return rec.GetText();
}

// A small square pick around a point.
inline CRectD PickAt(double x, double y, double half = 0.005)
{
    return CRectD(x - half, y - half, x + half, y + half);
}

} // namespace shapetest
