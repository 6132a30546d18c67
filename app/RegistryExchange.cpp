#include "app/RegistryExchange.h"

#include "model/document/COrvaneFont.h"
#include "model/values/CPsychrometricData.h"
#include "model/values/CVoltPhase.h"
#include "platform/numeric/Numeric.h"
#include "reports/CCostData.h"

#include <cstdlib>
#include <string>
#include <type_traits>

namespace RegistryExchange {

namespace {

// The text of an entry; false (and ok cleared) when missing or empty.
bool ReadText(ISettingsStore& store, const char* section, const char* entry, CString& text, bool& ok)
{
    if (!store.GetString(section, entry, text) || text.IsEmpty()) {
        ok = false;
        return false;
    }
    return true;
}

// The C runtime's leading-number conversions: a part that is not a number
// reads as 0.
int LeadingInt(const CString& s) { return std::atoi(s.GetString()); }
double LeadingDouble(const CString& s) { return std::strtod(s.GetString(), nullptr); }

CString FormatDouble(double v)
{
    CString s;
    s.Format("%g", v);
    return s;
}

} // namespace

bool SplitParts(const CString& text, int n, std::vector<CString>& parts)
{
    parts.clear();
    const std::string s = text.GetString();
    size_t p = 0;
    for (int i = 0; i < n; ++i) {
        size_t end = (i == n - 1) ? s.size() : s.find(',', p);
        if (end == std::string::npos)
            return false;
        const std::string part = s.substr(p, end - p);
        if (part.empty() || part.size() > 50)
            return false;
        parts.push_back(CString(part.c_str()));
        p = end + 1;
    }
    return static_cast<int>(parts.size()) == n;
}

bool ExchangeBool(ISettingsStore& store, bool save, const char* section, const char* entry, bool& value, bool& ok)
{
    if (save) {
        store.WriteInt(section, entry, value ? 1 : 0);
        return true;
    }
    const int v = store.GetProfileInt(section, entry, 2);
    if (v != 0 && v != 1) {
        ok = false;
        return false;
    }
    value = v == 1;
    return true;
}

bool ExchangeByte(ISettingsStore& store, bool save, const char* section, const char* entry, BYTE& value, bool& ok)
{
    if (save) {
        CString s;
        s.Format("%d", value);
        store.WriteString(section, entry, s);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    value = static_cast<BYTE>(LeadingInt(text));
    return true;
}

bool ExchangeInt(ISettingsStore& store, bool save, const char* section, const char* entry, int& value, bool& ok)
{
    if (save) {
        CString s;
        s.Format("%d", value);
        store.WriteString(section, entry, s);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    value = LeadingInt(text);
    return true;
}

bool ExchangeDouble(ISettingsStore& store, bool save, const char* section, const char* entry, double& value, bool& ok)
{
    if (save) {
        store.WriteString(section, entry, FormatDouble(value));
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    value = LeadingDouble(text);
    return true;
}

bool ExchangeString(ISettingsStore& store, bool save, const char* section, const char* entry, CString& value, bool& ok)
{
    if (save) {
        store.WriteString(section, entry, value);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    value = text;
    return true;
}

namespace {

template <typename T, int N, typename Parse>
bool ExchangeTuple(ISettingsStore& store, bool save, const char* section, const char* entry, T* (&v)[N],
                   const char* format, Parse parse, bool& ok)
{
    if (save) {
        CString s;
        for (int i = 0; i < N; ++i) {
            CString part;
            part.Format(format, *v[i]);
            s += (i ? "," : "") + part;
        }
        store.WriteString(section, entry, s);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    std::vector<CString> parts;
    if (!SplitParts(text, N, parts)) {
        ok = false;
        return false;
    }
    for (int i = 0; i < N; ++i)
        *v[i] = parse(parts[static_cast<size_t>(i)]);
    return true;
}

} // namespace

bool ExchangeBytePair(ISettingsStore& store, bool save, const char* section, const char* entry, BYTE& a, BYTE& b, bool& ok)
{
    int ia = a, ib = b;
    int* v[2] = {&ia, &ib};
    const bool r = ExchangeTuple(store, save, section, entry, v, "%d", LeadingInt, ok);
    if (r && !save) {
        a = static_cast<BYTE>(ia);
        b = static_cast<BYTE>(ib);
    }
    return r;
}

bool ExchangeIntPair(ISettingsStore& store, bool save, const char* section, const char* entry, int& a, int& b, bool& ok)
{
    int* v[2] = {&a, &b};
    return ExchangeTuple(store, save, section, entry, v, "%d", LeadingInt, ok);
}

bool ExchangeDoublePair(ISettingsStore& store, bool save, const char* section, const char* entry, double& a, double& b,
                        bool& ok)
{
    double* v[2] = {&a, &b};
    return ExchangeTuple(store, save, section, entry, v, "%g", LeadingDouble, ok);
}

bool ExchangeIntQuad(ISettingsStore& store, bool save, const char* section, const char* entry, int (&q)[4], bool& ok)
{
    int* v[4] = {&q[0], &q[1], &q[2], &q[3]};
    return ExchangeTuple(store, save, section, entry, v, "%d", LeadingInt, ok);
}

bool ExchangeDoubleQuad(ISettingsStore& store, bool save, const char* section, const char* entry, double (&q)[4],
                        bool& ok)
{
    double* v[4] = {&q[0], &q[1], &q[2], &q[3]};
    return ExchangeTuple(store, save, section, entry, v, "%g", LeadingDouble, ok);
}

namespace {

// One number of a list. Integers are read as integers (a double conversion
// of "1e99" into an int would be undefined) and wrap into the element type
// the way the C runtime's conversion of the stored text did.
template <typename T>
T ParseElement(const char* p, char** end)
{
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(std::strtod(p, end));
    else
        return static_cast<T>(static_cast<unsigned long long>(std::strtoll(p, end, 10)));
}

// The count at the start of a counted list; false when it is missing,
// negative or more than the text can hold (each element takes at least two
// characters), so a damaged count never drives an allocation.
bool ReadCount(const CString& text, const char*& p, long& count)
{
    p = text.GetString();
    char* end = nullptr;
    count = std::strtol(p, &end, 10);
    if (end == p || count < 0 || static_cast<size_t>(count) > static_cast<size_t>(text.GetLength()) / 2)
        return false;
    p = end;
    return true;
}

template <typename T>
bool ExchangeList(ISettingsStore& store, bool save, const char* section, const char* entry, std::vector<T>& values,
                  bool allowDuplicates, const char* format, bool& ok)
{
    if (save) {
        CString s;
        s.Format("%d", static_cast<int>(values.size()));
        for (const T& v : values) {
            CString part;
            if constexpr (std::is_floating_point_v<T>)
                part.Format(format, v);
            else
                part.Format(format, static_cast<int>(v));
            s += "," + part;
        }
        store.WriteString(section, entry, s);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    values.clear();
    const char* p = nullptr;
    long count = 0;
    if (!ReadCount(text, p, count)) {
        ok = false;
        return false;
    }
    for (long i = 0; i < count; ++i) {
        if (*p == '\0') {
            ok = false;
            return false;
        }
        ++p; // the separator
        char* end = nullptr;
        const T v = ParseElement<T>(p, &end);
        p = end;
        bool seen = false;
        if (!allowDuplicates)
            for (const T& o : values)
                seen = seen || o == v;
        if (!seen)
            values.push_back(v);
    }
    return true;
}

// Counted records of n numbers each: "count", then per record one separator
// and the numbers separated by blanks. Every record read is handed to take;
// false when the text ends before the count is met.
template <size_t N, typename Take>
bool ReadRecords(const CString& text, Take take)
{
    const char* p = nullptr;
    long count = 0;
    if (!ReadCount(text, p, count))
        return false;
    for (long i = 0; i < count; ++i) {
        if (*p == '\0')
            return false;
        ++p; // the separator
        std::array<double, N> record{};
        for (size_t k = 0; k < N; ++k) {
            char* end = nullptr;
            record[k] = std::strtod(p, &end);
            p = end;
        }
        take(record);
    }
    return true;
}

template <size_t N>
CString FormatRecord(const std::array<double, N>& record)
{
    CString s;
    for (size_t k = 0; k < N; ++k)
        s += (k ? " " : "") + FormatDouble(record[k]);
    return s;
}

template <size_t N>
bool ExchangeRecordList(ISettingsStore& store, bool save, const char* section, const char* entry,
                        std::vector<std::array<double, N>>& values, bool& ok)
{
    if (save) {
        CString s;
        s.Format("%d", static_cast<int>(values.size()));
        for (const auto& r : values)
            s += "," + FormatRecord(r);
        store.WriteString(section, entry, s);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    std::vector<std::array<double, N>> read;
    if (!ReadRecords<N>(text, [&](const std::array<double, N>& r) { read.push_back(r); })) {
        ok = false;
        return false;
    }
    values = std::move(read);
    return true;
}

} // namespace

bool ExchangeIntList(ISettingsStore& store, bool save, const char* section, const char* entry, std::vector<int>& values,
                     bool allowDuplicates, bool& ok)
{
    return ExchangeList(store, save, section, entry, values, allowDuplicates, "%d", ok);
}

bool ExchangeDoubleList(ISettingsStore& store, bool save, const char* section, const char* entry,
                        std::vector<double>& values, bool allowDuplicates, bool& ok)
{
    return ExchangeList(store, save, section, entry, values, allowDuplicates, "%g", ok);
}

bool ExchangeByteList(ISettingsStore& store, bool save, const char* section, const char* entry,
                      std::vector<BYTE>& values, bool allowDuplicates, bool& ok)
{
    return ExchangeList(store, save, section, entry, values, allowDuplicates, "%d", ok);
}

bool ExchangeDwordList(ISettingsStore& store, bool save, const char* section, const char* entry,
                       std::vector<DWORD>& values, bool allowDuplicates, bool& ok)
{
    return ExchangeList(store, save, section, entry, values, allowDuplicates, "%d", ok);
}

bool ExchangePointList(ISettingsStore& store, bool save, const char* section, const char* entry,
                       std::vector<std::array<double, 3>>& values, bool& ok)
{
    return ExchangeRecordList(store, save, section, entry, values, ok);
}

bool ExchangePairList(ISettingsStore& store, bool save, const char* section, const char* entry,
                      std::vector<std::array<double, 2>>& values, bool& ok)
{
    return ExchangeRecordList(store, save, section, entry, values, ok);
}

bool ExchangeTripleList(ISettingsStore& store, bool save, const char* section, const char* entry,
                        std::vector<std::array<double, 3>>& values, bool& ok)
{
    if (save)
        return ExchangeRecordList(store, save, section, entry, values, ok);
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    // Updates are gathered first so a damaged tail leaves the table as it was.
    std::vector<std::array<double, 3>> updated = values;
    const bool read = ReadRecords<3>(text, [&](const std::array<double, 3>& r) {
        for (auto& mine : updated) {
            if (mine[0] != r[0])
                continue;
            if (IsGreater(r[1], 0.0, 0.1))
                mine[1] = r[1];
            if (IsGreater(r[2], 0.0, 0.1))
                mine[2] = r[2];
        }
    });
    if (!read) {
        ok = false;
        return false;
    }
    values = std::move(updated);
    return true;
}

namespace {

CString FormatCostInputs(const CCostData& c)
{
    CString s;
    s.Format("%g %g %g %g", c.m_dMaterialCost, c.m_dLaborPerUnit, c.m_dLaborRate, c.m_dEquipmentRate);
    return s;
}

void TakeCostInputs(CCostData& c, const std::array<double, 4>& r)
{
    c.ClearCosts();
    c.m_dMaterialCost = r[0];
    c.m_dLaborPerUnit = r[1];
    c.m_dLaborRate = r[2];
    c.m_dEquipmentRate = r[3];
    c.CalcTotals();
}

} // namespace

bool ExchangeCostLine(ISettingsStore& store, bool save, const char* section, const char* entry, CCostData& value,
                      bool& ok)
{
    if (save) {
        store.WriteString(section, entry, FormatCostInputs(value));
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    std::array<double, 4> r{};
    const char* p = text.GetString();
    for (size_t k = 0; k < r.size(); ++k) {
        char* end = nullptr;
        r[k] = std::strtod(p, &end);
        p = end;
        if (*p != '\0')
            ++p; // the separator after each number
    }
    TakeCostInputs(value, r);
    return true;
}

bool ExchangeCostLineList(ISettingsStore& store, bool save, const char* section, const char* entry,
                          std::vector<std::unique_ptr<CCostData>>& values, bool& ok)
{
    if (save) {
        CString s;
        s.Format("%d", static_cast<int>(values.size()));
        for (const auto& c : values)
            s += "," + (c ? FormatCostInputs(*c) : CString("0 0 0 0"));
        store.WriteString(section, entry, s);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    std::vector<std::unique_ptr<CCostData>> read;
    if (!ReadRecords<4>(text, [&](const std::array<double, 4>& r) {
            auto c = std::make_unique<CCostData>();
            TakeCostInputs(*c, r);
            read.push_back(std::move(c));
        })) {
        ok = false;
        return false;
    }
    values = std::move(read);
    return true;
}

bool ExchangeHiddenAnnotationTypes(ISettingsStore& store, bool save, const char* section, const char* entry,
                                   StoredForm::HiddenAnnotationList& values, bool& ok)
{
    if (save) {
        store.WriteString(section, entry, CString(StoredForm::WriteHiddenAnnotations(values).c_str()));
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    if (!StoredForm::ReadHiddenAnnotations(text.GetString(), values)) {
        ok = false;
        return false;
    }
    return true;
}

bool ExchangeFont(ISettingsStore& store, bool save, const char* section, const char* entry, COrvaneFont& font,
                  bool& ok)
{
    if (save) {
        store.WriteBinary(section, entry, StoredForm::WriteFont(font));
        return true;
    }
    std::vector<BYTE> bytes;
    if (!store.GetBinary(section, entry, bytes) || !StoredForm::ReadFont(bytes, font)) {
        ok = false;
        return false;
    }
    return true;
}

bool ExchangeBinary(ISettingsStore& store, bool save, const char* section, const char* entry,
                    std::vector<BYTE>& value, size_t expectedLength, bool& ok)
{
    if (save) {
        store.WriteBinary(section, entry, value);
        return true;
    }
    std::vector<BYTE> read;
    if (!store.GetBinary(section, entry, read) || read.size() != expectedLength) {
        ok = false;
        return false;
    }
    value = read;
    return true;
}

bool ExchangeVoltPhase(ISettingsStore& store, bool save, const char* section, const char* entry, CVoltPhase& value,
                       bool& ok)
{
    int volts = value.GetVolts(), phases = value.GetPhases();
    if (!ExchangeIntPair(store, save, section, entry, volts, phases, ok))
        return false;
    if (!save)
        value = CVoltPhase(volts, phases);
    return true;
}

bool ExchangeAirState(ISettingsStore& store, bool save, const char* section, const char* entry,
                      CPsychrometricData& value, bool& ok)
{
    if (save) {
        const bool rh = (value.GetGiven() & CPsychrometricData::kRelativeHumidity) != 0;
        CString s;
        s.Format("%d,%g,%g", rh ? 1 : 0, value.GetDryBulb(), rh ? value.GetRelativeHumidity() : value.GetWetBulb());
        store.WriteString(section, entry, s);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    std::vector<CString> parts;
    if (!SplitParts(text, 3, parts)) {
        ok = false;
        return false;
    }
    value.SetDryBulb(LeadingDouble(parts[1]));
    if (LeadingInt(parts[0]) != 0)
        value.SetRelativeHumidity(LeadingDouble(parts[2]));
    else
        value.SetWetBulb(LeadingDouble(parts[2]));
    return true;
}

namespace {

// Which second property each state of a pair carries.
enum class Second { RelativeHumidity, WetBulb };

double SecondOf(const CPsychrometricData& s, Second k)
{
    return k == Second::RelativeHumidity ? s.GetRelativeHumidity() : s.GetWetBulb();
}

void SetSecond(CPsychrometricData& s, Second k, double v)
{
    if (k == Second::RelativeHumidity)
        s.SetRelativeHumidity(v);
    else
        s.SetWetBulb(v);
}

bool ExchangeStatePair(ISettingsStore& store, bool save, const char* section, const char* entry,
                       CPsychrometricData& first, CPsychrometricData& second, Second k1, Second k2, bool& ok)
{
    double q[4] = {first.GetDryBulb(), SecondOf(first, k1), second.GetDryBulb(), SecondOf(second, k2)};
    if (!ExchangeDoubleQuad(store, save, section, entry, q, ok))
        return false;
    if (!save) {
        first.SetDryBulb(q[0]);
        SetSecond(first, k1, q[1]);
        second.SetDryBulb(q[2]);
        SetSecond(second, k2, q[3]);
    }
    return true;
}

} // namespace

bool ExchangeAirStatePair(ISettingsStore& store, bool save, const char* section, const char* entry,
                          CPsychrometricData& first, CPsychrometricData& second, bool& ok)
{
    return ExchangeStatePair(store, save, section, entry, first, second, Second::RelativeHumidity,
                             Second::RelativeHumidity, ok);
}

bool ExchangeAirStatePairWetBulb(ISettingsStore& store, bool save, const char* section, const char* entry,
                                 CPsychrometricData& first, CPsychrometricData& second, bool& ok)
{
    return ExchangeStatePair(store, save, section, entry, first, second, Second::WetBulb, Second::WetBulb, ok);
}

bool ExchangeAirStatePairMixed(ISettingsStore& store, bool save, const char* section, const char* entry,
                               CPsychrometricData& first, CPsychrometricData& second, bool& ok)
{
    return ExchangeStatePair(store, save, section, entry, first, second, Second::RelativeHumidity, Second::WetBulb,
                             ok);
}

} // namespace RegistryExchange
