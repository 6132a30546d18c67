#include "platform/qt/CQtFontMetrics.h"

#include <QPaintDevice>

#include <algorithm>
#include <cstring>
#include <string>

QString MapFaceName(const char* face)
{
    struct Row { const char* face; const char* installed; };
    static const Row rows[] = {
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"MS Shell Dlg", "Liberation Sans"},
        {"MS Shell Dlg 2", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Segoe UI", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    if (!face || !*face)
        return QStringLiteral("Liberation Sans");
    const QString name = QString::fromUtf8(face, static_cast<int>(strnlen(face, LF_FACESIZE)));
    for (const Row& r : rows)
        if (name.compare(QLatin1String(r.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(r.installed);
    return name;
}

QFont QFontFromLogFont(const LOGFONT& lf, QPaintDevice* device)
{
    QFont font(MapFaceName(lf.lfFaceName));
    // Glyphs are placed one by one at the advances the caller gives, as a
    // display does; kerning would move them.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);

    // Height 0 asks for the default size, a 16-pixel cell.
    const int height = lf.lfHeight == 0 ? 16 : lf.lfHeight;
    if (height < 0) {
        font.setPixelSize(std::max(1, -height));
    } else {
        // A cell height: scale the em so that ascent + descent come out right.
        font.setPixelSize(height);
        const QFontMetrics fm = device ? QFontMetrics(font, device) : QFontMetrics(font);
        const int cell = fm.ascent() + fm.descent();
        if (cell > 0)
            font.setPixelSize(std::max(1, static_cast<int>(static_cast<long long>(height) * height / cell)));
    }
    return font;
}

CQtFontMetrics::CQtFontMetrics(QPaintDevice* device) : m_pDevice(device) {}

CQtFontMetrics::~CQtFontMetrics() = default;

const CQtFontMetrics::Entry& CQtFontMetrics::Lookup(const LOGFONT& lf) const
{
    std::string key(reinterpret_cast<const char*>(&lf), sizeof(LOGFONT));
    auto it = m_Cache.find(key);
    if (it != m_Cache.end())
        return *it->second;
    QFont font = QFontFromLogFont(lf, m_pDevice);
    QFontMetrics fm = m_pDevice ? QFontMetrics(font, m_pDevice) : QFontMetrics(font);
    TEXTMETRIC tm;
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - font.pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmWeight = lf.lfWeight <= 0 ? FW_NORMAL : lf.lfWeight;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    // Zooming asks for a new height at every step; keep the cache bounded.
    // References handed out before stay valid only until the next lookup.
    if (m_Cache.size() >= 512)
        m_Cache.clear();
    auto entry = std::make_unique<Entry>(Entry{font, fm, tm});
    const Entry& ref = *entry;
    m_Cache.emplace(std::move(key), std::move(entry));
    return ref;
}

void CQtFontMetrics::GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm) const
{
    tm = Lookup(lf).tm;
}

int CQtFontMetrics::GetCharWidth(const LOGFONT& lf, char32_t ch) const
{
    const char32_t one[1] = {ch};
    return Lookup(lf).metrics.horizontalAdvance(QString::fromUcs4(one, 1));
}

const QFont& CQtFontMetrics::Font(const LOGFONT& lf) const { return Lookup(lf).font; }
const QFontMetrics& CQtFontMetrics::Metrics(const LOGFONT& lf) const { return Lookup(lf).metrics; }
