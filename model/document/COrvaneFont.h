// A font whose size is kept in inches, measured once at a large reference
// height on the display information context: every metric is held in inches
// per inch of font size, so any size or zoom is one multiplication away. Only
// drawing creates a device font, for the zoom of the context drawn into.
//
// Stored form (class id 34):
//   version 1: size (double, inches), LOGFONT (60 bytes), colour (DWORD).
//   version 0: LOGFONT, colour; the size is |height| / 100 inches.
#pragma once

#include "platform/CDCObjects.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

#include <memory>

class CArchive;
class CMyDC;
class COrvaneFile;

class COrvaneFont : public CObject {
    DECLARE_DYNAMIC(COrvaneFont)

public:
    static constexpr WORD ClassId = 34;
    static constexpr WORD CurrentVersion = 1;

    COrvaneFont();
    COrvaneFont(const char* face, double points, bool bold);
    COrvaneFont(const COrvaneFont& other);
    COrvaneFont& operator=(const COrvaneFont& other);
    ~COrvaneFont() override;

    // Size, any byte of the LOGFONT, or the colour differ.
    bool operator!=(const COrvaneFont& other) const;
    bool operator==(const COrvaneFont& other) const { return !(*this != other); }

    double GetSize() const { return m_size; }
    void SetPointSize(double points);
    void Scale(double factor) { m_size *= factor; }
    COLORREF GetColor() const { return m_colour; }
    void SetColor(COLORREF colour) { m_colour = colour; }

    // Inches at the font's size.
    double GetTextHeight() const;
    double GetMaxCharWidth() const;
    double GetCharWidth(char32_t ch) const;
    // One width per character (code point) of the UTF-8 text; the caller owns
    // the array.
    double* GetCharWidths(const CString& text, int* count = nullptr) const;
    CSizeD GetTextExtent(const CString& text) const;

    void GetLogFont(LOGFONT& out) const;
    void SetLogFont(const LOGFONT& lf);
    const LOGFONT& GetRawLogFont() const { return m_logFont; }

    // Selects the device font for the context's zoom; returns the font it
    // replaced (null when no font could be made).
    CFont* SelectFont(CMyDC* dc);

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    void Measure();

    WORD m_objectType = ClassId;
    double m_size = 12.0 / 72.0;
    LOGFONT m_logFont;
    COLORREF m_colour = 0;
    double m_emHeight = 1.0;
    double m_textHeight = 0.0;
    double m_maxCharWidth = 0.0;
    double m_charWidths[256] = {};
    std::unique_ptr<CFont> m_deviceFont;
    int m_deviceHeight = 0;
};
