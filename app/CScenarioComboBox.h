// A combo box whose items each show a colour swatch before their text: the
// property pages pick a design scenario with it, heating scenarios tinted
// red and the others blue. It draws what it is given and knows nothing of
// scenarios.
#pragma once

#include "platform/Types.h"

#include <QComboBox>

#include <map>

class CScenarioComboBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr COLORREF kHeatingColour = RGB(255, 200, 200);
    static constexpr COLORREF kCoolingColour = RGB(200, 200, 255);

    explicit CScenarioComboBox(QWidget* parent = nullptr);

    // Appends an item with a key; the key's colour is replaced by colour.
    int AddItem(int key, const QString& text, COLORREF colour);
    // The colour of a key; black for a key without one.
    COLORREF GetKeyColour(int key) const;
    int GetItemKey(int index) const { return itemData(index).toInt(); }

private:
    std::map<int, COLORREF> m_Colours;
};
