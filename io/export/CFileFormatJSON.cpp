#include "io/export/CFileFormatJSON.h"

#include <cmath>

namespace {

struct EnumName {
    int value;
    const char* name;
};

constexpr EnumName kLineDir[] = {{0, "Unknown"}, {1, "Left"}, {2, "Right"}, {3, "Up"}, {4, "Down"}};

constexpr EnumName kDispObjColorType[] = {
    {0, "Custom"}, {1, "Custom"}, {2, "Other"}, {3, "AirType"}, {61, "SpaceBackground"},
    {57, "AirType_Supply"}, {58, "AirType_ReturnRelief"}, {59, "AirType_Exhaust"}, {60, "AirType_Transfer"},
    {62, "ComponentUsage"}, {63, "ComponentUsageHeating"}, {64, "ComponentUsageCooling"},
};

template <size_t N>
CString NameOf(const EnumName (&table)[N], int value)
{
    for (const EnumName& e : table)
        if (e.value == value)
            return e.name;
    return CString::Formatted("Unnamed_%d", value);
}

} // namespace

CString CFileFormatJSON::GetLineDirName(int value)
{
    return NameOf(kLineDir, value);
}

CString CFileFormatJSON::GetDispObjColorTypeName(int value)
{
    return NameOf(kDispObjColorType, value);
}

CString CFileFormatJSON::Quote(const char* text)
{
    CString out = "\"";
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20)
                out.AppendFormat("\\u%04x", static_cast<unsigned>(c));
            else
                out += static_cast<char>(c);
        }
    }
    out += "\"";
    return out;
}

void CFileFormatJSON::EndLine(BOOL last)
{
    if (!last)
        WriteText(",");
    WriteText("\r\n");
}

void CFileFormatJSON::WriteIndent()
{
    for (int i = 0; i < m_nDepth; ++i)
        WriteText("  ");
}

void CFileFormatJSON::WriteKey(const char* name)
{
    WriteIndent();
    if (name) {
        WriteText(Quote(name));
        WriteText(": ");
    }
}

void CFileFormatJSON::BeginObject(BOOL indentFirst)
{
    if (indentFirst)
        WriteIndent();
    WriteText("{\r\n");
    ++m_nDepth;
}

void CFileFormatJSON::BeginNamedObject(const char* name)
{
    WriteKey(name);
    WriteText("{\r\n");
    ++m_nDepth;
}

void CFileFormatJSON::EndObject(BOOL last)
{
    if (m_nDepth > 0)
        --m_nDepth;
    WriteIndent();
    WriteText("}");
    EndLine(last);
}

void CFileFormatJSON::BeginArray(const char* name)
{
    WriteKey(name);
    WriteText("[\r\n");
    ++m_nDepth;
}

void CFileFormatJSON::EndArray(BOOL last)
{
    if (m_nDepth > 0)
        --m_nDepth;
    WriteIndent();
    WriteText("]");
    EndLine(last);
}

void CFileFormatJSON::WriteBool(const char* name, BOOL value, BOOL last)
{
    WriteKey(name);
    WriteText(value ? "true" : "false");
    EndLine(last);
}

void CFileFormatJSON::WriteInt(const char* name, int value, BOOL last)
{
    WriteKey(name);
    WriteText(CString::Formatted("%d", value));
    EndLine(last);
}

void CFileFormatJSON::WriteDouble(const char* name, double value, BOOL last)
{
    WriteKey(name);
    // Object notation has no NaN or infinity.
    WriteText(std::isfinite(value) ? CString::Formatted("%g", value) : CString("null"));
    EndLine(last);
}

void CFileFormatJSON::WriteString(const char* name, const char* text, BOOL last)
{
    WriteKey(name);
    WriteText(Quote(text));
    EndLine(last);
}

void CFileFormatJSON::WriteRaw(const char* name, const char* text, BOOL last)
{
    WriteKey(name);
    WriteText(text);
    EndLine(last);
}

void CFileFormatJSON::WriteColor(const char* name, COLORREF color, BOOL last)
{
    WriteString(name, CString::Formatted("#%.2x%.2x%.2x", GetRValue(color), GetGValue(color), GetBValue(color)), last);
}

void CFileFormatJSON::WritePoint(const char* name, const CPointD& point, BOOL last)
{
    WriteKey(name);
    BeginObject(FALSE);
    WriteDouble("x", point.x, FALSE);
    WriteDouble("y", point.y, TRUE);
    EndObject(last);
}

void CFileFormatJSON::WriteRect(const char* name, const CRectD& rect, BOOL last)
{
    CRectD r = rect;
    r.Normalize();
    WriteKey(name);
    BeginObject(FALSE);
    WriteDouble("x", r.left, FALSE);
    WriteDouble("y", r.top, FALSE);
    WriteDouble("w", r.right - r.left, FALSE);
    WriteDouble("h", r.bottom - r.top, TRUE);
    EndObject(last);
}

void CFileFormatJSON::WriteLineDir(const char* name, int value, BOOL last)
{
    WriteRaw(name, "LineDir." + GetLineDirName(value), last);
}

void CFileFormatJSON::WriteDispObjColorType(const char* name, int value, BOOL last)
{
    WriteRaw(name, "DispObjColorType." + GetDispObjColorTypeName(value), last);
}

void CFileFormatJSON::WriteLine(const char* text)
{
    WriteIndent();
    WriteText(text);
    WriteText("\r\n");
}
