// The project part of a project file (class 32).
//
// Version history of the layout (what each version added or changed; every
// version is still read, the older settings order in CProjectLoadOld.cpp):
//    6  second option byte           27  annotation colours, terminal supplies
//    8  connector arrow reals        28  schematic grid switch and spacing
//   10  heating values               31  related documents
//   12  coordination words, costs    36  controls viewports
//   14  floor plan, page in reals    46  second option word, callouts
//   15  shapes                       47  fixture-unit tables, drainage slope
//   24  linked files, control points 49  PDF background
//   50  room-load data in place      51  hidden annotation items
//   57  ventilation data             63  VRF supplies and callouts
//   73  scenarios and their weather records; ID prefixes as one table
//   76  enabled coordination exports as raw codes
//   77  "Revit Consolidate Related Components"
//   78  pressurized water pipe data
//   79  economizer design air kept as stored (current)
//
// One routine serves both directions. Every count, index and enumeration
// read is checked before it is used: a damaged file ends in the format error
// or an archive exception, never in a crash or a huge allocation.
#include "model/project/ProjectFileIO.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/document/CTransferAirOld.h"
#include "model/document/Serialization.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProjectObjectFactory.h"
#include "model/values/CManufacturerPreferred.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <memory>

namespace ProjectFileIO {

namespace {

constexpr const char* kClass = "CProject";
// The hidden-annotation record of the option table.
constexpr WORD kAnnotationTypeHiddenClassId = 23;
constexpr WORD kAnnotationTypeHiddenVersion = 0;
// Stand-in of a member record until its class joins the project: the two
// zone air-distribution bytes.
constexpr WORD kASHRAE62ProjectClassId = 0x0A01;
constexpr WORD kASHRAE62ProjectVersion = 0;
// Coordination exports known to this program (codes 0 to 21).
constexpr BYTE kCoordinationExportTypes = 22;
// Old coordination export types of versions 12 to 75.
constexpr BYTE kOldCoordinationExportTypes = 13;
constexpr int kHunterCurveTypes = CDomesticWaterHeaterFixtureUnitsToFlowArray::kSystemTypes;
// Old-only records.
constexpr WORD kTransferAirOldCode = 0x202;
constexpr WORD kRelatedDocumentFormatOldCode = 0x2B;
constexpr WORD kManufacturerPreferredCode = 0x29;

// A DWORD count of records of at least minBytes bytes each.
DWORD ReadCount(CArchive& ar, ULONGLONG minBytes)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, minBytes);
    return count;
}

}  // namespace

// A BYTE count written for a list; a list longer than a byte can count is a
// programming error that must not produce a file that reads back wrong.
void WriteByteCount(CArchive& ar, size_t count)
{
    if (count > 255)
        throw CArchiveException(CArchiveException::genericException, ar.GetFileName(),
                                "CProject: list too long for its byte count");
    ar << static_cast<BYTE>(count);
}

void Context::Byte(BYTE& v)
{
    if (Storing())
        ar << v;
    else
        ar >> v;
}

void Context::Bool(BYTE& v)
{
    if (Storing()) {
        ar << static_cast<BYTE>(v ? 1 : 0);
    } else {
        BYTE b = 0;
        ar >> b;
        v = b ? 1 : 0;
    }
}

void Context::Real(double& v)
{
    if (Storing())
        ar << v;
    else
        ar >> v;
}

void Context::Text(CString& v)
{
    if (Storing())
        ar << v;
    else
        ar >> v;
}

void Context::Dword(DWORD& v)
{
    if (Storing())
        ar << v;
    else
        ar >> v;
}

void Context::Int(int& v)
{
    if (Storing())
        ar << v;
    else
        ar >> v;
}

void Context::Index(BYTE& v, int total)
{
    Byte(v);
    if (Loading())
        ar.CheckIndex(v, static_cast<ULONGLONG>(total));
}

void Context::DropBytes(int n)
{
    for (int i = 0; i < n; ++i) {
        BYTE b = 0;
        Byte(b);
    }
}

void Context::Fail(const char* text)
{
    file->ThrowFileFormatError(ar, V, CProject::CurrentVersion, text);
}

// ---- row pieces shared with the older layouts ------------------------------------------------

void SerializeCalloutsRefrigerantSwitchAndReals(Context& c)
{
    c.Bool(c.p.m_bRefrigerantCalloutsAutomatic);
    c.Real(c.p.m_dRefrigerantCalloutMinimumSegment);
    c.Real(c.p.m_dRefrigerantCalloutSpacing);
}

void SerializeCalloutsRefrigerantTexts(Context& c)
{
    for (CString& text : c.p.m_strRefrigerantCallout)
        c.Text(text);
}

void SerializeCalloutsVRF(Context& c)
{
    c.Bool(c.p.m_bVRFCalloutsAutomatic);
    c.Real(c.p.m_dVRFCalloutMinimumSegment);
    c.Real(c.p.m_dVRFCalloutSpacing);
    for (CString& text : c.p.m_strVRFCallout)
        c.Text(text);
}

void SerializeSelectionAirStates(Context& c, bool oldOrder)
{
    static constexpr int kCurrent[] = {0, 1, 2, 3};
    static constexpr int kOld[] = {0, 2, 1, 3};
    for (int i : oldOrder ? kOld : kCurrent)
        c.p.m_EquipmentAir[static_cast<size_t>(i)].Serialize(c.ar, c.file);
}

void SerializeSelectionSwitch(Context& c) { c.Bool(c.p.m_bActiveChilledBeamIgnoreDesignHeadLoss); }

void SerializeDuctCost(Context& c)
{
    c.p.m_DuctCostData.Serialize(c.ar, c.file);
    c.Real(c.p.m_dDuctWasteAllowance);
}

void SerializeFanCoil(Context& c)
{
    c.Byte(c.p.m_nFanCoilFanSpeed);
    c.Real(c.p.m_dFanCoilAllowedLoadDeficiency);
    c.Real(c.p.m_dFanCoilAllowedAirflowDeficiency);
    c.p.m_EquipmentAir[4].Serialize(c.ar, c.file);
    c.p.m_EquipmentAir[5].Serialize(c.ar, c.file);
    c.Bool(c.p.m_bFanCoilIgnoreDesignHeadLoss);
}

void SerializeFinnedRadiator(Context& c)
{
    c.Real(c.p.m_dFinnedRadiatorAllowedLoadDeficiency);
    c.p.m_EquipmentAir[6].Serialize(c.ar, c.file);
    c.p.m_EquipmentAir[7].Serialize(c.ar, c.file);
    c.Bool(c.p.m_bFinnedRadiatorIgnoreDesignHeadLoss);
}

void SerializeHeatPumpFA(Context& c)
{
    c.Byte(c.p.m_nHeatPumpFAFanSpeed);
    c.Real(c.p.m_dHeatPumpFAAllowedLoadDeficiency);
    c.Real(c.p.m_dHeatPumpFAAllowedAirflowDeficiency);
    c.p.m_EquipmentAir[8].Serialize(c.ar, c.file);
    c.p.m_EquipmentAir[9].Serialize(c.ar, c.file);
    c.Bool(c.p.m_bHeatPumpFAIgnoreDesignHeadLoss);
}

void SerializePassiveChilledBeam(Context& c)
{
    c.p.m_EquipmentAir[10].Serialize(c.ar, c.file);
    c.p.m_EquipmentAir[11].Serialize(c.ar, c.file);
    c.Bool(c.p.m_bPassiveChilledBeamIgnoreDesignHeadLoss);
}

void SerializeUnitHeater(Context& c)
{
    c.Real(c.p.m_dUnitHeaterAllowedLoadDeficiency);
    c.Real(c.p.m_dUnitHeaterAllowedAirflowDeficiency);
    c.p.m_EquipmentAir[12].Serialize(c.ar, c.file);
    c.p.m_EquipmentAir[13].Serialize(c.ar, c.file);
    c.Bool(c.p.m_bUnitHeaterIgnoreDesignHeadLoss);
}

void SerializeWiringCost(Context& c, int kind)
{
    c.p.m_WiringControlCostData[static_cast<size_t>(kind)].Serialize(c.ar, c.file);
    c.Real(c.p.m_dWiringControlWasteAllowance[static_cast<size_t>(kind)]);
}

// ---- old coordination forms ---------------------------------------------------------------------

namespace {

// Per old type: the code of format 0 and the code of formats 1 and 2; -1
// where the type has one code only.
struct SOldExport {
    int first;
    int second;
};
constexpr SOldExport kOldExports[kOldCoordinationExportTypes] = {
    {0, -1}, {2, 1}, {3, -1}, {5, 4}, {7, 6}, {15, -1}, {9, 8}, {11, 10}, {12, -1}, {18, -1}, {16, -1}, {17, -1}, {14, 13},
};

}  // namespace

void EnableOldCoordinationExport(CProject& p, BYTE oldType, BYTE enabled, BYTE format)
{
    if (enabled != 1 || oldType >= kOldCoordinationExportTypes)
        return;
    const SOldExport& e = kOldExports[oldType];
    if (e.second < 0) {
        p.EnableCoordinationExport(static_cast<BYTE>(e.first), true);
        return;
    }
    if (format == 0 || format == 4 || format == 5)
        p.EnableCoordinationExport(static_cast<BYTE>(e.first), true);
    if (format == 1 || format == 2 || format == 4 || format == 5)
        p.EnableCoordinationExport(static_cast<BYTE>(e.second), true);
}

void EnableOldCoordinationCodes(CProject& p, BYTE code1, BYTE code2, BYTE code3)
{
    if (code1 == 1)
        p.EnableCoordinationExport(0, true);
    if (code2 == 1 || code2 == 5 || code2 == 6)
        p.EnableCoordinationExport(2, true);
    if (code2 == 2 || code2 == 3 || code2 == 5 || code2 == 6)
        p.EnableCoordinationExport(1, true);
    if (code3 == 4)
        p.EnableCoordinationExport(3, true);
}

// ---- pipe data of the seven services ------------------------------------------------------------

namespace {

// The diameter rows of the built-in table of every material of a service,
// made once per read from the pipe-size rules.
std::vector<CPipeDiameterDataArray> BuiltInDiameterTables(EPipeService service)
{
    CPipeServiceDefaults builtIn(service);
    builtIn.FactoryFill(OrvaneGlobals().GetPipeSizeProvider());
    return builtIn.m_DiameterData;
}

void SerializeCostLine(Context& c, CCostData& cost, const CString& unsupported)
{
    if (c.Storing()) {
        c.ar << ProjectObjectFactory::kCostDataCode;
        cost.Serialize(c.ar, c.file);
        return;
    }
    WORD code = 0;
    c.ar >> code;
    if (code != ProjectObjectFactory::kCostDataCode)
        c.Fail(unsupported);
    cost.Serialize(c.ar, c.file);
}

// A BYTE count, then that many cost lines with their type codes.
void SerializeCostList(Context& c, std::vector<CCostData>& list, const CString& unsupported)
{
    if (c.Storing()) {
        WriteByteCount(c.ar, list.size());
    } else {
        BYTE n = 0;
        c.ar >> n;
        c.ar.CheckCount(n, 2);
        list.assign(n, CCostData());
    }
    for (CCostData& cost : list)
        SerializeCostLine(c, cost, unsupported);
}

void SerializeDoubles(Context& c, std::vector<double>& list)
{
    if (c.Storing()) {
        WriteByteCount(c.ar, list.size());
    } else {
        BYTE n = 0;
        c.ar >> n;
        c.ar.CheckCount(n, 8);
        list.assign(n, 0.0);
    }
    for (double& v : list)
        c.Real(v);
}

// The windows of a service's fields in the older versions.
struct SServiceForm {
    bool present;            // the service is in the file at all
    bool defaultMaterial;    // B default material
    bool serviceReal;        // F waste allowance
    bool materials;          // B count and the material records
    bool connectionByte;     // per material and the connection type count
    bool droppedPair;        // version 46 of domestic and DWV: two F dropped
    int diameterForm;        // 0 none, 1 two F for all rows, 2 rows
    bool multiplier;         // F non-standard tee multiplier
    int oldLists;            // versions 10-11: lists that become disallowed sizes
};

SServiceForm FormOf(EPipeService kind, WORD V)
{
    SServiceForm f{};
    const int diameter = V >= 52 ? 2 : 1;
    switch (kind) {
    case EPipeService::Domestic:
    case EPipeService::DWV:
        if (V < 46)
            return f;
        f = {true, true, true, true, true, V == 46, V == 46 ? 0 : diameter, true, 0};
        return f;
    case EPipeService::Hydronic:
    case EPipeService::Steam: {
        const bool hydronic = kind == EPipeService::Hydronic;
        if (V < 10)
            return f;
        if (V <= 11) {
            f.present = true;
            f.oldLists = hydronic ? 5 : 2;
            return f;
        }
        f.present = true;
        f.defaultMaterial = V >= 22;
        f.serviceReal = hydronic && V >= 23;
        f.materials = true;
        f.connectionByte = hydronic && V >= 39;
        f.diameterForm = V >= 39 ? diameter : 0;
        f.multiplier = V >= 14;
        return f;
    }
    case EPipeService::PressurizedWater:
        if (V >= 78)
            f = {true, true, true, true, false, false, 2, true, 0};
        return f;
    case EPipeService::Refrigerant:
        if (V >= 60)
            f = {true, true, true, true, false, false, 2, true, 0};
        return f;
    case EPipeService::VRF:
        if (V >= 63)
            f = {true, true, true, true, false, false, 2, true, 0};
        return f;
    }
    return f;
}

}  // namespace

// Stored diameter rows are brought in line with the program's own table:
// sizes the program no longer has go, sizes it added come in with their
// built-in lengths, and lengths stored as 0 (not set) take the built-in
// ones. Rows past the end of the built-in table stay as stored.
void MergeDiameterTable(CPipeDiameterDataArray& stored, const CPipeDiameterDataArray& builtIn)
{
    INT_PTR i = 0;
    while (i < stored.GetSize() && i < builtIn.GetSize()) {
        CPipeDiameterData& row = stored[i];
        const CPipeDiameterData& b = builtIn[i];
        if (row.m_dNominalSize == b.m_dNominalSize) {
            if (IsLessOrEqual(row.m_dUnitLength, 0.0, 0.1))
                row.m_dUnitLength = b.m_dUnitLength;
            if (IsLessOrEqual(row.m_dMinLength, 0.0, 0.1))
                row.m_dMinLength = b.m_dMinLength;
            ++i;
        } else if (row.m_dNominalSize < b.m_dNominalSize) {
            stored.RemoveAt(i);
        } else {
            stored.InsertAt(i, b);
        }
    }
}

void SerializePipeService(Context& c, EPipeService kind)
{
    CProjectPipeService& service = c.p.m_PipeServices[static_cast<size_t>(kind)];
    const SPipeServiceInfo& info = GetPipeServiceInfo(kind);
    const SServiceForm form = FormOf(kind, c.V);
    if (!form.present)
        return;
    const int materials = info.nMaterials;
    const int connectionTypes = info.nConnectionTypes;
    const int slots = GetPipeConnectionSlots(kind);
    const CString costUnsupported = CString::Formatted("CProject: m_Pipe%sCostData: Unsupported Object Type", info.pszWord);
    const CString fittingsUnsupported =
        CString::Formatted("CProject: m_Pipe%sFittingsCostData: Unsupported Object Type", info.pszWord);

    // Every per-material list has one entry per material, whatever the
    // project held before.
    service.m_FittingConnectionType.resize(static_cast<size_t>(materials), 0);
    service.m_DiameterData.resize(static_cast<size_t>(materials));
    service.m_DisallowSizes.resize(static_cast<size_t>(materials));
    service.m_CostSize.resize(static_cast<size_t>(materials));
    service.m_CostData.resize(static_cast<size_t>(materials));
    service.m_FittingsCostData.resize(static_cast<size_t>(materials * kPipeFittingKinds * slots));

    if (form.oldLists) {
        // Versions 10 and 11: lists of sizes for the first materials.
        for (int m = 1; m <= form.oldLists && m < materials; ++m)
            SerializeDoubles(c, service.m_DisallowSizes[static_cast<size_t>(m)]);
        return;
    }

    if (form.defaultMaterial)
        c.Index(service.m_nMaterial, materials);
    if (form.serviceReal)
        c.Real(service.m_dWasteAllowance);

    BYTE storedMaterials = static_cast<BYTE>(materials);
    c.Byte(storedMaterials);
    if (c.Loading() && storedMaterials > materials)
        c.Fail(CString::Formatted("CProject: bCount > Pipe%sMaterial_Total", info.pszWord));

    std::vector<CPipeDiameterDataArray> builtIn;
    if (c.Loading() && storedMaterials > 0 && form.diameterForm != 0)
        builtIn = BuiltInDiameterTables(kind);

    for (int m = 0; m < storedMaterials; ++m) {
        const size_t mi = static_cast<size_t>(m);
        if (form.connectionByte)
            c.Index(service.m_FittingConnectionType[mi], connectionTypes);
        if (form.droppedPair) {
            c.DropReal();
            c.DropReal();
        }

        CPipeDiameterDataArray& rows = service.m_DiameterData[mi];
        if (form.diameterForm == 2) {
            if (c.Storing()) {
                WriteByteCount(c.ar, static_cast<size_t>(rows.GetSize()));
            } else {
                BYTE n = 0;
                c.ar >> n;
                c.ar.CheckCount(n, 24);
                rows.SetSize(n);
            }
            for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
                c.Real(rows[r].m_dNominalSize);
                c.Real(rows[r].m_dUnitLength);
                c.Real(rows[r].m_dMinLength);
            }
        } else if (form.diameterForm == 1) {
            // One unit length and one minimum length for every size; lengths
            // of 0 (within 0.1 ft) are not set.
            double unit = rows.IsEmpty() ? 0.0 : rows[0].m_dUnitLength;
            double minimum = rows.IsEmpty() ? 0.0 : rows[0].m_dMinLength;
            c.Real(unit);
            c.Real(minimum);
            for (INT_PTR r = 0; c.Loading() && r < rows.GetSize(); ++r) {
                if (IsGreater(unit, 0.0, 0.1))
                    rows[r].m_dUnitLength = unit;
                if (IsGreater(minimum, 0.0, 0.1))
                    rows[r].m_dMinLength = minimum;
            }
            if (c.Loading() && IsPipeLengthRuleReappliedOnImport(kind, m))
                for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
                    rows[r].m_dUnitLength = GetPipeUnitLength(kind, m, rows[r].m_dNominalSize);
                    rows[r].m_dMinLength = GetPipeMinLength(kind, m);
                }
        }
        if (c.Loading() && mi < builtIn.size())
            MergeDiameterTable(rows, builtIn[mi]);

        SerializeDoubles(c, service.m_DisallowSizes[mi]);

        std::vector<double>& sizes = service.m_CostSize[mi];
        std::vector<CCostData>& costs = service.m_CostData[mi];
        if (c.Storing()) {
            WriteByteCount(c.ar, sizes.size());
            costs.resize(sizes.size());
        } else {
            BYTE n = 0;
            c.ar >> n;
            c.ar.CheckCount(n, 10);
            sizes.assign(n, 0.0);
            costs.assign(n, CCostData());
        }
        for (size_t k = 0; k < sizes.size(); ++k) {
            c.Real(sizes[k]);
            SerializeCostLine(c, costs[k], costUnsupported);
        }

        BYTE fittings = kPipeFittingKinds;
        c.Byte(fittings);
        if (c.Loading() && fittings > kPipeFittingKinds)
            c.Fail(CString::Formatted("CProject: bFittingCostDataTotal > Pipe%sFittingCostData_Total", info.pszWord));
        BYTE types = static_cast<BYTE>(slots);
        if (form.connectionByte) {
            c.Byte(types);
            if (c.Loading() && types > connectionTypes)
                c.Fail(CString::Formatted("CProject: bFittingConnectionTypeTotal > Pipe%sFittingConnectionType_Total",
                                          info.pszWord));
        }
        for (int f = 0; f < fittings; ++f)
            for (int t = 0; t < types; ++t) {
                const int index = GetPipeFittingsIndex(kind, m, f, t);
                SerializeCostList(c, service.m_FittingsCostData[static_cast<size_t>(index)], fittingsUnsupported);
            }
    }
    if (form.multiplier)
        c.Real(service.m_dCostMultiplierNonStandardTees);

    if (c.Loading() && form.droppedPair) {
        // The form of version 46 kept no usable sizes or costs: the service
        // starts again from the program's current tables.
        const BYTE material = service.m_nMaterial;
        const double waste = service.m_dWasteAllowance, multiplier = service.m_dCostMultiplierNonStandardTees;
        service.CopyFrom(ProgramDefaults().m_PipeMaterials.Service(kind));
        service.m_nMaterial = material;
        service.m_dWasteAllowance = waste;
        service.m_dCostMultiplierNonStandardTees = multiplier;
    }
}

// ---- PDF background and the stand-in of the ventilation record -------------------------------

namespace {

void SerializePDFBackground(Context& c)
{
    c.p.m_PDFBackground.Serialize(c.ar, c.file);
    if (!c.Storing()) {
        // The page grid the background covers counts toward the printed extent.
        // A damaged column or row number must not make the page layout count
        // billions of pages: the span is held to a sheet no plotter prints.
        constexpr int kMaxBackgroundPages = 100;
        int columns = 0, rows = 0;
        c.p.m_PDFBackground.GetPageExtent(columns, rows);
        c.p.m_BackgroundPageSpan = CSize(std::clamp(columns, 0, kMaxBackgroundPages),
                                         std::clamp(rows, 0, kMaxBackgroundPages));
    }
}

void SerializeVentilationData(Context& c)
{
    if (c.Storing())
        c.file->SetVersion(kASHRAE62ProjectClassId, kASHRAE62ProjectVersion);
    else
        ReadClassVersion(c.ar, c.file, kASHRAE62ProjectClassId, kASHRAE62ProjectVersion, "CASHRAE62DataProject");
    c.Byte(c.p.m_nASHRAE62DistributionHeating);
    c.Byte(c.p.m_nASHRAE62DistributionCooling);
}

// Old-only records read and thrown away, each checked by its type code.
template <class T>
DWORD DropOldRecords(Context& c, WORD code, const char* failure, T* (*make)(CProject&))
{
    if (c.Storing()) {
        c.ar << DWORD{0};
        return 0;
    }
    const DWORD count = ReadCount(c.ar, 2);
    for (DWORD i = 0; i < count; ++i) {
        WORD stored = 0;
        c.ar >> stored;
        if (stored != code)
            c.Fail(failure);
        std::unique_ptr<T> record(make(c.p));
        record->Serialize(c.ar, c.file);
    }
    return count;
}

// Rows 1 to 4.
void ScenariosAndOptions(Context& c)
{
    CProject& p = c.p;
    if (c.V >= 73) {
        if (c.Storing()) {
            c.ar << static_cast<DWORD>(p.m_ScenarioArray.GetSize());
            for (INT_PTR i = 0; i < p.m_ScenarioArray.GetSize(); ++i)
                p.m_ScenarioArray[i]->Serialize(c.ar, c.file);
        } else {
            DWORD count = 0;
            c.ar >> count;
            // A project has one to ORVN_MaxConditions scenarios; every
            // per-scenario array of every object is sized by this count.
            if (count < 1 || count > static_cast<DWORD>(ORVN_MaxConditions))
                c.Fail("CProject: m_ScenarioArray: count outside 1 to ORVN_MaxConditions");
            p.m_ScenarioArray.SetSize(count);
            for (DWORD i = 0; i < count; ++i) {
                p.m_ScenarioArray.SetAt(i, new CScenario);
                p.m_ScenarioArray[i]->Serialize(c.ar, c.file);
            }
        }
        c.Dword(p.m_dwFlags);
        c.Dword(p.m_dwFlags2);
    } else {
        // No scenario list: the two default scenarios.
        if (c.Loading())
            for (BYTE kind : {CScenario::Kind_WinterHeating, CScenario::Kind_SummerCooling})
                p.m_ScenarioArray.Add(new CScenario(CScenario::GetTypeName(kind).GetString(), kind));
        if (c.V >= 9) {
            c.Dword(p.m_dwFlags);
            if (c.V >= 46) {
                DWORD stored = p.m_dwFlags2;
                c.Dword(stored);
                if (c.Storing())
                    ;
                else if (c.V == 46)
                    p.m_dwFlags2 = (stored & ~0xCu) | 0x4;
                else if (c.V <= 57)
                    p.m_dwFlags2 = stored | 0x4;
                else
                    p.m_dwFlags2 = stored;
            }
        } else {
            BYTE low = static_cast<BYTE>(p.m_dwFlags & 0xFF), second = static_cast<BYTE>((p.m_dwFlags >> 8) & ~0x50u);
            c.Byte(low);
            if (c.V >= 6)
                c.Byte(second);
            if (c.Loading() && c.V <= 6 && (low & 0x1)) {
                // The low byte carried the coordination exports.
                const int bits = (low >> 1) & 0x3;
                if (bits == 3) {
                    p.EnableCoordinationExport(1, true);
                    p.EnableCoordinationExport(2, true);
                } else {
                    p.EnableCoordinationExport(bits == 1 ? 2 : 1, true);
                }
            }
            if (c.V <= 6)
                low &= static_cast<BYTE>(~0x7);
            p.m_dwFlags = (static_cast<DWORD>(second | 0x50) << 8) | low;
        }
        if (c.Loading() && c.V < 27)
            p.m_dwFlags |= ProjectFlag_CalcTerminalDownstreamSP;
    }
}

}  // namespace

}  // namespace ProjectFileIO

// ---- the project ------------------------------------------------------------------------------------

using namespace ProjectFileIO;

void CProject::Serialize(CArchive& ar, COrvaneFile* file)
{
    SerializeAtVersion(ar, file, CurrentVersion);
}

void CProject::SerializeAtVersion(CArchive& ar, COrvaneFile* file, WORD writeVersion)
{
    const bool storing = ar.IsStoring();
    WORD version = writeVersion;
    if (storing) {
        file->SetVersion(ClassId, writeVersion);
    } else {
        m_dwConversionMessages = 0;
        m_bRefreshAnnotationTexts = 0;
        version = file->GetVersion(ClassId);
        if (version > CurrentVersion)  // also the absent class, 0xFFFF
            file->ThrowFileFormatError(ar, version, CurrentVersion, kClass);
        m_ScenarioArray.DeleteAll();
    }
    Context c{*this, ar, file, version};
    const WORD V = version;

    // 1-4 scenarios and option words
    ScenariosAndOptions(c);
    if (!storing)
        ApplyUnitSystemFlags();

    // 5 display switches, one reserved
    if (V >= 28)
        c.Bool(m_bShowSchematicGrid);
    if (V >= 14) {
        c.Bool(m_bShowFloorPlanGrid);
        c.Bool(m_bSnapToFloorPlanGrid);
        BYTE reserved = 0;  // written 0, ignored when read
        c.Bool(reserved);
    }
    if (V >= 48)
        c.Bool(m_bInsertWithTopView);
    if (V >= 29 && V <= 42)
        c.DropBool();

    // 6-9
    c.Text(m_strName);
    c.Text(m_strLocation);
    if (V >= 50) {
        c.Byte(m_nLoadMethod);
        m_ASHRAECLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
    } else {
        m_nLoadMethod = 1;
    }

    // 10 location
    if (!storing)
        m_ScenarioDataArray.SetSize(m_ScenarioArray.GetSize());
    if (V >= 14) {
        // Older files held the negation of the switch.
        BYTE ashrae = (storing && V < 73) ? !m_bUseASHRAEWeatherData : m_bUseASHRAEWeatherData;
        c.Bool(ashrae);
        if (!storing)
            m_bUseASHRAEWeatherData = V < 73 ? !ashrae : ashrae;
        c.Text(m_strWeatherCountry);
        c.Text(m_strWeatherState);
        c.Text(m_strWeatherStation);
        c.Real(m_dLatitude);
        c.Bool(m_bLatitudeNorth);
        c.Real(m_dLongitude);
        c.Bool(m_bLongitudeEast);
        if (V >= 26 && V <= 72)
            c.Real(m_ScenarioDataArray[0].m_dMeanGroundTemperature);
        if (V <= 72)
            c.Real(m_ScenarioDataArray[1].m_dMeanDailyRange);
    }
    c.Real(m_dAltitude);

    if (V >= 73) {
        // 11-13 design weather
        m_WinterOutdoor.Serialize(ar, file);
        c.Real(m_dWinterMeanGroundTemperature);
        m_SummerOutdoor.Serialize(ar, file);
        c.Real(m_dSummerMeanDailyRange);
        m_EconomizerOutdoor.Serialize(ar, file);
        c.Real(m_dEconomizerMeanDailyRange);
        if (!storing && V <= 78)
            m_EconomizerOutdoor = CPsychrometricData(50.0, CPsychrometricData::kRelativeHumidity, 0.5);

        // 14 per-scenario weather, one record per scenario
        for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
            CProjectScenarioData& record = m_ScenarioDataArray[i];
            if (V == 73)
                c.DropBool();
            record.m_Outdoor.Serialize(ar, file);
            c.Real(record.m_dMeanGroundTemperature);
            c.Real(record.m_dMeanDailyRange);
        }

        // 15
        m_HeatingIndoor.Serialize(ar, file);
        m_CoolingIndoor.Serialize(ar, file);
    } else {
        // The two default scenarios' records with the design states.
        for (int r = 0; r < 2; ++r) {
            CProjectScenarioData& record = m_ScenarioDataArray[r];
            record.m_Outdoor.Serialize(ar, file);
            if (!storing)
                (r == 0 ? m_WinterOutdoor : m_SummerOutdoor) = record.m_Outdoor;
            if (V >= 50)
                (r == 0 ? m_HeatingIndoor : m_CoolingIndoor).Serialize(ar, file);
            if (V >= 54 && V <= 56)
                c.Byte(r == 0 ? m_nASHRAE62DistributionHeating : m_nASHRAE62DistributionCooling);
        }
    }

    // 16 annotation visibility and colours
    if (V >= 14) {
        c.Dword(m_dwAnnotationVisibility);
    } else {
        BYTE b = 0;
        c.Byte(b);
        m_dwAnnotationVisibility = b;
    }
    if (!storing && V < 32)
        m_dwAnnotationVisibility |= 0x400;
    if (V >= 27) {
        c.Bool(m_bShowAnnotationColors);
        c.Dword(m_crAnnotationHeating);
        c.Dword(m_crAnnotationCooling);
        c.Dword(m_crAnnotationHeatingCooling);
    }

    // 17 hidden annotation items
    if (storing && V >= 51) {
        ar << static_cast<DWORD>(m_AnnotationTypeHiddenArray.size());
        for (auto& [owner, items] : m_AnnotationTypeHiddenArray) {
            file->SetVersion(kAnnotationTypeHiddenClassId, kAnnotationTypeHiddenVersion);
            ar << owner << static_cast<DWORD>(items.size());
            for (WORD item : items)
                ar << item;
        }
    } else if (V >= 51) {
        const DWORD count = ReadCount(ar, 6);
        m_AnnotationTypeHiddenArray.clear();
        for (DWORD i = 0; i < count; ++i) {
            if (file->GetVersion(kAnnotationTypeHiddenClassId) != kAnnotationTypeHiddenVersion)
                file->ThrowFileFormatError(ar, file->GetVersion(kAnnotationTypeHiddenClassId),
                                           kAnnotationTypeHiddenVersion, "CAnnotationTypeHidden");
            WORD owner = 0;
            ar >> owner;
            const DWORD items = ReadCount(ar, 2);
            std::vector<WORD> list(items);
            for (WORD& item : list)
                ar >> item;
            m_AnnotationTypeHiddenArray.emplace_back(owner, std::move(list));
        }
    }

    // 18-19 coordination
    if (storing && V >= 12) {
        ar << m_dwCoordinationMask << m_dwCoordination;
    } else if (storing && V >= 7) {
        ar << static_cast<BYTE>(m_dwCoordination & 0x7) << BYTE{0} << BYTE{0} << BYTE{0};
    } else if (storing) {
    } else if (V >= 12) {
        DWORD mask = 0, word = 0;
        ar >> mask >> word;
        // Bits the writer did not know keep the value this program gives them.
        m_dwCoordination = (m_dwCoordination & ~mask) | (word & mask);
        m_dwCoordinationMask = mask;
    } else if (V >= 7) {
        BYTE low = 0, code1 = 0, code2 = 0, code3 = 0;
        ar >> low >> code1 >> code2 >> code3;
        m_dwCoordination = (m_dwCoordination & ~0x7u) | (low & 0x7u);
        EnableOldCoordinationCodes(*this, code1, code2, code3);
    }
    if (V >= 40)
        c.Bool(m_bCoordinationDXFSeparateSheets);
    if (storing && V >= 76) {
        WriteByteCount(ar, static_cast<size_t>(m_CoordinationExportArray.GetSize()));
        for (INT_PTR i = 0; i < m_CoordinationExportArray.GetSize(); ++i)
            ar << m_CoordinationExportArray[i];
    } else if (storing && V >= 12) {
        ar << BYTE{0};  // no old export types
    } else if (storing) {
    } else if (V >= 12) {
        BYTE n = 0;
        ar >> n;
        if (V >= 76) {
            m_CoordinationExportArray.RemoveAll();
            for (int i = 0; i < n; ++i) {
                BYTE code = 0;
                ar >> code;
                // A code this program has no export for is dropped, not kept
                // to be acted on later.
                if (code < kCoordinationExportTypes)
                    EnableCoordinationExport(code, true);
            }
        } else {
            if (n > kOldCoordinationExportTypes)
                c.Fail("CProject: bCount > CoordinationExportTypeOld_Total");
            for (BYTE t = 0; t < n; ++t) {
                BYTE enabled = 0, format = 0;
                ar >> enabled >> format;
                EnableOldCoordinationExport(*this, t, enabled, format);
            }
        }
        EnableCoordinationExport(17, false);
    }

    // 20-21 view values and PDF background
    c.Real(m_dSchematicScaling);
    if (V >= 28) {
        c.Real(m_dSchematicGridSpacing);
        c.Int(m_nSchematicGridDivisions);
    }
    if (V >= 14) {
        c.Real(m_dFloorPlanScaling);
        c.Real(m_dFloorPlanSnapIncrement);
    }
    if (V >= 49)
        SerializePDFBackground(c);

    // 22-24 supplies, fuels, ventilation
    c.Index(m_nColorMode, 3);
    m_LargeMotorSupply.Serialize(ar, file);
    m_SmallMotorSupply.Serialize(ar, file);
    c.Real(m_dLargeMotorMinimumSize);
    if (!storing)
        SnapMotorPowerToStandard(m_dLargeMotorMinimumSize);
    {
        // From which version each of the nine equipment supplies is stored.
        static constexpr WORD kSince[9] = {48, 18, 24, 63, 27, 27, 27, 63, 48};
        for (size_t i = 0; i < m_EquipmentSupply.size(); ++i) {
            if (V >= kSince[i]) {
                m_EquipmentSupply[i].Serialize(ar, file);
            } else if (i == 1) {
                m_EquipmentSupply[i] = m_SmallMotorSupply;  // fan coils ran on the small-motor supply
            }
            if (i == 2 && V >= 24 && V <= 48) {
                CVoltPhase dropped;
                dropped.Serialize(ar, file);
            }
        }
    }
    if (V >= 10) {
        c.Real(m_dHeatingValuePropane);
        c.Real(m_dHeatingValueNaturalGas);
    }
    if (V >= 57)
        SerializeVentilationData(c);

    // 25 printer and page
    c.Text(m_strPrinterName);
    if (V >= 14) {
        c.Real(m_PageSize.cx);
        c.Real(m_PageSize.cy);
        c.Byte(m_nPageOrientation);
        if (storing)
            ar << m_nPaperSize;
        else
            ar >> m_nPaperSize;
        c.Real(m_PageMargins.left);
        c.Real(m_PageMargins.top);
        c.Real(m_PageMargins.right);
        c.Real(m_PageMargins.bottom);
    } else {
        // Hundredths of an inch in 32-bit integers.
        auto hundredths = [](double inches) { return static_cast<int>(inches * 100.0 + (inches < 0 ? -0.5 : 0.5)); };
        int v[6] = {hundredths(m_PageSize.cx), hundredths(m_PageSize.cy), hundredths(m_PageMargins.left),
                    hundredths(m_PageMargins.top), hundredths(m_PageMargins.right), hundredths(m_PageMargins.bottom)};
        c.Int(v[0]);
        c.Int(v[1]);
        c.Byte(m_nPageOrientation);
        if (storing)
            ar << m_nPaperSize;
        else
            ar >> m_nPaperSize;
        for (int i = 2; i < 6; ++i)
            c.Int(v[i]);
        if (!storing) {
            m_PageSize = CSizeD(v[0] / 100.0, v[1] / 100.0);
            m_PageMargins = CRectD(v[2] / 100.0, v[3] / 100.0, v[4] / 100.0, v[5] / 100.0);
        }
    }

    // 26 fonts: from which version each is stored
    {
        static constexpr WORD kSince[17] = {0, 0, 0, 24, 24, 0, 0, 0, 14, 14, 14, 14, 33, 33, 14, 14, 14};
        for (size_t i = 0; i < m_Fonts.size(); ++i)
            if (V >= kSince[i])
                m_Fonts[i].Serialize(ar, file);
    }

    // 27-36 placed objects and the records that hang on them
    namespace F = ProjectObjectFactory;
    auto dispCode = [](const CProjectDispObj& o) { return o.GetObjectType(); };
    auto transferAirOld = [this, &c] {
        // Transfer air moved into the spaces: the user is told to enter it again.
        if (DropOldRecords<CTransferAirOld>(c, kTransferAirOldCode,
                                            "CProject: Old m_TransferAirArray: Unsupported Object Type",
                                            [](CProject& p) { return new CTransferAirOld(&p); }))
            m_dwConversionMessages |= 0x800;
    };
    SerializeObjectArray<CComponent>(ar, file, m_ComponentArray, kClass, "ComponentArray", dispCode,
                                     [this](WORD code) { return F::CreateComponent(this, code); });
    if (!storing)
        for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i)
            if (CComponent* replacement = F::ReplaceReadComponent(this, m_ComponentArray[i])) {
                delete m_ComponentArray[i];
                m_ComponentArray.SetAt(i, replacement);
            }
    SerializeObjectArray<CProjectDispObj>(ar, file, m_ConnectorArray, kClass, "ConnectorArray", dispCode,
                                          [this](WORD code) { return F::CreateConnector(this, code); });
    if (V >= 29 && V <= 72)
        transferAirOld();
    if (V >= 14) {
        SerializeObjectArray<CProjectDispObj>(ar, file, m_FloorPlanWallArray, kClass, "FloorPlanWallArray", dispCode,
                                              [this](WORD code) { return F::CreateFloorPlanWall(this, code); });
        SerializeObjectArray<CProjectDispObj>(ar, file, m_FloorPlanRoomArray, kClass, "FloorPlanRoomArray", dispCode,
                                              [this](WORD code) { return F::CreateFloorPlanRoom(this, code); });
        SerializeObjectArray<CProjectDispObj>(ar, file, m_FloorPlanObjArray, kClass, "FloorPlanObjArray", dispCode,
                                              [this](WORD code) { return F::CreateFloorPlanObj(this, code); });
    }
    SerializeObjectArray<CProjectDispObj>(ar, file, m_AnnotationArray, kClass, "AnnotationArray", dispCode,
                                          [this](WORD code) { return F::CreateAnnotation(this, code); });
    if (!storing && V < 27)
        MergeOldProjectAnnotations();
    if (V >= 15)
        SerializeObjectArray<CProjectShape>(ar, file, m_ProjectShapeArray, kClass, "ProjectShapeArray", dispCode,
                                            [this](WORD code) { return F::CreateProjectShape(this, code); });
    if (V >= 36)
        SerializeObjectArray<CControlsViewport>(ar, file, m_ControlsViewportArray, kClass, "ControlsViewportArray",
                                                dispCode,
                                                [this](WORD code) { return F::CreateControlsViewport(this, code); });
    SerializeObjectArray<CPhysicalConnection>(
        ar, file, m_PhysicalConnectionArray, kClass, "PhysicalConnectionArray",
        [](const CPhysicalConnection&) { return F::kPhysicalConnectionCode; },
        [this](WORD code) { return code == F::kPhysicalConnectionCode ? new CPhysicalConnection(this) : nullptr; });
    if (V == 28)
        transferAirOld();
    if (V >= 24)
        SerializeObjectArray<CLinkedFile>(
            ar, file, m_LinkedFileArray, kClass, "LinkedFileArray",
            [](const CLinkedFile& f) { return f.GetTypeWord(); }, [](WORD code) { return F::CreateLinkedFile(code); });

    // 37 ID prefixes (older files keep them among the settings)
    if (storing && V >= 73) {
        ar << static_cast<DWORD>(m_PrefixDataArray.GetSize());
        for (INT_PTR i = 0; i < m_PrefixDataArray.GetSize(); ++i)
            ar << static_cast<WORD>(m_PrefixDataArray[i].nType) << m_PrefixDataArray[i].strPrefix;
    } else if (V >= 73) {
        const DWORD count = ReadCount(ar, 3);
        for (DWORD i = 0; i < count; ++i) {
            WORD key = 0;
            CString prefix;
            ar >> key >> prefix;
            // Keys this program does not know are read and dropped; entries
            // the file lacks keep their defaults.
            const INT_PTR at = m_PrefixDataArray.FindType(static_cast<short>(key));
            if (at >= 0)
                m_PrefixDataArray[at].strPrefix = prefix;
        }
    }

    // 38-42
    if (V >= 31) {
        if (storing) {
            ar << static_cast<DWORD>(m_RelatedDocumentTypeArray.GetSize());
            for (INT_PTR i = 0; i < m_RelatedDocumentTypeArray.GetSize(); ++i)
                ar << m_RelatedDocumentTypeArray[i];
        } else {
            const DWORD count = ReadCount(ar, 1);
            m_RelatedDocumentTypeArray.SetSize(count);
            for (DWORD i = 0; i < count; ++i)
                ar >> m_RelatedDocumentTypeArray[i];
        }
        if (V <= 74)
            DropOldRecords<CRelatedDocumentPreferredFormatOld>(
                c, kRelatedDocumentFormatOldCode,
                "CProject: m_RelatedDocumentPreferredFormatOldArray: Unsupported Object Type",
                [](CProject&) { return new CRelatedDocumentPreferredFormatOld; });
        SerializeObjectArray<CRelatedDocument>(ar, file, m_RelatedDocumentArray, F::kRelatedDocumentCode, kClass,
                                               "RelatedDocumentArray");
    }
    if (V >= 12)
        SerializeObjectArray<CCostData>(ar, file, m_CostDataArray, F::kCostDataCode, kClass, "CostDataArray");
    if (V >= 13)
        SerializeObjectArray<CElectricalData>(ar, file, m_ElectricalDataArray, F::kElectricalDataCode, kClass,
                                              "ElectricalDataArray");
    if (V >= 24)
        SerializeObjectArray<CControlPoint>(ar, file, m_ControlPointArray, F::kControlPointCode, kClass,
                                            "ControlPointArray");

    // 43-44 fixture-unit conversion tables
    if (V >= 47) {
        if (storing)
            ar << static_cast<DWORD>(m_DomesticPipeFixtureUnitsToFlowArray.GetSize());
        else
            m_DomesticPipeFixtureUnitsToFlowArray.SetSize(ReadCount(ar, 24));
        for (INT_PTR i = 0; i < m_DomesticPipeFixtureUnitsToFlowArray.GetSize(); ++i) {
            CDomesticPipeFixtureUnitsToFlow& row = m_DomesticPipeFixtureUnitsToFlowArray[i];
            c.Real(row.m_dFixtureUnits);
            c.Real(row.m_dFlowFlushTank);
            c.Real(row.m_dFlowFlushometerValve);
        }
        BYTE curves = static_cast<BYTE>(kHunterCurveTypes);
        c.Byte(curves);
        if (!storing && curves > kHunterCurveTypes)
            c.Fail("CProject: bCount > ProjectHunterCurveSystemType_Total");
        for (int t = 0; t < curves; ++t) {
            CDomesticWaterHeaterFixtureUnitsToFlowArray& table = m_DomesticWaterHeaterFixtureUnitsToFlowArray[t];
            if (storing)
                ar << static_cast<DWORD>(table.GetSize());
            else
                table.SetSize(ReadCount(ar, 16));
            for (INT_PTR i = 0; i < table.GetSize(); ++i) {
                c.Real(table[i].m_dFixtureUnits);
                c.Real(table[i].m_dFlow);
            }
        }
    }

    // 45 notes (before them, in versions 19 to 24, the preferred manufacturers)
    if (V >= 19 && V <= 24)
        DropOldRecords<CManufacturerPreferred>(c, kManufacturerPreferredCode,
                                               "CProject: manufacturerPreferredArray: Unsupported Object Type",
                                               [](CProject&) { return new CManufacturerPreferred; });
    SerializeObjectArray<CNote>(ar, file, m_NoteArray, F::kNoteCode, kClass, "NoteArray");
    if (V == 0) {
        c.DropBytes(48);
        if (!storing)
            AfterLoad();
        return;
    }
    if (!storing)
        SetLocationByName(m_bUseASHRAEWeatherData, m_strWeatherCountry, m_strWeatherState, m_strWeatherStation);

    // 46-48
    if (V >= 15)
        c.Real(m_dSteamWarmUpTime);
    if (V >= 8) {
        c.Real(m_dConnectorArrowMinimumSegment);
        c.Real(m_dConnectorArrowSpacing);
        if (!storing && V < 70)
            m_dConnectorArrowMinimumSegment = 0.25;
    }
    if (V >= 44) {
        c.Bool(m_bShowWiringIndicators);
        c.Real(m_dWiringIndicatorMinimumSegment);
        c.Real(m_dWiringIndicatorSpacing);
    }
    if (V >= 14) {
        c.Real(m_dGuideVerticalStart);
        c.Real(m_dGuideHorizontalStart);
        c.Real(m_dGuideHorizontalSpacing);
        c.Int(m_nLevelsAbove);
        c.Int(m_nLevelsBelow);
    }

    // 49 option bytes; the enumerations index tables of eight and four
    if (V >= 14) {
        c.Index(m_nNorthOrientation, 8);
        c.Bool(m_bHeatingLoadCalculation);
        c.Bool(m_bCoolingLoadCalculation);
    }
    if (V >= 14 && V <= 49) {
        // The room-load inputs before they moved into their own record.
        if (V >= 16)
            c.DropBool();
        BYTE single = m_ASHRAECLTDData.m_bSingleFamily ? 1 : 0;
        c.Bool(single);
        m_ASHRAECLTDData.m_bSingleFamily = single != 0;
        c.Index(m_ASHRAECLTDData.m_nInfiltrationClass, 3);
        c.Real(m_ASHRAECLTDData.m_dHeatingSafetyFactor);
        c.Real(m_ASHRAECLTDData.m_dCoolingSafetyFactor);
    }
    if (V >= 14 && V <= 22) {
        c.DropReal();
        c.DropReal();
        c.DropReal();
        c.DropBool();
        c.DropReal();
        c.DropReal();
    }
    if (V >= 46)
        c.Index(m_nHunterCurveSystemType, kHunterCurveTypes);
    if (V >= 47)
        c.Index(m_nDrainageSlope, 4);
    if (V >= 36) {
        c.Bool(m_bControlsWiringAsReference);
        c.Bool(m_bIDInControlsReference);
    }
    if (V >= 42)
        c.Bool(m_bControlPointTypeDeviceRelative);
    if (V >= 15 && V <= 22) {
        DWORD d = 0;
        c.Dword(d);
        c.DropReal();
        c.Dword(d);
        c.DropBool();
        c.DropBool();
    }
    if (V >= 77)
        c.Bool(m_bRevitConsolidateRelated);
    if (V >= 46) {
        c.Bool(m_bHydronicCalloutsAutomatic);

        // 50 hydronic callouts; three groups joined the texts later
        c.Real(m_dHydronicCalloutMinimumSegment);
        c.Real(m_dHydronicCalloutSpacing);
        c.Text(m_strGlycolPrefix);
        for (size_t i = 0; i < m_strHydronicCallout.size(); ++i) {
            const bool transfer = i >= 26 && i < 30;
            const bool recovery = (i >= 34 && i < 46) || (i >= 50 && i < 62);
            if ((transfer && V < 68) || (recovery && V < 49))
                continue;
            c.Text(m_strHydronicCallout[i]);
        }
    }

    if (V >= 73) {
        // 51-58
        SerializeCalloutsRefrigerantSwitchAndReals(c);
        SerializeCalloutsRefrigerantTexts(c);
        SerializeCalloutsVRF(c);
        SerializeSelectionAirStates(c, false);
        SerializeSelectionSwitch(c);
        SerializeDuctCost(c);
        SerializeFanCoil(c);
        SerializeFinnedRadiator(c);
        SerializeHeatPumpFA(c);
        SerializePassiveChilledBeam(c);
        // 59 pipe data
        for (int s = 0; s < kPipeServiceCount; ++s)
            SerializePipeService(c, static_cast<EPipeService>(s));
        // 60-61
        SerializeUnitHeater(c);
        for (int k = 0; k < 4; ++k)
            SerializeWiringCost(c, k);
    } else {
        SerializeOldSettingsTail(c);
    }

    if (!storing)
        AfterLoad();
}

void CProject::MergeOldProjectAnnotations()
{
    // Early files kept the project's name and its location as two one-field
    // annotations; they become one annotation with both fields.
    auto single = [](CProjectDispObj* obj, WORD field) -> CAnnotationProject* {
        auto* a = dynamic_cast<CAnnotationProject*>(obj);
        return a && a->m_Fields.GetSize() == 1 && a->m_Fields[0] == field ? a : nullptr;
    };
    for (INT_PTR i = 0; i < m_AnnotationArray.GetSize(); ++i) {
        CAnnotationProject* first = single(m_AnnotationArray.GetAt(i), 0);
        if (!first)
            continue;
        for (INT_PTR j = i + 1; j < m_AnnotationArray.GetSize(); ++j) {
            if (CAnnotationProject* second = single(m_AnnotationArray.GetAt(j), 1)) {
                m_AnnotationArray.RemoveAt(j);
                delete second;
                first->m_Fields.Add(1);
                m_bRefreshAnnotationTexts = 1;
                break;
            }
        }
    }
}
