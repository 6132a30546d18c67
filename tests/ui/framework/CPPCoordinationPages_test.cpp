// The coordination pages, offscreen: the document boxes of a kind with the
// packaged-schedule rule, a labour rate typed over three selected cost
// lines of two objects, the own cost line of two objects, and the related
// documents that are on the disk.
#include "ui/framework/CPPCoordinationPages.h"

#include "model/component/CComponent.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/values/CRelatedDocument.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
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

class CostOwner : public CComponent {
public:
    CostOwner(const char* id, std::vector<double> materials)
    {
        SetIdentification(id);
        for (double m : materials) {
            auto* line = new CCostData(3);
            line->m_dMaterialCost = m;
            line->CalcTotals();
            GetCostDataArray().Add(line);
        }
    }
    ~CostOwner() override { GetCostDataArray().DeleteAll(); }
};

class CoordinationPagesUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ResetOrvaneGlobals();
    }
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
};

TEST_F(CoordinationPagesUi, PackagedScheduleFollowsTheEquipmentScheduleBox)
{
    DWORD working = 0;
    int changes = 0;
    CPPCoordination::CSheetLink link;
    link.m_WorkingFlags = [&]() -> DWORD& { return working; };
    link.m_Documents = [] { return DWORD(0x1 | 0x4); };
    link.m_Changed = [&] { ++changes; };
    CPPCoordination page(link);
    auto box = [&](DWORD bit) {
        const int i = page.GetEditor().GetEntries().FindFlag(bit);
        return page.findChild<QCheckBox*>(QString::number(CCoordinationFlagsEditor::BoxIds[i]));
    };
    EXPECT_EQ("Equipment Schedule", box(0x1)->text());
    EXPECT_FALSE(box(0x4)->isEnabled());
    EXPECT_TRUE(page.findChild<QCheckBox*>(QString::number(CCoordinationFlagsEditor::BoxIds[2]))->isHidden());
    box(0x1)->click();
    EXPECT_EQ(0x1u, working);
    EXPECT_EQ(1, changes);
    EXPECT_TRUE(box(0x4)->isEnabled());
}

TEST_F(CoordinationPagesUi, LaborRateTypedOverThreeLinesKeepsTheirMaterialCosts)
{
    CostOwner a("P-1", {10, 20}), b("P-2", {30});
    CMyPtrArray<CCostData> workingLines;
    CAdditionalCostEditor editor;
    editor.LoadObjects(workingLines, {&a, &b});
    CPPCoordinationCostAdditional::CSheetLink link;
    link.m_Edited = [&] { return std::vector<CEquipment*>{&a, &b}; };
    CPPCoordinationCostAdditional page(editor, link);
    page.Refresh();
    auto* list = page.findChild<QTreeWidget*>("5309");
    ASSERT_EQ(3, list->topLevelItemCount());
    EXPECT_EQ(3, list->columnCount());
    page.SelectEntries(editor.GetEntries());
    auto* material = page.findChild<QLineEdit*>("6449");
    EXPECT_TRUE(material->text().isEmpty());  // the lines differ
    auto* rate = page.findChild<QLineEdit*>("6444");
    rate->setText("50");
    rate->setModified(true);
    page.OnFieldEdited(6444);
    std::vector<double> materials;
    for (const auto& e : editor.GetEntries()) {
        EXPECT_NEAR(50.0, e->m_pLine->m_dLaborRate, 1e-9);
        materials.push_back(e->m_pLine->m_dMaterialCost);
    }
    EXPECT_EQ((std::vector<double>{10, 20, 30}), materials);
    EXPECT_TRUE(m_Prompt.Texts().empty());

    page.findChild<QPushButton*>("5464")->click();
    EXPECT_EQ(0, list->topLevelItemCount());
    EXPECT_FALSE(page.findChild<QPushButton*>("5464")->isEnabled());
    workingLines.DeleteAll();
}

TEST_F(CoordinationPagesUi, OwnCostLineWritesOnlyWhatTheUserTyped)
{
    CostOwner a("P-1", {}), b("P-2", {});
    a.GetCostData().m_dMaterialCost = 100;
    a.GetCostData().m_dLaborRate = 40;
    b.GetCostData().m_dMaterialCost = 250;  // differs: shown blank
    b.GetCostData().m_dLaborRate = 40;
    a.GetCostData().m_strDescription = "Pump";
    b.GetCostData().m_strDescription = "Pump";
    for (CostOwner* o : {&a, &b}) {
        o->GetCostData().m_dLaborPerUnit = 2;
        o->GetCostData().CalcTotals();
    }
    CCostData working = a.GetCostData();
    int changes = 0;
    CPPCoordinationCost::CSheetLink link;
    link.m_Working = [&]() -> CCostData& { return working; };
    link.m_Others = [&] { return std::vector<const CCostData*>{&b.GetCostData()}; };
    link.m_Changed = [&] { ++changes; };
    CPPCoordinationCost page(link);
    auto edit = [&](int id) { return page.findChild<QLineEdit*>(QString::number(id)); };
    EXPECT_TRUE(edit(6449)->text().isEmpty());   // material cost differs
    EXPECT_FALSE(edit(6444)->text().isEmpty());  // the labour rate is shared
    EXPECT_TRUE(edit(6452)->isReadOnly());       // derived
    EXPECT_TRUE(edit(5457)->isReadOnly());       // the quantity is entered on the additional page
    EXPECT_FALSE(edit(6446)->isEnabled());       // no description of the user's yet
    auto* given = page.findChild<QCheckBox*>("6456");
    EXPECT_TRUE(given->isTristate());

    given->click();
    EXPECT_TRUE(edit(6446)->isEnabled());
    edit(6444)->setText("55");
    edit(6444)->setModified(true);
    page.OnFieldEdited(6444);
    EXPECT_NEAR(110.0, working.m_dLaborCost, 1e-9);  // 55 x 2 labour hours
    EXPECT_EQ(2, changes);

    page.WriteBack(a.GetCostData());
    page.WriteBack(b.GetCostData());
    EXPECT_NEAR(55.0, b.GetCostData().m_dLaborRate, 1e-9);
    EXPECT_NEAR(250.0, b.GetCostData().m_dMaterialCost, 1e-9);  // left as it was
    EXPECT_NEAR(100.0, a.GetCostData().m_dMaterialCost, 1e-9);
    EXPECT_NEAR(250.0 + 110.0, b.GetCostData().m_dTotalPerUnit, 1e-9);
    EXPECT_TRUE(b.GetCostData().m_bFlags & CCostData::Flag_UserDescription);
    EXPECT_TRUE(m_Prompt.Texts().empty());
}

TEST_F(CoordinationPagesUi, RelatedDocumentsListOnlyFilesOnTheDiskOfTheEditedEquipment)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    int document = 0;
    CProject project(&document);
    CostOwner a("AHU-2", {}), b("AHU-10", {}), other("P-1", {});
    auto add = [&](int kind, const char* file, const char* title, std::vector<CEquipment*> owners, bool onDisk) {
        auto* d = new CRelatedDocument;
        d->SetKind(kind);
        d->SetFileName(file);
        d->SetTitle(title);
        d->SetEquipmentType("Air Handler");
        d->SetManufacturer("Maker");
        for (CEquipment* e : owners)
            d->AddEquipment(e);
        d->SetLocalRootAndUpdate(root.path().toUtf8().constData());
        if (onDisk) {
            QDir().mkpath(QString::fromUtf8(d->GetLocalFolder().GetString()));
            QFile f(QString::fromUtf8(d->GetLocalFilePath().GetString()));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        project.m_RelatedDocumentArray.Add(d);
        return d;
    };
    add(2, "sub.pdf", "Submittal", {&a}, true);
    add(1, "cat.pdf", "Catalogue", {&a, &b}, true);
    add(1, "missing.pdf", "Not downloaded", {&a}, false);
    add(1, "pump.pdf", "Pump", {&other}, true);

    std::vector<CString> opened;
    CPPCoordinationRelatedDocuments::CSheetLink link;
    link.m_pProject = &project;
    link.m_Edited = [&] { return std::vector<CEquipment*>{&a, &b}; };
    link.m_Open = [&](const CString& path) { opened.push_back(path); };
    CPPCoordinationRelatedDocuments page(link);
    auto* list = page.findChild<QTreeWidget*>("5309");
    ASSERT_EQ(2, list->topLevelItemCount());
    EXPECT_EQ(4, list->columnCount());  // several objects: the "ID" column
    EXPECT_EQ("Literature", list->topLevelItem(0)->text(0));  // sorted by type first
    EXPECT_EQ("cat.pdf", list->topLevelItem(0)->text(1));
    EXPECT_EQ("AHU-2, AHU-10", list->topLevelItem(0)->text(3));
    EXPECT_EQ("Submittal", list->topLevelItem(1)->text(0));
    auto* open = page.findChild<QPushButton*>("7410");
    EXPECT_FALSE(open->isEnabled());
    list->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(open->isEnabled());
    open->click();
    ASSERT_EQ(1u, opened.size());
    EXPECT_TRUE(QString::fromUtf8(opened[0].GetString()).endsWith("sub.pdf"));

    // A file removed since the list was filled opens nothing.
    QFile::remove(QString::fromUtf8(opened[0].GetString()));
    open->click();
    EXPECT_EQ(1u, opened.size());
    project.m_RelatedDocumentArray.DeleteAll();
}

}  // namespace
