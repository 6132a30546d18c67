// Fonts of the device context on Qt: a logical font record becomes a QFont of
// the bundled Liberation faces (metric-compatible with the faces the projects
// name), measured with QFontMetrics in device pixels.
#pragma once

#include "platform/CDC.h"

#include <QFont>
#include <QFontMetrics>

#include <memory>
#include <unordered_map>

class QPaintDevice;

// The installed face that stands for a face a project or the program names:
// Arial and the other sans-serif faces -> "Liberation Sans", Times New Roman
// -> "Liberation Serif", Courier New -> "Liberation Mono", Arial Narrow ->
// "Liberation Sans Narrow"; any other face is asked for by its own name.
QString MapFaceName(const char* face);

// The QFont for a logical font on a device: a negative height is the em
// height in device pixels, a positive one the cell height (ascent + descent).
QFont QFontFromLogFont(const LOGFONT& lf, QPaintDevice* device = nullptr);

class CQtFontMetrics : public CFontMetrics {
public:
    // device: the paint device whose pixels are measured (null: the screen).
    explicit CQtFontMetrics(QPaintDevice* device = nullptr);
    ~CQtFontMetrics() override;

    void GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm) const override;
    int GetCharWidth(const LOGFONT& lf, char32_t ch) const override;

    // The font and its metrics, built once per distinct logical font; the
    // references hold until the next call.
    const QFont& Font(const LOGFONT& lf) const;
    const QFontMetrics& Metrics(const LOGFONT& lf) const;

private:
    struct Entry {
        QFont font;
        QFontMetrics metrics;
        TEXTMETRIC tm;
    };
    const Entry& Lookup(const LOGFONT& lf) const;

    QPaintDevice* m_pDevice;
    mutable std::unordered_map<std::string, std::unique_ptr<Entry>> m_Cache;
};
