// The output table of each connector kind: which values its cost line,
// schedule row, detailed report and callouts show, in which display
// quantity, and when a value is the user's own. CConnectorOutput.cpp lays
// them out.
//
// Display quantities: 100 factor, 101 K, 102 Cv, 103 C factor, 200 portion,
// 400 temperature, 500 temperature difference, 800 nominal size, 801 inside
// diameter, 804 length, 1001 volume, 1100 airflow, 1101 flow, 1102 mass flow
// (steam), 1105 mass flow (water), 1600 pressure, 1700 pressure drop, 1701
// static pressure, 1702 head loss, 1800-1802 unit losses, 1900-1902
// velocities, 2200 enthalpy, 4600 and 4700 fixture units.
#include "model/connectors/CConnectorOutput.h"

#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/defaults/PipeMaterialRules.h"
#include "model/equipment/EquipmentCalc.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "model/project/CProject.h"
#include "platform/StringHelpers.h"
#include "reports/CCostData.h"

#include <iterator>
#include <vector>

using namespace connectoroutput;

namespace {

template <class K>
K& As(CConnector& c)
{
    return static_cast<K&>(c);
}

auto& Records(CDuct& k) { return k.GetDuctData(); }
auto& Records(CPipeHydronic& k) { return k.GetPipeData(); }
auto& Records(CPipeSteam& k) { return k.GetSteamData(); }
auto& Records(CPipeDomestic& k) { return k.GetPipeData(); }
auto& Records(CPipeDWV& k) { return k.GetDWVData(); }
auto& Records(CPipePressurizedWater& k) { return k.GetPipeData(); }
auto& Records(CPipeRefrigerant& k) { return k.GetPipeData(); }

template <class K>
int RecordCount(CConnector& c)
{
    return static_cast<int>(Records(As<K>(c)).GetSize());
}

// A member of the line.
template <class K, auto M>
double Line(CConnector& c, int, int)
{
    return static_cast<double>(As<K>(c).*M);
}

// Element index of an array member of the line.
template <class K, auto M>
double LineAt(CConnector& c, int, int i)
{
    return static_cast<double>((As<K>(c).*M)[i]);
}

// A member of a scenario record; 0 outside the records.
template <class K, auto M>
double Scenario(CConnector& c, int s, int)
{
    auto& r = Records(As<K>(c));
    return s >= 0 && s < r.GetSize() ? static_cast<double>(r[s].*M) : 0.0;
}

// Element index of an array member of a scenario record.
template <class K, auto M>
double ScenarioAt(CConnector& c, int s, int i)
{
    auto& r = Records(As<K>(c));
    return s >= 0 && s < r.GetSize() ? static_cast<double>((r[s].*M)[i]) : 0.0;
}

template <class K, auto M, unsigned Bit>
bool LineBit(CConnector& c, int, int)
{
    return (As<K>(c).*M & Bit) != 0;
}

template <class K, auto M, unsigned Bit>
bool ScenarioBit(CConnector& c, int s, int)
{
    auto& r = Records(As<K>(c));
    return s >= 0 && s < r.GetSize() && (r[s].*M & Bit) != 0;
}

template <class K, auto M, int V>
bool LineIs(CConnector& c, int, int)
{
    return As<K>(c).*M == V;
}

template <class K, auto M, int V>
bool LineIsNot(CConnector& c, int, int)
{
    return As<K>(c).*M != V;
}

template <class K, auto M>
CString LineText(CConnector& c, int, int)
{
    return As<K>(c).*M;
}

template <class K, auto M>
bool ScenarioNonZero(CConnector& c, int s, int i)
{
    return Scenario<K, M>(c, s, i) != 0.0;
}

bool Always(CConnector&, int, int) { return true; }
bool AnyFixedDirection(CConnector& c, int, int) { return c.AnyFixedFlowDirection() != FALSE; }

// The fitting groups of the cost lines from five fitting counts: elbows 90,
// elbows 45, tees (line and branch), couplings.
template <class K, auto M>
double GroupCount(CConnector& c, int, int g)
{
    const auto& counts = As<K>(c).*M;
    switch (g) {
    case 0: return counts[0];
    case 1: return counts[1];
    case 2: return static_cast<double>(counts[2]) + counts[3];
    default: return counts[4];
    }
}

template <class K>
CCostData* FittingCosts(CConnector& c)
{
    return As<K>(c).m_FittingCost;
}

CString PipeFittingLabel(CConnector&, int, int i) { return CPipeHydronic::GetFittingText(static_cast<BYTE>(i)) + " (Quantity)"; }
int FiveFittings(CConnector&) { return 5; }

template <class K>
CString MethodText(CConnector& c, int, int)
{
    return GetPressureDropMethodText(As<K>(c).m_bFittingMethod);
}

Kind NewKind(const CRuntimeClass* cls)
{
    Kind k;
    k.runtimeClass = cls;
    return k;
}

// Cells.
Cell Of(CellKind kind)
{
    Cell c;
    c.kind = kind;
    return c;
}
Cell Number(int unit, Value value, Test input = nullptr)
{
    Cell c = Of(CellKind::Number);
    c.unit = unit;
    c.value = value;
    c.input = input;
    return c;
}
Cell Words(Text text, Test input = nullptr)
{
    Cell c = Of(CellKind::Text);
    c.text = text;
    c.input = input;
    return c;
}
Cell Count(Value value)
{
    Cell c = Of(CellKind::Count);
    c.value = value;
    return c;
}
Cell YesNo(Test test)
{
    Cell c = Of(CellKind::YesNo);
    c.input = test;
    return c;
}
Cell Status() { return Of(CellKind::Status); }
Cell MakerModel() { return Of(CellKind::MakerModel); }

ReportRow Row(const char* label, std::vector<Cell> cells, Test when = nullptr)
{
    ReportRow r;
    r.label = label;
    r.cells = std::move(cells);
    r.when = when;
    return r;
}
ReportRow Blank()
{
    ReportRow r;
    r.kind = RowKind::Blank;
    return r;
}
ReportRow Direction()
{
    ReportRow r;
    r.kind = RowKind::FlowDirection;
    return r;
}
ReportRow Indexed(const char* label, int (*count)(CConnector&), Text indexLabel, std::vector<Cell> cells,
                  std::vector<ReportRow> sub = {}, Test when = nullptr)
{
    ReportRow r;
    r.kind = RowKind::Indexed;
    r.label = label;
    r.count = count;
    r.indexLabel = indexLabel;
    r.cells = std::move(cells);
    r.sub = std::move(sub);
    r.when = when;
    return r;
}

ScheduleColumn Column(std::vector<const char*> lines, int unit, double width, BYTE wrap, Cell cell)
{
    return ScheduleColumn{std::move(lines), unit, width, wrap, cell};
}
ScheduleColumn IdColumn() { return Column({"ID"}, 0, 0.75, 1, Of(CellKind::Identification)); }
ScheduleColumn MakerColumn(double width = 1.25)
{
    return Column({"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, width, 1, Of(CellKind::MakerModel));
}
ScheduleColumn NotesColumn(double width) { return Column({"NOTES"}, 0, width, 1, Of(CellKind::Notes)); }

AnnotationField ValueField(WORD code, BYTE group, int unit, Value value)
{
    AnnotationField f;
    f.code = code;
    f.group = group;
    f.unit = unit;
    f.value = value;
    return f;
}
AnnotationField QuantityField(WORD code, BYTE group, int unit, Value value)
{
    AnnotationField f = ValueField(code, group, unit, value);
    f.kind = FieldKind::Quantity;
    return f;
}

// --- duct ---------------------------------------------------------------------------------------

bool DuctRound(CConnector& c, int, int) { return As<CDuct>(c).m_bShape != CDuct::Shape_Rectangular; }
bool DuctRectangular(CConnector& c, int, int) { return As<CDuct>(c).m_bShape == CDuct::Shape_Rectangular; }
double DuctFirstSize(CConnector& c, int, int)
{
    const CDuct& d = As<CDuct>(c);
    return d.m_bShape == CDuct::Shape_Rectangular ? d.m_dWidth : d.m_dDiameter;
}
CString DuctMaterialShort(CConnector& c, int, int) { return CDuct::GetMaterialText(As<CDuct>(c).m_bMaterial, TRUE); }
CString DuctMaterialLong(CConnector& c, int, int) { return CDuct::GetMaterialText(As<CDuct>(c).m_bMaterial, FALSE); }
CString DuctShape(CConnector& c, int, int) { return CDuct::GetShapeText(As<CDuct>(c).m_bShape); }
int DuctCategories(CConnector&) { return CDuct::kFittingCategories; }
int DuctStandardsRows(CConnector&) { return CDuct::kStandardRows; }
// The standards rows in the order the report lists them.
constexpr int kStandardsOrder[CDuct::kStandardRows] = {2, 3, 4, 5, 6, 1, 0, 7, 8, 9, 10, 11};
CString DuctStandardsLabel(CConnector&, int, int i) { return CDuct::GetStandardRowText(kStandardsOrder[i]); }
double DuctStandardPressure(CConnector& c, int, int i) { return As<CDuct>(c).m_dStandardMaxUnitStaticPressure[kStandardsOrder[i]]; }
double DuctStandardVelocity(CConnector& c, int, int i) { return As<CDuct>(c).m_dStandardMaxVelocity[kStandardsOrder[i]]; }
CString DuctStandardShape(CConnector& c, int, int i) { return CDuct::GetShapeText(As<CDuct>(c).m_bStandardShape[kStandardsOrder[i]]); }
CString DuctStandardMaterial(CConnector& c, int, int i)
{
    return CDuct::GetMaterialText(As<CDuct>(c).m_bStandardMaterial[kStandardsOrder[i]], FALSE);
}
// The fitting kind of a category in the duct's shape, and what it counts.
CString DuctCategoryLabel(CConnector& c, int, int i)
{
    const CDuct& d = As<CDuct>(c);
    const bool round = d.m_bShape != CDuct::Shape_Rectangular;
    const BYTE code = round ? d.m_bRoundFittingType[i] : d.m_bRectangularFittingType[i];
    const bool elbow = i < 2;
    CString text = elbow ? (round ? CDuct::GetRoundElbowText(code) : CDuct::GetRectangularElbowText(code))
                         : (round ? CDuct::GetRoundJunctionText(code) : CDuct::GetRectangularJunctionText(code));
    static const char* const kSuffix[CDuct::kFittingCategories] = {" (Quantity)", " (Quantity)", ", Branch (Quantity)",
                                                                   ", Branch (Quantity)", ", Main (Quantity)",
                                                                   ", Main (Quantity)"};
    return text + kSuffix[i];
}
CString DuctCategoryRow(CConnector&, int, int) { return "Total static pressure, Fitting static pressure"; }
template <int Method>
bool DuctMethod(CConnector& c, int, int)
{
    return As<CDuct>(c).m_bFittingMethod == Method;
}
double DuctDryBulb(CConnector& c, int s, int)
{
    auto& r = As<CDuct>(c).GetDuctData();
    return s >= 0 && s < r.GetSize() ? r[s].m_AirState.GetDryBulb() : 0.0;
}
template <auto M>
double DuctAir(CConnector& c, int s, int)
{
    auto& r = As<CDuct>(c).GetDuctData();
    return s >= 0 && s < r.GetSize() ? (r[s].m_AirState.*M)() : 0.0;
}
void DuctProjectCosts(CProject& p, CConnector& c, CCostData& unitCosts)
{
    p.GetDuctCostData(unitCosts);
    As<CDuct>(c).m_dWasteAllowance = p.m_dDuctWasteAllowance;
}
double DuctCostFactor(CConnector& c, int, int) { return As<CDuct>(c).GetCostFactor(); }

Kind MakeDuct()
{
    using D = CDuct;
    using S = CDuct::CScenarioData;
    Kind k = NewKind(RUNTIME_CLASS(CDuct));
    k.prefixCode = 74;
    k.records = RecordCount<D>;
    k.designValue = Scenario<D, &S::m_dAirflow>;
    k.designUnit = 1100;
    k.cost.rule = CostRule::Quantity;
    k.cost.quantityKind = CCostData::Quantity_Area;
    k.cost.materialText = DuctMaterialShort;
    k.cost.projectCosts = DuctProjectCosts;
    k.cost.quantity = DuctCostFactor;

    k.schedulePage = 333;
    k.headings[0] = k.headings[1] = k.headings[2] = "Duct";
    k.title = "DUCT SCHEDULE";
    k.headingRows = 6;
    Cell size = Number(800, DuctFirstSize, Always);
    size.kind = CellKind::Pair;
    size.second = Line<D, &D::m_dHeight>;
    size.usePair = DuctRectangular;
    k.columns = {
        IdColumn(),
        MakerColumn(),
        Column({"LOCATION"}, 0, 1.0, 1, Words(LineText<D, &D::m_strLocation>)),
        Column({"AIR TYPE"}, 0, 1.5, 0, Words(LineText<D, &D::m_strAirTypeShort>)),
        Column({"MAXIMUM", "AIRFLOW", "RATE"}, 1100, 0.75, 0, Number(1100, Scenario<D, &S::m_dAirflow>)),
        Column({"STATIC", "PRESSURE"}, 1701, 0.75, 0, Number(1701, Scenario<D, &S::m_dTotalStaticPressure>)),
        Column({"VELOCITY"}, 1900, 0.75, 0, Number(1900, Scenario<D, &S::m_dVelocity>)),
        Column({"WIDTH/", "HEIGHT OR", "DIAMETER"}, 800, 0.75, 0, size),
        Column({"LENGTH"}, 804, 0.75, 0, Number(804, Line<D, &D::m_dLength>, Always)),
        Column({"INTERIOR", "MATERIAL"}, 0, 1.0, 0, Words(DuctMaterialShort)),
        NotesColumn(0.75),
    };
    k.groups = {{4, 3, "AIR"}, {7, 3, "PHYSICAL"}};

    k.reportSection = 165;
    k.rows = {
        Row("Location, Classification", {Words(LineText<D, &D::m_strLocation>, Always), Status()}),
        Blank(),
        Row("Air type", {Words(LineText<D, &D::m_strAirType>)}),
        Row("Maximum unit static pressure", {Number(1800, Line<D, &D::m_dMaxUnitStaticPressure>, Always)}),
        Row("Maximum velocity", {Number(1900, Line<D, &D::m_dMaxVelocity>, Always)}),
        Blank(),
        Row("Fittings static pressure calculation method", {Words(MethodText<D>, Always)}),
        Row("Duct fitting factor", {Number(100, Line<D, &D::m_dFittingFactor>, Always)}, DuctMethod<6>),
        Indexed("", DuctCategories, DuctCategoryLabel, {Count(LineAt<D, &D::m_nFittingQuantity>)}, {},
                LineIsNot<D, &D::m_bFittingMethod, 6>),
        Blank(),
        Row("Manufacturer, Model", {MakerModel()}),
        Row("Length, Diameter",
            {Number(804, Line<D, &D::m_dLength>, Always),
             Number(800, Line<D, &D::m_dDiameter>, LineBit<D, &D::m_bFlags, D::Flag_DiameterFixed>)},
            DuctRound),
        Row("Length, Width, Height",
            {Number(804, Line<D, &D::m_dLength>, Always),
             Number(800, Line<D, &D::m_dWidth>, LineBit<D, &D::m_bFlags, D::Flag_WidthFixed>),
             Number(800, Line<D, &D::m_dHeight>, LineBit<D, &D::m_bFlags, D::Flag_HeightFixed>)},
            DuctRectangular),
        Row("Rounding precision", {Number(800, Line<D, &D::m_dRoundingPrecision>, Always)}),
        Row("Shape", {Words(DuctShape)}),
        Row("Interior material", {Words(DuctMaterialLong)}),
        Blank(),
        Indexed("Standards (Maximum unit static pressure, Maximum velocity, Shape, Interior material)",
                DuctStandardsRows, DuctStandardsLabel,
                {Number(1800, DuctStandardPressure, Always), Number(1900, DuctStandardVelocity, Always),
                 Words(DuctStandardShape, Always), Words(DuctStandardMaterial, Always)}),
    };
    k.scenarioShown = ScenarioNonZero<D, &S::m_dAirflow>;
    k.scenarioNotice = "Scenario data not shown because the airflow is 0.";
    k.scenarioRows = {
        Row("Air (Dry bulb, Wet bulb, Relative humidity, Enthalpy)",
            {Number(400, DuctAir<&CPsychrometricData::GetDryBulb>), Number(400, DuctAir<&CPsychrometricData::GetWetBulb>),
             Number(200, DuctAir<&CPsychrometricData::GetRelativeHumidity>),
             Number(2200, DuctAir<&CPsychrometricData::GetEnthalpy>)}),
        Row("Airflow", {Number(1100, Scenario<D, &S::m_dAirflow>)}),
        Row("Unit static pressure", {Number(1800, Scenario<D, &S::m_dUnitStaticPressure>)}),
        Row("Velocity", {Number(1900, Scenario<D, &S::m_dVelocity>)}),
        Row("Static pressure (Duct, Fittings, Duct total)",
            {Number(1701, Scenario<D, &S::m_dDuctStaticPressure>), Number(1701, Scenario<D, &S::m_dFittingsStaticPressure>),
             Number(1701, Scenario<D, &S::m_dTotalStaticPressure>)}),
        Blank(),
        Row("Fittings total static pressure", {Number(1701, Scenario<D, &S::m_dFittingsStaticPressure>)}),
        Indexed("", DuctCategories, DuctCategoryRow,
                {Number(1701, ScenarioAt<D, &S::m_dFittingTotalStaticPressure>),
                 Number(1701, ScenarioAt<D, &S::m_dFittingStaticPressure>, DuctMethod<8>)},
                {Row("Equivalent length, C factor",
                     {Number(804, ScenarioAt<D, &S::m_dEquivalentLength>, DuctMethod<9>),
                      Number(103, ScenarioAt<D, &S::m_dCFactor>, DuctMethod<7>)})},
                LineIsNot<D, &D::m_bFittingMethod, 6>),
    };

    k.fieldList = {2, 3, 4, 5, 6, 7, 8, 0xFFFF};
    AnnotationField size3 = ValueField(3, 32, 800, DuctFirstSize);
    size3.kind = FieldKind::Pair;
    size3.second = Line<D, &D::m_dHeight>;
    size3.usePair = DuctRectangular;
    AnnotationField airflow = QuantityField(4, 33, 1100, Scenario<D, &S::m_dAirflow>);
    airflow.firstPair = 0;
    airflow.secondPair = 2;
    airflow.economizerLine = true;
    k.fields = {size3,
                airflow,
                QuantityField(5, 34, 400, DuctDryBulb),
                QuantityField(6, 35, 1701, Scenario<D, &S::m_dTotalStaticPressure>),
                QuantityField(7, 36, 1900, Scenario<D, &S::m_dVelocity>),
                ValueField(8, 37, 804, Line<D, &D::m_dLength>)};
    return k;
}

// --- pipes: what the kinds share -------------------------------------------------------------

// The rows every pipe report starts with after the equipment row.
template <class K>
std::vector<ReportRow> PipeHeadRows()
{
    return {Row("Location, Classification", {Words(LineText<K, &K::m_strLocation>, Always), Status()}), Blank()};
}

// Length, sizes, the connected-size option and the material.
template <class K>
std::vector<ReportRow> PipeSizeRows(Value length, Text material)
{
    return {Row("Manufacturer, Model", {MakerModel()}),
            Row("Length, Diameter, Inside diameter",
                {Number(804, length, Always), Number(800, Line<K, &K::m_dNominalSize>, LineBit<K, &K::m_bFlags, 0x01>),
                 Number(801, Line<K, &K::m_dInsideDiameter>, LineBit<K, &K::m_bFlags, 0x02>)}),
            Row("Use maximum diameter from connected pipes", {YesNo(LineBit<K, &K::m_bFlags, 0x04>)}),
            Row("Material", {Words(material)})};
}

template <class K>
void AddRows(std::vector<ReportRow>& to, std::vector<ReportRow> rows)
{
    to.insert(to.end(), rows.begin(), rows.end());
}

// The schedule's physical columns of a pipe: diameter (marked when fixed),
// length and material.
template <class K>
std::vector<ScheduleColumn> PipePhysicalColumns(Value length, Text material, double materialWidth, bool userLength)
{
    return {Column({"DIAMETER"}, 800, 0.75, 0, Number(800, Line<K, &K::m_dNominalSize>, LineBit<K, &K::m_bFlags, 0x01>)),
            Column({"LENGTH"}, 804, 0.75, 0, Number(804, length, userLength ? Always : nullptr)),
            Column({"PIPE", "MATERIAL"}, 0, materialWidth, 0, Words(material))};
}

// --- hydronic pipe ---------------------------------------------------------------------------

CString HydronicMaterialShort(CConnector& c, int, int) { return CPipeHydronic::GetMaterialText(As<CPipeHydronic>(c).m_bMaterial, TRUE); }
CString HydronicMaterialLong(CConnector& c, int, int) { return CPipeHydronic::GetMaterialText(As<CPipeHydronic>(c).m_bMaterial, FALSE); }
template <BYTE Method>
bool HydronicMethod(CConnector& c, int, int)
{
    return As<CPipeHydronic>(c).m_bFittingMethod == Method;
}
bool HydronicTemperatureEntered(CConnector& c, int s, int)
{
    const BYTE state = c.GetFlowState(s);
    return ScenarioBit<CPipeHydronic, &CPipeHydronic::CScenarioData::m_bFlags, 0x01>(c, s, -1) &&
           (state == FlowState_Forward || state == FlowState_Backward);
}
CString HydronicSystemLabel(CConnector& c, int s, int)
{
    CPipeHydronic& p = As<CPipeHydronic>(c);
    if (!p.m_strSystemLabel.IsEmpty())
        return p.m_strSystemLabel;
    auto& r = p.GetPipeData();
    return s >= 0 && s < r.GetSize() ? JoinStrings(r[s].m_SystemLabels, "/") : CString();
}

// Blue below 50 F through red at 150 F and above, averaged over the
// scenarios with flow; black for an unknown temperature.
COLORREF HydronicColor(CConnector& c, const std::vector<int>& considered)
{
    auto& r = As<CPipeHydronic>(c).GetPipeData();
    CArray<COLORREF> colours;
    for (int s : considered) {
        if (s >= r.GetSize() || r[s].m_dPipeFlow <= 0.0)
            continue;
        const double t = r[s].m_dTemperature;
        colours.Add(t == VALUE_UNSET ? 0x000000 : t < 50 ? 0xFF0000 : t < 100 ? 0xFFC0C0 : t < 150 ? 0x8080FF : 0x0000FF);
    }
    return colours.IsEmpty() ? 0 : CConnector::AverageColor(colours);
}
// A temperature the user entered on a line with a known flow direction.
BYTE HydronicState(CConnector& c, const std::vector<int>& considered, BOOL printing)
{
    if (!printing)
        for (int s : considered)
            if (HydronicTemperatureEntered(c, s, -1))
                return 10;
    return 0xFF;
}

Kind MakeHydronic()
{
    using P = CPipeHydronic;
    using S = CPipeHydronic::CScenarioData;
    Kind k = NewKind(RUNTIME_CLASS(CPipeHydronic));
    k.prefixCode = 171;
    k.records = RecordCount<P>;
    k.nominalSize = Line<P, &P::m_dNominalSize>;
    k.sizeFixed = LineBit<P, &P::m_bFlags, P::Flag_SizeFixed>;
    k.designValue = Scenario<P, &S::m_dSizingFlow>;
    k.designUnit = 1101;
    k.cost = {CostRule::PipeSticks, CCostData::Quantity_PipeHydronic, static_cast<int>(EPipeService::Hydronic),
              nullptr, nullptr, HydronicMaterialShort, Line<P, &P::m_bMaterial>, Line<P, &P::m_bConnectionType>,
              Line<P, &P::m_dNominalSize>, k.sizeFixed, Line<P, &P::m_dLength>, FittingCosts<P>,
              GroupCount<P, &P::m_nTotalFittingCount>};

    // Insulated pre-fabricated pipe (materials 26 and 27) ends in caps and
    // joins with seals, each priced by the piece.
    const Test insulated = [](CConnector& c, int, int) {
        const BYTE m = As<P>(c).m_bMaterial;
        return m == 26 || m == 27;
    };
    k.cost.extras = {
        {"End Cap", [](CConnector& c) { return &As<P>(c).m_EndCapCost; }, Line<P, &P::m_bEndCapCount>, insulated},
        {"Seal", [](CConnector& c) { return &As<P>(c).m_SealCost; }, Line<P, &P::m_bSealCount>, insulated},
    };

    k.schedulePage = 336;
    k.headings[0] = "Pipe, Hydronic";
    k.headings[1] = k.headings[2] = "Pipe Hydronic";
    k.title = "HYDRONIC PIPE SCHEDULE";
    k.columns = {IdColumn(),
                 MakerColumn(),
                 Column({"LOCATION"}, 0, 1.25, 1, Words(LineText<P, &P::m_strLocation>)),
                 Column({"FLOW", "RATE"}, 1101, 0.75, 0, Number(1101, Scenario<P, &S::m_dSizingFlow>)),
                 Column({"WORKING", "FLUID"}, 0, 0.75, 0, Cell{}),
                 Column({"HEAD", "LOSS"}, 1702, 0.75, 0, Number(1702, Scenario<P, &S::m_dTotalHeadLoss>)),
                 Column({"VELOCITY"}, 1901, 0.75, 0, Number(1901, Scenario<P, &S::m_dVelocity>))};
    for (const ScheduleColumn& c : PipePhysicalColumns<P>(Line<P, &P::m_dLength>, HydronicMaterialShort, 1.75, false))
        k.columns.push_back(c);
    k.columns.push_back(NotesColumn(0.5));
    k.groups = {{3, 4, "FLUID"}, {7, 3, "PHYSICAL"}};

    k.warningColor = HydronicColor;
    k.warningState = HydronicState;
    k.reportSection = 168;
    k.rows = PipeHeadRows<P>();
    AddRows<P>(k.rows,
               {Row("Fluid type, Volume", {Words([](CConnector&, int, int) { return CString(); }), Number(1001, Line<P, &P::m_dVolume>)}),
                Row("Maximum unit head loss", {Number(1801, Line<P, &P::m_dMaxUnitHeadLoss>, Always)}),
                Row("Maximum velocity", {Number(1901, Line<P, &P::m_dMaxVelocity>, Always)}),
                Blank(),
                Row("Fittings head loss calculation method", {Words(MethodText<P>, Always)}),
                Row("Pipe fitting factor", {Number(100, Line<P, &P::m_dFittingFactor>, Always)}, HydronicMethod<6>),
                Indexed("Pipe fittings", FiveFittings, PipeFittingLabel, {Count(LineAt<P, &P::m_nTotalFittingCount>)}, {},
                        LineIsNot<P, &P::m_bFittingMethod, 6>),
                Blank()});
    AddRows<P>(k.rows, PipeSizeRows<P>(Line<P, &P::m_dEnteredLength>, HydronicMaterialLong));
    k.scenarioShown = ScenarioNonZero<P, &S::m_dSizingFlow>;
    k.scenarioNotice = "Scenario data not shown because the flow is 0.";
    k.scenarioRows = {
        Row("Temperature (Fluid, Minimum)",
            {Number(400, Scenario<P, &S::m_dTemperature>, HydronicTemperatureEntered),
             Number(400, Scenario<P, &S::m_dMinTemperature>)}),
        Row("Flow portion", {Number(200, Scenario<P, &S::m_dFlowPortion>)}),
        Row("Sizing portion", {Number(200, Scenario<P, &S::m_dSizingPortion>)}),
        Row("Flow (System, Pipe, With sizing portion)",
            {Number(1101, Scenario<P, &S::m_dSystemFlow>), Number(1101, Scenario<P, &S::m_dPipeFlow>),
             Number(1101, Scenario<P, &S::m_dSizingFlow>)}),
        Direction(),
        Row("Unit head loss", {Number(1801, Scenario<P, &S::m_dUnitHeadLoss>)}),
        Row("Velocity", {Number(1901, Scenario<P, &S::m_dVelocity>)}),
        Row("Head loss (Pipe, Fittings, Pipe total)",
            {Number(1702, Scenario<P, &S::m_dPipeHeadLoss>), Number(1702, Scenario<P, &S::m_dFittingsHeadLoss>),
             Number(1702, Scenario<P, &S::m_dTotalHeadLoss>)}),
        Blank(),
        Row("Fittings total head loss", {Number(1702, Scenario<P, &S::m_dFittingsHeadLoss>)}),
        Indexed("", FiveFittings, PipeFittingLabel, {Count(LineAt<P, &P::m_nTotalFittingCount>)},
                {Row("Total head loss, Fitting head loss",
                     {Number(1702, ScenarioAt<P, &S::m_dFittingTotalHeadLoss>),
                      Number(1702, ScenarioAt<P, &S::m_dFittingHeadLoss>, HydronicMethod<2>)}),
                 Row("Equivalent length, K factor, Cv factor",
                     {Number(804, ScenarioAt<P, &S::m_dEquivalentLength>, HydronicMethod<9>),
                      Number(101, ScenarioAt<P, &S::m_dK>, HydronicMethod<3>),
                      Number(102, ScenarioAt<P, &S::m_dCv>, HydronicMethod<4>)})},
                LineIsNot<P, &P::m_bFittingMethod, 6>),
    };

    k.autoCallouts.enabled = [](CConnector& c, CProject& project) {
        return !(As<P>(c).m_bFlags & P::Flag_NoAnnotations) && project.m_bHydronicCalloutsAutomatic;
    };
    k.autoCallouts.minimum = [](CProject& project) { return project.m_dHydronicCalloutMinimumSegment; };
    k.autoCallouts.spacing = [](CProject& project) { return project.m_dHydronicCalloutSpacing; };
    k.autoCallouts.directionsAgree = true;
    k.fieldList = {2, 9, 10, 5, 11, 7, 8, 634, 0xFFFF};
    AnnotationField system = ValueField(634, 0, 0, nullptr);
    system.kind = FieldKind::TextPair;
    system.text = HydronicSystemLabel;
    k.fields = {ValueField(9, 32, 800, Line<P, &P::m_dNominalSize>),
                QuantityField(10, 33, 1101, Scenario<P, &S::m_dSizingFlow>),
                QuantityField(5, 34, 400, Scenario<P, &S::m_dTemperature>),
                QuantityField(11, 35, 1702, Scenario<P, &S::m_dTotalHeadLoss>),
                QuantityField(7, 36, 1901, Scenario<P, &S::m_dVelocity>),
                ValueField(8, 37, 804, Line<P, &P::m_dLength>),
                system};
    return k;
}

// --- steam pipe --------------------------------------------------------------------------------

CString SteamMaterialShort(CConnector& c, int, int) { return CPipeSteam::GetMaterialText(As<CPipeSteam>(c).m_bMaterial, TRUE); }
CString SteamMaterialLong(CConnector& c, int, int) { return CPipeSteam::GetMaterialText(As<CPipeSteam>(c).m_bMaterial, FALSE); }
CString SteamTypeText(CConnector& c, int, int) { return GetSteamServiceText(As<CPipeSteam>(c).m_bSteamType); }
template <BYTE Method>
bool SteamMethod(CConnector& c, int, int)
{
    return As<CPipeSteam>(c).m_bFittingMethod == Method;
}
bool SteamAfterTrap(CConnector& c, int, int)
{
    const BYTE type = As<CPipeSteam>(c).m_bSteamType;
    return type == 6 || type == 7;
}

// Black while a scenario with flow has no pressure; else by the service.
COLORREF SteamColor(CConnector& c, const std::vector<int>& considered)
{
    CPipeSteam& p = As<CPipeSteam>(c);
    auto& r = p.GetSteamData();
    for (int s : considered) {
        if (s >= r.GetSize() || r[s].m_dFlow <= 0.0)
            continue;
        for (double pressure : {r[s].m_dEnteringPressure, r[s].m_dLeavingPressure})
            if (pressure == VALUE_NOT_APPLICABLE || pressure < 0.0)
                return 0;
    }
    static const COLORREF kByType[] = {0,        RGB(255, 0, 0),   RGB(255, 128, 0), RGB(255, 192, 0), RGB(128, 128, 255),
                                       RGB(128, 128, 255), RGB(128, 0, 128), RGB(128, 0, 128), RGB(0, 0, 255),
                                       RGB(0, 0, 255),     RGB(0, 0, 255),   RGB(0, 0, 128),   RGB(255, 128, 128)};
    return p.m_bSteamType < std::size(kByType) ? kByType[p.m_bSteamType] : 0;
}
BYTE SteamState(CConnector& c, const std::vector<int>& considered, BOOL printing)
{
    if (!printing)
        for (int s : considered)
            if (ScenarioBit<CPipeSteam, &CPipeSteam::CScenarioData::m_bFlags, 0x01>(c, s, -1))
                return 11;
    return 0xFF;
}

Kind MakeSteam()
{
    using P = CPipeSteam;
    using S = CPipeSteam::CScenarioData;
    Kind k = NewKind(RUNTIME_CLASS(CPipeSteam));
    k.prefixCode = 173;
    k.records = RecordCount<P>;
    k.nominalSize = Line<P, &P::m_dNominalSize>;
    k.sizeFixed = LineBit<P, &P::m_bFlags, P::Flag_SizeFixed>;
    k.designValue = Scenario<P, &S::m_dFlow>;
    k.designUnit = 1102;
    k.cost = {CostRule::PipeSticks, CCostData::Quantity_PipeSteam, static_cast<int>(EPipeService::Steam), nullptr,
              nullptr, SteamMaterialShort, Line<P, &P::m_bMaterial>, nullptr, Line<P, &P::m_dNominalSize>,
              k.sizeFixed, Line<P, &P::m_dLength>, FittingCosts<P>, GroupCount<P, &P::m_nFittingCount>};

    k.schedulePage = 339;
    k.headings[0] = "Pipe, Steam";
    k.headings[1] = k.headings[2] = "Pipe Steam";
    k.title = "STEAM PIPE SCHEDULE";
    k.columns = {IdColumn(),
                 MakerColumn(),
                 Column({"LOCATION"}, 0, 1.25, 1, Words(LineText<P, &P::m_strLocation>)),
                 Column({"FLOW", "RATE"}, 1102, 1.0, 0, Number(1102, Scenario<P, &S::m_dFlow>)),
                 Column({"PRESSURE", "DROP"}, 1700, 1.0, 0, Number(1700, Scenario<P, &S::m_dTotalPressureDrop>)),
                 Column({"VELOCITY"}, 1902, 1.0, 0, Number(1902, Scenario<P, &S::m_dVelocity>))};
    for (const ScheduleColumn& c : PipePhysicalColumns<P>(Line<P, &P::m_dLength>, SteamMaterialShort, 1.25, false))
        k.columns.push_back(c);
    k.columns.push_back(NotesColumn(1.0));
    k.groups = {{3, 3, "STEAM"}, {6, 3, "PHYSICAL"}};

    k.warningColor = SteamColor;
    k.warningState = SteamState;
    k.reportSection = 171;
    k.rows = PipeHeadRows<P>();
    AddRows<P>(k.rows,
               {Row("Steam type", {Words(SteamTypeText)}),
                Row("Maximum unit pressure drop", {Number(1802, Line<P, &P::m_dDesignMaxUnitPressureDrop>, Always)}),
                Row("Maximum velocity", {Number(1902, Line<P, &P::m_dDesignMaxVelocity>, Always)}),
                Blank(),
                Row("Fittings pressure drop calculation method", {Words(MethodText<P>)}),
                Row("Pipe fitting factor", {Number(100, Line<P, &P::m_dFittingFactor>, Always)}, SteamMethod<6>),
                Indexed("Pipe fittings", FiveFittings, PipeFittingLabel, {Count(LineAt<P, &P::m_nFittingCount>)}, {},
                        LineIsNot<P, &P::m_bFittingMethod, 6>),
                Blank()});
    AddRows<P>(k.rows, PipeSizeRows<P>(Line<P, &P::m_dLength>, SteamMaterialLong));
    k.scenarioShown = ScenarioNonZero<P, &S::m_dFlow>;
    k.scenarioNotice = "Scenario data not shown because the flow is 0.";
    k.scenarioBlank = false;
    k.scenarioRows = {
        Row("Flow", {Number(1102, Scenario<P, &S::m_dFlow>)}),
        Direction(),
        Row("Flash steam (Portion, Flow)",
            {Number(200, Scenario<P, &S::m_dFlashPortion>), Number(1102, Scenario<P, &S::m_dDesignFlow>)}, SteamAfterTrap),
        Row("Pressure (Entering, Change, Leaving)",
            {Number(1600, Scenario<P, &S::m_dEnteringPressure>, ScenarioBit<P, &S::m_bFlags, 0x01>),
             Number(1700, Scenario<P, &S::m_dTotalPressureDrop>),
             Number(1600, Scenario<P, &S::m_dLeavingPressure>, ScenarioBit<P, &S::m_bFlags, 0x02>)}),
        Row("Temperature (Entering, Change, Leaving)",
            {Number(400, Scenario<P, &S::m_dEnteringTemperature>), Number(500, Scenario<P, &S::m_dTemperatureChange>),
             Number(400, Scenario<P, &S::m_dLeavingTemperature>)}),
        Row("Unit pressure drop", {Number(1802, Scenario<P, &S::m_dUnitPressureDrop>)}),
        Row("Velocity", {Number(1902, Scenario<P, &S::m_dVelocity>)}),
        Row("Pressure drop (Pipe, Fittings, Pipe total)",
            {Number(1700, Scenario<P, &S::m_dPipePressureDrop>), Number(1700, Scenario<P, &S::m_dFittingsPressureDrop>),
             Number(1700, Scenario<P, &S::m_dTotalPressureDrop>)}),
        Blank(),
        Row("Fittings total pressure drop", {Number(1700, Scenario<P, &S::m_dFittingsPressureDrop>)}),
        Indexed("", FiveFittings, PipeFittingLabel, {Count(LineAt<P, &P::m_nFittingCount>)},
                {Row("Total pressure drop, Fitting pressure drop",
                     {Number(1700, ScenarioAt<P, &S::m_dFittingTotalPressureDrop>),
                      Number(1700, ScenarioAt<P, &S::m_dFittingPressureDrop>, SteamMethod<5>)}),
                 Row("Equivalent length, K factor, Cv factor",
                     {Number(804, ScenarioAt<P, &S::m_dEquivalentLength>, SteamMethod<9>),
                      Number(101, ScenarioAt<P, &S::m_dK>, SteamMethod<3>),
                      Number(102, ScenarioAt<P, &S::m_dCv>, SteamMethod<4>)})},
                LineIsNot<P, &P::m_bFittingMethod, 6>),
    };

    k.fieldList = {2, 9, 10, 12, 13, 7, 8, 0xFFFF};
    k.fields = {ValueField(9, 32, 800, Line<P, &P::m_dNominalSize>),
                QuantityField(10, 33, 1102, Scenario<P, &S::m_dFlow>),
                QuantityField(12, 34, 1600, Scenario<P, &S::m_dEnteringPressure>),
                QuantityField(13, 35, 1700, Scenario<P, &S::m_dTotalPressureDrop>),
                QuantityField(7, 36, 1902, Scenario<P, &S::m_dVelocity>),
                ValueField(8, 37, 804, Line<P, &P::m_dLength>)};
    return k;
}

// --- domestic water pipe -----------------------------------------------------------------------

CString DomesticMaterialShort(CConnector& c, int, int) { return CPipeDomestic::GetMaterialText(As<CPipeDomestic>(c).m_bMaterial, TRUE); }
CString DomesticMaterialLong(CConnector& c, int, int) { return CPipeDomestic::GetMaterialText(As<CPipeDomestic>(c).m_bMaterial, FALSE); }
CString DomesticConnection(CConnector& c, int, int)
{
    return CPipeDomestic::GetConnectionTypeText(As<CPipeDomestic>(c).m_bConnectionType, FALSE);
}
template <BYTE Method>
bool DomesticMethod(CConnector& c, int, int)
{
    return As<CPipeDomestic>(c).m_bFittingMethod == Method;
}
bool DomesticTemperatureEntered(CConnector& c, int s, int)
{
    const BYTE state = c.GetFlowState(s);
    return ScenarioBit<CPipeDomestic, &CPipeDomestic::CScenarioData::m_bFlags, 0x01>(c, s, -1) &&
           (state == FlowState_Forward || state == FlowState_Backward);
}

// Cold water blue, hot red, recirculation orange.
COLORREF DomesticColor(CConnector& c, const std::vector<int>&)
{
    switch (As<CPipeDomestic>(c).m_bService) {
    case 1: return 0xFF0000;
    case 2: return 0x0000FF;
    case 3: return 0x0080FF;
    default: return 0;
    }
}
BYTE DomesticState(CConnector& c, const std::vector<int>&, BOOL)
{
    const BYTE service = As<CPipeDomestic>(c).m_bService;
    return service == 0 ? 0 : service <= 3 ? static_cast<BYTE>(4 + service) : 0xFF;
}

Kind MakeDomestic()
{
    using P = CPipeDomestic;
    using S = CPipeDomestic::CScenarioData;
    Kind k = NewKind(RUNTIME_CLASS(CPipeDomestic));
    k.prefixCode = 169;
    k.records = RecordCount<P>;
    k.nominalSize = Line<P, &P::m_dNominalSize>;
    k.sizeFixed = LineBit<P, &P::m_bFlags, 0x01>;
    k.designValue = Scenario<P, &S::m_dFlow>;
    k.designUnit = 1101;
    k.cost = {CostRule::PipeSticks, CCostData::Quantity_PipeDomestic, static_cast<int>(EPipeService::Domestic),
              nullptr, nullptr, DomesticMaterialShort, Line<P, &P::m_bMaterial>, Line<P, &P::m_bConnectionType>,
              Line<P, &P::m_dNominalSize>, k.sizeFixed, Line<P, &P::m_dLength>, FittingCosts<P>,
              GroupCount<P, &P::m_nTotalFittingCount>};

    k.schedulePage = 334;
    k.headings[0] = "Pipe, Domestic";
    k.headings[1] = k.headings[2] = "Pipe Domestic";
    k.title = "DOMESTIC PIPE SCHEDULE";
    k.columns = {IdColumn(),
                 MakerColumn(),
                 Column({"LOCATION"}, 0, 1.25, 1, Words(LineText<P, &P::m_strLocation>)),
                 Column({"FLOW", "RATE"}, 1101, 0.75, 0, Number(1101, Scenario<P, &S::m_dFlow>)),
                 Column({"PRESSURE", "DROP"}, 1700, 0.75, 0, Number(1700, Scenario<P, &S::m_dTotalPressureDrop>)),
                 Column({"VELOCITY"}, 1901, 0.75, 0, Number(1901, Scenario<P, &S::m_dVelocity>))};
    for (const ScheduleColumn& c : PipePhysicalColumns<P>(Line<P, &P::m_dLength>, DomesticMaterialShort, 1.75, true))
        k.columns.push_back(c);
    k.columns.push_back(NotesColumn(1.25));
    k.groups = {{3, 3, "FLUID"}, {6, 3, "PHYSICAL"}};

    k.warningColor = DomesticColor;
    k.warningState = DomesticState;
    k.reportSection = 166;
    k.rows = PipeHeadRows<P>();
    AddRows<P>(k.rows,
               {Row("Volume", {Number(1001, Line<P, &P::m_dVolume>)}),
                Row("Maximum unit pressure drop", {Number(1802, Line<P, &P::m_dMaxUnitPressureDrop>, Always)}),
                Row("Maximum velocity", {Number(1901, Line<P, &P::m_dMaxVelocity>, Always)}),
                Blank(),
                Row("Fittings connection type", {Words(DomesticConnection, LineBit<P, &P::m_bFlags, 0x10>)}),
                Row("Fittings pressure drop calculation method", {Words(MethodText<P>, Always)}),
                Row("Pipe fitting factor", {Number(100, Line<P, &P::m_dFittingFactor>, Always)}, DomesticMethod<6>),
                Indexed("Pipe fittings", FiveFittings, PipeFittingLabel, {Count(LineAt<P, &P::m_nTotalFittingCount>)},
                        {}, LineIsNot<P, &P::m_bFittingMethod, 6>),
                Blank()});
    AddRows<P>(k.rows, PipeSizeRows<P>(Line<P, &P::m_dEnteredLength>, DomesticMaterialLong));
    k.rows.back().cells[0].input = Always;
    k.scenarioShown = ScenarioNonZero<P, &S::m_dFlow>;
    k.scenarioNotice = "Scenario data not shown because the flow is 0.";
    k.scenarioRows = {
        Row("Temperature (Fluid, Minimum)",
            {Number(400, Scenario<P, &S::m_dTemperature>, DomesticTemperatureEntered),
             Number(400, Scenario<P, &S::m_dMinTemperature>)}),
        Row("Flow", {Number(1101, Scenario<P, &S::m_dFlow>)}),
        Direction(),
        Row("Unit pressure drop", {Number(1802, Scenario<P, &S::m_dUnitPressureDrop>)}),
        Row("Velocity", {Number(1901, Scenario<P, &S::m_dVelocity>)}),
        Row("Pressure drop (Pipe, Fittings, Pipe total)",
            {Number(1700, Scenario<P, &S::m_dPipePressureDrop>), Number(1700, Scenario<P, &S::m_dFittingsPressureDrop>),
             Number(1700, Scenario<P, &S::m_dTotalPressureDrop>)}),
        Blank(),
        Row("Fittings total pressure drop", {Number(1700, Scenario<P, &S::m_dFittingsPressureDrop>)}),
        Indexed("", FiveFittings, PipeFittingLabel, {Count(LineAt<P, &P::m_nTotalFittingCount>)},
                {Row("Total pressure drop, Fitting pressure drop, Fitting head loss",
                     {Number(1700, ScenarioAt<P, &S::m_dFittingTotalPressureDrop>),
                      Number(1700, ScenarioAt<P, &S::m_dFittingPressureDrop>, DomesticMethod<5>),
                      Number(1702, ScenarioAt<P, &S::m_dFittingHeadLoss>, DomesticMethod<2>)}),
                 Row("Equivalent length, K factor, Cv factor",
                     {Number(804, ScenarioAt<P, &S::m_dEquivalentLength>, DomesticMethod<9>),
                      Number(101, ScenarioAt<P, &S::m_dK>, DomesticMethod<3>),
                      Number(102, ScenarioAt<P, &S::m_dCv>, DomesticMethod<4>)})},
                LineIsNot<P, &P::m_bFittingMethod, 6>),
    };

    k.fieldList = {2, 9, 651, 10, 5, 12, 13, 7, 8, 0xFFFF};
    k.fields = {ValueField(9, 0, 800, Line<P, &P::m_dNominalSize>),
                QuantityField(651, 0, 4600, Scenario<P, &S::m_dFixtureUnits>),
                QuantityField(10, 0, 1101, Scenario<P, &S::m_dFlow>),
                QuantityField(5, 0, 400, Scenario<P, &S::m_dTemperature>),
                QuantityField(12, 0, 1600, Scenario<P, &S::m_dEnteringPressure>),
                QuantityField(13, 0, 1700, Scenario<P, &S::m_dTotalPressureDrop>),
                QuantityField(7, 0, 1901, Scenario<P, &S::m_dVelocity>),
                ValueField(8, 0, 804, Line<P, &P::m_dLength>)};
    return k;
}

// --- drain-waste-vent pipe ---------------------------------------------------------------------

double DWVLength(CConnector& c, int, int) { return As<CPipeDWV>(c).GetLength(); }
CString DWVType(CConnector& c, int, int) { return CPipeDWV::GetTypeText(As<CPipeDWV>(c).m_bType); }

Kind MakeDWV()
{
    using P = CPipeDWV;
    using S = CPipeDWV::CScenarioData;
    Kind k = NewKind(RUNTIME_CLASS(CPipeDWV));
    k.prefixCode = 170;
    k.records = RecordCount<P>;
    k.nominalSize = Line<P, &P::m_dNominalSize>;
    k.sizeFixed = LineBit<P, &P::m_bFlags, P::Flag_SizeFixed>;
    k.designValue = Scenario<P, &S::m_dFixtureUnits>;
    k.designUnit = 4700;
    k.cost = {CostRule::PipeSticks, CCostData::Quantity_PipeDWV, static_cast<int>(EPipeService::DWV), nullptr,
              nullptr, nullptr, Line<P, &P::m_bMaterial>, Line<P, &P::m_bConnectionType>,
              Line<P, &P::m_dNominalSize>, k.sizeFixed, DWVLength, FittingCosts<P>,
              GroupCount<P, &P::m_nTotalFittingCount>};

    k.schedulePage = 335;
    k.headings[0] = "Pipe, Drain Waste Vent";
    k.headings[1] = "Pipe Drain Waste Vent";
    k.headings[2] = "Pipe DWV";
    k.title = "DRAIN-WASTE-VENT PIPE SCHEDULE";
    k.columns = {IdColumn(), MakerColumn(), Column({"LOCATION"}, 0, 1.25, 1, Words(LineText<P, &P::m_strLocation>)),
                 Column({"TYPE"}, 0, 2.5, 0, Words(DWVType))};
    for (const ScheduleColumn& c : PipePhysicalColumns<P>(DWVLength, nullptr, 1.75, true))
        k.columns.push_back(c);
    k.columns[6].cell = Cell{};
    k.columns.push_back(NotesColumn(1.0));
    k.groups = {{4, 3, "PHYSICAL"}};

    k.reportSection = 167;
    k.rows = PipeHeadRows<P>();
    AddRows<P>(k.rows, {Row("Manufacturer, Model", {MakerModel()}),
                        Row("Length, Diameter, Inside diameter",
                            {Number(804, DWVLength, Always),
                             Number(800, Line<P, &P::m_dNominalSize>, LineBit<P, &P::m_bFlags, 0x01>),
                             Number(801, Line<P, &P::m_dInsideDiameter>, LineBit<P, &P::m_bFlags, 0x02>)}),
                        Row("Use maximum diameter from connected pipes", {YesNo(LineBit<P, &P::m_bFlags, 0x04>)})});
    k.scenariosListed = AnyFixedDirection;
    k.scenarioBlank = false;
    k.scenarioRows = {Direction()};

    k.fieldList = {2, 9, 651, 8, 0xFFFF};
    k.fields = {ValueField(9, 0, 800, Line<P, &P::m_dNominalSize>),
                QuantityField(651, 0, 4700, Scenario<P, &S::m_dFixtureUnits>),
                ValueField(8, 0, 804, DWVLength)};
    return k;
}

// --- refrigerant and VRF pipes -----------------------------------------------------------------

CString RefrigerantMaterial(CConnector& c, int, int) { return CPipeRefrigerant::GetMaterialText(As<CPipeRefrigerant>(c).m_bMaterial); }

// The callout: the user's text, else the phase abbreviations of the heating
// scenarios (part 0) and of the others (part 1), each once, in natural order.
CString RefrigerantCallout(CConnector& c, int, int part)
{
    CPipeRefrigerant& p = As<CPipeRefrigerant>(c);
    if (!p.m_strCalloutText.IsEmpty())
        return part == 0 ? p.m_strCalloutText : CString();
    CProject* project = p.GetProject() ? p.GetProject()->AsProject() : nullptr;
    if (!project)
        return CString();
    CStringArray list;
    auto& r = p.GetPipeData();
    for (int s = 0; s < r.GetSize(); ++s) {
        if ((p.IsScenarioHeating(s) != FALSE) != (part == 0))
            continue;
        const CString text = project->GetRefrigerantCalloutText(r[s].m_bPhase);
        bool known = text.IsEmpty();
        for (INT_PTR i = 0; !known && i < list.GetSize(); ++i)
            known = list[i] == text;
        if (!known)
            list.Add(text);
    }
    SortStringsNatural(list);
    return JoinStrings(list, "/");
}

Kind MakeRefrigerant(const CRuntimeClass* cls, WORD prefixCode, BYTE quantityKind, EPipeService service, int page,
                     const char* heading0, const char* heading1, const char* heading2, const char* title, int section)
{
    using P = CPipeRefrigerant;
    Kind k = NewKind(cls);
    k.prefixCode = prefixCode;
    k.records = RecordCount<P>;
    k.nominalSize = Line<P, &P::m_dNominalSize>;
    k.sizeFixed = LineBit<P, &P::m_bFlags, P::Flag_SizeFixed>;
    k.cost = {CostRule::PipeSticks, quantityKind, static_cast<int>(service), nullptr, nullptr, RefrigerantMaterial,
              Line<P, &P::m_bMaterial>, nullptr, Line<P, &P::m_dNominalSize>, k.sizeFixed, Line<P, &P::m_dLength>,
              FittingCosts<P>, GroupCount<P, &P::m_nTotalFittingCount>};

    k.schedulePage = page;
    k.headings[0] = heading0;
    k.headings[1] = heading1;
    k.headings[2] = heading2;
    k.title = title;
    k.columns = {IdColumn(), MakerColumn(), Column({"LOCATION"}, 0, 1.25, 1, Words(LineText<P, &P::m_strLocation>)),
                 Column({"REFRIGERANT"}, 0, 1.5, 0, Words(LineText<P, &P::m_strRefrigerant>))};
    for (const ScheduleColumn& c : PipePhysicalColumns<P>(Line<P, &P::m_dLength>, RefrigerantMaterial, 3.0, false))
        k.columns.push_back(c);
    k.columns.push_back(NotesColumn(0.75));
    k.groups = {{4, 3, "PHYSICAL"}};

    k.reportSection = section;
    k.rows = PipeHeadRows<P>();
    AddRows<P>(k.rows, {Row("Refrigerant type", {Words(LineText<P, &P::m_strRefrigerant>)}), Blank(),
                        Indexed("Fittings", FiveFittings, PipeFittingLabel, {Count(LineAt<P, &P::m_nTotalFittingCount>)}),
                        Blank()});
    AddRows<P>(k.rows, PipeSizeRows<P>(Line<P, &P::m_dLength>, RefrigerantMaterial));
    k.scenariosListed = AnyFixedDirection;
    k.scenarioRows = {Direction()};

    k.autoCallouts.betweenCrossings = true;
    if (service == EPipeService::VRF) {
        k.autoCallouts.enabled = [](CConnector& c, CProject& project) {
            return !(As<P>(c).m_bFlags & P::Flag_NoCallouts) && project.m_bVRFCalloutsAutomatic;
        };
        k.autoCallouts.minimum = [](CProject& project) { return project.m_dVRFCalloutMinimumSegment; };
        k.autoCallouts.spacing = [](CProject& project) { return project.m_dVRFCalloutSpacing; };
    } else {
        k.autoCallouts.enabled = [](CConnector& c, CProject& project) {
            return !(As<P>(c).m_bFlags & P::Flag_NoCallouts) && project.m_bRefrigerantCalloutsAutomatic;
        };
        k.autoCallouts.minimum = [](CProject& project) { return project.m_dRefrigerantCalloutMinimumSegment; };
        k.autoCallouts.spacing = [](CProject& project) { return project.m_dRefrigerantCalloutSpacing; };
    }
    k.fieldList = {2, 9, 8, 634, 0xFFFF};
    AnnotationField callout = ValueField(634, 0, 0, nullptr);
    callout.kind = FieldKind::Texts;
    callout.text = RefrigerantCallout;
    k.fields = {ValueField(9, 0, 800, Line<P, &P::m_dNominalSize>), ValueField(8, 0, 804, Line<P, &P::m_dLength>),
                callout};
    return k;
}

// --- pressurized-water pipe --------------------------------------------------------------------

CString PressurizedMaterialShort(CConnector& c, int, int)
{
    return CPipePressurizedWater::GetMaterialText(As<CPipePressurizedWater>(c).m_bMaterial, TRUE);
}
CString PressurizedMaterialLong(CConnector& c, int, int)
{
    return CPipePressurizedWater::GetMaterialText(As<CPipePressurizedWater>(c).m_bMaterial, FALSE);
}
bool Never(CConnector&, int, int) { return false; }

Kind MakePressurizedWater()
{
    using P = CPipePressurizedWater;
    using S = CPipePressurizedWater::CScenarioData;
    Kind k = NewKind(RUNTIME_CLASS(CPipePressurizedWater));
    k.prefixCode = 266;
    k.records = RecordCount<P>;
    k.nominalSize = Line<P, &P::m_dNominalSize>;
    k.designValue = Scenario<P, &S::m_dMassFlow>;
    k.designUnit = 1105;
    k.cost = {CostRule::PipeSticks, CCostData::Quantity_PipePressurizedWater,
              static_cast<int>(EPipeService::PressurizedWater), nullptr, nullptr, PressurizedMaterialShort,
              Line<P, &P::m_bMaterial>, nullptr, Line<P, &P::m_dNominalSize>, Never, Line<P, &P::m_dLength>,
              FittingCosts<P>, GroupCount<P, &P::m_nTotalFittingCount>};

    k.schedulePage = 337;
    k.headings[0] = "Pipe, Pressurized Water";
    k.headings[1] = "Pipe Pressurized Water";
    k.headings[2] = "Pipe Press Wtr";
    k.title = "PRESSURIZED WATER PIPE SCHEDULE";
    k.columns = {IdColumn(),
                 MakerColumn(),
                 Column({"LOCATION"}, 0, 1.25, 1, Words(LineText<P, &P::m_strLocation>)),
                 Column({"FLOW"}, 1105, 0.75, 0, Number(1105, Scenario<P, &S::m_dMassFlow>)),
                 Column({"FLOW"}, 1101, 0.75, 0, Number(1101, Scenario<P, &S::m_dFlow>)),
                 Column({"DIAMETER"}, 800, 0.75, 0, Number(800, Line<P, &P::m_dNominalSize>)),
                 Column({"LENGTH"}, 804, 0.75, 0, Number(804, Line<P, &P::m_dLength>)),
                 Column({"PIPE", "MATERIAL"}, 0, 2.5, 0, Words(PressurizedMaterialShort)),
                 NotesColumn(1.25)};
    k.groups = {{3, 2, "WATER"}, {5, 3, "PHYSICAL"}};

    k.reportSection = 169;
    k.rows = PipeHeadRows<P>();
    AddRows<P>(k.rows, {Indexed("Fittings", FiveFittings, PipeFittingLabel, {Count(LineAt<P, &P::m_nTotalFittingCount>)}),
                        Blank(), Row("Manufacturer, Model", {MakerModel()}),
                        Row("Length, Diameter",
                            {Number(804, Line<P, &P::m_dLength>), Number(800, Line<P, &P::m_dNominalSize>)}),
                        Row("Material", {Words(PressurizedMaterialLong)})});
    k.scenarioShown = ScenarioNonZero<P, &S::m_dMassFlow>;
    k.scenarioNotice = "Scenario data not shown because the flow is 0.";
    k.scenarioRows = {
        Row("Flow", {Number(1105, Scenario<P, &S::m_dMassFlow>), Number(1101, Scenario<P, &S::m_dFlow>)}),
        Direction(),
    };

    k.fieldList = {2, 9, 10, 8, 0xFFFF};
    k.fields = {ValueField(9, 0, 800, Line<P, &P::m_dNominalSize>),
                QuantityField(10, 0, 1105, Scenario<P, &S::m_dMassFlow>),
                ValueField(8, 0, 804, Line<P, &P::m_dLength>)};
    return k;
}

// --- control wiring ----------------------------------------------------------------------------

template <int Wiring>
void WiringProjectCosts(CProject& p, CConnector& c, CCostData& unitCosts)
{
    p.GetWiringCostData(Wiring, unitCosts);
    As<CWiringControl>(c).m_dWasteAllowance = p.m_dWiringControlWasteAllowance[Wiring];
}
double WireQuantity(CConnector& c, int, int)
{
    const CWiringControl& w = As<CWiringControl>(c);
    return (1.0 + w.m_dWasteAllowance) * w.m_dLength;
}

template <int Wiring>
Kind MakeWiring(const CRuntimeClass* cls, const CWiringKind& wiring)
{
    using W = CWiringControl;
    Kind k = NewKind(cls);
    k.prefixCode = wiring.prefixTypeCode;
    k.cost.rule = CostRule::Quantity;
    k.cost.quantityKind = CCostData::Quantity_Length;
    k.cost.projectCosts = WiringProjectCosts<Wiring>;
    k.cost.quantity = WireQuantity;

    k.schedulePage = wiring.schedulePage;
    for (int i = 0; i < 3; ++i)
        k.headings[i] = wiring.headings[i];
    k.title = wiring.scheduleTitle;
    k.columns = {IdColumn(), MakerColumn(3.0), Column({"LOCATION"}, 0, 4.0, 1, Words(LineText<W, &W::m_strLocation>)),
                 Column({"LENGTH"}, 804, 1.0, 0, Number(804, Line<W, &W::m_dLength>)), NotesColumn(1.25)};
    k.groups = {{3, 1, "PHYSICAL"}};

    k.reportSection = wiring.reportPage;
    k.rows = {Row("Location, Classification", {Words(LineText<W, &W::m_strLocation>, Always), Status()}),
              Row("Manufacturer, Model", {MakerModel()}), Row("Length", {Number(804, Line<W, &W::m_dLength>, Always)})};

    k.fieldList = {2, 8, 0xFFFF};
    k.fields = {ValueField(8, 0, 804, Line<W, &W::m_dLength>)};
    return k;
}

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        MakeDuct(),
        MakeHydronic(),
        MakeSteam(),
        MakeDomestic(),
        MakeDWV(),
        MakeRefrigerant(RUNTIME_CLASS(CPipeRefrigerant), 172, CCostData::Quantity_PipeRefrigerant, EPipeService::Refrigerant,
                        338, "Pipe, Refrigerant", "Pipe Refrigerant", "Pipe Refrig", "REFRIGERANT PIPE SCHEDULE", 170),
        MakeRefrigerant(RUNTIME_CLASS(CPipeVRF), 174, CCostData::Quantity_PipeVRF, EPipeService::VRF, 340, "Pipe, VRF",
                        "Pipe VRF", "Pipe VRF", "VRF PIPE SCHEDULE", 172),
        MakePressurizedWater(),
        MakeWiring<0>(RUNTIME_CLASS(CWiringControlAnalog), CWiringControlAnalog::kKind),
        MakeWiring<1>(RUNTIME_CLASS(CWiringControlDigital), CWiringControlDigital::kKind),
        MakeWiring<2>(RUNTIME_CLASS(CWiringControlNetwork), CWiringControlNetwork::kKind),
        MakeWiring<3>(RUNTIME_CLASS(CWiringControlPower), CWiringControlPower::kKind),
    };
    return kinds;
}

}  // namespace

const Kind* connectoroutput::FindKind(const CConnector& c)
{
    const CRuntimeClass* cls = c.GetRuntimeClass();
    for (const Kind& kind : Kinds())
        if (kind.runtimeClass == cls)
            return &kind;
    return nullptr;
}
