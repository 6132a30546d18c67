#include "app/CPopplerPDFRenderer.h"
#include "model/document/CPDF.h"
#include "tests/app/AppTestSupport.h"

#include "platform/CMyDC.h"
#include "platform/qt/CQtDC.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A one-page PDF written here, with a cross-reference table of the right
// offsets: a 4 x 2 inch page (288 x 144 points) turned by its own /Rotate,
// with a black one-inch square in its bottom-left corner.
QByteArray MakePdf(int ownRotation)
{
    const std::string content = "0 0 0 rg 0 0 72 72 re f\n";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 288 144] /Rotate " + std::to_string(ownRotation)
            + " /Contents 4 0 R >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    return QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size()));
}

class PopplerRenderer : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ASSERT_TRUE(dir.isValid());
    }
    CString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return CString(path.toUtf8().constData());
    }
    static bool IsBlack(const std::vector<BYTE>& bits, int width, int x, int y)
    {
        const BYTE* p = &bits[(static_cast<size_t>(y) * width + x) * 4];
        return p[0] < 64 && p[1] < 64 && p[2] < 64;
    }

    QTemporaryDir dir;
};

TEST_F(PopplerRenderer, FilesThatCannotBeReadGiveTheirReason)
{
    const QByteArray valid = MakePdf(0);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool write;
        int error;
        const char* text;
    };
    const Case cases[] = {
        {"missing.pdf", {}, false, IPDFRenderer::kErrorFileNotFound, "was not found."},
        {"garbage.pdf", QByteArray("this is not a PDF at all\n"), true, IPDFRenderer::kErrorDamaged,
         "is not a readable PDF document."},
        {"empty.pdf", QByteArray(), true, IPDFRenderer::kErrorDamaged, "is not a readable PDF document."},
    };
    for (const Case& c : cases) {
        CPopplerPDFRenderer renderer;
        const CString path = c.write ? Write(c.name, c.bytes) : CString(dir.filePath(c.name).toUtf8().constData());
        EXPECT_FALSE(renderer.LoadFromFile(path)) << c.name;
        EXPECT_EQ(renderer.LastErrorCode(), c.error) << c.name;
        EXPECT_NE(renderer.LastErrorText().Find(c.text), -1) << renderer.LastErrorText().GetString();
        EXPECT_NE(renderer.LastErrorText().Find(path), -1);
        EXPECT_FALSE(renderer.SelectPage(1));
    }
    // A cut-off file either loads as far as it goes or is refused; never more.
    for (qsizetype cut : {qsizetype(20), valid.size() / 2, valid.size() - 10}) {
        CPopplerPDFRenderer renderer;
        if (renderer.LoadFromFile(Write("cut.pdf", valid.left(cut))) && renderer.SelectPage(1)) {
            std::vector<BYTE> bits(40 * 40 * 4);
            renderer.RenderPage(10.0, 40, 40, bits.data(), 40 * 4);
        }
    }
}

TEST_F(PopplerRenderer, ReadsThePageUnturnedAndRendersItTurned)
{
    CPopplerPDFRenderer renderer;
    ASSERT_TRUE(renderer.LoadFromFile(Write("turned.pdf", MakePdf(90))));
    EXPECT_EQ(renderer.GetPageCount(), 1);
    EXPECT_FALSE(renderer.SelectPage(2));
    ASSERT_TRUE(renderer.SelectPage(1));
    EXPECT_EQ(renderer.GetPageRotation(), 90);
    EXPECT_DOUBLE_EQ(renderer.GetPageWidth(), 4.0);
    EXPECT_DOUBLE_EQ(renderer.GetPageHeight(), 2.0);

    // Turned by its own quarter turn: 2 x 4 inches, the square top-left.
    std::vector<BYTE> bits(100 * 200 * 4);
    ASSERT_TRUE(renderer.RotatePage(90));
    ASSERT_TRUE(renderer.RenderPage(50.0, 100, 200, bits.data(), 100 * 4));
    EXPECT_TRUE(IsBlack(bits, 100, 25, 25));
    EXPECT_FALSE(IsBlack(bits, 100, 75, 150));

    // Turned to 180 in all: 4 x 2 inches, the square top-right.
    bits.assign(200 * 100 * 4, 0);
    ASSERT_TRUE(renderer.RotatePage(180));
    ASSERT_TRUE(renderer.RenderPage(50.0, 200, 100, bits.data(), 200 * 4));
    EXPECT_TRUE(IsBlack(bits, 200, 175, 25));
    EXPECT_FALSE(IsBlack(bits, 200, 25, 75));
}

TEST_F(PopplerRenderer, BackgroundIsDrawnUnderTheSheetThroughTheModel)
{
    CPopplerPDFRenderer::Install();
    const CString path = Write("plan.pdf", MakePdf(0));
    CPDF pdf;
    pdf.AddFile()->m_strPath = path;
    pdf.AddMapping();
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CQtDC target(&painter);
        target.SetLogPixels(100, 100);
        CMyDC dc(&target, 1.0);
        pdf.RenderPages(&dc, "");
        pdf.DrawPage(&dc, 1, 1, CRect(0, 0, 500, 300), CRect(0, 0, 500, 300));
    }
    IPDFRenderer::SetFactory(nullptr);
    // The one-inch square lies in the page's bottom-left corner: 100 units
    // at this resolution, the page 200 units high.
    EXPECT_EQ(image.pixel(50, 150), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(450, 250), qRgb(255, 255, 255));
}

}  // namespace
