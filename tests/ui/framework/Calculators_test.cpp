// The calculator windows, offscreen: typing into an input recalculates at
// once, computed values sit in read-only edits, the table calculators bound
// their rows, and every calculator reopens with the values of its last use.
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "ui/framework/CDlgAffinityLaws.h"
#include "ui/framework/CDlgBoilerFlueSizing.h"
#include "ui/framework/CDlgFluidProperties.h"
#include "ui/framework/CDlgPsychrometricCalculators.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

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

// Types a number into an edit as the user would (the edit emits textEdited).
void Type(CDlgCommon& dlg, int id, const char* text)
{
    auto* edit = dlg.Control<QLineEdit>(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->selectAll();
    edit->insert(QString::fromUtf8(text));
}

class Calculators : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
    }
    void TearDown() override { ResetOrvaneGlobals(); }
};

TEST_F(Calculators, FanLawsFromAirflowOrStaticPressure)
{
    struct Case {
        int given;
        const char* given2;
        double flow2, pressure2, power2, speed2;
    } cases[] = {
        {0, "2000", 2000, 4, 8, 2000},
        {1, "4", 2000, 4, 8, 2000},
        {3, "500", 500, 0.25, 0.125, 500},
    };
    for (const Case& c : cases) {
        ResetOrvaneGlobals();
        CDlgFanLaws dlg(nullptr);
        dlg.show();
        const CAffinityRow* rows = dlg.GetRows();
        Type(dlg, rows[0].m_nEdit1, "1000");
        Type(dlg, rows[1].m_nEdit1, "1");
        Type(dlg, rows[2].m_nEdit1, "1");
        Type(dlg, rows[3].m_nEdit1, "1000");
        dlg.Control<QRadioButton>(rows[c.given].m_nRadio)->click();
        Type(dlg, rows[c.given].m_nEdit2, c.given2);
        const CAffinityLaws& laws = dlg.GetLaws();
        EXPECT_NEAR(laws.m_dFlow[1], c.flow2, 1e-9) << c.given;
        EXPECT_NEAR(laws.m_dPressure[1], c.pressure2, 1e-9) << c.given;
        EXPECT_NEAR(laws.m_dPower[1], c.power2, 1e-9) << c.given;
        EXPECT_NEAR(laws.m_dSpeed[1], c.speed2, 1e-9) << c.given;
        for (int q = 0; q < 4; ++q) {
            EXPECT_EQ(dlg.Control<QLineEdit>(rows[q].m_nEdit2)->isReadOnly(), q != c.given) << q;
            EXPECT_FALSE(dlg.Control<QLineEdit>(rows[q].m_nEdit1)->isReadOnly());
        }
    }
}

TEST_F(Calculators, PumpLawsWithoutAStateOneFlowComputeNothing)
{
    CDlgPumpLaws dlg(nullptr);
    dlg.show();
    const CAffinityRow* rows = dlg.GetRows();
    EXPECT_EQ(rows[0].m_nEdit1, 5826);
    Type(dlg, rows[1].m_nEdit1, "50");
    Type(dlg, rows[0].m_nEdit2, "300");
    EXPECT_EQ(dlg.GetLaws().m_dPressure[1], 0.0);
    EXPECT_EQ(dlg.GetLaws().m_dPower[1], 0.0);
    EXPECT_EQ(dlg.GetLaws().m_dSpeed[1], 0.0);
    // A negative state-1 flow is allowed for a pump but must not give NaN.
    Type(dlg, rows[0].m_nEdit1, "-100");
    EXPECT_EQ(dlg.GetLaws().m_dPressure[1], 0.0);
}

TEST_F(Calculators, ValuesLastFromOneOpeningToTheNext)
{
    {
        CDlgFanLaws dlg(nullptr);
        dlg.show();
        Type(dlg, dlg.GetRows()[0].m_nEdit1, "1200");
        dlg.reject();
    }
    CDlgFanLaws again(nullptr);
    again.show();
    EXPECT_EQ(again.GetLaws().m_dFlow[0], 1200.0);
    EXPECT_TRUE(again.Control<QLineEdit>(again.GetRows()[0].m_nEdit1)->text().startsWith("1,200") ||
                again.Control<QLineEdit>(again.GetRows()[0].m_nEdit1)->text().startsWith("1200"));
}

TEST_F(Calculators, BoilerFlueCombinesFullAndHalfAreas)
{
    struct Case { const char* d1; const char* d2; const char* d3; double combined; } cases[] = {
        {"10", "0", "0", 10.0},
        {"10", "10", "0", 2.0 * std::sqrt(25.0 + 12.5)},
        {"8", "6", "6", 2.0 * std::sqrt(16.0 + 4.5 + 4.5)},
    };
    for (const Case& c : cases) {
        CDlgBoilerFlueSizing dlg(nullptr);
        dlg.show();
        Type(dlg, CDlgBoilerFlueSizing::IdFirst, c.d1);
        Type(dlg, CDlgBoilerFlueSizing::IdSecond, c.d2);
        Type(dlg, CDlgBoilerFlueSizing::IdThird, c.d3);
        EXPECT_NEAR(dlg.GetCombinedDiameter(), c.combined, 1e-9) << c.d1 << " " << c.d2;
        EXPECT_TRUE(dlg.Control<QLineEdit>(CDlgBoilerFlueSizing::IdCombined)->isReadOnly());
    }
    EXPECT_NEAR(2.0 * std::sqrt(25.0 + 12.5), 12.25, 0.01);
}

TEST_F(Calculators, AirPropertiesTableRows)
{
    CDlgAirProperties dlg(nullptr);
    dlg.show();
    QTreeWidget* table = dlg.GetTable();
    ASSERT_EQ(table->topLevelItemCount(), 11);
    EXPECT_TRUE(table->topLevelItem(0)->text(0).startsWith("0"));
    EXPECT_TRUE(table->topLevelItem(10)->text(0).startsWith("100"));
    EXPECT_TRUE(dlg.Control<QLineEdit>(CDlgAirProperties::IdMinWetBulb)->isReadOnly());
    EXPECT_FALSE(dlg.Control<QLineEdit>(CDlgAirProperties::IdMinHumidity)->isReadOnly());

    struct Case { int id; const char* text; int rows; } cases[] = {
        {CDlgAirProperties::IdIncrement, "0", 0},
        {CDlgAirProperties::IdIncrement, "-5", 0},
        {CDlgAirProperties::IdIncrement, "0.0000001", MaxCalculatorRows},
        {CDlgAirProperties::IdIncrement, "25", 5},
        {CDlgAirProperties::IdMaxDryBulb, "-10", 0},
    };
    for (const Case& c : cases) {
        Type(dlg, c.id, c.text);
        EXPECT_EQ(table->topLevelItemCount(), c.rows) << c.id << " " << c.text;
    }
}

TEST_F(Calculators, AirPropertiesStepTheWetBulbOnceItIsGiven)
{
    CDlgAirProperties dlg(nullptr);
    dlg.show();
    dlg.Control<QRadioButton>(WetBulbRadioId)->click();
    EXPECT_FALSE(dlg.Control<QLineEdit>(CDlgAirProperties::IdMinWetBulb)->isReadOnly());
    EXPECT_TRUE(dlg.Control<QLineEdit>(CDlgAirProperties::IdMaxHumidity)->isReadOnly());
    Type(dlg, CDlgAirProperties::IdMinDryBulb, "50");
    Type(dlg, CDlgAirProperties::IdMinWetBulb, "40");
    Type(dlg, CDlgAirProperties::IdMaxDryBulb, "90");
    Type(dlg, CDlgAirProperties::IdMaxWetBulb, "60");
    QTreeWidget* table = dlg.GetTable();
    ASSERT_EQ(table->topLevelItemCount(), 5);
    EXPECT_TRUE(table->topLevelItem(2)->text(1).startsWith("50")) << table->topLevelItem(2)->text(1).toStdString();
}

TEST_F(Calculators, MixedAirIsHalfAndHalfWithoutAirflow)
{
    CDlgMixedAir dlg(nullptr);
    dlg.show();
    Type(dlg, CDlgMixedAir::IdAirflowA, "0");
    Type(dlg, CDlgMixedAir::IdAirflowB, "0");
    EXPECT_EQ(dlg.GetTotalAirflow(), 0.0);
    EXPECT_NEAR(dlg.GetMixedAir().GetDryBulb(), 36.0, 1e-9);  // between 0 and 72 F

    Type(dlg, CDlgMixedAir::IdAirflowA, "1000");
    Type(dlg, CDlgMixedAir::IdAirflowB, "3000");
    EXPECT_NEAR(dlg.GetMixedAir().GetDryBulb(), 54.0, 1e-9);
    EXPECT_TRUE(dlg.Control<QLineEdit>(CDlgMixedAir::IdMixEnthalpy)->isReadOnly());
    EXPECT_FALSE(dlg.Control<QLineEdit>(CDlgMixedAir::IdMixDryBulb)->text().isEmpty());
}

}  // namespace

namespace {

TEST_F(Calculators, FluidPropertiesRowsAndGlycolConcentration)
{
    CDlgFluidProperties dlg(nullptr);
    dlg.show();
    EXPECT_EQ(dlg.GetTable()->topLevelItemCount(), 11);
    EXPECT_TRUE(dlg.Control<QLineEdit>(CDlgFluidProperties::IdConcentration)->isReadOnly());
    auto* type = dlg.Control<QComboBox>(CDlgFluidProperties::IdType);
    EXPECT_EQ(type->itemText(0), "Ethylene Glycol");  // sorted by name
    EXPECT_EQ(type->currentText(), "Water");

    const int propylene = type->findText("Propylene Glycol");
    type->setCurrentIndex(propylene);
    emit type->activated(propylene);
    EXPECT_DOUBLE_EQ(OrvaneGlobals().m_ToolDialogs.m_FluidPropertiesFluid.GetConcentration(), 0.3);
    EXPECT_FALSE(dlg.Control<QLineEdit>(CDlgFluidProperties::IdConcentration)->isReadOnly());

    Type(dlg, CDlgFluidProperties::IdMaximum, "50");
    EXPECT_EQ(dlg.GetTable()->topLevelItemCount(), 0);

    // With a project the project answers each property.
    ResetOrvaneGlobals();
    CProject project;
    CDlgFluidProperties withProject(&project);
    withProject.show();
    EXPECT_EQ(withProject.GetTable()->topLevelItemCount(), 11);
}

}  // namespace
