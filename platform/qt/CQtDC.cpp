#include "platform/qt/CQtDC.h"

#include "platform/qt/CQtFontMetrics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace {

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The dash patterns of the simple styles, in pixels of a one-pixel pen.
QVector<qreal> SimpleDashes(int style)
{
    switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

QPen ToQPen(const CPen& pen)
{
    const int style = pen.GetLineStyle();
    if (style == PS_NULL)
        return QPen(Qt::NoPen);
    QPen q(ToQColor(pen.GetColor()));
    const int width = pen.GetWidth();
    const bool geometric = pen.IsGeometric();
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    if (geometric) {
        switch (pen.GetEndCap()) {
        case PS_ENDCAP_FLAT: cap = Qt::FlatCap; break;
        case PS_ENDCAP_SQUARE: cap = Qt::SquareCap; break;
        default: cap = Qt::RoundCap; break;
        }
        switch (pen.GetJoin()) {
        case PS_JOIN_MITER: join = Qt::MiterJoin; break;
        case PS_JOIN_BEVEL: join = Qt::BevelJoin; break;
        default: join = Qt::RoundJoin; break;
        }
    }
    if (width <= 1) {
        // One device pixel on every device; a simple pen's line leaves out
        // its last pixel, which Qt's flat cap does.
        q.setWidth(0);
        q.setCosmetic(true);
        q.setCapStyle(geometric ? cap : Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
    } else {
        q.setWidth(width);
        q.setCapStyle(cap);
        q.setJoinStyle(join);
    }

    // Qt measures dashes in pen widths; ours are device pixels.
    const qreal unit = std::max(1, width);
    QVector<qreal> pattern;
    if (style == PS_USERSTYLE) {
        qreal total = 0;
        for (DWORD d : pen.GetDashes()) {
            pattern.push_back(d / unit);
            total += d;
        }
        // All-zero lengths cannot be dashed: draw the line solid.
        if (total <= 0)
            pattern.clear();
        else if (pattern.size() % 2)
            pattern += QVector<qreal>(pattern);   // an odd list repeats with dash and gap swapped
    } else if (geometric || width <= 1) {
        // Simple styles dash one-pixel pens and geometric ones, scaled by
        // the width; a wider simple pen draws solid.
        pattern = SimpleDashes(style);
    }
    if (!pattern.isEmpty())
        q.setDashPattern(pattern);
    else
        q.setStyle(Qt::SolidLine);
    return q;
}

// The parametric angle (degrees, Qt's sense) of the point where the ray from
// the centre of r through p meets the ellipse inscribed in r.
qreal ArcAngle(const QRectF& r, CPoint p)
{
    const qreal rx = r.width() / 2, ry = r.height() / 2;
    const qreal dx = p.x + 0.5 - r.center().x(), dy = p.y + 0.5 - r.center().y();
    if ((dx == 0 && dy == 0) || rx <= 0 || ry <= 0)
        return 0;
    return std::atan2(-dy / ry, dx / rx) * 180.0 / M_PI;
}

class CQtDevice : public CDCDevice {
public:
    // painter may be null for a device that only measures.
    CQtDevice(QPainter* painter, QPaintDevice* device)
        : m_pPainter(painter), m_Metrics(device)
    {
        if (device) {
            m_LogPixelsX = device->logicalDpiX();
            m_LogPixelsY = device->logicalDpiY();
            m_Size = CSize(device->width(), device->height());
        }
        if (m_pPainter) {
            // The caller's painter gets its transform, clip and hints back
            // when this context goes away.
            m_pPainter->save();
            m_bRestorePainter = true;
            m_pPainter->setRenderHint(QPainter::Antialiasing, false);
            m_bBaseClip = m_pPainter->hasClipping();
            if (m_bBaseClip)
                m_BaseClip = m_pPainter->clipRegion();
        }
    }

    // A memory device: an image of its own with a painter on it.
    CQtDevice(CSize size, int dpiX, int dpiY)
        : m_pImage(std::make_unique<QImage>(size.cx, size.cy, QImage::Format_RGB32)), m_Metrics(nullptr)
    {
        m_pImage->setDotsPerMeterX(static_cast<int>(std::lround(dpiX / 0.0254)));
        m_pImage->setDotsPerMeterY(static_cast<int>(std::lround(dpiY / 0.0254)));
        m_pImage->fill(Qt::white);
        m_pOwnPainter = std::make_unique<QPainter>(m_pImage.get());
        m_pPainter = m_pOwnPainter.get();
        m_pPainter->setRenderHint(QPainter::Antialiasing, false);
        m_LogPixelsX = dpiX;
        m_LogPixelsY = dpiY;
        m_Size = size;
    }

    ~CQtDevice() override
    {
        if (m_bRestorePainter && m_pPainter && m_pPainter->isActive())
            m_pPainter->restore();
        if (m_pOwnPainter)
            m_pOwnPainter->end();
    }

    void SetLogPixels(int x, int y)
    {
        m_LogPixelsX = x;
        m_LogPixelsY = y;
    }

    const QImage* Image() const { return m_pImage.get(); }

    const CFontMetrics& GetFontMetrics() const override { return m_Metrics; }

    std::unique_ptr<CDCDevice> CreateCompatibleDevice(CSize size) override
    {
        // Far larger than any window: refuse rather than allocate gigabytes.
        if (!m_pPainter || size.cx <= 0 || size.cy <= 0 || size.cx > 16384 || size.cy > 16384)
            return nullptr;
        auto device = std::make_unique<CQtDevice>(size, m_LogPixelsX, m_LogPixelsY);
        if (device->m_pImage->isNull())
            return nullptr;
        return device;
    }

protected:
    // Pixel centres: a one-pixel stroke through them lights exactly the
    // pixels the coordinates name.
    static QPointF Centre(CPoint p) { return QPointF(p.x + 0.5, p.y + 0.5); }
    // The outline rectangle of a figure over rc (right and bottom left out).
    static QRectF Outline(const CRect& rc)
    {
        return QRectF(rc.left + 0.5, rc.top + 0.5, rc.Width() - 1, rc.Height() - 1);
    }
    static QRectF Area(const CRect& rc) { return QRectF(rc.left, rc.top, rc.Width(), rc.Height()); }

    // Sets the translation from logical to device units and the clip.
    bool Prepare()
    {
        if (!m_pPainter)
            return false;
        if (m_bClipDirty)
            ApplyClip();
        const CSize off = LogicalToDeviceOffset();
        m_pPainter->setTransform(QTransform::fromTranslate(off.cx, off.cy));
        return true;
    }

    void ApplyClip()
    {
        m_bClipDirty = false;
        const State& st = GetState();
        m_pPainter->resetTransform();
        if (m_bBaseClip)
            m_pPainter->setClipRegion(m_BaseClip);
        else
            m_pPainter->setClipping(false);
        if (st.hasClipRgn) {
            QPainterPath path;
            const CRgn& rgn = st.clipRgn;
            const CRect& r = rgn.GetRect();
            switch (rgn.GetKind()) {
            case CRgn::Kind::Rect: path.addRect(Area(r)); break;
            case CRgn::Kind::Ellipse: path.addEllipse(Area(r)); break;
            case CRgn::Kind::RoundRect:
                path.addRoundedRect(Area(r), rgn.GetCorner().cx / 2.0, rgn.GetCorner().cy / 2.0);
                break;
            case CRgn::Kind::Polygon: {
                QPolygonF poly;
                for (const CPoint& p : rgn.GetPoints())
                    poly << QPointF(p.x, p.y);
                path.addPolygon(poly);
                path.closeSubpath();
                path.setFillRule(rgn.GetFillMode() == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
                break;
            }
            case CRgn::Kind::None: break;
            }
            m_pPainter->setClipPath(path, m_bBaseClip ? Qt::IntersectClip : Qt::ReplaceClip);
        }
        if (st.hasClipRect) {
            const bool clipping = m_bBaseClip || st.hasClipRgn;
            m_pPainter->setClipRect(QRect(st.clipRect.left, st.clipRect.top, st.clipRect.Width(), st.clipRect.Height()),
                                    clipping ? Qt::IntersectClip : Qt::ReplaceClip);
        }
    }

    void OnClipChanged() override { m_bClipDirty = true; }

    QBrush Brush() const
    {
        const CBrush& b = GetState().brush;
        return b.IsNull() ? QBrush(Qt::NoBrush) : QBrush(ToQColor(b.GetColor()));
    }

    // Fills path (the figure's area) with the brush, then strokes outline
    // with the pen.
    void FillAndStroke(const QPainterPath& area, const QPainterPath& outline)
    {
        const QBrush brush = Brush();
        if (brush.style() != Qt::NoBrush)
            m_pPainter->fillPath(area, brush);
        const QPen pen = ToQPen(GetState().pen);
        if (pen.style() != Qt::NoPen) {
            m_pPainter->setPen(pen);
            m_pPainter->setBrush(Qt::NoBrush);
            m_pPainter->drawPath(outline);
        }
    }

    void Stroke(const QPainterPath& path)
    {
        const QPen pen = ToQPen(GetState().pen);
        if (pen.style() == Qt::NoPen)
            return;
        m_pPainter->setPen(pen);
        m_pPainter->setBrush(Qt::NoBrush);
        m_pPainter->drawPath(path);
    }

    // Open lines. Qt's one-pixel lines through whole coordinates light the
    // pixels from the smaller end up to, not including, the larger one; a
    // display leaves out the last pixel in the drawing direction. Lines that
    // run backwards along their major axis are moved one pixel forward so that
    // they match. Wider pens are stroked through pixel centres.
    QPointF LinePoint(CPoint p, bool thin, QPointF shift = QPointF()) const
    {
        return thin ? QPointF(p.x, p.y) + shift : Centre(p);
    }

    bool IsThin() const { return GetState().pen.GetWidth() <= 1; }

    void DoLine(CPoint from, CPoint to) override
    {
        if (!Prepare() || from == to)
            return;
        const bool thin = IsThin();
        const int dx = to.x - from.x, dy = to.y - from.y;
        const QPointF shift((dx < 0 && std::abs(dx) >= std::abs(dy)) ? 1 : 0,
                            (dy < 0 && std::abs(dy) >= std::abs(dx)) ? 1 : 0);
        QPainterPath path(LinePoint(from, thin, shift));
        path.lineTo(LinePoint(to, thin, shift));
        Stroke(path);
    }

    void DoPolyline(const CPoint* pts, int count) override
    {
        if (!Prepare())
            return;
        const bool thin = IsThin();
        QPainterPath path(LinePoint(pts[0], thin));
        for (int i = 1; i < count; ++i)
            path.lineTo(LinePoint(pts[i], thin));
        Stroke(path);
    }

    void DoPolyPolygon(const CPoint* pts, const int* counts, int polys) override
    {
        if (!Prepare())
            return;
        QPainterPath area, outline;
        const Qt::FillRule rule = GetState().polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
        area.setFillRule(rule);
        int k = 0;
        for (int p = 0; p < polys; ++p) {
            area.moveTo(pts[k].x, pts[k].y);
            outline.moveTo(Centre(pts[k]));
            for (int i = 1; i < counts[p]; ++i) {
                area.lineTo(pts[k + i].x, pts[k + i].y);
                outline.lineTo(Centre(pts[k + i]));
            }
            area.closeSubpath();
            outline.closeSubpath();
            k += counts[p];
        }
        FillAndStroke(area, outline);
    }

    void DoRectangle(const CRect& rc) override
    {
        if (!Prepare() || rc.IsRectEmpty())
            return;
        QPainterPath area, outline;
        area.addRect(Area(rc));
        outline.addRect(Outline(rc));
        FillAndStroke(area, outline);
    }

    void DoRoundRect(const CRect& rc, CSize corner) override
    {
        if (!Prepare() || rc.IsRectEmpty())
            return;
        // The corner is the whole corner ellipse; Qt takes its radii.
        const qreal rx = std::min<qreal>(corner.cx, rc.Width()) / 2.0;
        const qreal ry = std::min<qreal>(corner.cy, rc.Height()) / 2.0;
        QPainterPath area, outline;
        area.addRoundedRect(Area(rc), rx, ry);
        outline.addRoundedRect(Outline(rc), rx, ry);
        FillAndStroke(area, outline);
    }

    void DoEllipse(const CRect& rc) override
    {
        if (!Prepare() || rc.IsRectEmpty())
            return;
        QPainterPath area, outline;
        area.addEllipse(Area(rc));
        outline.addEllipse(Outline(rc));
        FillAndStroke(area, outline);
    }

    void DoArc(const CRect& rc, CPoint start, CPoint end, const CPoint* from) override
    {
        if (!Prepare() || rc.IsRectEmpty())
            return;
        const QRectF r = Outline(rc);
        const qreal a0 = ArcAngle(r, start);
        const qreal a1 = ArcAngle(r, end);
        qreal sweep;
        if (GetState().arcDirection == AD_CLOCKWISE) {
            sweep = std::fmod(a0 - a1 + 720.0, 360.0);
            sweep = -(sweep <= 1e-9 ? 360.0 : sweep);
        } else {
            sweep = std::fmod(a1 - a0 + 720.0, 360.0);
            if (sweep <= 1e-9)
                sweep = 360.0;
        }
        QPainterPath path;
        if (from) {
            path.moveTo(Centre(*from));
            QPainterPath probe;
            probe.arcMoveTo(r, a0);
            path.lineTo(probe.currentPosition());
        } else {
            path.arcMoveTo(r, a0);
        }
        path.arcTo(r, a0, sweep);
        Stroke(path);
    }

    void DoFillRect(const CRect& rc, COLORREF c) override
    {
        if (!Prepare() || rc.IsRectEmpty())
            return;
        m_pPainter->fillRect(QRect(rc.left, rc.top, rc.Width(), rc.Height()), ToQColor(c));
    }

    COLORREF DoSetPixel(CPoint p, COLORREF c) override
    {
        if (!Prepare())
            return CLR_INVALID;
        m_pPainter->fillRect(QRect(p.x, p.y, 1, 1), ToQColor(c));
        return c;
    }

    void DoTextOut(int x, int y, UINT options, const CRect* rc, const std::u32string& text,
                   const std::vector<int>& dx) override
    {
        if (!Prepare())
            return;
        const State& st = GetState();
        const LOGFONT& lf = st.font.GetLogFont();
        const QFont font = m_Metrics.Font(lf);
        TEXTMETRIC tm;
        m_Metrics.GetTextMetrics(lf, tm);
        int width = 0;
        for (int d : dx)
            width += d;

        m_pPainter->save();
        if (rc && (options & ETO_OPAQUE))
            m_pPainter->fillRect(QRect(rc->left, rc->top, rc->Width(), rc->Height()), ToQColor(st.bkColor));
        if (rc && (options & ETO_CLIPPED))
            m_pPainter->setClipRect(QRect(rc->left, rc->top, rc->Width(), rc->Height()), Qt::IntersectClip);
        if (st.bkMode == OPAQUE)
            m_pPainter->fillRect(QRect(x, y, width, tm.tmHeight), ToQColor(st.bkColor));
        m_pPainter->setFont(font);
        m_pPainter->setPen(ToQColor(st.textColor));
        const int baseline = y + tm.tmAscent;
        int pos = x;
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t one[1] = {text[i]};
            m_pPainter->drawText(QPointF(pos, baseline), QString::fromUcs4(one, 1));
            pos += dx[i];
        }
        m_pPainter->restore();
    }

    void DoBitBlt(const CRect& dest, CDCDevice& src, CPoint srcPos) override
    {
        const auto* qsrc = dynamic_cast<CQtDevice*>(&src);
        if (!qsrc || !qsrc->Image() || !Prepare())
            return;
        // Source position in the source's device pixels.
        const CSize srcOff = src.LogicalToDeviceOffset();
        const QRect from(srcPos.x + srcOff.cx, srcPos.y + srcOff.cy, dest.Width(), dest.Height());
        m_pPainter->drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), *qsrc->Image(), from);
    }

    void DoStretchPixels(const CRect& dest, const CPixelImage& image, const CRect& src) override
    {
        if (!Prepare())
            return;
        // Wraps the caller's pixels without copying them.
        const QImage pixels(image.bits, image.width, image.height, image.bytesPerRow, QImage::Format_RGB32);
        m_pPainter->drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), pixels,
                              QRect(src.left, src.top, src.Width(), src.Height()));
    }

private:
    QPainter* m_pPainter = nullptr;
    std::unique_ptr<QImage> m_pImage;
    std::unique_ptr<QPainter> m_pOwnPainter;
    CQtFontMetrics m_Metrics;
    bool m_bClipDirty = true;
    bool m_bRestorePainter = false;
    bool m_bBaseClip = false;
    QRegion m_BaseClip;
};

} // namespace

CQtDC::CQtDC(QPainter* painter)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    m_Device = std::make_unique<CQtDevice>(painter, device);
    m_hDC = m_hAttribDC = m_Device.get();
    m_bPrinting = device && device->devType() == QInternal::Printer;
}

CQtDC::~CQtDC() = default;

void CQtDC::SetLogPixels(int x, int y)
{
    static_cast<CQtDevice*>(m_Device.get())->SetLogPixels(x, y);
}

void CQtDC::InstallDisplayIC()
{
    CDisplayIC::SetFactory([]() -> std::unique_ptr<CDCDevice> {
        auto device = std::make_unique<CQtDevice>(nullptr, nullptr);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            device->SetLogPixels(static_cast<int>(std::lround(screen->logicalDotsPerInchX())),
                                 static_cast<int>(std::lround(screen->logicalDotsPerInchY())));
        return device;
    });
}
