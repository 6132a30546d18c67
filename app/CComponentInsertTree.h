// The searchable tree of every insertable kind: twelve categories, under them
// the component kinds and wizards, under those the variants and makers that
// the component buttons offer. A click on a row that stands for a command
// sends the command, exactly as the Insert menu would.
#pragma once

#include "app/CInsertTreeSearch.h"

#include <QWidget>

#include <functional>
#include <map>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
struct ShellMenuItem;

class CComponentInsertTree : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kSearchPrompt = "Search (Press the Spacebar to collapse all items)";
    static constexpr const char* kEmptyText = "No items match your search.";

    explicit CComponentInsertTree(QWidget* parent = nullptr);

    // Where a clicked row's command goes.
    void SetCommandSink(std::function<void(int)> sink) { m_Sink = std::move(sink); }

    void BuildFromMenu(const ShellMenuItem& menu, int parentRow);
    // Called on every change of the search box.
    void SetSearchText(const QString& text);
    void ExpandToMatches();

    QLineEdit* GetSearchBox() const { return m_Search; }
    QTreeWidget* GetTree() const { return m_Tree; }
    QLabel* GetEmptyLabel() const { return m_Empty; }
    const CInsertTreeSearch& GetSearch() const { return m_Model; }
    // The command of a row; 0 for categories.
    int GetRowCommand(int row) const;
    QTreeWidgetItem* GetItem(int row) const { return m_Items[static_cast<size_t>(row)]; }
    // Acts as a click on the row.
    void ClickRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyToWidgets();

    CInsertTreeSearch m_Model;
    std::vector<QTreeWidgetItem*> m_Items;
    std::map<int, int> m_RowCommands;
    QLineEdit* m_Search;
    QTreeWidget* m_Tree;
    QLabel* m_Empty;
    std::function<void(int)> m_Sink;
};
