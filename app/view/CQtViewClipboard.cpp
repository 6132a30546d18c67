#include "app/view/CQtViewClipboard.h"

#include "platform/qt/CQtDC.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

bool CQtViewClipboard::PutProject(const std::vector<BYTE>& data, const CRectD& bounds, const DrawFn& draw)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto* mime = new QMimeData;
    mime->setData(kMimeType, QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
    if (draw && bounds.Width() > 0.0 && bounds.Height() > 0.0) {
        // At true size on a 96-dpi screen, smaller when that would be huge.
        const double side = std::max(bounds.Width(), bounds.Height()) * 96.0;
        const double zoom = std::min(1.0, kMaxPictureSide / side);
        const QSize size(std::max(1, static_cast<int>(std::ceil(bounds.Width() * 96.0 * zoom)) + 1),
                         std::max(1, static_cast<int>(std::ceil(bounds.Height() * 96.0 * zoom)) + 1));
        QImage image(size, QImage::Format_ARGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CQtDC dc(&painter);
            draw(&dc, zoom);
        }
        mime->setImageData(image);

        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(96);
        {
            QPainter painter(&generator);
            CQtDC dc(&painter);
            draw(&dc, zoom);
        }
        mime->setData("image/svg+xml", svg.data());
    }
    clipboard->setMimeData(mime);
    return true;
}

bool CQtViewClipboard::HasProject() const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* mime = clipboard ? clipboard->mimeData() : nullptr;
    return mime && mime->hasFormat(kMimeType);
}

bool CQtViewClipboard::GetProject(std::vector<BYTE>& data) const
{
    if (!HasProject())
        return false;
    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(kMimeType);
    data.assign(reinterpret_cast<const BYTE*>(bytes.constData()),
                reinterpret_cast<const BYTE*>(bytes.constData()) + bytes.size());
    return true;
}
