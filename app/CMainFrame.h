// The program's single top-level window: projects open in maximized child
// frames inside it, with a menu bar, the Standard toolbar, the tabbed
// Component toolbar with one page of insert buttons per system kind, the
// "Components" pane with the insertion tree, the Layout and Shape toolbars
// and a status bar. It runs the backup timer, answers help requests and keeps
// the active Component tab from one run to the next.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>

class COrvaneApp;
class CComponentInsertBar;
class CMyToolbar;
class CShellDocument;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTabWidget;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    enum ControlId {
        ID_STANDARD_TOOLBAR = 59392,
        ID_COMPONENT_TOOLBAR = 59424,
        ID_LAYOUT_TOOLBAR = 59425,
        ID_SHAPE_TOOLBAR = 59426,
        ID_COMPONENTS_PANE = 59429,
        ID_STATUS_BAR = 59393,
    };
    enum CommandId {
        ID_VIEW_BAR_FIRST = 41120,
        ID_VIEW_BAR_LAST = 41129,
        ID_WEB_SITE = 32880,
        ID_WEB_TUTORIALS = 32881,
        ID_HELP_FINDER = 57667,
        ID_HELP = 57670,
        ID_DEFAULT_HELP = 57671,
        ID_CONTEXT_HELP = 57669,
        ID_APP_EXIT = 57665,
        ID_INDICATOR_RECALC = 32771,
    };
    static constexpr const char* kWebSite = "https://www.orvane.example";

    explicit CMainFrame(COrvaneApp* app);
    ~CMainFrame() override;

    // Builds the bars and restores the saved layout; false when a bar could
    // not be made.
    bool LoadFrame();

    // Routes a command as the menus, buttons and tree send it.
    void SendCommand(int id);
    // The command id of the component button clicked last; 0 = none. The
    // schematic view reads and resets it.
    int m_nPressedComponentButton = 0;
    // The last command that went on to the active project window.
    int GetLastRoutedCommand() const { return m_LastRoutedCommand; }

    void ResetBackupTimer();
    bool IsBackupTimerRunning() const { return m_BackupTimer.isActive(); }
    int GetBackupTimerInterval() const { return m_BackupTimer.interval(); }
    // The backup timer's tick.
    void OnBackupTimer();

    void SaveActiveTabs();
    void RestoreActiveTabs();

    // Opens help at a context number (0 = contents); help pages live in the
    // help folder as HTML.
    void HtmlHelp(int command, int data);
    static int FindHelpContext(int id);
    // Where help and web pages are shown; tests replace it.
    std::function<void(const QUrl&)> m_UrlOpener;
    // Where the short text of a context is shown while asking "what is
    // this?"; tests replace it.
    std::function<void(const QString&)> m_PopupShower;

    // Context-help mode (Shift+F1 or the toolbar's help button): the pointer
    // becomes a question mark and the next click on a command shows its short
    // help text instead of running it. Escape or a click on anything without
    // a help text ends the mode quietly.
    void EnterHelpMode();
    void LeaveHelpMode();
    bool IsInHelpMode() const { return m_bHelpMode; }
    // The command a click at a screen position in a widget would run; 0 when
    // none.
    static int CommandIdAt(QWidget* widget, const QPoint& globalPos);
    // The short text of a help context, from "Popups.txt" in the help folder
    // (lines "<context> <text>"); empty when there is none.
    QString GetPopupText(int context) const;

    void BringToFront();
    void UpdateDocumentTitles();
    void SetRecalcIndicator(bool enabled);

    QTabWidget* GetComponentTabs() const { return m_ComponentTabs; }
    CComponentInsertBar* GetComponentsPane() const { return m_ComponentsPane; }
    CMyToolbar* GetToolbar(int controlId) const;
    QMdiArea* GetMdiArea() const { return m_MdiArea; }
    QWidget* FindBar(int controlId) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Project files dropped on the window open as if chosen with Open.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbars();
    void BuildStatusBar();
    void OnDocumentOpened(CShellDocument* doc);
    void OnDocumentClosed(CShellDocument* doc);
    void ToggleBar(int commandId);

    COrvaneApp* m_App;
    QMdiArea* m_MdiArea = nullptr;
    CMyToolbar* m_Standard = nullptr;
    QToolBar* m_ComponentBar = nullptr;
    QTabWidget* m_ComponentTabs = nullptr;
    std::vector<CMyToolbar*> m_Pages;
    CMyToolbar* m_Layout = nullptr;
    CMyToolbar* m_Shape = nullptr;
    CComponentInsertBar* m_ComponentsPane = nullptr;
    QLabel* m_RecalcPane = nullptr;
    QTimer m_BackupTimer;
    int m_LastRoutedCommand = 0;
    bool m_bHelpMode = false;
    std::map<CShellDocument*, QMdiSubWindow*> m_Windows;
};

// Hands a file, program folder or address to the desktop; reports a failure
// in a message box.
void ShellOpen(QWidget* owner, const QString& target);
