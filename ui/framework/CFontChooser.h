// The program's font dialog: the font with the text colour beside it, as
// annotation and style fonts carry their colour.
#pragma once

#include "platform/CDCObjects.h"
#include "platform/Types.h"

class COrvaneFont;
class QWidget;

// True after OK, with the chosen font and colour in lf and colour.
bool ChooseFontAndColour(LOGFONT& lf, COLORREF& colour, QWidget* parent = nullptr);
// The same over a kept font: its face, style, size and colour.
bool ChooseOrvaneFont(COrvaneFont& font, QWidget* parent = nullptr);
