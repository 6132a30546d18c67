// Codes, display texts and drawing colours of the small enumerations that
// equipment kinds, connectors, property pages, schedules and annotations
// share. The codes are stored in project files by the objects that hold them,
// so the numbering is fixed. An unknown code gives the empty text and colour 0
// unless a function says otherwise.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <span>

// Air streams 0 to 9 (other, outside, supply, return, return/relief, relief,
// exhaust, transfer, transfer in, transfer out).
CString GetAirStreamText(BYTE kind, BOOL shortReturnRelief, BOOL withoutAir);
// Ducts draw their warning colour with dark TRUE; symbol colour codes use FALSE.
COLORREF GetAirStreamColor(BYTE kind, BOOL dark);

// Installation status: 0 existing to remain, 1 new, 2 future, 3 existing to be
// demolished.
CString GetEquipmentStatusText(BYTE status);

CString GetEfficiencyRatingText(BYTE code);
CString GetEerSeerText(BYTE code);
// Combo lists, ended by 0xFF.
const BYTE* GetEfficiencyRatingList();
const BYTE* GetEerSeerList();

CString GetPipeJointText(BYTE code, BOOL allForZero);

CString GetDWVServiceText(BYTE code);
COLORREF GetDWVServiceColor(BYTE code);

CString GetDomesticServiceText(BYTE code);
COLORREF GetDomesticServiceColor(BYTE code);

CString GetWaterHardnessText(BYTE code);
CString GetMotorSizingText(BYTE code);
CString GetPressureDropMethodText(BYTE code);

CString GetRefrigerantStateText(BYTE code, BOOL abbreviated);
COLORREF GetRefrigerantStateColor(BYTE code);

CString GetSteamServiceText(BYTE code);

// Usage (duty) of coils, loads and heat-transfer roles.
CString GetUsageText(BYTE code, BOOL abbreviated);
COLORREF GetUsageColor(BYTE code);
// 100 minus the code's place in the heating (or cooling) order, 0 when the
// code is not in it.
int GetUsagePreference(BOOL heating, BYTE code);
// The code of the list with the highest preference (the first on ties), 0
// when none is in the order.
BYTE ChoosePreferredUsage(BOOL heating, std::span<const BYTE> codes);

// The fixed callout text the equipment base writes for an annotation field
// code, or null when the field is not one of the fixed labels (the fields that
// carry equipment values are answered by CEquipment itself).
const char* GetEquipmentFixedFieldText(WORD field);
