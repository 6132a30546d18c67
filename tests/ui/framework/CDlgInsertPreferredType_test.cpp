// "Insert Glycol Feed System" and "Insert Condensate Neutralizer", offscreen: the first opening after program
// start, a maker change that moves the type to one the maker offers, and
// choices that outlive a Cancel.
#include "ui/framework/CDlgInsertPreferredType.h"

#include "components/boilers/CondensateNeutralizerTypes.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/values/CManufacturerPreferred.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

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

class InsertGlycolFeed : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
    }
    void TearDown() override { ResetOrvaneGlobals(); }

    static QStringList Types(CDlgCommon& dlg)
    {
        QStringList out;
        auto* list = dlg.Control<QListWidget>(CDlgInsertPreferredType::IdType);
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    static QString SelectedType(CDlgCommon& dlg)
    {
        auto items = dlg.Control<QListWidget>(CDlgInsertPreferredType::IdType)->selectedItems();
        return items.size() == 1 ? items[0]->text() : QString();
    }
    static void ChooseMaker(CDlgInsertPreferredType& dlg, WORD maker)
    {
        auto* combo = dlg.Control<QComboBox>(CDlgInsertPreferredType::IdMaker);
        combo->setCurrentIndex(combo->findData(QVariant(int(maker))));
        dlg.OnMakerChanged();
    }
    static QString Q(const CString& s) { return QString::fromUtf8(static_cast<const char*>(s)); }

    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(InsertGlycolFeed, FirstOpeningShowsTheMakerOfTypeTwoAndTwentyFeet)
{
    CDlgInsertGlycolFeedSystem dlg(nullptr);
    dlg.show();
    const WORD maker = FindGlycolFeedSystemManufacturer(2);
    EXPECT_EQ(Q(GetManufacturerName(maker)), dlg.Control<QComboBox>(CDlgInsertPreferredType::IdMaker)->currentText());
    EXPECT_EQ(Q(GetGlycolFeedSystemTypeString(2, FALSE)), SelectedType(dlg));
    // The long text of type 2 begins with a blank and so heads the sorted list.
    EXPECT_EQ(Q(GetGlycolFeedSystemTypeString(2, FALSE)), Types(dlg).value(0));
    EXPECT_EQ("20 ft", dlg.Control<QLineEdit>(CDlgInsertPreferredType::IdStaticHeight)->text());
    int count = 0;
    for (const BYTE* t = GetGlycolFeedSystemManufacturerTypeList(maker); *t != 0xFF; ++t)
        ++count;
    EXPECT_EQ(count, Types(dlg).size());
}

TEST_F(InsertGlycolFeed, MakerWithoutTheTypeMovesToItsOwnAndCancelKeepsTheChoice)
{
    {
        CDlgInsertGlycolFeedSystem dlg(nullptr);
        dlg.show();
        ChooseMaker(dlg, 0);
        EXPECT_EQ(1, OrvaneGlobals().m_ToolDialogs.m_nGlycolFeedSystemType);
        QStringList expected{Q(GetGlycolFeedSystemTypeString(0, FALSE)), Q(GetGlycolFeedSystemTypeString(1, FALSE))};
        expected.sort();
        EXPECT_EQ(expected, Types(dlg));
        EXPECT_EQ(Q(GetGlycolFeedSystemTypeString(1, FALSE)), SelectedType(dlg));
        // Choosing the other type of the list stores it at once.
        auto* list = dlg.Control<QListWidget>(CDlgInsertPreferredType::IdType);
        list->setCurrentItem(list->findItems(Q(GetGlycolFeedSystemTypeString(0, FALSE)), Qt::MatchExactly).value(0));
        EXPECT_EQ(0, OrvaneGlobals().m_ToolDialogs.m_nGlycolFeedSystemType);
        auto* height = dlg.Control<QLineEdit>(CDlgInsertPreferredType::IdStaticHeight);
        height->setText("35");
        height->setModified(true);
        emit height->textEdited("35");
        dlg.reject();
    }
    EXPECT_EQ(0, OrvaneGlobals().m_ToolDialogs.m_nGlycolFeedSystemManufacturer);
    EXPECT_EQ(0, OrvaneGlobals().m_ToolDialogs.m_nGlycolFeedSystemType);
    EXPECT_DOUBLE_EQ(35.0, OrvaneGlobals().m_ToolDialogs.m_dGlycolFeedSystemStaticHeight);

    CDlgInsertGlycolFeedSystem again(nullptr);
    again.show();
    EXPECT_EQ(Q(GetManufacturerName(0)), again.Control<QComboBox>(CDlgInsertPreferredType::IdMaker)->currentText());
    EXPECT_EQ(Q(GetGlycolFeedSystemTypeString(0, FALSE)), SelectedType(again));
}

TEST_F(InsertGlycolFeed, UnreadableHeightKeepsTheDialogOpen)
{
    CDlgInsertGlycolFeedSystem dlg(nullptr);
    dlg.show();
    auto* height = dlg.Control<QLineEdit>(CDlgInsertPreferredType::IdStaticHeight);
    height->setText("abc");
    height->setModified(true);
    dlg.accept();
    EXPECT_NE(QDialog::Accepted, dlg.result());
    EXPECT_FALSE(m_Prompt.Texts().empty());
    EXPECT_DOUBLE_EQ(20.0, OrvaneGlobals().m_ToolDialogs.m_dGlycolFeedSystemStaticHeight);
}

using InsertNeutralizer = InsertGlycolFeed;

TEST_F(InsertNeutralizer, OpensOnAxiomsStandardTypeWithoutKeyData)
{
    CDlgInsertCondensateNeutralizer dlg(nullptr);
    dlg.show();
    EXPECT_EQ(Q(GetManufacturerName(36)), dlg.Control<QComboBox>(CDlgInsertPreferredType::IdMaker)->currentText());
    const QStringList types = Types(dlg);
    EXPECT_EQ(9, types.size());
    // " Any Standard" begins with a blank: first in the sorted list, and selected.
    EXPECT_EQ(" Any Standard", types.value(0));
    EXPECT_EQ(" Any Standard", SelectedType(dlg));
    EXPECT_EQ(nullptr, dlg.Control<QLineEdit>(CDlgInsertPreferredType::IdStaticHeight));
}

TEST_F(InsertNeutralizer, MakerChangesMoveTheTypeAndOutliveCancel)
{
    struct Step {
        BYTE typeBefore;
        WORD maker;
        BYTE typeAfter;
    };
    const Step steps[] = {{9, 0, 1}, {11, 0, 2}, {1, 36, 4}, {2, 36, 6}, {0, 36, 3}};
    for (const Step& s : steps) {
        OrvaneGlobals().m_ToolDialogs.m_nCondensateNeutralizerType = s.typeBefore;
        OrvaneGlobals().m_ToolDialogs.m_nCondensateNeutralizerManufacturer = s.maker == 0 ? 36 : 0;
        CDlgInsertCondensateNeutralizer dlg(nullptr);
        dlg.show();
        ChooseMaker(dlg, s.maker);
        EXPECT_EQ(s.typeAfter, OrvaneGlobals().m_ToolDialogs.m_nCondensateNeutralizerType) << int(s.typeBefore);
        EXPECT_EQ(Q(GetCondensateNeutralizerTypeString(s.typeAfter, FALSE)), SelectedType(dlg));
        if (s.maker == 0) {
            EXPECT_EQ((QStringList{"Capsule", "Other", "Tank"}), Types(dlg));
        }
        dlg.reject();
        EXPECT_EQ(s.maker, OrvaneGlobals().m_ToolDialogs.m_nCondensateNeutralizerManufacturer);
    }
}

}  // namespace
