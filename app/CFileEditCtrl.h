// A one-line file or folder field with a browse button at its right end. The
// user types a path or presses the button (or Ctrl+period) to choose a file
// or a folder; the owner may take over the button click or the chosen path,
// and ValidatePath checks the path before a dialog accepts it.
#pragma once

#include <QLineEdit>

#include <functional>

class QAction;

class CFileEditCtrl : public QLineEdit {
    Q_OBJECT

public:
    enum Flags : unsigned {
        BrowseFile = 0x1,
        BrowseFolder = 0x2,
        TrailingBackslash = 0x8, // a folder path always ends with its separator
        PdfFilter = 0x80000000u,
    };

    explicit CFileEditCtrl(QWidget* parent = nullptr);

    // Exactly one of BrowseFile and BrowseFolder; false otherwise.
    bool SetBrowseFlags(unsigned flags);
    bool ChangeBrowseFlags(unsigned remove, unsigned add) { return SetBrowseFlags(add | (m_Flags & ~remove)); }
    unsigned GetBrowseFlags() const { return m_Flags; }

    // The path the text names: the text up to its first semicolon, trimmed;
    // a folder loses or gains its final separator after the flags. Relative
    // names are taken from the folder part of the text.
    QString GetFullPath() const;
    static QString ParsePath(const QString& text, unsigned flags);

    // Runs the dialog of the mode (the owner may take over through the hooks).
    void Browse();
    // Answer true to handle the click yourself: no dialog is shown.
    std::function<bool()> m_OnButtonClicked;
    // Told the chosen path (empty when cancelled); answer true to keep the
    // text as it is.
    std::function<bool(const QString& path)> m_OnBrowseDone;
    // Replaces the dialog (tests): returns the chosen path or empty.
    std::function<QString(const CFileEditCtrl&)> m_Dialog;

    // The message that refuses the path, empty when it is fine: "Enter an
    // existing file.", "%s does not exist.", "%s is not a folder.",
    // "%s is not a file.".
    QString ValidatePath() const;

    QAction* GetBrowseAction() const { return m_Browse; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QString RunDialog() const;

    unsigned m_Flags = 0;
    QAction* m_Browse;
};
