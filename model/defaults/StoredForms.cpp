#include "model/defaults/StoredForms.h"

#include "model/document/COrvaneFile.h"
#include "model/document/COrvaneFont.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace StoredForm {

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Split(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

// Numbers of one list item: separated by single or repeated blanks.
bool ParseFields(std::string_view item, std::size_t nFields, double* out)
{
    item = Trim(item);
    std::size_t got = 0;
    while (!item.empty()) {
        const std::size_t end = item.find(' ');
        const std::string_view field = item.substr(0, end);
        if (got == nFields || !ParseNumber(field, out[got]))
            return false;
        ++got;
        if (end == std::string_view::npos)
            break;
        item = Trim(item.substr(end));
    }
    return got == nFields;
}

// Splits "count,item,item..." and checks that the count matches the items.
bool SplitCounted(std::string_view text, std::vector<std::string_view>& items)
{
    std::vector<std::string_view> parts = Split(text, ',');
    long long count = 0;
    if (!ParseInteger(parts[0], 0, std::numeric_limits<int>::max(), count))
        return false;
    if (static_cast<std::size_t>(count) != parts.size() - 1)
        return false;
    items.assign(parts.begin() + 1, parts.end());
    return true;
}

}  // namespace

std::string FormatNumber(double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

bool ParseNumber(std::string_view text, double& value)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            return false;  // "+-5" is not a number
    }
    if (text.empty())
        return false;
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool ParseInteger(std::string_view text, long long lo, long long hi, long long& value)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            return false;  // "+-5" is not a number
    }
    if (text.empty())
        return false;
    long long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

std::string WriteAirState(bool bRelativeHumidity, double dryBulb, double second)
{
    return std::string(bRelativeHumidity ? "1," : "0,") + FormatNumber(dryBulb) + "," + FormatNumber(second);
}

bool ReadAirState(std::string_view text, bool& bRelativeHumidity, double& dryBulb, double& second)
{
    const auto parts = Split(text, ',');
    long long flag = 0;
    double db = 0.0, v = 0.0;
    if (parts.size() != 3 || !ParseInteger(parts[0], 0, 1, flag) || !ParseNumber(parts[1], db)
        || !ParseNumber(parts[2], v))
        return false;
    bRelativeHumidity = flag == 1;
    dryBulb = db;
    second = v;
    return true;
}

std::string WriteVoltPhase(WORD volts, BYTE phases)
{
    return std::to_string(volts) + "," + std::to_string(phases);
}

bool ReadVoltPhase(std::string_view text, WORD& volts, BYTE& phases)
{
    const auto parts = Split(text, ',');
    long long v = 0, ph = 0;
    if (parts.size() != 2 || !ParseInteger(parts[0], 0, 0xFFFF, v) || !ParseInteger(parts[1], 0, 0xFF, ph))
        return false;
    volts = static_cast<WORD>(v);
    phases = static_cast<BYTE>(ph);
    return true;
}

std::string WriteSize(const CSizeD& size)
{
    return FormatNumber(size.cx) + "," + FormatNumber(size.cy);
}

bool ReadSize(std::string_view text, CSizeD& size)
{
    const auto parts = Split(text, ',');
    double cx = 0.0, cy = 0.0;
    if (parts.size() != 2 || !ParseNumber(parts[0], cx) || !ParseNumber(parts[1], cy))
        return false;
    size = CSizeD(cx, cy);
    return true;
}

std::string WriteRect(const CRectD& rect)
{
    return FormatNumber(rect.left) + "," + FormatNumber(rect.top) + "," + FormatNumber(rect.right) + ","
        + FormatNumber(rect.bottom);
}

bool ReadRect(std::string_view text, CRectD& rect)
{
    const auto parts = Split(text, ',');
    double v[4];
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!ParseNumber(parts[static_cast<std::size_t>(i)], v[i]))
            return false;
    rect = CRectD(v[0], v[1], v[2], v[3]);
    return true;
}

std::string WriteCostInputs(const SCostInputs& cost)
{
    return FormatNumber(cost.dMaterialCostPerUnit) + " " + FormatNumber(cost.dLaborPerUnit) + " "
        + FormatNumber(cost.dLaborRate) + " " + FormatNumber(cost.dEquipmentRate);
}

bool ReadCostInputs(std::string_view text, SCostInputs& cost)
{
    double v[4];
    if (!ParseFields(text, 4, v))
        return false;
    cost = {v[0], v[1], v[2], v[3]};
    return true;
}

std::string WriteByteList(const std::vector<BYTE>& values)
{
    std::string s = std::to_string(values.size());
    for (BYTE b : values)
        s += "," + std::to_string(b);
    return s;
}

bool ReadByteList(std::string_view text, std::vector<BYTE>& values)
{
    std::vector<std::string_view> items;
    if (!SplitCounted(text, items))
        return false;
    std::vector<BYTE> read;
    read.reserve(items.size());
    for (std::string_view item : items) {
        long long v = 0;
        if (!ParseInteger(item, 0, 0xFF, v))
            return false;
        read.push_back(static_cast<BYTE>(v));
    }
    values = std::move(read);
    return true;
}

std::string WriteRecordList(const std::vector<double>& flat, int nFields)
{
    const std::size_t k = nFields > 0 ? static_cast<std::size_t>(nFields) : 1;
    const std::size_t count = flat.size() / k;
    std::string s = std::to_string(count);
    for (std::size_t r = 0; r < count; ++r) {
        s += ',';
        for (std::size_t f = 0; f < k; ++f) {
            if (f)
                s += ' ';
            s += FormatNumber(flat[r * k + f]);
        }
    }
    return s;
}

bool ReadRecordList(std::string_view text, int nFields, std::vector<double>& flat)
{
    if (nFields < 1 || nFields > 16)
        return false;
    std::vector<std::string_view> items;
    if (!SplitCounted(text, items))
        return false;
    const std::size_t k = static_cast<std::size_t>(nFields);
    std::vector<double> read(items.size() * k);
    for (std::size_t r = 0; r < items.size(); ++r)
        if (!ParseFields(items[r], k, &read[r * k]))
            return false;
    flat = std::move(read);
    return true;
}

std::string WriteHiddenAnnotations(const HiddenAnnotationList& list)
{
    std::string s = std::to_string(list.size());
    for (const auto& [code, items] : list) {
        s += "," + std::to_string(code) + "," + std::to_string(items.size());
        for (WORD item : items)
            s += "," + std::to_string(item);
    }
    return s;
}

bool ReadHiddenAnnotations(std::string_view text, HiddenAnnotationList& list)
{
    const auto parts = Split(text, ',');
    std::size_t at = 0;
    long long count = 0;
    // Each element needs at least two fields, which bounds the count by the text.
    if (!ParseInteger(parts[at++], 0, static_cast<long long>(parts.size() / 2), count))
        return false;
    HiddenAnnotationList read;
    for (long long e = 0; e < count; ++e) {
        long long code = 0, n = 0;
        if (at + 2 > parts.size() || !ParseInteger(parts[at], 0, 0xFFFF, code)
            || !ParseInteger(parts[at + 1], 0, static_cast<long long>(parts.size() - at - 2), n))
            return false;
        at += 2;
        std::vector<WORD> items;
        items.reserve(static_cast<std::size_t>(n));
        for (long long i = 0; i < n; ++i) {
            long long item = 0;
            if (!ParseInteger(parts[at++], 0, 0xFFFF, item))
                return false;
            items.push_back(static_cast<WORD>(item));
        }
        read.emplace_back(static_cast<WORD>(code), std::move(items));
    }
    if (at != parts.size())
        return false;
    list = std::move(read);
    return true;
}

std::vector<BYTE> WriteFont(const COrvaneFont& font)
{
    // The same bytes as the font's own stored form in a project file.
    COrvaneFile context;
    COrvaneFont copy(font);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        copy.Serialize(ar, &context);
        ar.Close();
    }
    return file.Detach();
}

bool ReadFont(const std::vector<BYTE>& bytes, COrvaneFont& font)
{
    if (bytes.size() != kFontBytes && bytes.size() != kOldFontBytes)
        return false;
    const bool bOld = bytes.size() == kOldFontBytes;

    // The font's loader replaces an unusable size by 12 points; a damaged
    // stored value must instead leave the default as it is.
    double size = 0.0;
    if (bOld) {
        std::uint32_t height = 0;
        for (int i = 3; i >= 0; --i)
            height = (height << 8) | bytes[static_cast<std::size_t>(i)];
        size = std::abs(static_cast<double>(static_cast<std::int32_t>(height))) / 100.0;
    } else {
        std::uint64_t raw = 0;
        for (int i = 7; i >= 0; --i)
            raw = (raw << 8) | bytes[static_cast<std::size_t>(i)];
        size = std::bit_cast<double>(raw);
    }
    if (!std::isfinite(size) || size <= 0.0 || size > 100.0)
        return false;

    COrvaneFile context;
    context.SetVersion(COrvaneFont::ClassId, bOld ? 0 : 1);
    COrvaneFont read;
    try {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar, &context);
    } catch (const CException&) {
        return false;
    }
    font = read;
    return true;
}

}  // namespace StoredForm
