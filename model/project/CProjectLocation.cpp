// Location, design weather, unit systems and the values derived from them.
#include "model/project/CProject.h"

#include "model/values/CWeatherStationTable.h"
#include "platform/numeric/Numeric.h"

#include <cmath>

double CProject::CalcAtmosphericPressure() const
{
    // Standard atmosphere, altitude in ft, psia.
    return 14.696 * std::pow(1.0 - 6.8754e-6 * m_dAltitude, 5.2559);
}

double CProject::GetAbsolutePressure(double gauge) const
{
    if (gauge == -998.0)
        return gauge;  // does not apply
    return m_dAtmosphericPressure + gauge;
}

void CProject::ApplyUnitSystemFlags()
{
    const bool metric = (m_dwFlags & ProjectFlag_MetricUnits) != 0;
    const bool si = (m_dwFlags & ProjectFlag_MetricSI) != 0;
    const int main = metric ? (si ? 2 : 1) : 0;
    const int second = metric ? 0 : (si ? 2 : 1);
    m_UnitFormatter.SetPrimarySystem(main);
    m_UnitFormatter.SetSecondarySystem(second);
    m_UnitFormatter.SetCurrentSystem(main);
    m_UnitFormatter.SetDualDisplay((m_dwFlags & ProjectFlag_BothUnits) != 0);
}

void CProject::ResetIndoorDesignStates()
{
    m_HeatingIndoor = CPsychrometricData(70.0, CPsychrometricData::kRelativeHumidity, 0.4);
    m_CoolingIndoor = CPsychrometricData(75.0, CPsychrometricData::kRelativeHumidity, 0.5);
    m_dAtmosphericPressure = CalcAtmosphericPressure();
    m_CoolingIndoor.Calculate(m_dAltitude);
    CPsychrometricData summer = m_SummerOutdoor;
    summer.Calculate(m_dAltitude);
    // A room wetter than the outdoor design state would make cooling add
    // moisture: hold it a little drier.
    if (m_CoolingIndoor.GetHumidityRatio() > summer.GetHumidityRatio())
        m_CoolingIndoor = CPsychrometricData(75.0, CPsychrometricData::kRelativeHumidity, 0.45);
    m_CoolingIndoor.Calculate(m_dAltitude);
}

void CProject::RefreshDerivedSettings()
{
    ApplyUnitSystemFlags();
    m_dAtmosphericPressure = CalcAtmosphericPressure();

    CPsychrometricData dry(70.0, CPsychrometricData::kRelativeHumidity, 0.0);
    dry.Calculate(m_dAltitude);
    m_dAirDensity = dry.GetDensity();
    dry.Calculate(0.0);
    m_dAirDensitySeaLevel = dry.GetDensity();

    m_WinterOutdoor.Calculate(m_dAltitude);
    m_SummerOutdoor.Calculate(m_dAltitude);
    m_EconomizerOutdoor.Calculate(m_dAltitude);

    if (m_ScenarioDataArray.GetSize() != m_ScenarioArray.GetSize())
        m_ScenarioDataArray.SetSize(m_ScenarioArray.GetSize());
    for (int i = 0; i < GetScenarioCount(); ++i) {
        const BYTE kind = m_ScenarioArray[i]->GetKind();
        if (kind <= CScenario::Kind_Economizer)
            InitScenarioData(i);
        m_ScenarioDataArray[i].m_Outdoor.Calculate(m_dAltitude);
    }
    m_HeatingIndoor.Calculate(m_dAltitude);
    m_CoolingIndoor.Calculate(m_dAltitude);

    m_DuctCostData.CalcTotals();
    for (CCostData& cost : m_WiringControlCostData)
        cost.CalcTotals();
    ApplyPipeRatesToFittings();
}

bool CProject::IsSummerDrierThanRoom() const
{
    CPsychrometricData room(72.0, CPsychrometricData::kRelativeHumidity, 0.5);
    room.Calculate(m_dAltitude);
    CPsychrometricData summer = m_SummerOutdoor;
    summer.Calculate(m_dAltitude);
    return room.GetHumidityRatio() > summer.GetHumidityRatio();
}

void CProject::ApplyWeatherStation()
{
    if (!m_bUseASHRAEWeatherData)
        return;
    CWeatherStationTable table;
    if (!table.Select(m_strWeatherCountry.GetString(), m_strWeatherState.GetString(), m_strWeatherStation.GetString()))
        return;
    m_dAltitude = table.GetElevation();
    m_dLatitude = table.GetLatitude();
    m_bLatitudeNorth = table.IsNorth() ? 1 : 0;
    m_dLongitude = table.GetLongitude();
    m_bLongitudeEast = table.IsEast() ? 1 : 0;
    CPsychrometricData winter(table.GetWinterDryBulb(), CPsychrometricData::kHumidityRatio,
                              table.GetWinterHumidityRatio());
    winter.Calculate(m_dAltitude);
    m_WinterOutdoor = CPsychrometricData(table.GetWinterDryBulb(), CPsychrometricData::kRelativeHumidity,
                                         RoundNearest(winter.GetRelativeHumidity(), 0.001));
    m_SummerOutdoor = CPsychrometricData(table.GetSummerDryBulb(), CPsychrometricData::kWetBulb, table.GetSummerWetBulb());
    m_dSummerMeanDailyRange = table.GetDailyRange();
    RefreshDerivedSettings();
}

// The entry of names that a given name stands for: a whole name equal but for
// letter case wins; otherwise the first entry that begins with the shorter of
// the two (so an empty name picks the first entry). Taking the first prefix
// match outright would turn "Georgia" into an earlier "Georgia Island".
int CProject::MatchLocationName(const CStringArray& names, const CString& given)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i].CompareNoCase(given.GetString()) == 0)
            return static_cast<int>(i);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const CString& name = names[i];
        const int n = std::min(name.GetLength(), given.GetLength());
        if (name.Left(n).CompareNoCase(given.Left(n).GetString()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool CProject::SetLocationByName(BOOL useAshrae, const CString& country, const CString& region,
                                 const CString& station)
{
    m_bUseASHRAEWeatherData = useAshrae ? 1 : 0;
    m_strWeatherCountry.Empty();
    m_strWeatherState.Empty();
    m_strWeatherStation.Empty();
    CWeatherStationTable table;
    bool all = false;
    CStringArray names;
    table.GetCountries(names);
    if (int c = MatchLocationName(names, country); c >= 0) {
        m_strWeatherCountry = names[c];
        names.RemoveAll();
        table.GetRegions(names, m_strWeatherCountry.GetString());
        if (int r = MatchLocationName(names, region); r >= 0) {
            m_strWeatherState = names[r];
            names.RemoveAll();
            table.GetStations(names, m_strWeatherCountry.GetString(), m_strWeatherState.GetString());
            if (int s = MatchLocationName(names, station); s >= 0) {
                m_strWeatherStation = names[s];
                all = true;
            }
        }
    }
    ApplyWeatherStation();
    return all;
}
