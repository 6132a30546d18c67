// The window of one open project inside the main frame; opens maximized.
#pragma once

#include <QMdiSubWindow>

#include <memory>

class CShellDocument;
class CViewDocument;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit CChildFrame(CShellDocument* doc, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CShellDocument* GetDocument() const { return m_Doc; }
    // The caption: the document's title, with "*" while it is modified.
    void UpdateTitle();

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CShellDocument* m_Doc;
    // The views' document of a project document; outlives the views it lists.
    std::unique_ptr<class CQtViewEditors> m_pEditors;
    std::unique_ptr<CViewDocument> m_pViewDocument;
};
