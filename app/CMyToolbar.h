// The program's toolbars. A page of the tabbed Component toolbar, or the
// Layout or Shape toolbar, whose buttons are rebuilt from the component button
// table: a split button with the menu of variants, a plain button, or a text
// label. Every click records the button as the main frame's pressed component
// button and sends its command.
#pragma once

#include <QToolBar>

#include <functional>

class QToolButton;

class CMyToolbar : public QToolBar {
    Q_OBJECT

public:
    using CommandSink = std::function<void(int id)>;

    CMyToolbar(const QString& title, int controlId, QWidget* parent = nullptr);

    int GetControlId() const { return m_ControlId; }
    void SetTabPage(bool page) { m_bTabPage = page; }
    bool IsTabPage() const { return m_bTabPage; }
    void SetForcedWidth(int width);
    int GetForcedWidth() const { return m_ForcedWidth; }

    // Fills the toolbar with buttons for the ids (0 = separator); commands go
    // to sink. With text, labels show beside the images.
    void SetButtons(const std::vector<int>& ids, const CommandSink& sink, bool withText);
    // The button of an id, null when none.
    QToolButton* FindButton(int id) const;
    std::vector<int> GetButtonIds() const { return m_Ids; }

    QSize sizeHint() const override;

private:
    int m_ControlId;
    bool m_bTabPage = false;
    int m_ForcedWidth = 0;
    std::vector<int> m_Ids;
};
