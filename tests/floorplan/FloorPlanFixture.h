// A small project for the floor-plan tests: walls, rooms and openings in
// plain arrays, physical connections as (host, object) pairs, and a log of
// the undo records and notices the objects ask for.
#pragma once

#include "floorplan/CASHRAECLTDData.h"
#include "floorplan/CFloorPlanOpening.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fptest {

class TestFloorPlan : public CFloorPlanProject {
public:
    TestFloorPlan() = default;
    TestFloorPlan(const TestFloorPlan&) = delete;
    ~TestFloorPlan() override
    {
        for (auto* o : objs) delete o;
        for (auto* r : rooms) delete r;
        for (auto* w : walls) delete w;
        for (auto* g : removed) delete g;
        for (auto* c : components) delete c;
    }

    // --- building -----------------------------------------------------------
    CFloorPlanWall* Wall(double x1, double y1, double x2, double y2)
    {
        auto* w = new CFloorPlanWall(this, CPointD(x1, y1), CPointD(x2, y2));
        walls.push_back(w);
        return w;
    }
    // A closed chain through the points, in order.
    std::vector<CFloorPlanWall*> Chain(const std::vector<CPointD>& pts)
    {
        std::vector<CFloorPlanWall*> out;
        for (size_t i = 0; i < pts.size(); ++i) {
            const CPointD& a = pts[i];
            const CPointD& b = pts[(i + 1) % pts.size()];
            out.push_back(Wall(a.x, a.y, b.x, b.y));
        }
        return out;
    }
    template <class T>
    T* Attach(CFloorPlanWall* host, T* obj)
    {
        objs.push_back(obj);
        if (host)
            connections.emplace_back(host, obj);
        return obj;
    }

    // --- CProjectServices ------------------------------------------------------
    double ApplyFloorPlanZoom(double v) const override { return v * zoom; }
    int IndexOfObject(const CProjectDispObj* o) const override
    {
        int i = 0;
        for (auto* w : walls) { if (w == o) return i; ++i; }
        for (auto* r : rooms) { if (r == o) return i; ++i; }
        for (auto* x : objs) { if (x == o) return i; ++i; }
        for (auto* c : components) { if (c == o) return i; ++i; }
        return -1;
    }
    CProjectDispObj* ObjectAtIndex(int i) const override
    {
        std::vector<CProjectDispObj*> all(walls.begin(), walls.end());
        all.insert(all.end(), rooms.begin(), rooms.end());
        all.insert(all.end(), objs.begin(), objs.end());
        all.insert(all.end(), components.begin(), components.end());
        return (i >= 0 && static_cast<size_t>(i) < all.size()) ? all[static_cast<size_t>(i)] : nullptr;
    }

    // --- CFloorPlanProject -------------------------------------------------------
    bool IsFloorPlanSnapOn() const override { return snap; }
    double GetFloorPlanSnapIncrement() const override { return snapStep; }
    int GetLevelAtPoint(const CPointD& p) const override { return levelAt ? levelAt(p) : 0; }
    int GetLevelsAbove() const override { return levelsAbove; }
    int GetLevelsBelow() const override { return levelsBelow; }
    double GetLevelSpacing() const override { return levelSpacing; }
    int GetFloorPlanWallCount() const override { return static_cast<int>(walls.size()); }
    CFloorPlanWall* GetFloorPlanWall(int i) const override { return walls.at(static_cast<size_t>(i)); }
    int GetFloorPlanRoomCount() const override { return static_cast<int>(rooms.size()); }
    CFloorPlanRoom* GetFloorPlanRoom(int i) const override { return rooms.at(static_cast<size_t>(i)); }
    int GetFloorPlanObjCount() const override { return static_cast<int>(objs.size()); }
    CFloorPlanObj* GetFloorPlanObj(int i) const override { return objs.at(static_cast<size_t>(i)); }
    void AddFloorPlanWall(CFloorPlanWall* w) override
    {
        walls.push_back(w);
        log.push_back("insert wall");
    }
    void InsertFloorPlanRoomAt(int i, CFloorPlanRoom* r) override { rooms.insert(rooms.begin() + i, r); }
    void RemoveFloorPlanRoomAt(int i) override { rooms.erase(rooms.begin() + i); }
    void RemoveObject(CProjectDispObj* o) override
    {
        auto drop = [&](auto& v) {
            auto it = std::find(v.begin(), v.end(), o);
            if (it != v.end()) {
                v.erase(it);
                removed.push_back(o);
                return true;
            }
            return false;
        };
        if (!drop(walls) && !drop(rooms))
            drop(objs);
        // Rooms holding a removed wall go too; attached objects follow their host.
        if (auto* w = dynamic_cast<CFloorPlanWall*>(o)) {
            for (int i = static_cast<int>(rooms.size()) - 1; i >= 0; --i)
                if (rooms[static_cast<size_t>(i)]->HasWall(w))
                    RemoveObject(rooms[static_cast<size_t>(i)]);
        }
        std::vector<CFloorPlanObj*> attached;
        for (auto& c : connections)
            if (c.first == o)
                attached.push_back(c.second);
        connections.erase(std::remove_if(connections.begin(), connections.end(),
                                         [&](auto& c) { return c.first == o || c.second == o; }),
                          connections.end());
        for (auto* a : attached)
            RemoveObject(a);
    }
    void NotifyObjectsRemoved(const CFloorPlanObjList& list) override { notified += static_cast<int>(list.GetSize()); }
    CFloorPlanObj* GetFloorPlanHost(const CFloorPlanObj* obj) const override
    {
        for (auto& c : connections)
            if (c.second == obj)
                return c.first;
        return nullptr;
    }
    void GetAttachedFloorPlanObjects(const CFloorPlanObj* host, CFloorPlanObjList& list) const override
    {
        for (auto& c : connections)
            if (c.first == host)
                list.Add(c.second);
    }
    void ReattachFloorPlanObject(CFloorPlanObj* obj, CFloorPlanObj* host) override
    {
        for (auto& c : connections)
            if (c.second == obj)
                c.first = host;
        log.push_back("reattach");
        host->ArrangeContents();
    }
    void AddUndoFloorPlanObjModify(CFloorPlanObj*) override { log.push_back("modify"); }
    void AddUndoFloorPlanRoomRenumber(CFloorPlanRoom*, int old) override
    {
        log.push_back("renumber " + std::to_string(old));
    }
    void AddUndoFloorPlanRoomInsert(CFloorPlanRoom*, int i) override { log.push_back("insert room " + std::to_string(i)); }
    void AddDefaultRoomAnnotation(CFloorPlanRoom*) override { ++annotations; }
    CString GetIDPrefix(WORD code) const override
    {
        CString s;
        s.Format("T%u", static_cast<unsigned>(code));
        return s;
    }
    int GetLoadMethod() const override { return loadMethod; }
    const CASHRAECLTDDataProject* GetASHRAECLTDData() const override { return &cltd; }
    bool IsHeatingLoadAllowed() const override { return heating; }
    bool IsCoolingLoadAllowed() const override { return cooling; }
    double GetLatitude() const override { return latitude; }
    bool IsNorthernHemisphere() const override { return northern; }
    BYTE GetNorthRotation() const override { return northRotation; }
    bool GetOutdoorDesignConditions(double& w, double& s, double& h, double& r) const override
    {
        if (!hasConditions)
            return false;
        w = conditions[0];
        s = conditions[1];
        h = conditions[2];
        r = conditions[3];
        return true;
    }

    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

    std::vector<CFloorPlanWall*> walls;
    std::vector<CFloorPlanRoom*> rooms;
    std::vector<CFloorPlanObj*> objs;
    std::vector<CProjectDispObj*> components;
    std::vector<CProjectDispObj*> removed;
    std::vector<std::pair<CFloorPlanObj*, CFloorPlanObj*>> connections;
    std::vector<std::string> log;
    int notified = 0;
    int annotations = 0;
    double zoom = 1.0;
    bool snap = false;
    double snapStep = 12.0;
    std::function<int(const CPointD&)> levelAt;
    int levelsAbove = 0;
    int levelsBelow = 0;
    double levelSpacing = 0.0;
    int loadMethod = 1;
    CASHRAECLTDDataProject cltd;
    bool heating = true;
    bool cooling = true;
    double latitude = 40.0;
    bool northern = true;
    BYTE northRotation = 0;
    bool hasConditions = false;
    double conditions[4] = {0, 0, 0, 0};
};

// A file context that carries the test project.
class FPFile : public COrvaneFile, public CProjectFileContext {
public:
    explicit FPFile(CProjectServices* project = nullptr) : m_project(project) {}
    CProjectServices* GetProjectServices() const override { return m_project; }
    void SetVersions(const std::vector<std::pair<WORD, WORD>>& entries)
    {
        ClearVersionTable();
        for (const auto& e : entries)
            SetVersion(e.first, e.second);
    }

private:
    CProjectServices* m_project;
};

using Bytes = std::vector<BYTE>;

inline Bytes Store(COrvaneFile& file, const std::function<void(CArchive&, COrvaneFile*)>& fn)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        fn(ar, &file);
        ar.Close();
    }
    return mem.GetData();
}

// Returns the number of bytes left unread.
inline size_t Load(COrvaneFile& file, const Bytes& bytes, const std::function<void(CArchive&, COrvaneFile*)>& fn)
{
    CMemFile mem(bytes);
    CArchive ar(&mem, CArchive::load);
    fn(ar, &file);
    return static_cast<size_t>(ar.GetRemaining());
}

class ByteBuilder {
public:
    ByteBuilder& b(unsigned v) { m_bytes.push_back(static_cast<BYTE>(v)); return *this; }
    ByteBuilder& w(unsigned v) { b(v & 0xFF); return b((v >> 8) & 0xFF); }
    ByteBuilder& i32(int v)
    {
        const auto u = static_cast<unsigned>(v);
        w(u & 0xFFFF);
        return w((u >> 16) & 0xFFFF);
    }
    ByteBuilder& d(double v)
    {
        unsigned long long u;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k) b(static_cast<unsigned>((u >> (8 * k)) & 0xFF));
        return *this;
    }
    ByteBuilder& pt(double x, double y) { return d(x).d(y); }
    ByteBuilder& bytes(const Bytes& more)
    {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
        return *this;
    }
    operator Bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// Format errors show nothing and are recorded while one of these lives.
class PromptGuard {
public:
    PromptGuard() : m_scope(&prompt) {}
    CScriptedPrompt prompt;

private:
    CPromptServiceScope m_scope;
};

}  // namespace fptest
