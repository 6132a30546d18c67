#include "components/pumps/CPumpCondensateMechanical.h"

#include "components/pumps/PumpFamily.h"
#include "data/symbols/ShapeRecords.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/selection/SelectionFolder.h"
#include "platform/CArchive.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPumpCondensateMechanical, CComponent)

namespace {

struct STypeRow {
    const char* text;
    const char* shortText;
    WORD manufacturer;
};
constexpr STypeRow kTypes[] = {
    {"Other", "Other", 0},
    {"Low Profile", "Low Profile", 0},
    {"Bottom Inlet", "Bottom Inlet", 0},
    {"Top Inlet", "Top Inlet", 0},
    {"High Capacity", "High Capacity", 0},
    {"PPEC (Low Profile)", "Low Profile", 5},
    {"PTC (Bottom Inlet)", "Bottom Inlet", 5},
    {"PTF (Bottom Inlet)", "Bottom Inlet", 5},
};
// The manufacturers offered for the kind, in the order a type is matched.
constexpr WORD kManufacturers[] = {5, 0};

constexpr const char* kConstructions[] = {"Other",       "Bronze",      "Brass",        "Stainless Steel",
                                          "Carbon Steel", "Cast Steel", "Forged Steel", "Cast Iron",
                                          "Ductile Iron", "Fabricated Steel"};

}  // namespace

CString GetPumpCondensateMechanicalTypeText(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypes))
        return CString();
    return shortForm ? kTypes[type].shortText : kTypes[type].text;
}

CString GetPumpCondensateMechanicalConstructionText(BYTE code, BOOL anyForZero)
{
    if (code == 0 && anyForZero)
        return "All";
    return code < std::size(kConstructions) ? CString(kConstructions[code]) : CString();
}

WORD GetPumpCondensateMechanicalManufacturerOfType(BYTE type)
{
    for (WORD maker : kManufacturers)
        if (type < std::size(kTypes) && kTypes[type].manufacturer == maker)
            return maker;
    return 0xFFFF;
}

std::vector<CString> GetPumpCondensateMechanicalPluginPaths(WORD manufacturerCode)
{
    std::vector<CString> paths;
    if (manufacturerCode == 5)
        paths.push_back(GetSelectionPluginPath("Spirax Sarco/Pump, Condensate, Mechanical 2.so"));
    return paths;
}

BOOL IsSamePumpCondensateMechanicalSelectionData(const PumpCondensateMechanicalSelectionData& a,
                                                const PumpCondensateMechanicalSelectionData& b)
{
    if (a.ConditionCount != b.ConditionCount || a.PumpType != b.PumpType || a.BodyConstruction != b.BodyConstruction ||
        a.MaxSystemPressure != b.MaxSystemPressure || a.MaxFillingHead != b.MaxFillingHead)
        return FALSE;
    // A damaged stored request may carry a count beyond the arrays.
    const int count = std::min<int>(a.ConditionCount, pumpfamily::kMaxConditions);
    for (int k = 0; k < count; ++k)
        if (IsNotEqual(a.Flow[k], b.Flow[k], 0.01) || a.MaxOperatingPressure[k] != b.MaxOperatingPressure[k] ||
            a.BackPressure[k] != b.BackPressure[k] || a.MotivePressure[k] != b.MotivePressure[k])
            return FALSE;
    return TRUE;
}

// --- construction -------------------------------------------------------------------------

CPumpCondensateMechanical::CPumpCondensateMechanical(CProjectServices* project) : CComponent(project)
{
    InitDefaults();
}

CPumpCondensateMechanical::CPumpCondensateMechanical(CProjectServices* project, BYTE type) : CComponent(project)
{
    InitDefaults();
    SetType(type);
    SetManufacturer(GetPumpCondensateMechanicalManufacturerOfType(type));
}

CPumpCondensateMechanical::CPumpCondensateMechanical(const CPumpCondensateMechanical& other) : CComponent(other)
{
    CopyPump(other);
}

CPumpCondensateMechanical& CPumpCondensateMechanical::operator=(const CPumpCondensateMechanical& other)
{
    if (this != &other) {
        CComponent::operator=(other);
        CopyPump(other);
    }
    return *this;
}

CPumpCondensateMechanical::~CPumpCondensateMechanical() = default;

void CPumpCondensateMechanical::InitDefaults()
{
    m_objectType = ClassId;
    SetDocumentFlags(0x1AB);
    SetSupportedDocuments(0x1AB);
    const int scenarios = GetScenarioCount();
    m_KindPoints.Resize(4, scenarios);
    static constexpr BYTE kPoints[4][3] = {{0, 2, 1}, {0, 2, 2}, {1, 2, 1}, {1, 2, 4}};
    for (int i = 0; i < 4; ++i)
        m_KindPoints[i].Set(kPoints[i][0], kPoints[i][1], kPoints[i][2]);
    SetManufacturer(GetPumpCondensateMechanicalManufacturerOfType(m_Type));
    std::memset(&m_SelectionInput, 0, sizeof m_SelectionInput);
    m_ScenarioDataArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i) {
        m_ScenarioDataArray.Add(CScenarioData());
        InitScenarioData(i, TRUE);
    }
    ResetControlPoints();
    CalculateAndUpdateCostData();
}

void CPumpCondensateMechanical::SetType(BYTE type)
{
    m_Type = type;
    // The filling head the pumps of a type need, in.
    m_MinFillingHead = (type == 1 || type == 5) ? 6.0 : (type == 4 ? 24.0 : 12.0);
}

BOOL CPumpCondensateMechanical::MatchTypeToManufacturer()
{
    BYTE type = m_Type;
    const bool offered = m_Type < std::size(kTypes) && kTypes[m_Type].manufacturer == m_ManufacturerCode;
    if (!offered) {
        if (m_ManufacturerCode == 0)
            type = m_Type == 5 ? 1 : 2;
        else if (m_ManufacturerCode == 5)
            type = m_Type == 1 ? 5 : 6;
    }
    if (type == m_Type)
        return FALSE;
    SetType(type);
    return TRUE;
}

void CPumpCondensateMechanical::InitScenarioData(int scenario, BOOL reset)
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return;
    m_ScenarioDataArray[scenario].m_BackPressureInfo.Init(scenario, this, 1, reset != FALSE,
                                                          pumpfamily::GetNetwork(m_pProject));
}

void CPumpCondensateMechanical::ApplyScenarioEdits(const CArray<int>& edits)
{
    CComponent::ApplyScenarioEdits(edits);
    pumpfamily::ApplyScenarioRecordEdits(m_ScenarioDataArray, edits, [](int) { return CScenarioData(); });
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        InitScenarioData(i, FALSE);
}

void CPumpCondensateMechanical::CopyPump(const CPumpCondensateMechanical& o)
{
    m_UseMaxFillingHead = o.m_UseMaxFillingHead;
    m_Type = o.m_Type;
    m_Location = o.m_Location;
    m_AverageDischargeFlow = o.m_AverageDischargeFlow;
    m_DischargePerCycle = o.m_DischargePerCycle;
    m_OtherPressureDropLabel = o.m_OtherPressureDropLabel;
    m_VerticalLift = o.m_VerticalLift;
    m_Length = o.m_Length;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_OperatingWeight = o.m_OperatingWeight;
    m_ConnectionCondensateIn = o.m_ConnectionCondensateIn;
    m_ConnectionCondensateOut = o.m_ConnectionCondensateOut;
    m_ConnectionMotive = o.m_ConnectionMotive;
    m_ConnectionExhaust = o.m_ConnectionExhaust;
    m_BodyConstruction = o.m_BodyConstruction;
    m_MinFillingHead = o.m_MinFillingHead;
    m_PressureRating = o.m_PressureRating;
    m_SelectionBodyConstruction = o.m_SelectionBodyConstruction;
    m_MaxFillingHead = o.m_MaxFillingHead;
    m_SelectionInput = o.m_SelectionInput;
    m_InletFlowFromNetwork = o.m_InletFlowFromNetwork;
    m_MotivePressureFromNetwork = o.m_MotivePressureFromNetwork;
    m_BackPressurePathPresent = o.m_BackPressurePathPresent;
    m_InletMedium = o.m_InletMedium;
    m_InletMediumStatus = o.m_InletMediumStatus;
    m_PipeSizeCondensateIn = o.m_PipeSizeCondensateIn;
    m_PipeSizeCondensateOut = o.m_PipeSizeCondensateOut;
    m_PipeSizeMotive = o.m_PipeSizeMotive;
    m_PipeSizeExhaust = o.m_PipeSizeExhaust;
    m_MaxSystemPressure = o.m_MaxSystemPressure;
    m_AverageDischargeFlowMass = o.m_AverageDischargeFlowMass;
    m_VerticalLiftPressure = o.m_VerticalLiftPressure;
    m_CycleVolume = o.m_CycleVolume;
    m_CycleVolumeStatus = o.m_CycleVolumeStatus;
    m_ScenarioDataArray.Copy(o.m_ScenarioDataArray);
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        InitScenarioData(i, FALSE);
}

bool CPumpCondensateMechanical::operator!=(const CPumpCondensateMechanical& o) const
{
    if (IsDifferent(o))
        return true;
    if (m_UseMaxFillingHead != o.m_UseMaxFillingHead || m_Type != o.m_Type || m_Location != o.m_Location ||
        m_AverageDischargeFlow != o.m_AverageDischargeFlow || m_DischargePerCycle != o.m_DischargePerCycle ||
        m_OtherPressureDropLabel != o.m_OtherPressureDropLabel || m_VerticalLift != o.m_VerticalLift ||
        m_Length != o.m_Length || m_Width != o.m_Width || m_Height != o.m_Height ||
        m_OperatingWeight != o.m_OperatingWeight || m_ConnectionCondensateIn != o.m_ConnectionCondensateIn ||
        m_ConnectionCondensateOut != o.m_ConnectionCondensateOut || m_ConnectionMotive != o.m_ConnectionMotive ||
        m_ConnectionExhaust != o.m_ConnectionExhaust || m_BodyConstruction != o.m_BodyConstruction ||
        m_MinFillingHead != o.m_MinFillingHead || m_PressureRating != o.m_PressureRating ||
        m_SelectionBodyConstruction != o.m_SelectionBodyConstruction || m_MaxFillingHead != o.m_MaxFillingHead)
        return true;
    const auto& a = m_SelectionInput;
    const auto& b = o.m_SelectionInput;
    if (a.ConditionCount != b.ConditionCount || a.PumpType != b.PumpType || a.MaxSystemPressure != b.MaxSystemPressure ||
        a.MaxFillingHead != b.MaxFillingHead || a.BodyConstruction != b.BodyConstruction)
        return true;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        const CScenarioData& s = m_ScenarioDataArray[i];
        const CScenarioData& t = o.m_ScenarioDataArray[i];
        if (s.m_FlowPortion != t.m_FlowPortion || s.m_ComponentInletFlow != t.m_ComponentInletFlow ||
            s.m_MotivePressure != t.m_MotivePressure || s.m_SystemBackPressure != t.m_SystemBackPressure ||
            s.m_ComponentPressureDrop != t.m_ComponentPressureDrop || s.m_OtherPressureDrop != t.m_OtherPressureDrop)
            return true;
    }
    for (int k = 0; k < pumpfamily::kMaxConditions; ++k)
        if (a.Flow[k] != b.Flow[k] || a.MaxOperatingPressure[k] != b.MaxOperatingPressure[k] ||
            a.BackPressure[k] != b.BackPressure[k] || a.MotivePressure[k] != b.MotivePressure[k])
            return true;
    return false;
}

void CPumpCondensateMechanical::CopyFrom(const CComponent& other)
{
    if (const auto* pump = dynamic_cast<const CPumpCondensateMechanical*>(&other))
        *this = *pump;
}

void CPumpCondensateMechanical::NameConnectPoint(int index)
{
    static constexpr const char* kNames[] = {"Condensate In", "Liquid Out", "Motive In", "Exhaust"};
    if (CConnectPoint* p = GetConnectPoint(index))
        p->SetName(index >= 0 && index < 4 ? CString(kNames[index]) : CString());
}

WORD CPumpCondensateMechanical::GetShapeId(const CComponent& drawn)
{
    if (m_pOwner && &drawn == this)
        return CComponent::GetShapeId(drawn);
    const int id = FindRecordShapeId(RegistryRow, {0, static_cast<BYTE>(drawn.IsTopView() ? 1 : 0), m_Type});
    return id >= 0 ? static_cast<WORD>(id) : CComponent::GetShapeId(drawn);
}

// --- archive ----------------------------------------------------------------------------------

void CPumpCondensateMechanical::Serialize(CArchive& ar, COrvaneFile* file)
{
    PumpCondensateMechanicalSelectionData& in = m_SelectionInput;
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_UseMaxFillingHead << m_Type << m_Location << m_AverageDischargeFlow << m_DischargePerCycle
           << m_OtherPressureDropLabel;
        ar << m_VerticalLift << m_Length << m_Width << m_Height << m_OperatingWeight << m_ConnectionCondensateIn
           << m_ConnectionCondensateOut << m_ConnectionMotive << m_ConnectionExhaust;
        ar << m_BodyConstruction << m_MinFillingHead << m_PressureRating << m_SelectionBodyConstruction
           << m_MaxFillingHead;
        ar << in.ConditionCount << in.PumpType << in.MaxSystemPressure << in.MaxFillingHead << in.BodyConstruction;
        for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
            const CScenarioData& s = m_ScenarioDataArray[i];
            ar << s.m_FlowPortion << s.m_SystemInletFlow << s.m_MotivePressure << s.m_SystemBackPressure
               << s.m_ComponentPressureDrop << s.m_OtherPressureDrop;
        }
        WriteScenarioCount(ar, pumpfamily::kMaxConditions);
        for (int k = 0; k < pumpfamily::kMaxConditions; ++k)
            ar << in.Flow[k] << in.MaxOperatingPressure[k] << in.BackPressure[k] << in.MotivePressure[k];
        return;
    }

    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPumpCondensateMechanical");
    CComponent::Serialize(ar, file);
    ar >> m_UseMaxFillingHead >> m_Type;
    if (v < 2) {
        if (m_Type == 1)
            m_Type = 5;
        else if (m_Type == 2)
            m_Type = std::strncmp(m_ModelText.GetString(), "PTF", 3) == 0 ? 7 : 6;
        SetManufacturer(GetPumpCondensateMechanicalManufacturerOfType(m_Type));
    }
    ar >> m_Location >> m_AverageDischargeFlow >> m_DischargePerCycle;
    if (v >= 1)
        ar >> m_OtherPressureDropLabel;
    auto snap = [this](double& size) {
        if (m_pProject)
            size = m_pProject->SnapPipeSizeToStandard(size);
    };
    ar >> m_VerticalLift >> m_Length >> m_Width >> m_Height >> m_OperatingWeight;
    ar >> m_ConnectionCondensateIn;
    snap(m_ConnectionCondensateIn);
    ar >> m_ConnectionCondensateOut;
    snap(m_ConnectionCondensateOut);
    ar >> m_ConnectionMotive;
    snap(m_ConnectionMotive);
    ar >> m_ConnectionExhaust;
    snap(m_ConnectionExhaust);
    ar >> m_BodyConstruction >> m_MinFillingHead >> m_PressureRating >> m_SelectionBodyConstruction >>
        m_MaxFillingHead;
    ar >> in.ConditionCount;
    // The stored request is compared condition by condition.
    if (in.ConditionCount > pumpfamily::kMaxConditions)
        pumpfamily::ThrowFormatError(ar, file, in.ConditionCount, pumpfamily::kMaxConditions,
                                     "CPumpCondensateMechanical: bCount > ORVN_MaxConditions");
    ar >> in.PumpType >> in.MaxSystemPressure >> in.MaxFillingHead >> in.BodyConstruction;

    const int scenarios = GetScenarioCount();
    m_ScenarioDataArray.RemoveAll();
    for (int i = 0; i < scenarios; ++i) {
        m_ScenarioDataArray.Add(CScenarioData());
        CScenarioData& s = m_ScenarioDataArray[i];
        ar >> s.m_FlowPortion;
        if (v >= 2)
            ar >> s.m_SystemInletFlow >> s.m_MotivePressure >> s.m_SystemBackPressure;
        ar >> s.m_ComponentPressureDrop;
        if (v == 0) {
            CString label;
            ar >> label;
            if (m_OtherPressureDropLabel.IsEmpty())
                m_OtherPressureDropLabel = label;
        }
        ar >> s.m_OtherPressureDrop;
        if (v < 4) {
            double row[4];
            ar >> row[0] >> row[1] >> row[2] >> row[3];
            if (i < pumpfamily::kMaxConditions) {
                in.Flow[i] = row[0];
                in.MaxOperatingPressure[i] = row[1];
                in.BackPressure[i] = row[2];
                in.MotivePressure[i] = row[3];
            }
        }
    }
    if (v >= 4) {
        const BYTE count = ReadScenarioCount(ar, file, "CPumpCondensateMechanical");
        for (int k = 0; k < count; ++k)
            ar >> in.Flow[k] >> in.MaxOperatingPressure[k] >> in.BackPressure[k] >> in.MotivePressure[k];
    }
    for (int i = 0; i < scenarios; ++i)
        InitScenarioData(i, TRUE);
}

// --- registry ----------------------------------------------------------------------------------

namespace {

CComponent* CreatePumpCondensateMechanical(CProjectServices* project, const BYTE* record)
{
    return new CPumpCondensateMechanical(project, record ? record[4] : 2);
}

void ConfigurePumpCondensateMechanical(CComponent* component, const BYTE* record)
{
    if (component && record)
        component->SetSymbolVariant2(record[3] != 0);
}

}  // namespace

BOOL RegisterPumpCondensateMechanicalKind()
{
    return RegisterComponentKindFromSymbols(CPumpCondensateMechanical::RegistryRow, CreatePumpCondensateMechanical,
                                            ConfigurePumpCondensateMechanical);
}
