#include "model/equipment/CEquipment.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/equipment/CEquipmentServices.h"
#include "model/update/CUpdateInfo.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "model/values/CManufacturerPreferred.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CControlsSchedule.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CEquipment, CProjectDispObj)

namespace {
// Project flag bits read here.
constexpr DWORD kFlagDualUnits = 0x08;
constexpr DWORD kFlag50Hz = 0x10;
constexpr DWORD kFlagSIUnits = 0x20;
// The project file extension the marker files carry.
// The marker is a project shortcut file: the program opens it as a request
// for the properties, never as a project.
constexpr const char* kShortcutExtension = "ors";
}

void CEquipmentServices::PostUpdateInfo(CUpdateInfo* info)
{
    delete info;
}

CEquipmentServices* GetEquipmentServices(CProjectServices* project)
{
    return dynamic_cast<CEquipmentServices*>(project);
}

// ---- construction, copy, comparison ----------------------------------------

CEquipment::CEquipment(CProjectServices* project)
    : CProjectDispObj(project)
{
    m_objectType = ClassId;
}

CEquipment::CEquipment(const CEquipment& other)
    : CProjectDispObj(other)
{
    CopyEquipment(other);
}

CEquipment& CEquipment::operator=(const CEquipment& other)
{
    if (this != &other) {
        CProjectDispObj::operator=(other);
        CopyEquipment(other);
    }
    return *this;
}

CEquipment::~CEquipment()
{
    RemoveAllCostData();
    RemoveAllControlPoints();
}

void CEquipment::CopyEquipment(const CEquipment& other)
{
    m_EquipmentFlags = other.m_EquipmentFlags;
    m_Quantity = other.m_Quantity;
    m_InstallationStatus = other.m_InstallationStatus;
    m_AuxiliaryText = other.m_AuxiliaryText;
    m_ManufacturerCode = other.m_ManufacturerCode;
    m_SelectedManufacturerCode = other.m_SelectedManufacturerCode;
    m_ManufacturerText = other.m_ManufacturerText;
    m_ModelText = other.m_ModelText;
    m_CostData = other.m_CostData;
    RemoveAllCostData();
    for (INT_PTR i = 0; i < other.m_CostDataArray.GetSize(); ++i)
        m_CostDataArray.Add(new CCostData(*other.m_CostDataArray[i]));
    RemoveAllControlPoints();
    for (INT_PTR i = 0; i < other.m_ControlPointArray.GetSize(); ++i)
        m_ControlPointArray.Add(new CControlPoint(*other.m_ControlPointArray[i]));
    UpdateControlPointOptions();
    m_SelectionStatus = other.m_SelectionStatus;
}

BOOL CEquipment::IsDifferent(const CEquipment& other) const
{
    if (CProjectDispObj::IsDifferent(other))
        return TRUE;
    if (m_EquipmentFlags != other.m_EquipmentFlags || m_Quantity != other.m_Quantity
        || m_InstallationStatus != other.m_InstallationStatus || m_AuxiliaryText != other.m_AuxiliaryText
        || m_ManufacturerCode != other.m_ManufacturerCode
        || m_SelectedManufacturerCode != other.m_SelectedManufacturerCode
        || m_ManufacturerText != other.m_ManufacturerText || m_ModelText != other.m_ModelText
        || m_CostData != other.m_CostData)
        return TRUE;
    if (m_CostDataArray.GetSize() != other.m_CostDataArray.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_CostDataArray.GetSize(); ++i)
        if (*m_CostDataArray[i] != *other.m_CostDataArray[i])
            return TRUE;
    if (m_ControlPointArray.GetSize() != other.m_ControlPointArray.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_ControlPointArray.GetSize(); ++i)
        if (m_ControlPointArray[i]->IsDifferent(*other.m_ControlPointArray[i]))
            return TRUE;
    return FALSE;
}

// ---- non-virtual operations --------------------------------------------------

CEquipmentServices* CEquipment::GetServices() const
{
    return GetEquipmentServices(m_pProject);
}

void CEquipment::SetManufacturer(WORD code)
{
    m_ManufacturerCode = code == 0xFFFF ? 0 : code;
    if (m_ManufacturerCode == 0)
        m_EquipmentFlags |= Flag_NoManufacturer;
    else
        m_EquipmentFlags &= static_cast<BYTE>(~Flag_NoManufacturer);
}

void CEquipment::AppendManufacturerModelToCost()
{
    if (m_ManufacturerText.IsEmpty())
        return;
    CString text = m_CostData.m_strDescription.IsEmpty() ? CString() : CString(" ");
    text += "(";
    text += m_ManufacturerText;
    if (!m_ModelText.IsEmpty()) {
        text += " ";
        text += m_ModelText;
    }
    text += ")";
    m_CostData.m_strDescription += text;
}

void CEquipment::PostUpdateInfo(CUpdateInfo* info)
{
    if (CEquipmentServices* services = GetServices())
        services->PostUpdateInfo(info);
    else
        delete info;
}

void CEquipment::RemoveAllControlPoints()
{
    m_ControlPointArray.DeleteAll();
}

void CEquipment::RemoveAllCostData()
{
    m_CostDataArray.DeleteAll();
}

void CEquipment::UpdateControlPointOptions()
{
    const CEquipmentServices* services = GetServices();
    const BOOL relative = services && IsControlPointOptionApplicable() && services->GetControlPointOption();
    for (INT_PTR i = 0; i < m_ControlPointArray.GetSize(); ++i)
        m_ControlPointArray[i]->SetDeviceRelative(relative);
}

BOOL CEquipment::SupportsAnyAnnotationField(std::span<const WORD> fields)
{
    for (WORD f : fields)
        if (SupportsAnnotationField(f))
            return TRUE;
    return FALSE;
}

BOOL CEquipment::TakeLegacySupplyFlag()
{
    if (!(m_EquipmentFlags & Flag_Legacy50Hz))
        return FALSE;
    m_EquipmentFlags &= static_cast<BYTE>(~Flag_Legacy50Hz);
    return TRUE;
}

// ---- design scenarios -------------------------------------------------------

void CEquipment::FindDesignScenarios(CDesignScenarios& r, std::span<const double> values, double unset,
                                     double tolerance)
{
    r.heating = r.nonHeating = r.cooling = r.economizer = -1;
    const auto take = [&](int& index, int i) {
        if (index == -1 || IsLess(values[static_cast<size_t>(index)], values[static_cast<size_t>(i)], tolerance))
            index = i;
    };
    const CEquipmentServices* services = GetServices();
    const bool single = services && services->IsSingleScenarioMode();
    const int n = static_cast<int>(values.size());
    for (int i = 0; i < n; ++i) {
        if (single && i != services->GetActiveScenario())
            continue;
        if (IsScenarioHeating(i)) {
            take(r.heating, i);
        } else {
            take(r.nonHeating, i);
            if (IsScenarioEconomizer(i))
                take(r.economizer, i);
            else
                take(r.cooling, i);
        }
    }
    const auto settle = [](BYTE& found, int& index) {
        found = index != -1;
        if (index == -1)
            index = 0;
    };
    settle(r.heatingFound, r.heating);
    settle(r.nonHeatingFound, r.nonHeating);
    settle(r.coolingFound, r.cooling);
    settle(r.economizerFound, r.economizer);

    const auto v = [&](int index) { return index >= 0 && index < n ? values[static_cast<size_t>(index)] : unset; };
    const auto clearNonHeating = [&r]() {
        r.nonHeatingFound = FALSE;
        if (r.cooling == r.nonHeating)
            r.coolingFound = FALSE;
        if (r.economizer == r.nonHeating)
            r.economizerFound = FALSE;
    };
    const bool nonHeatingWasFound = r.nonHeatingFound;
    if (r.heatingFound && r.nonHeatingFound) {
        if (v(r.heating) != unset && v(r.nonHeating) == unset)
            clearNonHeating();
        else if (v(r.heating) == unset && v(r.nonHeating) != unset)
            r.heatingFound = FALSE;
    }
    if (r.nonHeatingFound && r.coolingFound && v(r.nonHeating) != unset && v(r.cooling) == unset)
        r.coolingFound = FALSE;
    if (single) {
        if (v(r.heating) == unset)
            r.heatingFound = FALSE;
        if (nonHeatingWasFound && v(r.nonHeating) == unset)
            clearNonHeating();
    }
}

void CEquipment::FindDesignScenariosUsed(CDesignScenarios& r, std::span<const double> values, double unset,
                                         double tolerance, std::span<const BYTE> used)
{
    FindDesignScenarios(r, values, unset, tolerance);
    const auto unused = [&used](int index) {
        return index >= 0 && static_cast<size_t>(index) < used.size() && used[static_cast<size_t>(index)] == 0;
    };
    if (unused(r.heating)) r.heatingFound = FALSE;
    if (unused(r.nonHeating)) r.nonHeatingFound = FALSE;
    if (unused(r.cooling)) r.coolingFound = FALSE;
    if (unused(r.economizer)) r.economizerFound = FALSE;
}

// ---- annotations --------------------------------------------------------------

BOOL CEquipment::SupportsAnnotationField(WORD code)
{
    const WORD* fields = GetAnnotationFields();
    if (!fields)
        return FALSE;
    // A list always ends with 0xFFFF; the bound keeps a list without its end
    // mark from running on.
    for (int i = 0; i < 1024 && fields[i] != 0xFFFF; ++i)
        if (fields[i] == code)
            return TRUE;
    return FALSE;
}

const WORD* CEquipment::GetAnnotationFields()
{
    static const WORD kFields[] = {2, 0xFFFF};
    return kFields;
}

BOOL CEquipment::GetAnnotationFieldLine(WORD code, CString& text)
{
    switch (code) {
    case 2:
        text = GetIdentification(-1);
        return TRUE;
    case 96:
        if (m_Quantity <= 1)
            return FALSE;
        text.Format("QTY: %d", m_Quantity);
        return TRUE;
    case 618:
        text = m_ManufacturerText;
        return !text.IsEmpty();
    case 619:
        text = m_ModelText;
        return !text.IsEmpty();
    case 620:
        if (m_ManufacturerText.IsEmpty() || m_ModelText.IsEmpty())
            return FALSE;
        text = m_ManufacturerText + " " + m_ModelText;
        return TRUE;
    case 675:
        text = GetManufacturerName(m_ManufacturerCode);
        return TRUE;
    default:
        if (const char* fixed = GetEquipmentFixedFieldText(code)) {
            text = fixed;
            return TRUE;
        }
        return FALSE;
    }
}

// ---- coordination documents --------------------------------------------------------

void CEquipment::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if (!(m_documentFlags & DOC_BILL_OF_MATERIALS) || !bill.m_pPage)
        return;
    for (INT_PTR i = 0; i < m_CostDataArray.GetSize(); ++i)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, *m_CostDataArray[i]));
}

void CEquipment::AddToControlsSchedule(CControlsSchedule& schedule)
{
    if (!(m_documentFlags & DOC_CONTROLS_SCHEDULE))
        return;
    for (INT_PTR i = 0; i < m_ControlPointArray.GetSize(); ++i)
        if (m_ControlPointArray[i]->IsIncluded())
            schedule.AddControlPoint(new CControlsScheduleControlPointPage::CEntry(this, *m_ControlPointArray[i]));
}

// ---- selection ---------------------------------------------------------------------

CString GetSelectionStatusText(int status, BOOL canSelect)
{
    switch (static_cast<unsigned>(status)) {
    case static_cast<unsigned>(-1): return CString();
    case 0: return CString("Selection is not available.");
    case static_cast<unsigned>(-2): return CString("Equipment is not identical.");
    case static_cast<unsigned>(-3):
        return CString(canSelect ? "Automatic selection needed." : "Selection module unavailable.");
    case static_cast<unsigned>(-4): return CString("Critical error in selection module.");
    case static_cast<unsigned>(-5): return CString("Invalid selection data.");
    case static_cast<unsigned>(-6): return CString("Selection module unavailable.");
    case static_cast<unsigned>(-7): return CString("No manufacturer is available for this type of equipment.");
    case 0x8FFFFFFBu: return CString("Unable to connect to web service.");
    case 0x8FFFFFFCu: return CString("Folder not found.");
    case 0x8FFFFFFDu: return CString("Initialization failed.");
    case 0x8FFFFFFEu: return CString("Selection module not registered.");
    case 0x8FFFFFFFu: return CString("Error in selection module.");
    default: {
        CString text;
        text.Format("Selection error code: %4x.", static_cast<unsigned>(status));
        return text;
    }
    }
}

CString CEquipment::GetSelectionStatusMessage()
{
    return GetSelectionStatusText(m_SelectionStatus, m_SelectionStatus == Selection_AutomaticNeeded ? CanSelect() : FALSE);
}

void CEquipment::AppendWebQueryParameters(CStringArray& pairs, BOOL withUnits)
{
    if (withUnits) {
        const DWORD flags = m_pProject ? m_pProject->GetFlags() : 0;
        const bool siOnly = (flags & kFlagSIUnits) && !(flags & kFlagDualUnits);
        pairs.Add("app");
        pairs.Add("orvn");
        pairs.Add("unitsenglish");
        pairs.Add(siOnly ? "0" : "1");
        pairs.Add("unitsmetric");
        pairs.Add((flags & (kFlagSIUnits | kFlagDualUnits)) ? "1" : "0");
        pairs.Add("motorcycles");
        pairs.Add((flags & kFlag50Hz) ? "50" : "60");
    }
    CString type;
    type.Format("%04x", static_cast<unsigned>(m_objectType));
    pairs.Add("objtype");
    pairs.Add(type);
    pairs.Add("manuf");
    pairs.Add(m_ManufacturerText);
    pairs.Add("model");
    pairs.Add(m_ModelText);
}

// ---- storage -----------------------------------------------------------------------

void CEquipment::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectDispObj::Serialize(ar, file);

    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_EquipmentFlags;
        ar << m_Quantity;
        if (m_EquipmentFlags & Flag_OpenProperties)
            CreateOpenPropertiesMarker(file->GetFilePath(), GetIdentification(-1));
        ar << m_InstallationStatus;
        ar << m_AuxiliaryText;
        ar << m_ManufacturerCode << m_SelectedManufacturerCode;
        ar << m_ManufacturerText << m_ModelText;
        m_CostData.Serialize(ar, file);
        SerializeObjectArray<CCostData>(ar, file, m_CostDataArray, CCostData::ClassId, "CEquipment", "CostDataArray");
        SerializeObjectArray<CControlPoint>(ar, file, m_ControlPointArray, CControlPoint::ClassId, "CEquipment",
                                            "ControlPointArray");
        return;
    }

    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CEquipment");
    m_SelectionStatus = Selection_None;
    ar >> m_EquipmentFlags;
    // Files before version 9 kept the project's 50 Hz supply in flag 0x02;
    // the project takes it over while it reads (TakeLegacySupplyFlag).
    if (v < 4) {
        if (m_EquipmentFlags & Flag_LegacyIdentification)
            m_userIdentificationSet = 1;
        m_EquipmentFlags &= static_cast<BYTE>(~Flag_LegacyIdentification);
        if (v < 2) {
            if (m_EquipmentFlags & Flag_LegacyDocument)
                m_documentFlags |= DOC_EQUIPMENT_SCHEDULE;
            else
                m_documentFlags &= ~static_cast<DWORD>(DOC_EQUIPMENT_SCHEDULE);
            m_EquipmentFlags &= static_cast<BYTE>(~Flag_LegacyDocument);
        } else if (v == 2) {
            BYTE documents = 0;
            ar >> documents;
            m_documentFlags = (m_documentFlags & ~static_cast<DWORD>(7)) | (documents & 7);
        }
    }
    if (v >= 5)
        ar >> m_Quantity;
    ar >> m_InstallationStatus;
    if (v >= 10)
        ar >> m_AuxiliaryText;
    if (v >= 8)
        ar >> m_ManufacturerCode >> m_SelectedManufacturerCode;
    else if (v >= 6)
        ar >> m_SelectedManufacturerCode;
    if (v >= 1 && v <= 3)
        ar >> m_userIdentification;
    ar >> m_ManufacturerText >> m_ModelText;
    if (v >= 3) {
        m_CostData.Serialize(ar, file);
        SerializeObjectArray<CCostData>(ar, file, m_CostDataArray, CCostData::ClassId, "CEquipment", "CostDataArray");
    }
    if (v < 4) {
        SerializeObjectArray<CNote>(ar, file, m_NoteArray, CNote::ClassId, "CEquipment", "NoteArray");
        return;
    }
    if (v >= 7) {
        SerializeObjectArray<CControlPoint>(ar, file, m_ControlPointArray, CControlPoint::ClassId, "CEquipment",
                                            "ControlPointArray");
        // Points written before control points had versions take the kind's
        // current templates.
        if (file->GetVersion(CControlPoint::ClassId) == 0)
            RefreshControlPoints();
    }
}

// ---- marker files and web queries -------------------------------------------------

CString MakeSafeFileNamePart(const CString& text)
{
    std::string out;
    const std::string& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const bool unsafe = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?'
                            || c == '"' || c == '<' || c == '>' || c == '|';
        out += unsafe ? '_' : static_cast<char>(c);
    }
    // No name may climb out of the folder or hide itself.
    for (char& c : out) {
        if (c != '.')
            break;
        c = '_';
    }
    if (out.empty())
        out = "_";
    return CString(out);
}

CString GetOpenPropertiesMarkerPath(const CString& projectFilePath, const CString& identification)
{
    const std::string& path = projectFilePath.str();
    if (path.empty())
        return CString();
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = title.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        title = title.substr(0, dot);
    if (title.empty())
        return CString();
    CString marker;
    marker.Format("%s%s(OpenProperties#%s).%s", folder.c_str(), title.c_str(),
                  MakeSafeFileNamePart(identification).GetString(), kShortcutExtension);
    return marker;
}

void CreateOpenPropertiesMarker(const CString& projectFilePath, const CString& identification)
{
    const CString marker = GetOpenPropertiesMarkerPath(projectFilePath, identification);
    if (marker.IsEmpty())
        return;
    if (FILE* f = std::fopen(marker.GetString(), "wb"))
        std::fclose(f);
}

CString UrlEncodeQueryValue(const CString& text)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text.str()) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return CString(out);
}

CString BuildWebQuery(const CStringArray& pairs)
{
    CString query;
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2) {
        if (!query.IsEmpty())
            query += "&";
        query += UrlEncodeQueryValue(pairs[i]);
        query += "=";
        query += UrlEncodeQueryValue(pairs[i + 1]);
    }
    return query;
}
