#include "model/selection/PumpSelection.h"

#include "model/selection/SelectionFolder.h"

BOOL IsSamePumpSelectionData(const PumpSelectionData& a, const PumpSelectionData& b)
{
    if (a.ConditionCount != b.ConditionCount || a.PumpType != b.PumpType || a.FluidType != b.FluidType)
        return FALSE;
    if (a.Concentration != b.Concentration || a.MotorSpeed != b.MotorSpeed)
        return FALSE;
    if (a.Circulator != b.Circulator || a.Hz50 != b.Hz50 || a.Construction != b.Construction ||
        a.DiffuserSuction != b.DiffuserSuction || a.DiffuserDischarge != b.DiffuserDischarge ||
        a.DiffuserSuctionSmall != b.DiffuserSuctionSmall || a.DiffuserDischargeSmall != b.DiffuserDischargeSmall)
        return FALSE;
    if (a.SuctionPipeSize != b.SuctionPipeSize || a.DischargePipeSize != b.DischargePipeSize)
        return FALSE;
    if (a.IgnoreDifferential != b.IgnoreDifferential || a.CheckValveSuffix != b.CheckValveSuffix ||
        a.CheckValveModels != b.CheckValveModels || a.PreferSeries != b.PreferSeries ||
        a.VariableSpeed != b.VariableSpeed || a.FlangeType != b.FlangeType || a.ConnectionType != b.ConnectionType)
        return FALSE;
    // A damaged stored request may carry a count above the arrays.
    const int count = a.ConditionCount < ORVN_SELECTION_MAX_CONDITIONS ? a.ConditionCount : ORVN_SELECTION_MAX_CONDITIONS;
    for (int n = 0; n < count; ++n) {
        if (!IsEqual(a.SpecificGravity[n], b.SpecificGravity[n], 1e-4) || a.MaxTemperature[n] != b.MaxTemperature[n] ||
            !IsEqual(a.Flow[n], b.Flow[n], 0.01) || a.FlowPercentage[n] != b.FlowPercentage[n] ||
            !IsEqual(a.Head[n], b.Head[n], 0.01))
            return FALSE;
    }
    return TRUE;
}

std::vector<CString> GetPumpPluginPaths(WORD manufacturerCode)
{
    std::vector<CString> paths;
    if (manufacturerCode == 1)
        paths.push_back(GetSelectionPluginPath("Kavo/Pump 7.so"));
    return paths;
}
