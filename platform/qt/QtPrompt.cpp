#include "platform/qt/QtPrompt.h"

#include <QApplication>
#include <QMessageBox>

CQtPromptService::CQtPromptService(QWidget* parent, QString title) : m_parent(parent), m_title(std::move(title)) {}

int CQtPromptService::MessageBox(const CString& text, const CString& caption, UINT type)
{
    QMessageBox box(m_parent);
    QString title = caption.IsEmpty() ? m_title : QString::fromUtf8(caption.GetString());
    if (title.isEmpty())
        title = QApplication::applicationName();
    box.setWindowTitle(title);
    box.setText(QString::fromUtf8(text.GetString()));

    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }

    struct Button {
        QMessageBox::StandardButton qt;
        int answer;
    };
    std::vector<Button> buttons;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    const size_t defaultIndex = ((type & MB_DEFMASK) >> 8) < buttons.size() ? ((type & MB_DEFMASK) >> 8) : 0;
    box.setDefaultButton(buttons[defaultIndex].qt);
    // Escape and the close button give the safe answer.
    for (const Button& b : buttons)
        if (b.answer == SafeAnswer(type))
            box.setEscapeButton(b.qt);

    const int result = box.exec();
    for (const Button& b : buttons)
        if (result == b.qt)
            return b.answer;
    return SafeAnswer(type);
}
