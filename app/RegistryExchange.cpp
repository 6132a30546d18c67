#include "app/RegistryExchange.h"

#include "model/values/CPsychrometricData.h"
#include "model/values/CVoltPhase.h"

#include <cstdlib>
#include <string>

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

template <typename T>
bool ExchangeList(ISettingsStore& store, bool save, const char* section, const char* entry, std::vector<T>& values,
                  bool allowDuplicates, const char* format, bool& ok)
{
    if (save) {
        CString s;
        s.Format("%d", static_cast<int>(values.size()));
        for (const T& v : values) {
            CString part;
            part.Format(format, v);
            s += "," + part;
        }
        store.WriteString(section, entry, s);
        return true;
    }
    CString text;
    if (!ReadText(store, section, entry, text, ok))
        return false;
    values.clear();
    const char* p = text.GetString();
    char* end = nullptr;
    const long count = std::strtol(p, &end, 10);
    // Each element needs at least two characters of text, so a count beyond
    // that is a damaged entry, not a reason to allocate.
    if (end == p || count < 0 || static_cast<size_t>(count) > static_cast<size_t>(text.GetLength()) / 2) {
        ok = false;
        return false;
    }
    p = end;
    for (long i = 0; i < count; ++i) {
        if (*p == '\0') {
            ok = false;
            return false;
        }
        ++p; // the separator
        const double d = std::strtod(p, &end);
        p = end;
        const T v = static_cast<T>(d);
        bool seen = false;
        if (!allowDuplicates)
            for (const T& o : values)
                seen = seen || o == v;
        if (!seen)
            values.push_back(v);
    }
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

} // namespace RegistryExchange
