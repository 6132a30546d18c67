#include "app/CPopplerPDFRenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <poppler-qt6.h>

#include <cmath>
#include <mutex>

namespace {

// Messages kept beside a PDF file that cannot be read (%s: the path).
constexpr const char* kNotFound = "The PDF file %s was not found.";
constexpr const char* kCannotOpen = "The PDF file %s cannot be opened.";
constexpr const char* kDamaged = "The file %s is not a readable PDF document.";
constexpr const char* kLocked = "The PDF file %s is protected by a password.";

int OrientationDegrees(Poppler::Page::Orientation orientation)
{
    switch (orientation) {
    case Poppler::Page::Landscape: return 90;
    case Poppler::Page::UpsideDown: return 180;
    case Poppler::Page::Seascape: return 270;
    default: return 0;
    }
}

Poppler::Page::Rotation RotationOf(int degrees)
{
    switch (((degrees % 360) + 360) % 360) {
    case 90: return Poppler::Page::Rotate90;
    case 180: return Poppler::Page::Rotate180;
    case 270: return Poppler::Page::Rotate270;
    default: return Poppler::Page::Rotate0;
    }
}

}  // namespace

CPopplerPDFRenderer::CPopplerPDFRenderer()
{
    // The reason a file cannot be read reaches the user through
    // LastErrorText; the library's own running commentary is not wanted on
    // the standard error stream.
    static std::once_flag quiet;
    std::call_once(quiet, [] { Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant()); });
}

CPopplerPDFRenderer::~CPopplerPDFRenderer() = default;

void CPopplerPDFRenderer::Install()
{
    IPDFRenderer::SetFactory([] { return std::make_unique<CPopplerPDFRenderer>(); });
}

void CPopplerPDFRenderer::Fail(int code, const char* format, const CString& path)
{
    m_nError = code;
    m_strError.Format(format, path.GetString());
}

bool CPopplerPDFRenderer::LoadFromFile(const CString& path)
{
    m_pPage.reset();
    m_pDocument.reset();
    m_nError = kErrorNone;
    m_strError.Empty();
    const QString qpath = QString::fromUtf8(path.GetString());
    const QFileInfo info(qpath);
    if (path.IsEmpty() || !info.exists() || info.isDir()) {
        Fail(kErrorFileNotFound, kNotFound, path);
        return false;
    }
    QFile probe(qpath);
    if (!probe.open(QIODevice::ReadOnly)) {
        Fail(kErrorCannotOpen, kCannotOpen, path);
        return false;
    }
    probe.close();
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(qpath);
    if (!document) {
        Fail(kErrorDamaged, kDamaged, path);
        return false;
    }
    if (document->isLocked()) {
        Fail(kErrorLocked, kLocked, path);
        return false;
    }
    if (document->numPages() <= 0) {
        Fail(kErrorDamaged, kDamaged, path);
        return false;
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setPaperColor(Qt::white);
    m_pDocument = std::move(document);
    return true;
}

int CPopplerPDFRenderer::GetPageCount() const
{
    return m_pDocument ? m_pDocument->numPages() : 0;
}

bool CPopplerPDFRenderer::SelectPage(int page)
{
    m_pPage.reset();
    m_dWidth = m_dHeight = 0.0;
    m_nOwnRotation = m_nRotation = 0;
    if (!m_pDocument || page < 1 || page > m_pDocument->numPages())
        return false;
    m_pPage = m_pDocument->page(page - 1);
    if (!m_pPage)
        return false;
    m_nOwnRotation = m_nRotation = OrientationDegrees(m_pPage->orientation());
    // The page's size comes turned by its own rotation; the caller wants it
    // as the page lies unturned.
    QSizeF size = m_pPage->pageSizeF();
    if (m_nOwnRotation % 180 != 0)
        size.transpose();
    m_dWidth = size.width() / 72.0;
    m_dHeight = size.height() / 72.0;
    return true;
}

bool CPopplerPDFRenderer::RotatePage(int degrees)
{
    if (!m_pPage || degrees % 90 != 0)
        return false;
    m_nRotation = ((degrees % 360) + 360) % 360;
    return true;
}

bool CPopplerPDFRenderer::RenderPage(double dpi, int width, int height, BYTE* bits, int bytesPerRow)
{
    if (!m_pPage || !bits || width <= 0 || height <= 0 || bytesPerRow < width * 4 || !std::isfinite(dpi) || dpi <= 0.0)
        return false;
    // Poppler adds the extra turn to the page's own rotation.
    const QImage rendered =
        m_pPage->renderToImage(dpi, dpi, 0, 0, width, height, RotationOf(m_nRotation - m_nOwnRotation));
    if (rendered.isNull())
        return false;
    QImage target(bits, width, height, bytesPerRow, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.drawImage(0, 0, rendered);
    return painter.end();
}
