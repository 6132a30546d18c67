#include "io/export/CFileFormatExcel.h"

#include "platform/Prompt.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CElectricalSchedule.h"
#include "tests/io/export/ExportTestSupport.h"
#include "tests/reports/CoordinationFixture.h"

#include <gtest/gtest.h>

#include <xlsxwriter.h>

using namespace export_test;
using namespace coordination_test;

namespace {

// A writer with an open workbook and sheet, for the cell operations.
class OpenWorkbook : public CFileFormatExcel {
public:
    explicit OpenWorkbook(const std::string& path) : CFileFormatExcel(path.c_str(), TRUE)
    {
        EXPECT_TRUE(BeginBook());
        SetupBook();
        AddSheet("Cells");
    }
    using CFileFormatExcel::m_Cells;
    using CFileFormatExcel::m_SheetNames;
    using CFileFormatExcel::SaveBook;
    using CFileFormatExcel::WriteScheduleSheet;
    double NumberAt(int row, int col) const { return m_Cells.at({row, col}).m_dValue; }
};

} // namespace

TEST(CFileFormatExcel, NumbersAreRoundedToTheirStepAndFormatted)
{
    ScratchDir dir;
    OpenWorkbook book(dir / "n.xlsx");
    const CLibXLFormat plain;
    struct Case {
        double value, step, stored;
        bool whole;
    } cases[] = {{1234.5, 1, 1235, true}, {0.456, 0.01, 0.46, false}, {2.0, 0.1, 2, true}};
    int row = 0;
    for (const Case& c : cases) {
        book.WriteNumber(c.value, c.step, TRUE, plain, row, 0);
        EXPECT_DOUBLE_EQ(book.NumberAt(row, 0), c.stored);
        EXPECT_EQ(book.GetCellFormat(row, 0).m_nNumFormat, c.whole ? book.m_nWholeNumberFormat : book.m_nFractionFormat);
        ++row;
    }
    CLibXLFormat yellow;
    yellow.m_nFillPattern = CLibXLFormat::FillSolid;
    yellow.m_nFillColor = 43;
    book.WriteNumber(5, 1, FALSE, yellow, row, 0);
    EXPECT_EQ(book.m_Cells.at({row, 0}).m_nKind, 0); // blank, but formatted
    EXPECT_EQ(book.GetCellFormat(row, 0).m_nFillColor, 43);
}

TEST(CFileFormatExcel, EqualFormatsShareOneLibraryFormat)
{
    ScratchDir dir;
    OpenWorkbook book(dir / "f.xlsx");
    CLibXLFormat a;
    book.WriteText("one", a, 0, 0);
    book.WriteText("two", a, 1, 0);
    EXPECT_EQ(book.GetFormatCache().GetSize(), 1);
    book.FillCellsGray(1, 0, 1, 1);
    EXPECT_EQ(book.GetFormatCache().GetSize(), 2);
    EXPECT_EQ(book.GetCellFormat(0, 0).m_nFillPattern, 0);
    book.MergeCells(2, 2, 1, 1); // a single cell: nothing
    book.OutlineThin(4, 0, 2, 3);
    EXPECT_EQ(book.GetCellFormat(4, 1).m_nBorderTop, 1);
    EXPECT_EQ(book.GetCellFormat(4, 1).m_nBorderBottom, 0);
    EXPECT_EQ(book.GetCellFormat(5, 2).m_nBorderRight, 1);
    book.KeepOuterBorders(4, 0, 2, 1);
    EXPECT_EQ(book.GetCellFormat(4, 0).m_nBorderLeft, 1);
    book.SetLandscape();
    book.SetZoom(85);
    book.FreezePanes(2, 1);
    book.RepeatColumns(0, 1);
    book.SaveBook();
    EXPECT_TRUE(fs::exists(dir / "f.xlsx"));
}

TEST(CFileFormatExcel, PagesWithTheSameSheetNameGetSheetsOfTheirOwn)
{
    ScratchDir dir;
    OpenWorkbook book(dir / "names.xlsx");
    book.AddSheet("cells");
    book.AddSheet("Pumps?");
    EXPECT_EQ(book.m_SheetNames, (std::vector<CString>{"Cells", "cells (2)", "Pumps_"}));
    book.SaveBook();
}

TEST(CFileFormatExcel, TextHelpers)
{
    EXPECT_EQ(CFileFormatExcel::GetLetterLabel(0), "a");
    EXPECT_EQ(CFileFormatExcel::GetLetterLabel(25), "z");
    EXPECT_EQ(CFileFormatExcel::GetLetterLabel(26), "aa");
    EXPECT_EQ(CFileFormatExcel::GetLetterLabel(27), "bb");
    EXPECT_EQ(CFileFormatExcel::FormatIntText(0, TRUE), "");
    EXPECT_EQ(CFileFormatExcel::JoinNumbersText({1.26, 0, 3}, 0.1, FALSE), "1.3, 0, 3");
    EXPECT_EQ(CFileFormatExcel::MapScheduleBorder(2), 5);
    EXPECT_EQ(CFileFormatExcel::MapScheduleBorder(7), 1);
    EXPECT_EQ(CFileFormatExcel::MakeSheetName("Pumps [A/B]: main *"), "Pumps _A_B__ main _");
    EXPECT_EQ(CFileFormatExcel::MakeSheetName(CString('x', 40)).GetLength(), 31);
    // A name cut at 31 bytes keeps whole characters ("é" is two bytes).
    EXPECT_EQ(CFileFormatExcel::MakeSheetName(CString('x', 30) + "\xC3\xA9"), CString('x', 30));
}

TEST(CFileFormatExcel, SpannedScheduleCellIsWrittenOnceWithTheSpanBorder)
{
    ScratchDir dir;
    TestProject project;
    CBillOfMaterials bill(&project);
    bill.Build();
    OpenWorkbook book(dir / "span.xlsx");
    CLibXLFormat formats[4];
    book.WriteScheduleSheet(*bill.m_pPage, formats);
    // The title spans all nine page columns (sheet columns 1-9): the text is
    // in the first cell, and every cell of the span takes the heavy right
    // border of the span's last cell.
    EXPECT_EQ(book.m_Cells.at({1, 1}).m_strText, "BILL OF MATERIALS");
    for (int c = 2; c <= 9; ++c) {
        EXPECT_EQ(book.m_Cells.at({1, c}).m_strText, "") << c;
        EXPECT_EQ(book.GetCellFormat(1, c).m_nBorderRight, CLibXLFormat::BorderThick) << c;
    }
    // The group heading COST PER UNIT spans four columns with a thin frame.
    EXPECT_EQ(book.m_Cells.at({2, 4}).m_strText, "COST PER UNIT");
    EXPECT_EQ(book.GetCellFormat(2, 5).m_nBorderRight, CLibXLFormat::BorderThin);
}

TEST(CFileFormatExcel, UnwritableTargetTellsTheUserAndLeavesNoFile)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    TestProject project;
    CBillOfMaterials bill(&project);
    bill.Build();
    CFileFormatExcel writer("/nonexistent-folder/bill.xlsx", TRUE);
    EXPECT_FALSE(writer.WriteScheduleWorkbook(bill));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, "Unable to create schedule spreadsheet.");
}

TEST(CFileFormatExcel, EquipmentScheduleOfASmallProjectOpensInASpreadsheet)
{
    if (!HaveOffice())
        GTEST_SKIP() << "no office suite installed";
    ScratchDir dir;
    TestProject project;
    project.m_strName = "Clinic";
    project.m_dwFlags |= ProjectFlag_BothUnits;
    TestPump p10("P-10", 120, 40), p2("P-2", 80, 35);
    p2.m_Notes = {{0x1, "Provide spare seal kit."}};
    auto schedule = CEquipmentSchedule::Build(&project, {&p10, &p2}, {});
    const std::string path = dir / "Clinic - Equipment Schedule.xlsx";
    CFileFormatExcel writer(path.c_str(), TRUE);
    ASSERT_TRUE(writer.WriteScheduleWorkbook(*schedule)) << writer.GetMessage();

    // Every sheet to its own CSV file, UTF-8.
    ASSERT_TRUE(ConvertWithOffice(path, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
        dir.path().string()));
    const std::string project_csv = ReadFile(dir / "Clinic - Equipment Schedule-Project.csv");
    const std::string pumps = ReadFile(dir / "Clinic - Equipment Schedule-Pumps.csv");
    EXPECT_NE(project_csv.find("PROJECT"), std::string::npos);
    EXPECT_NE(project_csv.find("CLINIC"), std::string::npos);
    EXPECT_NE(pumps.find("PUMP SCHEDULE"), std::string::npos);
    EXPECT_NE(pumps.find("(CFM)"), std::string::npos);
    EXPECT_NE(pumps.find("(L/S)"), std::string::npos);
    EXPECT_NE(pumps.find(",P-2,80,35,1"), std::string::npos) << pumps;
    EXPECT_NE(pumps.find(",,38,11,"), std::string::npos) << pumps;
    EXPECT_NE(pumps.find("1. PROVIDE SPARE SEAL KIT."), std::string::npos);
    EXPECT_LT(pumps.find("P-2"), pumps.find("P-10"));
}

TEST(CFileFormatExcel, BillOfMaterialsWorkbookKeepsItsSheetAndTotals)
{
    if (!HaveOffice())
        GTEST_SKIP() << "no office suite installed";
    ScratchDir dir;
    TestProject project;
    CBillOfMaterials bill(&project);
    TestObject p1("P-1"), p2("P-2");
    CCostData cost(0, "Inline pump", 1, 0);
    cost.m_dMaterialCost = 1500;
    cost.CalcTotals();
    bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(&p1, cost));
    bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(&p2, cost));
    bill.Build();
    const std::string path = dir / "bill.xlsx";
    CFileFormatExcel writer(path.c_str(), TRUE);
    ASSERT_TRUE(writer.WriteScheduleWorkbook(bill));
    ASSERT_TRUE(ConvertWithOffice(path, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
        dir.path().string()));
    const std::string csv = ReadFile(dir / "bill-Bill of Materials.csv");
    EXPECT_NE(csv.find("BILL OF MATERIALS"), std::string::npos) << csv;
    EXPECT_NE(csv.find("COST PER UNIT"), std::string::npos);
    EXPECT_NE(csv.find("INLINE PUMP,\"P-1, P-2\",2.0 EA.,1500.00,0.00,0.00,1500.00,3000,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("TOTAL,,,,,,,3000,"), std::string::npos);
}

TEST(CFileFormatExcel, ElectricalScheduleKeepsItsTwoLineGroupHeadings)
{
    if (!HaveOffice())
        GTEST_SKIP() << "no office suite installed";
    ScratchDir dir;
    TestProject project;
    project.m_strName = "Clinic";
    CElectricalSchedule schedule(&project);
    CElectricalData d;
    d.m_strDescription = "Exhaust fan";
    d.m_strIdentification = "EF-1";
    d.m_strLocation = "Roof";
    d.m_VoltPhase = CVoltPhase(460, 3);
    d.m_nDataType = CElectricalData::Data_FLA;
    d.m_dValue = 4.2;
    d.m_nVSDBy = 3;
    schedule.m_pPage->InsertEntry(new CElectricalSchedulePage::CEntry(nullptr, d));
    schedule.Build();
    const std::string path = dir / "electrical.xlsx";
    CFileFormatExcel writer(path.c_str(), FALSE);
    ASSERT_TRUE(writer.WriteScheduleWorkbook(schedule));
    ASSERT_TRUE(ConvertWithOffice(path, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
        dir.path().string()));
    const std::string csv = ReadFile(dir / "electrical-Electrical.csv");
    EXPECT_NE(csv.find("CLINIC ELECTRICAL COORDINATION SCHEDULE"), std::string::npos) << csv;
    EXPECT_NE(csv.find("POWER,,,START-,,DISCON-,,VSD"), std::string::npos) << csv;
    EXPECT_NE(csv.find("BY,,,ER BY,,NECT BY,,BY"), std::string::npos) << csv;
    EXPECT_NE(csv.find("EXHAUST FAN,EF-1,ROOF,460/3/60,,,,,,4.2,X,,,X,,X,,,X,,1,EF-1"), std::string::npos) << csv;
    EXPECT_NE(csv.find("1. INTEGRAL VSD"), std::string::npos);
}
