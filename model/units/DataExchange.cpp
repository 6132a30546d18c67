#include "model/units/DataExchange.h"

#include "model/display/CProjectServices.h"
#include "model/units/CUnitFormatter.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

const char* const DDX_MsgEnterNumber = "Enter a number.";
const char* const DDX_MsgIntegerRange = "Enter an integer between %1 and %2.";
const char* const DDX_MsgNumberRange = "Enter a number between %1 and %2.";
const char* const DDX_MsgPositiveInteger = "Enter a positive integer.";
const char* const DDX_MsgTempChangePositive = "Fluid temperature change must be a positive value.";
const char* const DDX_MsgTempChangeNegative = "Fluid temperature change must be a negative value.";

bool CDataExchange::Fail(int controlId)
{
    if (!m_failed) {
        m_failed = true;
        m_failedControl = controlId;
    }
    return false;
}

bool ShouldExchangeControl(const CDataExchange& dx, int controlId)
{
    return dx.m_bRefreshAll || !dx.HasFocus(controlId);
}

namespace {

const char* SkipBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

// The first limit characters of a control's text, as the controls were read
// through fixed buffers.
CString Limited(const CString& text, int limit) { return text.GetLength() > limit ? text.Left(limit) : text; }

CString FormatLimit(double v) { return CString::Formatted("%.*g", 15, v); }

bool WarnRange(CDataExchange& dx, int controlId, const char* message, double min, double max)
{
    CString text(message);
    text.Replace("%1", FormatLimit(min));
    text.Replace("%2", FormatLimit(max));
    dx.Warn(text);
    return dx.Fail(controlId);
}

// Saves an unsigned number typed into an edit control, limited to max.
bool SaveUnsigned(CDataExchange& dx, int controlId, unsigned long max, unsigned long& out, bool& changed)
{
    changed = false;
    if (!dx.IsModified(controlId))
        return true;
    unsigned long value = 0;
    if (!ParseUnsigned(Limited(dx.GetText(controlId), 31), value)) {
        if (!ShouldExchangeControl(dx, controlId))
            return true;
        dx.Warn(DDX_MsgPositiveInteger);
        return dx.Fail(controlId);
    }
    out = value > max ? max : value;
    changed = true;
    return true;
}

template <class T>
bool ExchangeUnsigned(CDataExchange& dx, int controlId, T& value, unsigned long max, bool blank)
{
    if (dx.IsSaving()) {
        unsigned long v = 0;
        bool changed = false;
        if (!SaveUnsigned(dx, controlId, max, v, changed))
            return false;
        if (changed)
            value = static_cast<T>(v);
        return true;
    }
    if (ShouldExchangeControl(dx, controlId))
        dx.SetText(controlId, blank ? CString() : CString::Formatted("%lu", static_cast<unsigned long>(value)));
    return true;
}

} // namespace

bool ParseUnsigned(const char* text, unsigned long& value)
{
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    if (*p == '-')
        return false;
    const char* start = p;
    if (*p == '+')
        ++p;
    unsigned long long v = 0;
    bool overflow = false;
    const char* q = p;
    while (*q >= '0' && *q <= '9') {
        const unsigned digit = static_cast<unsigned>(*q - '0');
        if (v > (ULLONG_MAX - digit) / 10)
            overflow = true;
        else
            v = v * 10 + digit;
        ++q;
    }
    if (v == 0 && *start != '0')
        return false;
    value = overflow || v > ULONG_MAX ? ULONG_MAX : static_cast<unsigned long>(v);
    return true;
}

bool ParseDouble(const char* text, double& value)
{
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    const char* start = p;
    const char* q = p;
    if (*q == '+')
        ++q;
    double v = 0.0;
    const char* end = q + std::strlen(q);
    const auto result = std::from_chars(q, end, v, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return false;
    if (result.ec != std::errc())
        v = 0.0;
    // Infinities and NaN would poison every calculation that reads the value.
    if (!std::isfinite(v))
        return false;
    if (v == 0.0 && *start != '0')
        return false;
    value = v;
    return true;
}

bool DDX_ByteValue(CDataExchange& dx, int controlId, BYTE& value, bool blank)
{
    return ExchangeUnsigned(dx, controlId, value, 255, blank);
}

bool DDX_WordValue(CDataExchange& dx, int controlId, WORD& value, bool blank)
{
    return ExchangeUnsigned(dx, controlId, value, 65535, blank);
}

bool DDX_IntValue(CDataExchange& dx, int controlId, int& value, bool blank)
{
    // An int field takes non-negative values only; a larger number stores the
    // largest int rather than turning negative.
    return ExchangeUnsigned(dx, controlId, value, INT_MAX, blank);
}

bool DDX_CheckByteFlag(CDataExchange& dx, int controlId, BYTE& flags, BYTE mask, bool setWhenChecked)
{
    if (!dx.IsSaving()) {
        const bool anySet = (flags & mask) != 0;
        dx.SetCheck(controlId, anySet == setWhenChecked ? Check_Checked : Check_Unchecked);
        return true;
    }
    const int state = dx.GetCheck(controlId);
    if (state == Check_Indeterminate)
        return true;
    const bool set = (state == Check_Checked) == setWhenChecked;
    if (set)
        flags = static_cast<BYTE>(flags | mask);
    else
        flags = static_cast<BYTE>(flags & ~mask);
    return true;
}

bool DDX_CheckBool(CDataExchange& dx, int controlId, BYTE& value, bool setWhenChecked)
{
    if (!dx.IsSaving()) {
        dx.SetCheck(controlId, (value != 0) == setWhenChecked ? Check_Checked : Check_Unchecked);
        return true;
    }
    const int state = dx.GetCheck(controlId);
    if (state == Check_Indeterminate)
        return true;
    value = ((state == Check_Checked) == setWhenChecked) ? 1 : 0;
    return true;
}

bool DDX_TextOrBlank(CDataExchange& dx, int controlId, CString& text, bool blank)
{
    if (dx.IsSaving()) {
        if (!blank)
            text = dx.GetText(controlId);
        return true;
    }
    dx.SetText(controlId, blank ? CString() : text);
    return true;
}

bool DDV_ByteRange(CDataExchange& dx, int controlId, BYTE value, BYTE min, BYTE max)
{
    return DDV_DwordRange(dx, controlId, value, min, max);
}

bool DDV_WordRange(CDataExchange& dx, int controlId, WORD value, WORD min, WORD max)
{
    return DDV_DwordRange(dx, controlId, value, min, max);
}

bool DDV_DwordRange(CDataExchange& dx, int controlId, DWORD value, DWORD min, DWORD max)
{
    if (!dx.IsSaving() || (value >= min && value <= max))
        return true;
    return WarnRange(dx, controlId, DDX_MsgIntegerRange, min, max);
}

bool DDV_DoubleRange(CDataExchange& dx, int controlId, double value, double min, double max)
{
    if (!dx.IsSaving() || !(value < min || value > max))
        return true;
    return WarnRange(dx, controlId, DDX_MsgNumberRange, min, max);
}

bool DDV_PercentRange(CDataExchange& dx, int controlId, double fraction, double min, double max)
{
    if (!dx.IsSaving() || !(fraction < min || fraction > max))
        return true;
    return WarnRange(dx, controlId, DDX_MsgNumberRange, min * 100.0, max * 100.0);
}

bool DDV_TemperatureChangeNegative(CDataExchange& dx, int controlId, double value, DWORD flags)
{
    if (!dx.IsSaving() || !(flags & DDV_CheckTemperatureChangeSign) || value < 0.0)
        return true;
    dx.Warn(DDX_MsgTempChangeNegative);
    return dx.Fail(controlId);
}

bool DDV_TemperatureChangePositive(CDataExchange& dx, int controlId, double value, DWORD flags)
{
    if (!dx.IsSaving() || !(flags & DDV_CheckTemperatureChangeSign) || value > 0.0)
        return true;
    dx.Warn(DDX_MsgTempChangePositive);
    return dx.Fail(controlId);
}

bool DDX_UnitValue(CDataExchange& dx, int controlId, int kind, double& value, CProjectServices* project,
                   bool blank, bool fine)
{
    CUnitFormatter* formatter = project ? project->GetUnitFormatter() : nullptr;
    if (!formatter)
        formatter = &GetProgramUnitFormatter();

    if (!dx.IsSaving()) {
        if (ShouldExchangeControl(dx, controlId))
            dx.SetText(controlId, blank ? CString() : formatter->FormatValueString(kind, value, fine, true));
        return false;
    }

    if (!dx.IsModified(controlId))
        return false;
    CString text = Limited(dx.GetText(controlId), 99);
    if (kind == 3100 || kind == 3200 || kind == 3400 || kind == 3600) {
        // The currency symbol may stand on either side of the number.
        CString symbol = formatter->FormatUnits(3100, false, false);
        if (!symbol.IsEmpty())
            text.Replace(symbol, "");
    }
    double number = 0.0;
    if (!ParseDouble(text, number)) {
        if (ShouldExchangeControl(dx, controlId)) {
            dx.Warn(DDX_MsgEnterNumber);
            dx.Fail(controlId);
        }
        return true;
    }
    value = formatter->ConvertFromDisplay(kind, number, fine);
    return true;
}
