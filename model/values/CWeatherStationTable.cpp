#include "model/values/CWeatherStationTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

const char* const kBuiltInTable =
#include "data/weather/WeatherStations.inc"
    ;

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return out;
        start = tab + 1;
    }
}

bool ParseShort(std::string_view text, short& out)
{
    const std::string s(text);
    if (s.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size() || v < std::numeric_limits<short>::min()
        || v > std::numeric_limits<short>::max())
        return false;
    out = static_cast<short>(v);
    return true;
}

} // namespace

// ---------------------------------------------------------------- CWeatherStationData

bool CWeatherStationData::Parse(const char* text, CString* error)
{
    std::vector<CWeatherCountry> countries;
    std::string_view rest(text ? text : "");
    int lineNumber = 0;
    auto fail = [&](const char* what) {
        if (error)
            error->Format("Weather station table, line %d: %s", lineNumber, what);
        return false;
    };
    while (!rest.empty()) {
        const size_t eol = rest.find('\n');
        std::string_view line = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        const std::vector<std::string_view> f = SplitTabs(line);
        if (f[0] == "C") {
            if (f.size() != 2 || f[1].empty())
                return fail("a country needs one name");
            countries.push_back({CString(f[1]), {}});
        } else if (f[0] == "R") {
            if (f.size() != 2)
                return fail("a region needs one name (empty for none)");
            if (countries.empty())
                return fail("a region before any country");
            countries.back().regions.push_back({CString(f[1]), {}});
        } else if (f[0] == "S") {
            if (f.size() != 10 || f[1].empty())
                return fail("a station needs a name and eight numbers");
            if (countries.empty() || countries.back().regions.empty())
                return fail("a station before any region");
            CWeatherStation s;
            s.name = CString(f[1]);
            short* fields[] = {&s.latitude, &s.longitude, &s.elevation, &s.winterDryBulb, &s.winterHumidityRatio,
                               &s.dailyRange, &s.summerDryBulb, &s.summerWetBulb};
            for (size_t i = 0; i < 8; ++i)
                if (!ParseShort(f[i + 2], *fields[i]))
                    return fail("a station value is not a whole number of 16 bits");
            if (s.latitude < -9000 || s.latitude > 9000 || s.longitude < -18000 || s.longitude > 18000)
                return fail("latitude or longitude out of range");
            countries.back().regions.back().stations.push_back(std::move(s));
        } else {
            return fail("unknown record kind");
        }
    }
    m_Countries = std::move(countries);
    return true;
}

const CWeatherCountry* CWeatherStationData::FindCountry(const char* name) const
{
    for (const CWeatherCountry& c : m_Countries)
        if (c.name == name)
            return &c;
    return nullptr;
}

const CWeatherStationData& CWeatherStationData::BuiltIn()
{
    static const CWeatherStationData data = [] {
        CWeatherStationData d;
        d.Parse(kBuiltInTable);
        return d;
    }();
    return data;
}

// ---------------------------------------------------------------- CWeatherStationTable

namespace {

const CWeatherRegion* FindRegion(const CWeatherCountry* country, const char* name)
{
    if (!country)
        return nullptr;
    for (const CWeatherRegion& r : country->regions)
        if (r.name == name)
            return &r;
    return nullptr;
}

} // namespace

CWeatherStationTable::CWeatherStationTable() : m_Data(&CWeatherStationData::BuiltIn()) {}

CWeatherStationTable::CWeatherStationTable(const CWeatherStationData& data) : m_Data(&data) {}

void CWeatherStationTable::GetCountries(CStringArray& out) const
{
    out.RemoveAll();
    for (const CWeatherCountry& c : m_Data->GetCountries())
        out.Add(c.name);
}

void CWeatherStationTable::GetRegions(CStringArray& out, const char* country) const
{
    out.RemoveAll();
    if (const CWeatherCountry* c = m_Data->FindCountry(country))
        for (const CWeatherRegion& r : c->regions)
            out.Add(r.name);
}

void CWeatherStationTable::GetStations(CStringArray& out, const char* country, const char* region) const
{
    out.RemoveAll();
    if (const CWeatherRegion* r = FindRegion(m_Data->FindCountry(country), region))
        for (const CWeatherStation& s : r->stations)
            out.Add(s.name);
}

bool CWeatherStationTable::Select(const char* country, const char* region, const char* station)
{
    m_Selected = nullptr;
    if (const CWeatherRegion* r = FindRegion(m_Data->FindCountry(country), region)) {
        for (const CWeatherStation& s : r->stations) {
            if (s.name == station) {
                m_Selected = &s;
                return true;
            }
        }
    }
    return false;
}

double CWeatherStationTable::GetElevation() const
{
    return m_Selected ? m_Selected->elevation : 0.0;
}

double CWeatherStationTable::GetLatitude() const
{
    return m_Selected ? std::abs(m_Selected->latitude) / 100.0 : 0.0;
}

double CWeatherStationTable::GetLongitude() const
{
    return m_Selected ? std::abs(m_Selected->longitude) / 100.0 : 0.0;
}

bool CWeatherStationTable::IsNorth() const
{
    return !m_Selected || m_Selected->latitude >= 0;
}

bool CWeatherStationTable::IsEast() const
{
    return m_Selected && m_Selected->longitude >= 0;
}

double CWeatherStationTable::GetWinterDryBulb() const
{
    return m_Selected ? m_Selected->winterDryBulb / 10.0 : 0.0;
}

double CWeatherStationTable::GetWinterHumidityRatio() const
{
    return m_Selected ? m_Selected->winterHumidityRatio / 10.0 : 0.0;
}

double CWeatherStationTable::GetDailyRange() const
{
    return m_Selected ? m_Selected->dailyRange / 10.0 : 0.0;
}

double CWeatherStationTable::GetSummerDryBulb() const
{
    return m_Selected ? m_Selected->summerDryBulb / 10.0 : 0.0;
}

double CWeatherStationTable::GetSummerWetBulb() const
{
    return m_Selected ? m_Selected->summerWetBulb / 10.0 : 0.0;
}

// ---------------------------------------------------------------- compass directions

namespace {

struct DirectionNames {
    const char* name;
    const char* shortName;
};

constexpr DirectionNames kDirections[] = {
    {"North", "N"},     {"Northeast", "NE"}, {"East", "E"},  {"Southeast", "SE"},     {"South", "S"},
    {"Southwest", "SW"}, {"West", "W"},      {"Northwest", "NW"}, {"Horizontal", "Horiz"},
};

} // namespace

CString GetDirectionName(BYTE code)
{
    return code < std::size(kDirections) ? kDirections[code].name : "";
}

CString GetDirectionShortName(BYTE code)
{
    return code < std::size(kDirections) ? kDirections[code].shortName : "";
}

BYTE GetCompassDirection(BYTE offset, double angle)
{
    // fmod, not repeated subtraction: an angle of 1e300 would otherwise
    // subtract for ever (360 is below the spacing of doubles that large).
    double a = std::isfinite(angle) ? std::fmod(angle, 360.0) : 0.0;
    if (a < 0.0)
        a += 360.0;
    if (a >= 360.0)
        a -= 360.0;

    BYTE code;
    if (a <= 22.5)
        code = kDirectionEast;
    else if (a < 67.5)
        code = kDirectionNortheast;
    else if (a <= 112.5)
        code = kDirectionNorth;
    else if (a < 157.5)
        code = kDirectionNorthwest;
    else if (a <= 202.5)
        code = kDirectionWest;
    else if (a < 247.5)
        code = kDirectionSouthwest;
    else if (a <= 292.5)
        code = kDirectionSouth;
    else if (a <= 337.5)
        code = kDirectionSoutheast;
    else
        code = kDirectionEast;
    return static_cast<BYTE>((offset + code) % 8);
}

BYTE MirrorDirection(BYTE code)
{
    switch (code) {
    case kDirectionNorth: return kDirectionSouth;
    case kDirectionSouth: return kDirectionNorth;
    case kDirectionNortheast: return kDirectionSoutheast;
    case kDirectionSoutheast: return kDirectionNortheast;
    case kDirectionSouthwest: return kDirectionNorthwest;
    case kDirectionNorthwest: return kDirectionSouthwest;
    default: return code;
    }
}
