// The project part of a project file (class 32).
//
// Version history of the layout written here (older versions are read by
// CProjectLoadOld.cpp and are refused when their reader is absent):
//   73  scenarios and their weather records stored; ID prefixes as one table
//   76  enabled coordination exports as raw codes
//   77  "Revit Consolidate Related Components" stored
//   78  pressurized water pipe data stored
//   79  economizer design air kept as stored (current)
//
// One routine serves both directions. Every count, index and enumeration
// read is checked before it is used: a damaged file ends in the format error
// or an archive exception, never in a crash or a huge allocation.
#include "model/project/CProject.h"

#include "model/annotations/CAnnotationKinds.h"
#include "model/document/Serialization.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProjectObjectFactory.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kClass = "CProject";
// The hidden-annotation record of the option table.
constexpr WORD kAnnotationTypeHiddenClassId = 23;
constexpr WORD kAnnotationTypeHiddenVersion = 0;
// Stand-ins of two member records until their classes join the project: an
// empty PDF background and the two zone air-distribution bytes.
constexpr WORD kPDFClassId = 0x500;
constexpr WORD kPDFVersion = 0;
constexpr WORD kASHRAE62ProjectClassId = 0x0A01;
constexpr WORD kASHRAE62ProjectVersion = 0;
// Coordination exports known to this program (codes 0 to 21).
constexpr BYTE kCoordinationExportTypes = 22;
constexpr int kHunterCurveTypes = CDomesticWaterHeaterFixtureUnitsToFlowArray::kSystemTypes;

void XByte(CArchive& ar, BYTE& v)
{
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}

// Booleans are written 0 or 1 and read true for any nonzero byte.
void XBool(CArchive& ar, BYTE& v)
{
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(v ? 1 : 0);
    } else {
        BYTE b = 0;
        ar >> b;
        v = b ? 1 : 0;
    }
}

template <class T>
void X(CArchive& ar, T& v)
{
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}

// A byte that indexes a table of total entries.
void XIndex(CArchive& ar, BYTE& v, int total)
{
    XByte(ar, v);
    if (ar.IsLoading())
        ar.CheckIndex(v, static_cast<ULONGLONG>(total));
}

[[noreturn]] void Fail(CArchive& ar, COrvaneFile* file, WORD stored, const char* text)
{
    file->ThrowFileFormatError(ar, stored, CProject::CurrentVersion, text);
}

// A DWORD count of records of at least minBytes bytes each.
DWORD ReadCount(CArchive& ar, ULONGLONG minBytes)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, minBytes);
    return count;
}

// A BYTE count written for a list; a list longer than a byte can count is a
// programming error that must not produce a file that reads back wrong.
void WriteByteCount(CArchive& ar, size_t count)
{
    if (count > 255)
        throw CArchiveException(CArchiveException::genericException, ar.GetFileName(),
                                "CProject: list too long for its byte count");
    ar << static_cast<BYTE>(count);
}

// A single-class owned array of records that read themselves.
template <class T, class ARRAY>
void XRecordArray(CArchive& ar, COrvaneFile* file, ARRAY& array, WORD code, const char* member)
{
    SerializeObjectArray<T>(ar, file, array, code, kClass, member);
}

}  // namespace

// ---- stand-ins of the PDF background and ventilation records -------------------------------

namespace {

void SerializePDFBackground(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(kPDFClassId, kPDFVersion);
        ar << static_cast<int>(0) << static_cast<int>(0);
        return;
    }
    ReadClassVersion(ar, file, kPDFClassId, kPDFVersion, "CPDF");
    int files = 0;
    ar >> files;
    if (files != 0)
        file->ThrowFileFormatError(ar, kPDFVersion, kPDFVersion, "CPDF: m_fileArray: Unsupported Object Type");
    int mappings = 0;
    ar >> mappings;
    if (mappings != 0)
        file->ThrowFileFormatError(ar, kPDFVersion, kPDFVersion, "CPDF: m_mappingArray: Unsupported Object Type");
}

void SerializeVentilationData(CArchive& ar, COrvaneFile* file, BYTE& heating, BYTE& cooling)
{
    if (ar.IsStoring())
        file->SetVersion(kASHRAE62ProjectClassId, kASHRAE62ProjectVersion);
    else
        ReadClassVersion(ar, file, kASHRAE62ProjectClassId, kASHRAE62ProjectVersion, "CASHRAE62DataProject");
    XByte(ar, heating);
    XByte(ar, cooling);
}

}  // namespace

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

namespace {

void SerializeCostLine(CArchive& ar, COrvaneFile* file, CCostData& cost, const CString& unsupported)
{
    if (ar.IsStoring()) {
        ar << ProjectObjectFactory::kCostDataCode;
        cost.Serialize(ar, file);
        return;
    }
    WORD code = 0;
    ar >> code;
    if (code != ProjectObjectFactory::kCostDataCode)
        file->ThrowFileFormatError(ar, code, ProjectObjectFactory::kCostDataCode, unsupported);
    cost.Serialize(ar, file);
}

// A BYTE count, then that many cost lines with their type codes.
void SerializeCostList(CArchive& ar, COrvaneFile* file, std::vector<CCostData>& list, const CString& unsupported)
{
    if (ar.IsStoring()) {
        WriteByteCount(ar, list.size());
    } else {
        BYTE n = 0;
        ar >> n;
        ar.CheckCount(n, 2);
        list.assign(n, CCostData());
    }
    for (CCostData& cost : list)
        SerializeCostLine(ar, file, cost, unsupported);
}

void SerializeDoubles(CArchive& ar, std::vector<double>& list)
{
    if (ar.IsStoring()) {
        WriteByteCount(ar, list.size());
    } else {
        BYTE n = 0;
        ar >> n;
        ar.CheckCount(n, 8);
        list.assign(n, 0.0);
    }
    for (double& v : list)
        X(ar, v);
}

void SerializePipeService(CArchive& ar, COrvaneFile* file, CProjectPipeService& service, EPipeService kind)
{
    const SPipeServiceInfo& info = GetPipeServiceInfo(kind);
    const int materials = info.nMaterials;
    const int connectionTypes = info.nConnectionTypes;
    const int slots = GetPipeConnectionSlots(kind);
    const bool hasConnectionByte = connectionTypes > 0;
    const CString word(info.pszWord);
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

    XIndex(ar, service.m_nMaterial, materials);
    if (kind != EPipeService::Steam)
        X(ar, service.m_dWasteAllowance);

    BYTE storedMaterials = static_cast<BYTE>(materials);
    XByte(ar, storedMaterials);
    if (ar.IsLoading() && storedMaterials > materials)
        Fail(ar, file, 0, CString::Formatted("CProject: bCount > Pipe%sMaterial_Total", info.pszWord));

    std::vector<CPipeDiameterDataArray> builtIn;
    if (ar.IsLoading() && storedMaterials > 0)
        builtIn = BuiltInDiameterTables(kind);

    for (int m = 0; m < storedMaterials; ++m) {
        const size_t mi = static_cast<size_t>(m);
        if (hasConnectionByte)
            XIndex(ar, service.m_FittingConnectionType[mi], connectionTypes);

        CPipeDiameterDataArray& rows = service.m_DiameterData[mi];
        if (ar.IsStoring()) {
            WriteByteCount(ar, static_cast<size_t>(rows.GetSize()));
        } else {
            BYTE n = 0;
            ar >> n;
            ar.CheckCount(n, 24);
            rows.SetSize(n);
        }
        for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
            X(ar, rows[r].m_dNominalSize);
            X(ar, rows[r].m_dUnitLength);
            X(ar, rows[r].m_dMinLength);
        }
        if (ar.IsLoading() && mi < builtIn.size())
            MergeDiameterTable(rows, builtIn[mi]);

        SerializeDoubles(ar, service.m_DisallowSizes[mi]);

        std::vector<double>& sizes = service.m_CostSize[mi];
        std::vector<CCostData>& costs = service.m_CostData[mi];
        if (ar.IsStoring()) {
            WriteByteCount(ar, sizes.size());
            costs.resize(sizes.size());
        } else {
            BYTE n = 0;
            ar >> n;
            ar.CheckCount(n, 10);
            sizes.assign(n, 0.0);
            costs.assign(n, CCostData());
        }
        for (size_t k = 0; k < sizes.size(); ++k) {
            X(ar, sizes[k]);
            SerializeCostLine(ar, file, costs[k], costUnsupported);
        }

        BYTE fittings = kPipeFittingKinds;
        XByte(ar, fittings);
        if (ar.IsLoading() && fittings > kPipeFittingKinds)
            Fail(ar, file, 0, CString::Formatted("CProject: bFittingCostDataTotal > Pipe%sFittingCostData_Total",
                                                 info.pszWord));
        BYTE types = static_cast<BYTE>(slots);
        if (hasConnectionByte) {
            XByte(ar, types);
            if (ar.IsLoading() && types > connectionTypes)
                Fail(ar, file, 0,
                     CString::Formatted("CProject: bFittingConnectionTypeTotal > Pipe%sFittingConnectionType_Total",
                                        info.pszWord));
        }
        for (int f = 0; f < fittings; ++f)
            for (int c = 0; c < types; ++c) {
                const int index = GetPipeFittingsIndex(kind, m, f, c);
                SerializeCostList(ar, file, service.m_FittingsCostData[static_cast<size_t>(index)],
                                  fittingsUnsupported);
            }
    }
    X(ar, service.m_dCostMultiplierNonStandardTees);
}

}  // namespace

// ---- the project ------------------------------------------------------------------------------------

void CProject::Serialize(CArchive& ar, COrvaneFile* file)
{
    const bool storing = ar.IsStoring();
    WORD version = CurrentVersion;
    if (storing) {
        file->SetVersion(ClassId, CurrentVersion);
    } else {
        m_dwConversionMessages = 0;
        version = file->GetVersion(ClassId);
        if (version > CurrentVersion)  // also the absent class, 0xFFFF
            Fail(ar, file, version, kClass);
        if (version < 73)
            Fail(ar, file, version, kClass);
        m_ScenarioArray.DeleteAll();
    }

    // 1-2 scenarios
    if (storing) {
        ar << static_cast<DWORD>(m_ScenarioArray.GetSize());
        for (INT_PTR i = 0; i < m_ScenarioArray.GetSize(); ++i)
            m_ScenarioArray[i]->Serialize(ar, file);
    } else {
        DWORD count = 0;
        ar >> count;
        // A project has one to ORVN_MaxConditions scenarios; every
        // per-scenario array of every object is sized by this count.
        if (count < 1 || count > static_cast<DWORD>(ORVN_MaxConditions))
            Fail(ar, file, version, "CProject: m_ScenarioArray: count outside 1 to ORVN_MaxConditions");
        m_ScenarioArray.SetSize(count);
        for (DWORD i = 0; i < count; ++i) {
            m_ScenarioArray.SetAt(i, new CScenario);
            m_ScenarioArray[i]->Serialize(ar, file);
        }
    }

    // 3-4 option words
    X(ar, m_dwFlags);
    X(ar, m_dwFlags2);
    if (!storing)
        ApplyUnitSystemFlags();

    // 5 display switches, one reserved
    XBool(ar, m_bShowSchematicGrid);
    XBool(ar, m_bShowFloorPlanGrid);
    XBool(ar, m_bSnapToFloorPlanGrid);
    BYTE reserved = 0;
    XBool(ar, reserved);
    XBool(ar, m_bInsertWithTopView);

    // 6-9
    X(ar, m_strName);
    X(ar, m_strLocation);
    XByte(ar, m_nLoadMethod);
    m_ASHRAECLTDData.Serialize(ar, file);
    m_ManualJData.Serialize(ar, file);

    // 10 location
    XBool(ar, m_bUseASHRAEWeatherData);
    X(ar, m_strWeatherCountry);
    X(ar, m_strWeatherState);
    X(ar, m_strWeatherStation);
    X(ar, m_dLatitude);
    XBool(ar, m_bLatitudeNorth);
    X(ar, m_dLongitude);
    XBool(ar, m_bLongitudeEast);
    X(ar, m_dAltitude);

    // 11-13 design weather
    m_WinterOutdoor.Serialize(ar, file);
    X(ar, m_dWinterMeanGroundTemperature);
    m_SummerOutdoor.Serialize(ar, file);
    X(ar, m_dSummerMeanDailyRange);
    m_EconomizerOutdoor.Serialize(ar, file);
    X(ar, m_dEconomizerMeanDailyRange);

    // 14 per-scenario weather, one record per scenario
    if (!storing)
        m_ScenarioDataArray.SetSize(m_ScenarioArray.GetSize());
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        CProjectScenarioData& record = m_ScenarioDataArray[i];
        record.m_Outdoor.Serialize(ar, file);
        X(ar, record.m_dMeanGroundTemperature);
        X(ar, record.m_dMeanDailyRange);
    }

    // 15-16
    m_HeatingIndoor.Serialize(ar, file);
    m_CoolingIndoor.Serialize(ar, file);
    X(ar, m_dwAnnotationVisibility);
    XBool(ar, m_bShowAnnotationColors);
    X(ar, m_crAnnotationHeating);
    X(ar, m_crAnnotationCooling);
    X(ar, m_crAnnotationHeatingCooling);

    // 17 hidden annotation items
    if (storing) {
        ar << static_cast<DWORD>(m_AnnotationTypeHiddenArray.size());
        for (auto& [owner, items] : m_AnnotationTypeHiddenArray) {
            file->SetVersion(kAnnotationTypeHiddenClassId, kAnnotationTypeHiddenVersion);
            ar << owner << static_cast<DWORD>(items.size());
            for (WORD item : items)
                ar << item;
        }
    } else {
        const DWORD count = ReadCount(ar, 6);
        m_AnnotationTypeHiddenArray.clear();
        for (DWORD i = 0; i < count; ++i) {
            if (file->GetVersion(kAnnotationTypeHiddenClassId) != kAnnotationTypeHiddenVersion)
                Fail(ar, file, file->GetVersion(kAnnotationTypeHiddenClassId), "CAnnotationTypeHidden");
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
    if (storing) {
        ar << m_dwCoordinationMask << m_dwCoordination;
    } else {
        DWORD mask = 0, word = 0;
        ar >> mask >> word;
        // Bits the writer did not know keep the value this program gives them.
        m_dwCoordination = (m_dwCoordination & ~mask) | (word & mask);
        m_dwCoordinationMask = mask;
    }
    XBool(ar, m_bCoordinationDXFSeparateSheets);
    if (storing) {
        WriteByteCount(ar, static_cast<size_t>(m_CoordinationExportArray.GetSize()));
        for (INT_PTR i = 0; i < m_CoordinationExportArray.GetSize(); ++i)
            ar << m_CoordinationExportArray[i];
    } else {
        BYTE n = 0;
        ar >> n;
        m_CoordinationExportArray.RemoveAll();
        for (int i = 0; i < n; ++i) {
            BYTE code = 0;
            ar >> code;
            // A code this program has no export for is dropped, not kept to
            // be acted on later.
            if (code < kCoordinationExportTypes)
                EnableCoordinationExport(code, true);
        }
        EnableCoordinationExport(17, false);
    }

    // 20-21 view values and PDF background
    X(ar, m_dSchematicScaling);
    X(ar, m_dSchematicGridSpacing);
    X(ar, m_nSchematicGridDivisions);
    X(ar, m_dFloorPlanScaling);
    X(ar, m_dFloorPlanSnapIncrement);
    SerializePDFBackground(ar, file);

    // 22-24 supplies, fuels, ventilation
    XIndex(ar, m_nColorMode, 3);
    m_LargeMotorSupply.Serialize(ar, file);
    m_SmallMotorSupply.Serialize(ar, file);
    X(ar, m_dLargeMotorMinimumSize);
    if (!storing)
        SnapMotorPowerToStandard(m_dLargeMotorMinimumSize);
    for (CVoltPhase& supply : m_EquipmentSupply)
        supply.Serialize(ar, file);
    X(ar, m_dHeatingValuePropane);
    X(ar, m_dHeatingValueNaturalGas);
    SerializeVentilationData(ar, file, m_nASHRAE62DistributionHeating, m_nASHRAE62DistributionCooling);

    // 25 printer and page
    X(ar, m_strPrinterName);
    X(ar, m_PageSize.cx);
    X(ar, m_PageSize.cy);
    XByte(ar, m_nPageOrientation);
    X(ar, m_nPaperSize);
    X(ar, m_PageMargins.left);
    X(ar, m_PageMargins.top);
    X(ar, m_PageMargins.right);
    X(ar, m_PageMargins.bottom);

    // 26 fonts
    for (COrvaneFont& font : m_Fonts)
        font.Serialize(ar, file);

    // 27-36 placed objects and the records that hang on them
    namespace F = ProjectObjectFactory;
    auto dispCode = [](const CProjectDispObj& o) { return o.GetObjectType(); };
    SerializeObjectArray<CComponent>(ar, file, m_ComponentArray, kClass, "ComponentArray", dispCode,
                                     [this](WORD c) { return F::CreateComponent(this, c); });
    SerializeObjectArray<CProjectDispObj>(ar, file, m_ConnectorArray, kClass, "ConnectorArray", dispCode,
                                          [this](WORD c) { return F::CreateConnector(this, c); });
    SerializeObjectArray<CProjectDispObj>(ar, file, m_FloorPlanWallArray, kClass, "FloorPlanWallArray", dispCode,
                                          [this](WORD c) { return F::CreateFloorPlanWall(this, c); });
    SerializeObjectArray<CProjectDispObj>(ar, file, m_FloorPlanRoomArray, kClass, "FloorPlanRoomArray", dispCode,
                                          [this](WORD c) { return F::CreateFloorPlanRoom(this, c); });
    SerializeObjectArray<CProjectDispObj>(ar, file, m_FloorPlanObjArray, kClass, "FloorPlanObjArray", dispCode,
                                          [this](WORD c) { return F::CreateFloorPlanObj(this, c); });
    SerializeObjectArray<CProjectDispObj>(ar, file, m_AnnotationArray, kClass, "AnnotationArray", dispCode,
                                          [this](WORD c) { return F::CreateAnnotation(this, c); });
    SerializeObjectArray<CProjectShape>(ar, file, m_ProjectShapeArray, kClass, "ProjectShapeArray", dispCode,
                                        [this](WORD c) { return F::CreateProjectShape(this, c); });
    SerializeObjectArray<CControlsViewport>(ar, file, m_ControlsViewportArray, kClass, "ControlsViewportArray",
                                            dispCode, [this](WORD c) { return F::CreateControlsViewport(this, c); });
    SerializeObjectArray<CPhysicalConnection>(
        ar, file, m_PhysicalConnectionArray, kClass, "PhysicalConnectionArray",
        [](const CPhysicalConnection&) { return F::kPhysicalConnectionCode; },
        [this](WORD c) { return c == F::kPhysicalConnectionCode ? new CPhysicalConnection(this) : nullptr; });
    SerializeObjectArray<CLinkedFile>(
        ar, file, m_LinkedFileArray, kClass, "LinkedFileArray", [](const CLinkedFile& f) { return f.GetTypeWord(); },
        [](WORD c) { return F::CreateLinkedFile(c); });

    // 37 ID prefixes
    if (storing) {
        ar << static_cast<DWORD>(m_PrefixDataArray.GetSize());
        for (INT_PTR i = 0; i < m_PrefixDataArray.GetSize(); ++i)
            ar << static_cast<WORD>(m_PrefixDataArray[i].nType) << m_PrefixDataArray[i].strPrefix;
    } else {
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
    XRecordArray<CRelatedDocument>(ar, file, m_RelatedDocumentArray, F::kRelatedDocumentCode, "RelatedDocumentArray");
    XRecordArray<CCostData>(ar, file, m_CostDataArray, F::kCostDataCode, "CostDataArray");
    XRecordArray<CElectricalData>(ar, file, m_ElectricalDataArray, F::kElectricalDataCode, "ElectricalDataArray");
    XRecordArray<CControlPoint>(ar, file, m_ControlPointArray, F::kControlPointCode, "ControlPointArray");

    // 43-44 fixture-unit conversion tables
    if (storing) {
        ar << static_cast<DWORD>(m_DomesticPipeFixtureUnitsToFlowArray.GetSize());
    } else {
        m_DomesticPipeFixtureUnitsToFlowArray.SetSize(ReadCount(ar, 24));
    }
    for (INT_PTR i = 0; i < m_DomesticPipeFixtureUnitsToFlowArray.GetSize(); ++i) {
        CDomesticPipeFixtureUnitsToFlow& row = m_DomesticPipeFixtureUnitsToFlowArray[i];
        X(ar, row.m_dFixtureUnits);
        X(ar, row.m_dFlowFlushTank);
        X(ar, row.m_dFlowFlushometerValve);
    }
    BYTE curves = static_cast<BYTE>(kHunterCurveTypes);
    XByte(ar, curves);
    if (!storing && curves > kHunterCurveTypes)
        Fail(ar, file, version, "CProject: bCount > ProjectHunterCurveSystemType_Total");
    for (int t = 0; t < curves; ++t) {
        CDomesticWaterHeaterFixtureUnitsToFlowArray& table = m_DomesticWaterHeaterFixtureUnitsToFlowArray[t];
        if (storing)
            ar << static_cast<DWORD>(table.GetSize());
        else
            table.SetSize(ReadCount(ar, 16));
        for (INT_PTR i = 0; i < table.GetSize(); ++i) {
            X(ar, table[i].m_dFixtureUnits);
            X(ar, table[i].m_dFlow);
        }
    }

    // 45 notes
    XRecordArray<CNote>(ar, file, m_NoteArray, F::kNoteCode, "NoteArray");
    if (!storing)
        SetLocationByName(m_bUseASHRAEWeatherData, m_strWeatherCountry, m_strWeatherState, m_strWeatherStation);

    // 46-48
    X(ar, m_dSteamWarmUpTime);
    X(ar, m_dConnectorArrowMinimumSegment);
    X(ar, m_dConnectorArrowSpacing);
    XBool(ar, m_bShowWiringIndicators);
    X(ar, m_dWiringIndicatorMinimumSegment);
    X(ar, m_dWiringIndicatorSpacing);
    X(ar, m_dGuideVerticalStart);
    X(ar, m_dGuideHorizontalStart);
    X(ar, m_dGuideHorizontalSpacing);
    X(ar, m_nLevelsAbove);
    X(ar, m_nLevelsBelow);

    // 49 option bytes; the enumerations index tables of four and eight
    XIndex(ar, m_nNorthOrientation, 8);
    XBool(ar, m_bHeatingLoadCalculation);
    XBool(ar, m_bCoolingLoadCalculation);
    XIndex(ar, m_nHunterCurveSystemType, kHunterCurveTypes);
    XIndex(ar, m_nDrainageSlope, 4);
    XBool(ar, m_bControlsWiringAsReference);
    XBool(ar, m_bIDInControlsReference);
    XBool(ar, m_bControlPointTypeDeviceRelative);
    XBool(ar, m_bRevitConsolidateRelated);
    XBool(ar, m_bHydronicCalloutsAutomatic);

    // 50-52 callouts
    X(ar, m_dHydronicCalloutMinimumSegment);
    X(ar, m_dHydronicCalloutSpacing);
    X(ar, m_strGlycolPrefix);
    for (CString& text : m_strHydronicCallout)
        X(ar, text);
    XBool(ar, m_bRefrigerantCalloutsAutomatic);
    X(ar, m_dRefrigerantCalloutMinimumSegment);
    X(ar, m_dRefrigerantCalloutSpacing);
    for (CString& text : m_strRefrigerantCallout)
        X(ar, text);
    XBool(ar, m_bVRFCalloutsAutomatic);
    X(ar, m_dVRFCalloutMinimumSegment);
    X(ar, m_dVRFCalloutSpacing);
    for (CString& text : m_strVRFCallout)
        X(ar, text);

    // 53-58 selection preferences
    for (int i = 0; i < 4; ++i)
        m_EquipmentAir[static_cast<size_t>(i)].Serialize(ar, file);
    XBool(ar, m_bActiveChilledBeamIgnoreDesignHeadLoss);
    m_DuctCostData.Serialize(ar, file);
    X(ar, m_dDuctWasteAllowance);

    XByte(ar, m_nFanCoilFanSpeed);
    X(ar, m_dFanCoilAllowedLoadDeficiency);
    X(ar, m_dFanCoilAllowedAirflowDeficiency);
    m_EquipmentAir[4].Serialize(ar, file);
    m_EquipmentAir[5].Serialize(ar, file);
    XBool(ar, m_bFanCoilIgnoreDesignHeadLoss);

    X(ar, m_dFinnedRadiatorAllowedLoadDeficiency);
    m_EquipmentAir[6].Serialize(ar, file);
    m_EquipmentAir[7].Serialize(ar, file);
    XBool(ar, m_bFinnedRadiatorIgnoreDesignHeadLoss);

    XByte(ar, m_nHeatPumpFAFanSpeed);
    X(ar, m_dHeatPumpFAAllowedLoadDeficiency);
    X(ar, m_dHeatPumpFAAllowedAirflowDeficiency);
    m_EquipmentAir[8].Serialize(ar, file);
    m_EquipmentAir[9].Serialize(ar, file);
    XBool(ar, m_bHeatPumpFAIgnoreDesignHeadLoss);

    m_EquipmentAir[10].Serialize(ar, file);
    m_EquipmentAir[11].Serialize(ar, file);
    XBool(ar, m_bPassiveChilledBeamIgnoreDesignHeadLoss);

    // 59 pipe data
    for (int s = 0; s < kPipeServiceCount; ++s)
        SerializePipeService(ar, file, m_PipeServices[static_cast<size_t>(s)], static_cast<EPipeService>(s));

    // 60-61
    X(ar, m_dUnitHeaterAllowedLoadDeficiency);
    X(ar, m_dUnitHeaterAllowedAirflowDeficiency);
    m_EquipmentAir[12].Serialize(ar, file);
    m_EquipmentAir[13].Serialize(ar, file);
    XBool(ar, m_bUnitHeaterIgnoreDesignHeadLoss);
    for (size_t k = 0; k < m_WiringControlCostData.size(); ++k) {
        m_WiringControlCostData[k].Serialize(ar, file);
        X(ar, m_dWiringControlWasteAllowance[k]);
    }

    if (!storing)
        AfterLoad();
}
