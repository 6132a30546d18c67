#include "app/CScenarioComboBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Draws a swatch as high as the item, shrunk by 2 pixels on each side, and
// the text after it, cut with "..." when too long.
class SwatchDelegate : public QStyledItemDelegate {
public:
    explicit SwatchDelegate(CScenarioComboBox* box) : QStyledItemDelegate(box), m_Box(box) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyledItemDelegate::paint(p, opt, index);
        const int m = 2;
        const QRect r = option.rect;
        const QRect swatch(r.left() + m, r.top() + m, r.height() - 2 * m, r.height() - 2 * m);
        const bool enabled = m_Box->isEnabled();
        if (enabled)
            p->fillRect(swatch, ToColor(m_Box->GetKeyColour(index.data(Qt::UserRole).toInt())));
        p->setPen(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        p->drawRect(swatch.adjusted(0, 0, -1, -1));
        const QRect textRect(swatch.right() + 1 + m, r.top(), r.right() - swatch.right() - m, r.height());
        p->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
    }

private:
    CScenarioComboBox* m_Box;
};

} // namespace

CScenarioComboBox::CScenarioComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SwatchDelegate(this));
}

int CScenarioComboBox::AddItem(int key, const QString& text, COLORREF colour)
{
    addItem(text, key);
    m_Colours[key] = colour;
    return count() - 1;
}

COLORREF CScenarioComboBox::GetKeyColour(int key) const
{
    const auto it = m_Colours.find(key);
    return it == m_Colours.end() ? 0 : it->second;
}
