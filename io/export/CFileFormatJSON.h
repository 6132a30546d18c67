// Object-notation text writer: nested objects and arrays, one member per
// line, two spaces of indent per level. Besides the usual members it writes
// colours as "#rrggbb" strings, points and rectangles as small objects, and
// two drawing enumerations as bare qualified names (LineDir.Left), which is
// object notation rather than strict JSON. Texts are escaped, so a file
// without enumeration members is valid JSON.
#pragma once

#include "io/formats/CFileFormat.h"
#include "platform/GeometryD.h"

class CFileFormatJSON : public CFileFormatASCII {
public:
    CFileFormatJSON(const char* path, BOOL keepWritable) : CFileFormatASCII(path, keepWritable) {}

    void WriteIndent();
    void WriteKey(const char* name);
    void BeginObject(BOOL indentFirst);
    void BeginNamedObject(const char* name);
    void EndObject(BOOL last);
    void BeginArray(const char* name);
    void EndArray(BOOL last);
    void WriteBool(const char* name, BOOL value, BOOL last);
    void WriteInt(const char* name, int value, BOOL last);
    void WriteDouble(const char* name, double value, BOOL last);
    void WriteString(const char* name, const char* text, BOOL last);
    void WriteString(const char* name, const CString& text, BOOL last) { WriteString(name, text.GetString(), last); }
    void WriteRaw(const char* name, const char* text, BOOL last);
    void WriteColor(const char* name, COLORREF color, BOOL last);
    void WritePoint(const char* name, const CPointD& point, BOOL last);
    void WriteRect(const char* name, const CRectD& rect, BOOL last);
    void WriteLineDir(const char* name, int value, BOOL last);
    void WriteDispObjColorType(const char* name, int value, BOOL last);
    void WriteLine(const char* text);

    static CString GetLineDirName(int value);
    static CString GetDispObjColorTypeName(int value);
    // The text between quotes with quotes, backslashes and control
    // characters escaped.
    static CString Quote(const char* text);

    int m_nDepth = 0;

private:
    void EndLine(BOOL last);
};
