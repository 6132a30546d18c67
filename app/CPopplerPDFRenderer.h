// The PDF renderer of the program, on poppler. Installed at start-up as the
// factory of IPDFRenderer, through which the model draws PDF backgrounds.
#pragma once

#include "model/document/IPDFRenderer.h"

#include <memory>

namespace Poppler {
class Document;
class Page;
}  // namespace Poppler

class CPopplerPDFRenderer : public IPDFRenderer {
public:
    CPopplerPDFRenderer();
    ~CPopplerPDFRenderer() override;

    // Makes IPDFRenderer::Create hand out poppler renderers.
    static void Install();

    bool LoadFromFile(const CString& path) override;
    int LastErrorCode() const override { return m_nError; }
    CString LastErrorText() const override { return m_strError; }
    int GetPageCount() const override;
    bool SelectPage(int page) override;
    int GetPageRotation() const override { return m_nOwnRotation; }
    bool RotatePage(int degrees) override;
    double GetPageWidth() const override { return m_dWidth; }
    double GetPageHeight() const override { return m_dHeight; }
    bool RenderPage(double dpi, int width, int height, BYTE* bits, int bytesPerRow) override;

private:
    void Fail(int code, const char* format, const CString& path);

    std::unique_ptr<Poppler::Document> m_pDocument;
    std::unique_ptr<Poppler::Page> m_pPage;
    int m_nError = kErrorNone;
    CString m_strError;
    int m_nOwnRotation = 0;  // degrees
    int m_nRotation = 0;     // degrees, the page's own included
    double m_dWidth = 0.0;   // in, unrotated
    double m_dHeight = 0.0;  // in, unrotated
};
