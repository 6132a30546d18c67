// The symbol source of the component master data: a text format of our own
// that people read and review, turned into the binary ".ord" by ordgen.
//
// A source file holds kinds and families:
//
//   kind <Class> row <n> options <name>...
//     point <index> "<name>" medium <m>[/<m>...] flow in|out|both|none|unknown
//   end
//
// declares the registry row of a component kind, the option bytes that follow
// the floor-plan and top-view flags in its shape records, and its connection
// list (index order, medium codes the point may carry, default flow).
//
//   family <name> kind <Class>
//     weight <w>                      line width of what follows (inches);
//                                     weight and fill start again at 0.01
//                                     and white in every group
//     fill white|black                brush of the closed figures that follow
//     line x1 y1 x2 y2
//     rect l t r b
//     roundrect l t r b cw ch         cw, ch: the corner ellipse
//     ellipse l t r b
//     circle cx cy r
//     polygon x y x y ...
//     polyline x y x y ...
//     connect <index> left|right|top|bottom x y [stub <len>] [noarrow]
//     controls l t r b left|right|top|bottom
//     annotate x y align <0-8> fields <code>...
//     group <name> ... end            drawn (and its points placed) only by
//                                     the shapes that name it
//     shape <id> plan 0|1 top 0|1 [<option>=<value>...] [with <group>...]
//           [scale <s>]
//   end
//
// Coordinates are drawing inches, x to the right, y downward, the symbol's
// origin at (0, 0). A connect point is the start of its stub on the edge of
// the symbol; the side says where the stub runs (left: toward smaller x). A
// group may place a point again; the last placement wins. `scale` enlarges
// the whole symbol (floor-plan symbols are drawn at their real size).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ordgen {

enum class PrimKind { Line, Rect, RoundRect, Ellipse, Polygon, Polyline };
enum class Fill { White, Black };

struct SymPrim {
    PrimKind kind = PrimKind::Line;
    std::vector<double> v;   // line: 4; rect/ellipse: 4; roundrect: 6; poly: pairs
    double weight = 0.01;
    Fill fill = Fill::White;
};

struct SymConnect {
    int index = 0;
    int side = 0;   // stub direction: 1 left, 2 right, 3 up, 4 down
    double x = 0.0, y = 0.0;
    double stub = 0.1;
    bool arrow = true;
};

struct SymControls {
    double l = 0, t = 0, r = 0, b = 0;
    int side = 1;
};

struct SymAnnotation {
    double x = 0.0, y = 0.0;
    int align = 0;
    std::vector<int> fields;
};

struct SymGroup {
    std::string name;
    std::vector<SymPrim> prims;
    std::vector<SymConnect> connects;
    std::vector<SymAnnotation> annotations;
    std::optional<SymControls> controls;
};

struct SymShape {
    int id = -1;
    int plan = 0;
    int top = 0;
    std::vector<std::pair<std::string, int>> options;
    std::vector<std::string> with;
    double scale = 1.0;
    std::string where;   // file:line, for messages
};

struct SymFamily {
    std::string name;
    std::string kind;
    SymGroup base;
    std::vector<SymGroup> groups;
    std::vector<SymShape> shapes;
    std::string where;

    const SymGroup* FindGroup(const std::string& name) const;
};

// Flow codes as the connect points keep them.
enum FlowCode { Flow_Unknown = 0, Flow_In = 1, Flow_Out = 2, Flow_Both = 3, Flow_None = 4 };

struct SymKindPoint {
    int index = 0;
    std::string name;
    std::vector<int> media;
    int flow = Flow_Unknown;
};

struct SymKind {
    std::string className;
    int row = -1;
    std::vector<std::string> options;
    std::vector<SymKindPoint> points;
    std::string where;
};

// One shape id with its drawing resolved: base and groups merged, scale
// applied.
struct ResolvedSymbol {
    int shapeId = -1;
    const SymKind* kind = nullptr;
    const SymFamily* family = nullptr;
    const SymShape* shape = nullptr;
    std::vector<SymPrim> prims;
    std::vector<SymConnect> connects;   // by index, 0 to n-1
    std::vector<SymAnnotation> annotations;
    std::optional<SymControls> controls;
};

class SymbolSource {
public:
    // Reads one source text; problems are collected in Errors().
    void ParseText(const std::string& text, const std::string& fileName);
    // Reads every "*.sym" file of a folder in name order.
    bool ParseFolder(const std::string& folder);

    // Resolves every shape of every family and checks them: known kinds and
    // groups, every option of the kind given, ids inside 0 to 8817 and never
    // twice, every connection of the kind placed once and nothing more, stubs
    // that leave the symbol from its edge.
    std::vector<ResolvedSymbol> Resolve();

    const std::vector<SymKind>& Kinds() const { return m_Kinds; }
    const std::vector<SymFamily>& Families() const { return m_Families; }
    const std::vector<std::string>& Errors() const { return m_Errors; }
    const std::vector<std::string>& Files() const { return m_Files; }
    const SymKind* FindKind(const std::string& className) const;

private:
    std::vector<SymKind> m_Kinds;
    std::vector<SymFamily> m_Families;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Files;
};

// The highest shape id plus one.
constexpr int kShapeIdCount = 8818;

// Bounds of the primitives of a symbol (left, top, right, bottom); false for
// none.
bool PrimitiveBounds(const std::vector<SymPrim>& prims, double out[4]);

// The registry records of the kinds: per kind its records (shape id, floor-
// plan flag, top-view flag, the kind's option bytes), as the text of a C++
// header.
std::string MakeShapeRecordHeader(const SymbolSource& source, const std::vector<ResolvedSymbol>& symbols);

} // namespace ordgen
