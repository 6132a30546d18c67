// The base of every piece of equipment with a maker and a price: every
// component kind (through CComponent) and every connector. On top of the
// placed object it adds the quantity of identical units, the installation
// status, manufacturer and model, the cost lines, the control points and the
// status the last selection left behind; its virtual operations are the
// interface through which schedules, selection, annotations and the Revit link
// treat any equipment. The base answers neutrally; kinds override.
//
// Stored form (class id 0x201), after the CProjectDispObj part:
//   version 10: flags (BYTE), quantity (int), installation status (BYTE),
//               auxiliary text, manufacturer code (WORD), selected
//               manufacturer code (WORD), manufacturer text, model text, cost
//               line, m_CostDataArray (code 39), m_ControlPointArray (code 42)
//   version 8-9: no auxiliary text (9 stopped keeping the 50 Hz flag per
//               equipment in flag 0x02)
//   version 6-7: the selected manufacturer code only
//   version 5:   no manufacturer codes
//   version 4:   no quantity
//   version 1-3: the identification text after the status (flag 0x04 marks a
//               user identification), notes instead of control points (3);
//               version 2 keeps three document bits in one more BYTE, 0-1 in
//               flag 0x01
#pragma once

#include "model/display/CControlPoint.h"
#include "model/display/CProjectDispObj.h"
#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/Collections.h"
#include "platform/Types.h"
#include "reports/CCoordinationType.h"
#include "reports/CCostData.h"

#include <span>

class CAnnotation;
class CEquipmentServices;
class CUpdateInfo;

// Owned by the holder of the array.
class CCostDataArray : public CMyPtrArray<CCostData> {};

// The scenarios in which a value is largest, by kind of scenario.
struct CDesignScenarios {
    BYTE heatingFound = FALSE;
    int heating = -1;
    BYTE nonHeatingFound = FALSE;
    int nonHeating = -1;
    BYTE coolingFound = FALSE;
    int cooling = -1;
    BYTE economizerFound = FALSE;
    int economizer = -1;
};

class CEquipment : public CProjectDispObj, public CCoordinationObject {
    DECLARE_DYNAMIC(CEquipment)

public:
    static constexpr WORD ClassId = 0x201;
    static constexpr WORD CurrentVersion = 10;

    enum : BYTE {
        Flag_LegacyDocument = 0x01,     // old files: the equipment schedule bit
        Flag_Legacy50Hz = 0x02,         // files before version 9: the project's 50 Hz supply
        Flag_LegacyIdentification = 0x04,
        Flag_NoManufacturer = 0x08,
        Flag_OpenProperties = 0x10,     // open the properties when the project is next opened
        Flag_NoGlycolFeedPrompt = 0x80,
    };

    // Selection status codes.
    enum : int {
        Selection_None = -1,
        Selection_NotAvailable = 0,
        Selection_NotIdentical = -2,
        Selection_AutomaticNeeded = -3,
        Selection_CriticalError = -4,
        Selection_InvalidData = -5,
        Selection_ModuleUnavailable = -6,
        Selection_NoManufacturer = -7,
    };

    explicit CEquipment(CProjectServices* project = nullptr);
    CEquipment(const CEquipment& other);
    CEquipment& operator=(const CEquipment& other);
    ~CEquipment() override;

    BOOL IsDifferent(const CEquipment& other) const;

    // --- fields ------------------------------------------------------------
    BYTE GetEquipmentFlags() const { return m_EquipmentFlags; }
    void SetEquipmentFlags(BYTE flags) { m_EquipmentFlags = flags; }
    void SetQuantity(int quantity) { m_Quantity = quantity; }
    void SetInstallationStatus(BYTE status) { m_InstallationStatus = status; }
    const CString& GetAuxiliaryText() const { return m_AuxiliaryText; }
    void SetAuxiliaryText(const CString& text) { m_AuxiliaryText = text; }
    WORD GetManufacturer() const { return m_ManufacturerCode; }
    // 0xFFFF is kept as 0 (none); the no-manufacturer flag follows the code.
    void SetManufacturer(WORD code);
    WORD GetSelectedManufacturer() const { return m_SelectedManufacturerCode; }
    void SetSelectedManufacturer(WORD code) { m_SelectedManufacturerCode = code; }
    const CString& GetManufacturerText() const { return m_ManufacturerText; }
    void SetManufacturerText(const CString& text) { m_ManufacturerText = text; }
    const CString& GetModelText() const { return m_ModelText; }
    void SetModelText(const CString& text) { m_ModelText = text; }
    CCostData& GetCostData() { return m_CostData; }
    const CCostData& GetCostData() const { return m_CostData; }
    CCostDataArray& GetCostDataArray() { return m_CostDataArray; }
    CControlPointArray& GetControlPoints() { return m_ControlPointArray; }
    const CControlPointArray& GetControlPoints() const { return m_ControlPointArray; }
    int GetSelectionStatus() const { return m_SelectionStatus; }
    void SetSelectionStatus(int status) { m_SelectionStatus = status; }

    // --- non-virtual operations ----------------------------------------------
    // " (Maker Model)" after the cost line's description.
    void AppendManufacturerModelToCost();
    // Hands the record to the project's update queue, which owns it; without
    // a project the record is deleted.
    void PostUpdateInfo(CUpdateInfo* info);
    void RemoveAllControlPoints();
    void RemoveAllCostData();
    void UpdateControlPointOptions();
    BOOL SupportsAnyAnnotationField(std::span<const WORD> fields);
    // Clears and reports the old per-equipment 50 Hz flag.
    BOOL TakeLegacySupplyFlag();

    // Picks the scenarios in which values are largest by kind; see the
    // design-scenario rules beside the implementation.
    void FindDesignScenarios(CDesignScenarios& result, std::span<const double> values, double unset,
                             double tolerance);
    void FindDesignScenariosUsed(CDesignScenarios& result, std::span<const double> values, double unset,
                                 double tolerance, std::span<const BYTE> used);

    // --- overrides of CProjectDispObj --------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override { return TRUE; }
    int GetQuantity() override { return m_Quantity; }

    // --- virtual operations --------------------------------------------------
    virtual int ApplyUpdateInfo(CUpdateInfo* info) { return 0; }
    virtual BOOL SkipGlycolFeedPrompt() { return (m_EquipmentFlags & Flag_NoGlycolFeedPrompt) != 0; }
    virtual void CollectEquipment(CObArray& list) { list.Add(this); }
    BYTE GetInstallationStatus() override { return m_InstallationStatus; }
    virtual BOOL SupportsAnnotationField(WORD code);
    virtual void AddAnnotationFields(CMyArray<WORD>& fields, BYTE group) { fields.Add(2); }
    // The list of field codes ended by 0xFFFF.
    virtual const WORD* GetAnnotationFields();
    // --- coordination documents (the report subsystem's interface) -----------
    // The placed-object answers serve the documents too.
    const CNoteArray& GetNotes() const override { return m_NoteArray; }
    CString GetIdentification(int unit = -1) override { return CProjectDispObj::GetIdentification(unit); }
    CString GetTypeName() override { return CProjectDispObj::GetTypeName(); }
    void WriteCoordinationSection(void* document, void* section) override {}
    // One entry per additional cost line when the object is on the bill of
    // materials.
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    // One entry per control point included on the schedule when the object
    // is on the controls schedule.
    void AddToControlsSchedule(CControlsSchedule& schedule) override;
    virtual BOOL CanSelect() { return FALSE; }
    virtual void CheckSelectionInput() {}
    virtual BOOL NeedsReselection() { return FALSE; }
    virtual BOOL SelectAutomatically(int mode, BOOL showProperties) { return FALSE; }
    virtual BOOL HasManufacturerAndModel() { return !m_ManufacturerText.IsEmpty() && !m_ModelText.IsEmpty(); }
    virtual CString GetSelectionStatusMessage();
    // Name and value strings alternately, raw (BuildWebQuery encodes them).
    virtual void AppendWebQueryParameters(CStringArray& pairs, BOOL withUnits);
    virtual int WriteRevitData(void* writer, void* record) { return 0; }
    virtual BYTE GetHeatingMode() { return 0xFF; }
    virtual BYTE GetCoolingMode() { return 0xFF; }
    virtual BYTE GetHeatingMode2() { return 0xFF; }
    virtual BYTE GetCoolingMode2() { return 0xFF; }
    virtual BYTE GetHeatingMode3() { return 0xFF; }
    virtual BYTE GetCoolingMode3() { return 0xFF; }
    virtual BOOL IsControlPointOptionApplicable() { return TRUE; }
    virtual void RefreshControlPoints() {}
    virtual void ResetControlPoints() {}
    virtual void GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates) {}

    // The text line the base writes into a callout for an annotation field,
    // and whether it writes one.
    virtual BOOL GetAnnotationFieldLine(WORD code, CString& text);

protected:
    CEquipmentServices* GetServices() const;

    BYTE m_EquipmentFlags = 0;
    int m_Quantity = 1;
    BYTE m_InstallationStatus = 1;
    CString m_AuxiliaryText;
    WORD m_ManufacturerCode = 0;
    WORD m_SelectedManufacturerCode = 0;
    CString m_ManufacturerText;
    CString m_ModelText;
    CCostData m_CostData;
    CCostDataArray m_CostDataArray;
    CControlPointArray m_ControlPointArray;
    int m_SelectionStatus = Selection_None;

private:
    void CopyEquipment(const CEquipment& other);
};

// The text of a selection status when no kind has its own message.
CString GetSelectionStatusText(int status, BOOL canSelect);

// A name made safe to stand in a file name: path separators, the characters
// file systems refuse, control characters and leading dots become '_', and an
// empty result becomes "_".
CString MakeSafeFileNamePart(const CString& text);
// The marker file beside a project file that asks the next opening of the
// project to open an equipment's properties: "<folder><title>(OpenProperties#
// <identification>).ors". Empty when there is no project file path.
CString GetOpenPropertiesMarkerPath(const CString& projectFilePath, const CString& identification);
// Creates the empty marker file; a file that cannot be created is skipped.
void CreateOpenPropertiesMarker(const CString& projectFilePath, const CString& identification);

// Percent-encodes a text for a URL query (RFC 3986 unreserved characters
// stay).
CString UrlEncodeQueryValue(const CString& text);
// "name=value&name=value..." from the pairs, every name and value encoded.
CString BuildWebQuery(const CStringArray& pairs);
