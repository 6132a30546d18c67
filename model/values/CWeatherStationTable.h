// The built-in climatic design data of weather stations, nested as
// countries, regions within a country and stations within a region, and the
// compass directions the floor-plan loads name walls and windows by.
//
// The table is data (data/weather/WeatherStations.inc, format described
// there), read once into CWeatherStationData. CWeatherStationTable lists the
// names for the cascading location lists and remembers one selected station
// whose values it returns.
#pragma once

#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/Types.h"

#include <vector>

struct CWeatherStation {
    CString name;
    short latitude = 0;          // degrees x 100, positive north
    short longitude = 0;         // degrees x 100, positive east
    short elevation = 0;         // ft
    short winterDryBulb = 0;     // F x 10
    short winterHumidityRatio = 0; // grains/lb x 10
    short dailyRange = 0;        // F x 10
    short summerDryBulb = 0;     // F x 10
    short summerWetBulb = 0;     // F x 10
};

struct CWeatherRegion {
    CString name; // empty for a country without regions
    std::vector<CWeatherStation> stations;
};

struct CWeatherCountry {
    CString name;
    std::vector<CWeatherRegion> regions;
};

class CWeatherStationData {
public:
    // Reads a table in the text form. On a malformed line it returns false,
    // with the line number and the fault in error, and keeps what it held.
    bool Parse(const char* text, CString* error = nullptr);

    const std::vector<CWeatherCountry>& GetCountries() const { return m_Countries; }
    const CWeatherCountry* FindCountry(const char* name) const;

    // The table built into the program, read on first use.
    static const CWeatherStationData& BuiltIn();

private:
    std::vector<CWeatherCountry> m_Countries;
};

class CWeatherStationTable {
public:
    // Over the built-in table, or over another one that outlives this object.
    CWeatherStationTable();
    explicit CWeatherStationTable(const CWeatherStationData& data);

    void GetCountries(CStringArray& out) const;
    void GetRegions(CStringArray& out, const char* country) const;
    void GetStations(CStringArray& out, const char* country, const char* region) const;

    // Remembers the station and answers true; any name not found (exact
    // comparison) forgets the selection and answers false.
    bool Select(const char* country, const char* region, const char* station);
    bool HasSelection() const { return m_Selected != nullptr; }

    // Values of the selected station, each 0 when none is selected.
    double GetElevation() const;
    // Absolute values; the hemisphere comes from IsNorth and IsEast.
    double GetLatitude() const;
    double GetLongitude() const;
    // True when none is selected.
    bool IsNorth() const;
    // False when none is selected.
    bool IsEast() const;
    double GetWinterDryBulb() const;
    double GetWinterHumidityRatio() const;
    double GetDailyRange() const;
    double GetSummerDryBulb() const;
    double GetSummerWetBulb() const;

private:
    const CWeatherStationData* m_Data;
    const CWeatherStation* m_Selected = nullptr;
};

// Compass directions: 0 to 7 counter-clockwise from north, 8 horizontal.
enum : BYTE {
    kDirectionNorth = 0,
    kDirectionNortheast = 1,
    kDirectionEast = 2,
    kDirectionSoutheast = 3,
    kDirectionSouth = 4,
    kDirectionSouthwest = 5,
    kDirectionWest = 6,
    kDirectionNorthwest = 7,
    kDirectionHorizontal = 8,
};

// Empty for a code outside 0 to 8.
CString GetDirectionName(BYTE code);
CString GetDirectionShortName(BYTE code);
// The direction an angle in degrees points to, counted counter-clockwise
// from the drawing's +x axis (east when the drawing's north is up), turned by
// offset eighths into true directions. Any angle, however large, gives an
// answer at once; an angle that is not a number counts as 0.
BYTE GetCompassDirection(BYTE offset, double angle);
// Swaps the north and south sides: 0<->4, 1<->3, 5<->7.
BYTE MirrorDirection(BYTE code);
