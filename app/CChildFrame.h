// The window of one open project inside the main frame; opens maximized.
#pragma once

#include <QMdiSubWindow>

class CShellDocument;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit CChildFrame(CShellDocument* doc, QWidget* parent = nullptr);

    CShellDocument* GetDocument() const { return m_Doc; }
    // The caption: the document's title, with "*" while it is modified.
    void UpdateTitle();

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CShellDocument* m_Doc;
};
