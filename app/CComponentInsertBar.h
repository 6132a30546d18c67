// The docking pane "Components" at the left of the main window, holding the
// component insertion tree.
#pragma once

#include <QDockWidget>

class CComponentInsertTree;

class CComponentInsertBar : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int kControlId = 59429;

    explicit CComponentInsertBar(QWidget* parent = nullptr);

    CComponentInsertTree* GetTree() const { return m_Tree; }
    // Sends an insert command to the main window.
    void SendInsertCommand(int id);

private:
    CComponentInsertTree* m_Tree;
};
