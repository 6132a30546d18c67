#include "ui/framework/CFontChooser.h"

#include "model/document/COrvaneFont.h"
#include "platform/qt/CQtFontMetrics.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

bool ChooseFontAndColour(LOGFONT& lf, COLORREF& colour, QWidget* parent)
{
    QDialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* fonts = new QFontDialog(QFontFromLogFont(lf), &dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOption(QFontDialog::NoButtons);
    QColor chosenColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    auto* colourButton = new QPushButton(QStringLiteral("&Color..."), &dialog);
    auto showColour = [&] {
        QPixmap swatch(16, 16);
        swatch.fill(chosenColour);
        colourButton->setIcon(QIcon(swatch));
    };
    showColour();
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(chosenColour, &dialog);
        if (c.isValid()) {
            chosenColour = c;
            showColour();
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(colourButton);
    row->addStretch();
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(row);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const QFont chosen = fonts->currentFont();
    lf.SetFaceName(chosen.family().toUtf8().constData());
    lf.lfWeight = chosen.weight();
    lf.lfItalic = chosen.italic() ? 1 : 0;
    lf.lfUnderline = chosen.underline() ? 1 : 0;
    lf.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
    // An em height in display pixels, as the font was given.
    const double pixels = chosen.pixelSize() > 0 ? chosen.pixelSize() : chosen.pointSizeF() * 96.0 / 72.0;
    if (pixels > 0.0)
        lf.lfHeight = -static_cast<LONG>(std::lround(pixels));
    colour = RGB(chosenColour.red(), chosenColour.green(), chosenColour.blue());
    return true;
}

bool ChooseOrvaneFont(COrvaneFont& font, QWidget* parent)
{
    LOGFONT lf;
    font.GetLogFont(lf);
    COLORREF colour = font.GetColor();
    if (!ChooseFontAndColour(lf, colour, parent))
        return false;
    font.SetLogFont(lf);
    font.SetColor(colour);
    return true;
}
