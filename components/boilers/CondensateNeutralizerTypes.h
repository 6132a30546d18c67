// The type and maker catalogue of condensate neutralizers: the type codes
// with their long texts (detailed report, type lists) and short texts
// (schedule, cost description), which maker offers which types, and the
// type that stays when the maker changes. The insertion dialog and the
// wizards fill their choices from these lists.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// Maker codes that offer neutralizers, Axiom (36) first, ended by 0xFFFF.
const WORD* GetCondensateNeutralizerManufacturerList();
// The types a maker offers, ended by 0xFF: Axiom its models 3 to 11, any
// other maker the generic kinds 0 to 2.
const BYTE* GetCondensateNeutralizerManufacturerTypeList(WORD maker);
// Empty for an unknown code. The long text of type 3 begins with a blank so
// that it sorts first in the type list.
CString GetCondensateNeutralizerTypeString(BYTE type, BOOL shortForm);
// The first maker of the list whose types hold the type; 0xFFFF when none.
WORD FindCondensateNeutralizerManufacturer(BYTE type);
// A type that the maker offers: the type itself when the maker is the one
// that offers it, else the nearest generic kind or model.
BYTE MatchCondensateNeutralizerTypeToManufacturer(BYTE type, WORD maker);
