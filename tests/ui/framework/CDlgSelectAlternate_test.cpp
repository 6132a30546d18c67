// The alternate-selection window over a scripted candidate list: lists per
// level, automatic choice of a single entry, clearing of lower levels, the
// OK rule and the remembered radio.
#include "ui/framework/CDlgSelectAlternate.h"

#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_ui_framework";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}

class TestPumpAlternates : public CDlgSelectAlternateManufacturerType {
public:
    TestPumpAlternates(int* radio, std::function<void(TestPumpAlternates&)> fill)
        : CDlgSelectAlternateManufacturerType(radio, nullptr), m_Fill(std::move(fill))
    {
        SetManufacturer(36, "Acme");
        SetType(2, "Inline");
    }
    void Add(int m, const char* mn, int t, const char* tn) { AddAlternate(m, mn, t, tn); }
    void Add4(int m, const char* mn, int t, const char* tn)
    {
        AddAlternate(m, mn, t, tn, 1, "6 ft", 2, "2");
    }

protected:
    void FillAlternates() override { m_Fill(*this); }

private:
    std::function<void(TestPumpAlternates&)> m_Fill;
};

QStringList Texts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void Choose(QListWidget* list, const char* text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    list->setCurrentItem(found[0]);
    emit list->itemClicked(found[0]);
}

class Alternates : public ::testing::Test {
protected:
    void SetUp() override { App(); }
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
    int m_nRadio = 2;
};

TEST_F(Alternates, OkNeedsCandidatesAndEveryLevel)
{
    TestPumpAlternates dlg(&m_nRadio, [](TestPumpAlternates& d) {
        d.Add(36, "Acme", 2, "Inline");
        d.Add(36, "Acme", 5, "End suction");
        d.Add(36, "Acme", 5, "End suction");
        d.Add(40, "Borel", 5, "End suction");
        d.Add4(41, "Ignored", 5, "Four levels");  // too many levels for this dialog
    });
    dlg.show();
    EXPECT_FALSE(dlg.Control<QPushButton>(1)->isEnabled());
    EXPECT_TRUE(dlg.Control<QRadioButton>(CDlgSelectAlternate::RadioIds[1])->isChecked());

    dlg.OnSelectAlternate();
    EXPECT_TRUE(m_Prompt.Texts().empty());
    EXPECT_EQ(Texts(dlg.GetList(0)), QStringList({"Acme", "Borel"}));
    EXPECT_EQ(Texts(dlg.GetList(1)), QStringList({"End suction", "Inline"}));
    EXPECT_TRUE(dlg.Control<QPushButton>(1)->isEnabled());

    // Borel offers one type only: chosen for the engineer, list disabled.
    Choose(dlg.GetList(0), "Borel");
    EXPECT_EQ(Texts(dlg.GetList(1)), QStringList({"End suction"}));
    EXPECT_FALSE(dlg.GetList(1)->isEnabled());
    EXPECT_EQ(dlg.GetSelectedId(1), 5);
    EXPECT_TRUE(dlg.Control<QPushButton>(1)->isEnabled());

    dlg.Control<QRadioButton>(CDlgSelectAlternate::RadioIds[0])->click();
    EXPECT_EQ(m_nRadio, 1);
}

TEST_F(Alternates, OnlyTheCurrentCombinationIsNoAlternative)
{
    struct Case {
        const char* name;
        std::function<void(TestPumpAlternates&)> fill;
        bool message;
    } cases[] = {
        {"none", [](TestPumpAlternates&) {}, true},
        {"current only", [](TestPumpAlternates& d) { d.Add(36, "Acme", 2, "Inline"); }, true},
        {"one other", [](TestPumpAlternates& d) { d.Add(36, "Acme", 3, "Vertical"); }, false},
    };
    for (const Case& c : cases) {
        m_Prompt.Clear();
        TestPumpAlternates dlg(&m_nRadio, c.fill);
        dlg.show();
        dlg.OnSelectAlternate();
        EXPECT_EQ(m_Prompt.Texts().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(m_Prompt.Texts()[0], "No alternates are available.");
        }
    }
}

TEST_F(Alternates, AnotherMakerWithoutTheTypeClearsIt)
{
    TestPumpAlternates dlg(&m_nRadio, [](TestPumpAlternates& d) {
        d.Add(36, "Acme", 2, "Inline");
        d.Add(40, "Borel", 5, "End suction");
        d.Add(40, "Borel", 6, "Split case");
    });
    dlg.show();
    dlg.OnSelectAlternate();
    Choose(dlg.GetList(0), "Borel");
    EXPECT_EQ(dlg.GetSelectedId(1), -1);
    EXPECT_FALSE(dlg.Control<QPushButton>(1)->isEnabled());
    QListWidgetItem* split = dlg.GetList(1)->findItems("Split case", Qt::MatchExactly).value(0);
    ASSERT_NE(split, nullptr);
    dlg.GetList(1)->setCurrentItem(split);
    emit dlg.GetList(1)->itemDoubleClicked(split);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetSelectedId(0), 40);
    EXPECT_EQ(dlg.GetSelectedName(1), "Split case");
}

}  // namespace
