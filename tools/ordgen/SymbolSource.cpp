#include "tools/ordgen/SymbolSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace ordgen {

namespace {

// Splits a line into words; a double-quoted word keeps its spaces; '#'
// outside quotes starts a comment.
std::vector<std::string> Tokenize(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#')
            break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        std::string w;
        if (c == '"') {
            ++i;
            while (i < line.size() && line[i] != '"')
                w += line[i++];
            ++i;
            words.push_back("\"" + w);   // the quote marks a text word
            continue;
        }
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
            w += line[i++];
        words.push_back(w);
    }
    return words;
}

bool ToDouble(const std::string& s, double& out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

bool ToInt(const std::string& s, int& out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (!end || *end != '\0' || v < -1000000 || v > 1000000)
        return false;
    out = static_cast<int>(v);
    return true;
}

int SideCode(const std::string& s)
{
    if (s == "left")
        return 1;
    if (s == "right")
        return 2;
    if (s == "top")
        return 3;
    if (s == "bottom")
        return 4;
    return 0;
}

int FlowCodeOf(const std::string& s)
{
    if (s == "unknown")
        return Flow_Unknown;
    if (s == "in")
        return Flow_In;
    if (s == "out")
        return Flow_Out;
    if (s == "both")
        return Flow_Both;
    if (s == "none")
        return Flow_None;
    return -1;
}

void ScalePrim(SymPrim& p, double s)
{
    for (size_t i = 0; i < p.v.size(); ++i)
        p.v[i] *= s;
    p.weight *= s;
}

// The corner points of a primitive, for its bounds.
void PrimPoints(const SymPrim& p, std::vector<std::pair<double, double>>& pts)
{
    switch (p.kind) {
    case PrimKind::Line:
    case PrimKind::Rect:
    case PrimKind::RoundRect:
    case PrimKind::Ellipse:
        pts.emplace_back(p.v[0], p.v[1]);
        pts.emplace_back(p.v[2], p.v[3]);
        break;
    case PrimKind::Polygon:
    case PrimKind::Polyline:
        for (size_t i = 0; i + 1 < p.v.size(); i += 2)
            pts.emplace_back(p.v[i], p.v[i + 1]);
        break;
    }
}

} // namespace

const SymGroup* SymFamily::FindGroup(const std::string& n) const
{
    for (const SymGroup& g : groups)
        if (g.name == n)
            return &g;
    return nullptr;
}

const SymKind* SymbolSource::FindKind(const std::string& className) const
{
    for (const SymKind& k : m_Kinds)
        if (k.className == className)
            return &k;
    return nullptr;
}

bool SymbolSource::ParseFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".sym")
            files.push_back(e.path());
    if (ec) {
        m_Errors.push_back(folder + ": " + ec.message());
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        if (!in && !in.eof()) {
            m_Errors.push_back(f.string() + ": cannot be read");
            continue;
        }
        ParseText(ss.str(), f.filename().string());
    }
    if (files.empty())
        m_Errors.push_back(folder + ": no .sym files");
    return m_Errors.empty();
}

void SymbolSource::ParseText(const std::string& text, const std::string& fileName)
{
    m_Files.push_back(fileName);
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    SymKind* kind = nullptr;
    SymFamily* family = nullptr;
    SymGroup* group = nullptr;
    double weight = 0.01;
    Fill fill = Fill::White;

    auto where = [&] { return fileName + ":" + std::to_string(lineNo); };
    auto fail = [&](const std::string& what) { m_Errors.push_back(where() + ": " + what); };
    auto numbers = [&](const std::vector<std::string>& w, size_t from, size_t count, std::vector<double>& out) {
        out.clear();
        if (w.size() < from + count) {
            fail("'" + w[0] + "' needs " + std::to_string(count) + " numbers");
            return false;
        }
        for (size_t i = from; i < from + count; ++i) {
            double d = 0.0;
            if (!ToDouble(w[i], d)) {
                fail("'" + w[i] + "' is not a number");
                return false;
            }
            out.push_back(d);
        }
        return true;
    };

    while (std::getline(in, line)) {
        ++lineNo;
        const std::vector<std::string> w = Tokenize(line);
        if (w.empty())
            continue;
        const std::string& key = w[0];

        if (!kind && !family) {
            if (key == "kind") {
                m_Kinds.emplace_back();
                kind = &m_Kinds.back();
                kind->where = where();
                if (w.size() < 4 || w[2] != "row" || !ToInt(w[3], kind->row)) {
                    fail("kind <Class> row <n> options ...");
                    continue;
                }
                kind->className = w[1];
                size_t i = 4;
                if (i < w.size() && w[i] == "options")
                    for (++i; i < w.size(); ++i)
                        kind->options.push_back(w[i]);
                else if (i < w.size())
                    fail("unexpected '" + w[i] + "'");
            } else if (key == "family") {
                m_Families.emplace_back();
                family = &m_Families.back();
                family->where = where();
                weight = 0.01;
                fill = Fill::White;
                if (w.size() != 4 || w[2] != "kind") {
                    fail("family <name> kind <Class>");
                    continue;
                }
                family->name = w[1];
                family->kind = w[3];
            } else {
                fail("'" + key + "' outside a kind or family");
            }
            continue;
        }

        if (kind) {
            if (key == "end") {
                kind = nullptr;
            } else if (key == "point") {
                SymKindPoint p;
                if (w.size() != 7 || !ToInt(w[1], p.index) || w[2].empty() || w[2][0] != '"' || w[3] != "medium"
                    || w[5] != "flow") {
                    fail("point <index> \"name\" medium <m> flow <flow>");
                    continue;
                }
                p.name = w[2].substr(1);
                std::stringstream media(w[4]);
                std::string m;
                while (std::getline(media, m, '/')) {
                    int code = 0;
                    if (!ToInt(m, code) || code < 0 || code > 255)
                        fail("medium '" + m + "' is not a code");
                    p.media.push_back(code);
                }
                p.flow = FlowCodeOf(w[6]);
                if (p.flow < 0)
                    fail("flow '" + w[6] + "' unknown");
                if (p.index != static_cast<int>(kind->points.size()))
                    fail("points must be listed in index order");
                kind->points.push_back(p);
            } else {
                fail("'" + key + "' inside a kind");
            }
            continue;
        }

        // Inside a family (and perhaps a group).
        SymGroup& target = group ? *group : family->base;
        std::vector<double> v;
        if (key == "end") {
            weight = 0.01;
            fill = Fill::White;
            if (group)
                group = nullptr;
            else
                family = nullptr;
        } else if (key == "group") {
            if (group || w.size() != 2) {
                fail("group <name> (groups do not nest)");
                continue;
            }
            if (family->FindGroup(w[1]))
                fail("group '" + w[1] + "' given twice");
            family->groups.emplace_back();
            group = &family->groups.back();
            group->name = w[1];
            // Each group starts from the defaults: its drawing must not
            // depend on the group written before it.
            weight = 0.01;
            fill = Fill::White;
        } else if (key == "weight") {
            if (numbers(w, 1, 1, v)) {
                if (v[0] <= 0.0 || v[0] > 1.0)
                    fail("weight out of range");
                weight = v[0];
            }
        } else if (key == "fill") {
            if (w.size() == 2 && w[1] == "white")
                fill = Fill::White;
            else if (w.size() == 2 && w[1] == "black")
                fill = Fill::Black;
            else
                fail("fill white|black");
        } else if (key == "line" || key == "rect" || key == "ellipse" || key == "roundrect" || key == "circle") {
            SymPrim p;
            p.weight = weight;
            p.fill = fill;
            const size_t n = key == "roundrect" ? 6 : key == "circle" ? 3 : 4;
            if (!numbers(w, 1, n, v))
                continue;
            if (w.size() != n + 1)
                fail("too many numbers for '" + key + "'");
            if (key == "circle") {
                p.kind = PrimKind::Ellipse;
                p.v = {v[0] - v[2], v[1] - v[2], v[0] + v[2], v[1] + v[2]};
            } else {
                p.kind = key == "line" ? PrimKind::Line
                         : key == "rect" ? PrimKind::Rect
                         : key == "ellipse" ? PrimKind::Ellipse
                                            : PrimKind::RoundRect;
                p.v = v;
            }
            target.prims.push_back(p);
        } else if (key == "polygon" || key == "polyline") {
            const size_t n = w.size() - 1;
            if (n < 4 || n % 2 != 0) {
                fail("'" + key + "' needs two or more x y pairs");
                continue;
            }
            if (!numbers(w, 1, n, v))
                continue;
            SymPrim p;
            p.kind = key == "polygon" ? PrimKind::Polygon : PrimKind::Polyline;
            p.v = v;
            p.weight = weight;
            p.fill = fill;
            target.prims.push_back(p);
        } else if (key == "connect") {
            SymConnect c;
            if (w.size() < 5 || !ToInt(w[1], c.index) || c.index < 0 || (c.side = SideCode(w[2])) == 0) {
                fail("connect <index> left|right|top|bottom x y [stub <len>] [noarrow]");
                continue;
            }
            if (!numbers(w, 3, 2, v))
                continue;
            c.x = v[0];
            c.y = v[1];
            for (size_t i = 5; i < w.size(); ++i) {
                if (w[i] == "noarrow") {
                    c.arrow = false;
                } else if (w[i] == "stub" && i + 1 < w.size() && ToDouble(w[i + 1], c.stub) && c.stub > 0.0) {
                    ++i;
                } else {
                    fail("unexpected '" + w[i] + "'");
                }
            }
            target.connects.push_back(c);
        } else if (key == "controls") {
            SymControls c;
            if (w.size() != 6 || !numbers(w, 1, 4, v) || (c.side = SideCode(w[5])) == 0) {
                fail("controls l t r b left|right|top|bottom");
                continue;
            }
            c.l = v[0];
            c.t = v[1];
            c.r = v[2];
            c.b = v[3];
            target.controls = c;
        } else if (key == "annotate") {
            SymAnnotation a;
            if (w.size() < 7 || w[3] != "align" || w[5] != "fields" || !numbers(w, 1, 2, v)
                || !ToInt(w[4], a.align) || a.align < 0 || a.align > 8) {
                fail("annotate x y align <0-8> fields <code>...");
                continue;
            }
            a.x = v[0];
            a.y = v[1];
            for (size_t i = 6; i < w.size(); ++i) {
                int code = 0;
                if (!ToInt(w[i], code) || code < 0 || code > 684)
                    fail("field code '" + w[i] + "' out of range");
                else
                    a.fields.push_back(code);
            }
            target.annotations.push_back(a);
        } else if (key == "shape") {
            if (group) {
                fail("shapes belong to the family, not to a group");
                continue;
            }
            SymShape s;
            s.where = where();
            if (w.size() < 6 || !ToInt(w[1], s.id) || w[2] != "plan" || !ToInt(w[3], s.plan) || w[4] != "top"
                || !ToInt(w[5], s.top) || s.plan < 0 || s.plan > 1 || s.top < 0 || s.top > 1) {
                fail("shape <id> plan 0|1 top 0|1 ...");
                continue;
            }
            bool inWith = false;
            for (size_t i = 6; i < w.size(); ++i) {
                const size_t eq = w[i].find('=');
                int value = 0;
                if (w[i] == "with") {
                    inWith = true;
                } else if (w[i] == "scale" && i + 1 < w.size() && ToDouble(w[i + 1], s.scale) && s.scale > 0.0) {
                    ++i;
                    inWith = false;
                } else if (eq != std::string::npos && !inWith && ToInt(w[i].substr(eq + 1), value)) {
                    if (value < 0 || value > 255)
                        fail("option byte '" + w[i] + "' out of range");
                    s.options.emplace_back(w[i].substr(0, eq), value);
                } else if (inWith && eq == std::string::npos) {
                    s.with.push_back(w[i]);
                } else {
                    fail("unexpected '" + w[i] + "'");
                }
            }
            family->shapes.push_back(s);
        } else {
            fail("unknown word '" + key + "'");
        }
    }
    if (kind || family || group)
        m_Errors.push_back(fileName + ": missing 'end' at the end of the file");
}

bool PrimitiveBounds(const std::vector<SymPrim>& prims, double out[4])
{
    std::vector<std::pair<double, double>> pts;
    for (const SymPrim& p : prims)
        PrimPoints(p, pts);
    if (pts.empty())
        return false;
    out[0] = out[2] = pts[0].first;
    out[1] = out[3] = pts[0].second;
    for (const auto& [x, y] : pts) {
        out[0] = std::min(out[0], x);
        out[2] = std::max(out[2], x);
        out[1] = std::min(out[1], y);
        out[3] = std::max(out[3], y);
    }
    return true;
}

std::vector<ResolvedSymbol> SymbolSource::Resolve()
{
    std::vector<ResolvedSymbol> result;
    std::set<std::string> classes;
    std::set<int> rows;
    for (const SymKind& k : m_Kinds) {
        if (!classes.insert(k.className).second && k.className != "CComponent")
            m_Errors.push_back(k.where + ": kind " + k.className + " declared twice");
        if (k.row < 0 || k.row >= 158 || !rows.insert(k.row).second)
            m_Errors.push_back(k.where + ": row " + std::to_string(k.row) + " outside 0 to 157 or taken");
    }
    std::map<int, std::string> seen;
    for (const SymFamily& f : m_Families) {
        // "CComponent/1" names the kind of row 1 where a class has two rows.
        const SymKind* kind = nullptr;
        const size_t slash = f.kind.find('/');
        for (const SymKind& k : m_Kinds) {
            if (kind)
                break;
            if (slash == std::string::npos ? k.className == f.kind
                                           : (k.className == f.kind.substr(0, slash)
                                              && std::to_string(k.row) == f.kind.substr(slash + 1)))
                kind = &k;
        }
        if (!kind) {
            m_Errors.push_back(f.where + ": kind " + f.kind + " not declared");
            continue;
        }
        if (f.shapes.empty())
            m_Errors.push_back(f.where + ": family " + f.name + " draws no shape");
        for (const SymShape& s : f.shapes) {
            auto fail = [&](const std::string& what) { m_Errors.push_back(s.where + ": shape " + std::to_string(s.id) + ": " + what); };
            if (s.id < 0 || s.id >= kShapeIdCount) {
                fail("outside 0 to 8817");
                continue;
            }
            auto [it, fresh] = seen.emplace(s.id, s.where);
            if (!fresh) {
                fail("already drawn at " + it->second);
                continue;
            }
            for (const std::string& o : kind->options) {
                int n = 0;
                for (const auto& [name, value] : s.options)
                    n += name == o;
                if (n != 1)
                    fail("option " + o + " must be given once");
            }
            for (const auto& [name, value] : s.options)
                if (std::find(kind->options.begin(), kind->options.end(), name) == kind->options.end())
                    fail("the kind has no option " + name);

            ResolvedSymbol r;
            r.shapeId = s.id;
            r.kind = kind;
            r.family = &f;
            r.shape = &s;
            std::vector<const SymGroup*> parts{&f.base};
            for (const std::string& g : s.with) {
                const SymGroup* group = f.FindGroup(g);
                if (!group)
                    fail("no group " + g);
                else
                    parts.push_back(group);
            }
            std::map<int, SymConnect> connects;
            for (const SymGroup* g : parts) {
                r.prims.insert(r.prims.end(), g->prims.begin(), g->prims.end());
                for (const SymConnect& c : g->connects)
                    connects[c.index] = c;
                r.annotations.insert(r.annotations.end(), g->annotations.begin(), g->annotations.end());
                if (g->controls)
                    r.controls = g->controls;
            }
            if (connects.size() != kind->points.size() || (!connects.empty() && connects.rbegin()->first
                                                                                    != static_cast<int>(connects.size()) - 1))
                fail("places " + std::to_string(connects.size()) + " connect points; the kind has "
                     + std::to_string(kind->points.size()));
            for (auto& [i, c] : connects)
                r.connects.push_back(c);
            if (s.scale != 1.0) {
                for (SymPrim& p : r.prims)
                    ScalePrim(p, s.scale);
                for (SymConnect& c : r.connects) {
                    c.x *= s.scale;
                    c.y *= s.scale;
                    c.stub *= s.scale;
                }
                for (SymAnnotation& a : r.annotations) {
                    a.x *= s.scale;
                    a.y *= s.scale;
                }
                if (r.controls) {
                    r.controls->l *= s.scale;
                    r.controls->t *= s.scale;
                    r.controls->r *= s.scale;
                    r.controls->b *= s.scale;
                }
            }
            double b[4];
            if (!PrimitiveBounds(r.prims, b)) {
                fail("draws nothing");
                continue;
            }
            // A stub starts on the edge of the symbol and runs away from it:
            // it must not cross the drawing (connectors end at the stub's
            // outer end and would otherwise cut through the symbol).
            const double eps = 0.002 * s.scale;
            for (const SymConnect& c : r.connects) {
                const bool onEdge = (c.side == 1 && c.x <= b[0] + eps) || (c.side == 2 && c.x >= b[2] - eps)
                                    || (c.side == 3 && c.y <= b[1] + eps) || (c.side == 4 && c.y >= b[3] - eps);
                if (!onEdge)
                    fail("connect point " + std::to_string(c.index) + " does not lie on the symbol's edge on its side");
            }
            result.push_back(std::move(r));
        }
    }
    std::sort(result.begin(), result.end(),
              [](const ResolvedSymbol& a, const ResolvedSymbol& b) { return a.shapeId < b.shapeId; });
    return result;
}

std::string MakeShapeRecordHeader(const SymbolSource& source, const std::vector<ResolvedSymbol>& symbols)
{
    std::ostringstream o;
    o << "// Generated by tools/ordgen from data/symbols/*.sym; do not edit. Run\n"
         "//   ordgen --records data/symbols/ShapeRecords.h data/symbols\n"
         "// after changing the symbol source (a test fails while this file is stale).\n"
         "//\n"
         "// The shape records of the component registry: per kind, one record per\n"
         "// shape id it draws, in shape-id order: the shape id\n"
         "// (WORD, little-endian), the floor-plan flag, the top-view flag, then the\n"
         "// kind's option bytes as the symbol source names them. A kind registers\n"
         "// its row with these records, so that symbol, registry and kind agree.\n"
         "#pragma once\n\n"
         "#include \"model/component/CComponentRegistry.h\"\n"
         "#include \"platform/Types.h\"\n\n"
         "#include <cstring>\n"
         "#include <initializer_list>\n\n"
         "struct ShapeRecordTable {\n"
         "    const char* className;\n"
         "    int row;\n"
         "    const char* options;   // names of the option bytes after the top-view flag\n"
         "    const BYTE* records;\n"
         "    int recordLength;\n"
         "    int recordCount;\n"
         "};\n\n";
    struct Table {
        const SymKind* kind;
        std::string name;
        int count;
    };
    std::vector<Table> tables;
    for (const SymKind& k : source.Kinds()) {
        std::vector<const ResolvedSymbol*> mine;
        for (const ResolvedSymbol& r : symbols)
            if (r.kind == &k)
                mine.push_back(&r);
        if (mine.empty())
            continue;
        const std::string name = "kShapeRecords_" + k.className + "_" + std::to_string(k.row);
        o << "inline constexpr BYTE " << name << "[] = {\n";
        for (const ResolvedSymbol* r : mine) {
            o << "    0x" << std::hex << (r->shapeId & 0xFF) << ", 0x" << ((r->shapeId >> 8) & 0xFF) << std::dec << ", "
              << r->shape->plan << ", " << r->shape->top;
            for (const std::string& opt : k.options)
                for (const auto& [n, v] : r->shape->options)
                    if (n == opt)
                        o << ", " << v;
            o << ",   // " << r->shapeId << " " << r->family->name << "\n";
        }
        o << "};\n\n";
        tables.push_back({&k, name, static_cast<int>(mine.size())});
    }
    o << "inline constexpr ShapeRecordTable kShapeRecordTables[] = {\n";
    for (const Table& t : tables) {
        std::string opts;
        for (const std::string& s : t.kind->options)
            opts += (opts.empty() ? "" : " ") + s;
        o << "    {\"" << t.kind->className << "\", " << t.kind->row << ", \"" << opts << "\", " << t.name << ", "
          << 4 + t.kind->options.size() << ", " << t.count << "},\n";
    }
    o << "};\n\n"
         "// The records of a kind's row; null when the source draws none for it.\n"
         "inline const ShapeRecordTable* FindShapeRecordTable(int row)\n"
         "{\n"
         "    for (const ShapeRecordTable& t : kShapeRecordTables)\n"
         "        if (t.row == row)\n"
         "            return &t;\n"
         "    return nullptr;\n"
         "}\n\n"
         "inline const ShapeRecordTable* FindShapeRecordTable(const char* className)\n"
         "{\n"
         "    for (const ShapeRecordTable& t : kShapeRecordTables)\n"
         "        if (std::strcmp(t.className, className) == 0)\n"
         "            return &t;\n"
         "    return nullptr;\n"
         "}\n\n"
         "// Registers a kind's row with its records: the kind gives how it is built\n"
         "// and configured. FALSE when the source has no records for the row or the\n"
         "// registry refuses them.\n"
         "inline BOOL RegisterComponentKindFromSymbols(int row, ComponentKindEntry::CreateFn create,\n"
         "                                             ComponentKindEntry::ConfigureFn configure)\n"
         "{\n"
         "    const ShapeRecordTable* t = FindShapeRecordTable(row);\n"
         "    if (!t)\n"
         "        return FALSE;\n"
         "    ComponentKindEntry e;\n"
         "    e.row = t->row;\n"
         "    e.className = t->className;\n"
         "    e.records = t->records;\n"
         "    e.recordLength = t->recordLength;\n"
         "    e.recordCount = t->recordCount;\n"
         "    e.create = create;\n"
         "    e.configure = configure;\n"
         "    return RegisterComponentKind(e);\n"
         "}\n\n"
         "// The shape id whose record holds these bytes after the shape id (floor-\n"
         "// plan flag, top-view flag, then the option bytes in the table's order),\n"
         "// or -1: how a kind answers its shape id from the same records.\n"
         "inline int FindRecordShapeId(int row, std::initializer_list<BYTE> bytes)\n"
         "{\n"
         "    const ShapeRecordTable* t = FindShapeRecordTable(row);\n"
         "    if (!t || static_cast<int>(bytes.size()) != t->recordLength - 2)\n"
         "        return -1;\n"
         "    for (int i = 0; i < t->recordCount; ++i) {\n"
         "        const BYTE* r = t->records + static_cast<size_t>(i) * static_cast<size_t>(t->recordLength);\n"
         "        if (std::memcmp(r + 2, bytes.begin(), bytes.size()) == 0)\n"
         "            return r[0] | (r[1] << 8);\n"
         "    }\n"
         "    return -1;\n"
         "}\n";
    return o.str();
}

} // namespace ordgen
