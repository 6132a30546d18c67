// What each connector kind hands out after a calculation - its cost lines,
// bill-of-materials entries, equipment schedule row, detailed report section
// and callout fields - kept as one table per kind (CConnectorOutputTables.cpp)
// that one set of routines (CConnectorOutput.cpp) reads. A kind's table says
// which values go where, in which display quantity and when a value is the
// user's own; the routines do the laying out the same way for every kind.
//
// Values are read through small functions of (connector, scenario, index):
// scenario is -1 for a value of the line itself and index picks one fitting
// kind or table row where a row repeats.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CConnector;
class CCostData;
class CProject;
struct CRuntimeClass;

namespace connectoroutput {

using Value = double (*)(CConnector& c, int scenario, int index);
using Text = CString (*)(CConnector& c, int scenario, int index);
using Test = bool (*)(CConnector& c, int scenario, int index);

enum class CellKind : BYTE {
    None,
    Number,          // value in the display quantity unit
    Text,            // text
    Count,           // value as a whole number
    YesNo,           // test as "Yes" or "No"
    Status,          // the installation status
    Identification,  // the line's tag
    MakerModel,      // manufacturer, " ", model
    Notes,           // footnote references (schedules)
    Pair,            // value, "/", second value in one unit (duct width/height)
};

// One value of a schedule cell or a report row. input marks a value the user
// entered (printed bold in reports, the size mark in schedules).
struct Cell {
    CellKind kind = CellKind::None;
    int unit = 0;
    Value value = nullptr;
    Text text = nullptr;
    Test input = nullptr;
    Value second = nullptr;  // Pair: the second value
    Test usePair = nullptr;  // Pair: false shows the first value alone
};

struct ScheduleColumn {
    std::vector<const char*> lines;
    int unit;  // unit line under the heading, 0 for none
    double width;
    BYTE wrap;
    Cell cell;  // numbers are those of the design scenario
};

struct ScheduleGroup {
    int firstColumn;
    int columns;
    const char* text;
};

enum class RowKind : BYTE {
    Values,         // label and cells
    Blank,
    Indexed,        // count() rows: label(index), cells read with the index
    FlowDirection,  // "Flow direction" of a scenario whose setting is not automatic
};

struct ReportRow {
    RowKind kind = RowKind::Values;
    const char* label = "";
    std::vector<Cell> cells;
    Test when = nullptr;  // the row is written only when true
    // Indexed rows.
    int (*count)(CConnector& c) = nullptr;
    Text indexLabel = nullptr;
    std::vector<ReportRow> sub;  // further indented rows after each indexed row
};

enum class FieldKind : BYTE {
    Value,     // a value of the line
    Quantity,  // the values of two design scenarios
    Pair,      // duct size: diameter, or width and height
    TextPair,  // the texts of two design scenarios
    Texts,     // two texts of the line, text(c, -1, 0) and text(c, -1, 1)
};

struct AnnotationField {
    WORD code = 0;
    BYTE group = 0;  // the callout field group that adds it (0 for none)
    FieldKind kind = FieldKind::Value;
    int unit = 0;
    Value value = nullptr;
    Text text = nullptr;
    Value second = nullptr;
    Test usePair = nullptr;
    // Quantity: the design pairs shown (0 heating, 1 other, 2 cooling, 3
    // economizer) and a second line for the economizer scenario.
    BYTE firstPair = 0;
    BYTE secondPair = 1;
    bool economizerLine = false;
};

enum class CostRule : BYTE {
    None,
    Quantity,     // one line whose quantity includes the project's waste allowance
    PipeSticks,   // length in stick lengths, with four fitting lines
};

struct CostRules {
    CostRule rule = CostRule::None;
    BYTE quantityKind = 0;  // the cost line's kind byte
    int service = -1;       // EPipeService of the project's tables
    // Quantity lines: the project's unit costs and waste allowance (taken
    // unless the line keeps its own costs) and the quantity they give.
    void (*projectCosts)(CProject& project, CConnector& c, CCostData& unitCosts) = nullptr;
    Value quantity = nullptr;
    Text materialText = nullptr;  // short material text of the description
    Value material = nullptr;
    Value connectionType = nullptr;
    Value nominalSize = nullptr;
    Test sizeFixed = nullptr;
    Value length = nullptr;
    CCostData* (*fittingCosts)(CConnector& c) = nullptr;  // four lines
    Value groupCount = nullptr;  // index 0 elbows 90, 1 elbows 45, 2 tees, 3 couplings
    // Further lines counted by the piece (end caps, seals): each applies to
    // some materials only and joins the bill of materials when it counts any.
    struct Extra {
        const char* text;
        CCostData* (*line)(CConnector& c);
        Value count;
        Test applies;
    };
    std::vector<Extra> extras;
};

struct Kind {
    const CRuntimeClass* runtimeClass = nullptr;
    // The key of the kind's tag prefix in the project's prefix table.
    WORD prefixCode = 0;
    // The number of the kind's per-scenario records (0 for none).
    int (*records)(CConnector& c) = nullptr;
    // Full type name: the type name, ", " and the nominal size (800),
    // "*" when the user fixed it. Null keeps the kind's own answer.
    Value nominalSize = nullptr;
    Test sizeFixed = nullptr;
    // The value per scenario by which the design scenario is chosen (the
    // largest, the first on ties) and whose display quantity sets the
    // callouts' tolerance; null when the kind has no scenario values.
    Value designValue = nullptr;
    int designUnit = 0;
    CostRules cost;
    // Equipment schedule.
    int schedulePage = -1;
    const char* headings[3] = {"", "", ""};
    const char* title = "";
    int headingRows = 5;
    std::vector<ScheduleColumn> columns;
    std::vector<ScheduleGroup> groups;
    // Detailed report.
    int reportSection = -1;
    std::vector<ReportRow> rows;
    // Per scenario: the rows when the scenario is shown, else the notice.
    std::vector<ReportRow> scenarioRows;
    Test scenarioShown = nullptr;
    const char* scenarioNotice = "";
    bool scenarioBlank = true;  // a blank row after each scenario heading
    Test scenariosListed = nullptr;  // null: always
    // Line colour and line-style code when the kind has its own: over the
    // scenarios the drawing considers (all, or the current one alone). A
    // state of 0xFF keeps the connector's own answer.
    COLORREF (*warningColor)(CConnector& c, const std::vector<int>& considered) = nullptr;
    BYTE (*warningState)(CConnector& c, const std::vector<int>& considered, BOOL printing) = nullptr;
    // Callouts placed along the line by the program: whether the line and the
    // project want them, the project's shortest segment and spacing (drawing
    // units before the line's scale), whether they follow the pieces between
    // crossings, and whether every scenario must agree on the direction.
    struct AutoCallouts {
        bool (*enabled)(CConnector& c, CProject& project) = nullptr;
        double (*minimum)(CProject& project) = nullptr;
        double (*spacing)(CProject& project) = nullptr;
        bool betweenCrossings = false;
        bool directionsAgree = false;
    } autoCallouts;
    // Callouts: the field list (ended by 0xFFFF) and the fields.
    std::vector<WORD> fieldList;
    std::vector<AnnotationField> fields;
};

// The table of the connector's exact class; null for a class without one.
const Kind* FindKind(const CConnector& c);

// The index of the largest design value (the first on ties); 0 without one.
int DesignScenario(const Kind& kind, CConnector& c);

}  // namespace connectoroutput
