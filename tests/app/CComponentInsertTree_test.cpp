#include "app/CComponentInsertTree.h"
#include "app/ComponentButtons.h"

#include "AppTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The rows still shown, as "parent > child" paths.
QStringList VisiblePaths(const CComponentInsertTree& tree)
{
    QStringList out;
    const CInsertTreeSearch& s = tree.GetSearch();
    for (int r = 0; r < s.GetRowCount(); ++r) {
        if (tree.GetItem(r)->isHidden())
            continue;
        QString path = QString::fromUtf8(s.GetRow(r).text.GetString());
        for (int p = s.GetRow(r).parent; p != CInsertTreeSearch::kNoRow; p = s.GetRow(p).parent)
            path = QString::fromUtf8(s.GetRow(p).text.GetString()) + QStringLiteral(" > ") + path;
        out << path;
    }
    return out;
}

int FindRow(const CInsertTreeSearch& s, const QStringList& path)
{
    int parent = CInsertTreeSearch::kNoRow;
    int found = -1;
    for (const QString& part : path) {
        found = -1;
        for (int r = 0; r < s.GetRowCount(); ++r)
            if (s.GetRow(r).parent == parent && QString::fromUtf8(s.GetRow(r).text.GetString()) == part) {
                found = r;
                break;
            }
        if (found < 0)
            return -1;
        parent = found;
    }
    return found;
}

class InsertTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetComponentButtons();
        m_Tree = std::make_unique<CComponentInsertTree>();
    }
    std::unique_ptr<CComponentInsertTree> m_Tree;
};

TEST_F(InsertTree, ShowsItsPromptAndTwelveCollapsedCategories)
{
    EXPECT_EQ(m_Tree->GetSearchBox()->placeholderText(), QStringLiteral("Search (Press the Spacebar to collapse all items)"));
    EXPECT_EQ(m_Tree->GetEmptyLabel()->text(), QStringLiteral("No items match your search."));
    EXPECT_EQ(m_Tree->GetTree()->topLevelItemCount(), 12);
    EXPECT_EQ(m_Tree->GetTree()->topLevelItem(0)->text(0), QStringLiteral("Wizards"));
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(m_Tree->GetTree()->topLevelItem(i)->isExpanded());
}

TEST_F(InsertTree, WordsMustAllOccurAlongOnePath)
{
    m_Tree->GetSearchBox()->setText(QStringLiteral("recirculation KAVO"));
    const QStringList shown = VisiblePaths(*m_Tree);
    EXPECT_TRUE(shown.contains(QStringLiteral("Domestic > Recirculation Pump > Kavo"))) << shown.join('\n').toStdString();
    for (const QString& p : shown)
        EXPECT_TRUE(p.startsWith(QStringLiteral("Domestic"))) << p.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Domestic > Recirculation Pump > Titus")));
    const CInsertTreeSearch& s = m_Tree->GetSearch();
    EXPECT_TRUE(s.GetRow(FindRow(s, {"Domestic"})).expanded);
    EXPECT_TRUE(s.GetRow(FindRow(s, {"Domestic", "Recirculation Pump"})).expanded);
    EXPECT_FALSE(s.GetRow(FindRow(s, {"Hydronic"})).expanded);
    EXPECT_FALSE(m_Tree->GetEmptyLabel()->isVisibleTo(m_Tree.get()));
}

TEST_F(InsertTree, QuotedPhraseMatchesTheWordsTogether)
{
    const char* const phrases[] = {"\"heat pump air\"", "'heat pump air'"};
    for (const char* phrase : phrases) {
        m_Tree->GetSearchBox()->setText(QString::fromUtf8(phrase));
        ASSERT_EQ(m_Tree->GetSearch().GetWords().size(), 1u) << phrase;
        // Every row shown matches, or leads to a row that matches.
        const QStringList shown = VisiblePaths(*m_Tree);
        for (const QString& p : shown) {
            bool leads = false;
            for (const QString& q : shown)
                leads = leads || (q.startsWith(p) && q.contains(QStringLiteral("Heat Pump Air"), Qt::CaseInsensitive));
            EXPECT_TRUE(leads) << phrase << " " << p.toStdString();
        }
        EXPECT_FALSE(VisiblePaths(*m_Tree).isEmpty());
    }
}

TEST_F(InsertTree, NothingMatchingShowsTheEmptyText)
{
    m_Tree->GetSearchBox()->setText(QStringLiteral("zzzyx"));
    EXPECT_TRUE(VisiblePaths(*m_Tree).isEmpty());
    EXPECT_TRUE(m_Tree->GetEmptyLabel()->isVisibleTo(m_Tree.get()));
    QString many;
    for (int i = 0; i < 33; ++i)
        many += QStringLiteral("a%1 ").arg(i);
    m_Tree->GetSearchBox()->setText(many);
    EXPECT_TRUE(VisiblePaths(*m_Tree).isEmpty());
}

TEST_F(InsertTree, SpacesOnlyClearTheBoxAndCollapseEverything)
{
    m_Tree->GetSearchBox()->setText(QStringLiteral("boiler"));
    m_Tree->GetSearchBox()->setText(QString());
    m_Tree->GetSearchBox()->setText(QStringLiteral("   "));
    EXPECT_TRUE(m_Tree->GetSearchBox()->text().isEmpty());
    for (int i = 0; i < m_Tree->GetTree()->topLevelItemCount(); ++i) {
        EXPECT_FALSE(m_Tree->GetTree()->topLevelItem(i)->isExpanded());
        EXPECT_FALSE(m_Tree->GetTree()->topLevelItem(i)->isHidden());
    }
}

TEST_F(InsertTree, ClickOnAModelSendsItsCommandOnceAndACategoryOpens)
{
    std::vector<int> sent;
    m_Tree->SetCommandSink([&sent](int id) { sent.push_back(id); });
    const CInsertTreeSearch& s = m_Tree->GetSearch();
    const int pumpKavo = FindRow(s, {"Hydronic", "Pump", "Kavo"});
    ASSERT_GE(pumpKavo, 0);
    m_Tree->ClickRow(pumpKavo);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], m_Tree->GetRowCommand(pumpKavo));
    const int hydronic = FindRow(s, {"Hydronic"});
    m_Tree->ClickRow(hydronic);
    EXPECT_TRUE(m_Tree->GetItem(hydronic)->isExpanded());
    EXPECT_EQ(sent.size(), 1u);
    // A wizard without a menu sends its preset command.
    const int wizard = FindRow(s, {"Wizards", "Air Handler System Wizard"});
    m_Tree->ClickRow(wizard);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], 41000);
}

TEST(InsertTreeSearch, SplitsWordsAndQuotedPhrases)
{
    struct Case {
        const char* text;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {"Pump  AIR", {"pump", "air"}},
        {"\"heat pump\" x", {"heat pump", "x"}},
        {"'heat pump'", {"heat pump"}},
        {"\"open", {"open"}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        const std::vector<CString> got = CInsertTreeSearch::SplitWords(c.text);
        ASSERT_EQ(got.size(), c.words.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], CString(c.words[i])) << c.text;
    }
}

} // namespace
