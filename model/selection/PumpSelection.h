// The pump's selection records on the program side: the request comparison the
// module's cache and the pump's reselection test use, and the pump's module.
#pragma once

#include "model/selection/CAPISelectionModule.h"
#include "plugins/common/SelectionRecords.h"

#include <vector>

class CPump;

// Equal when every field that changes the plug-in's answer is equal: the
// count, type, fluid and concentration, motor speed, the option bytes, the
// pipe sizes, and per condition specific gravity (within 1e-4), temperature,
// flow (within 0.01 gpm), percentage and head (within 0.01 ft). The system
// pressure is not compared: the pump catalogue does not depend on it, and a
// pressure change must not throw away a selection the user has kept.
BOOL IsSamePumpSelectionData(const PumpSelectionData& a, const PumpSelectionData& b);

inline BOOL IsSameSelectionData(const PumpSelectionData& a, const PumpSelectionData& b)
{
    return IsSamePumpSelectionData(a, b);
}

// The pump plug-in files of a manufacturer code under the selection folder:
// code 1 (Kavo) has "Kavo/Pump 7.so"; any other code none, which the pump
// reports as -7.
std::vector<CString> GetPumpPluginPaths(WORD manufacturerCode);

class CAPISelectionPump : public CAPISelectionModule<CPump, PumpSelectionData, PumpSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 7; }
    const char* GetTypeKey() const override { return "Pump"; }
};
