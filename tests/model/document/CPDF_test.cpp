#include "model/document/CPDF.h"

#include "platform/CException.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace testsupport;

CPDF MakeBackground()
{
    CPDF pdf;
    pdf.AddFile()->m_strPath = "/jobs/plant/Floor 1.pdf";
    pdf.AddFile()->m_strPath = "/jobs/plant/Floor 2.pdf";
    CPDFMapping* m = pdf.AddMapping();
    m->m_nColumn = 2;
    m->m_nRow = 1;
    m->m_nFileIndex = 1;
    m->m_nPage = 3;
    m->SetHorizontalShift(-1.5);
    m->SetVerticalShift(0.25);
    m->m_dScaling = 0.5;
    m->RotateRight();
    CPDFMapping* hidden = pdf.AddMapping();
    hidden->m_bVisible = 0;
    hidden->m_nColumn = 5;
    hidden->m_nRow = 4;
    return pdf;
}

TEST(CPDF, PagesAndMappings)
{
    CPDF empty;
    int columns = -1, rows = -1;
    empty.GetPageExtent(columns, rows);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(rows, 0);

    CPDF pdf = MakeBackground();
    pdf.GetPageExtent(columns, rows);
    EXPECT_EQ(columns, 2);  // the hidden mapping at (5, 4) does not count
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(pdf.FindMapping(5, 4), nullptr);
    ASSERT_NE(pdf.FindMapping(2, 1), nullptr);
    EXPECT_EQ(pdf.FindFile("/JOBS/plant/floor 2.pdf"), pdf.GetFile(1));
    EXPECT_EQ(pdf.IndexOfFile(pdf.GetFile(1)), 1);
    EXPECT_EQ(pdf.GetFile(2), nullptr);
    EXPECT_EQ(pdf.GetFilePath(-1), "");

    CPDFMapping* m = pdf.FindMapping(2, 1);
    EXPECT_EQ(m->m_bHorizontalShiftNegative, 1);
    EXPECT_DOUBLE_EQ(m->m_dHorizontalShift, 1.5);
    EXPECT_DOUBLE_EQ(m->GetHorizontalShift(), -1.5);
    m->SetHorizontalShift(-0.0);
    EXPECT_EQ(m->m_bHorizontalShiftNegative, 0);
    EXPECT_FALSE(std::signbit(m->m_dHorizontalShift));

    CPDFMapping turn;
    turn.RotateLeft();
    EXPECT_EQ(turn.m_bRotation, 3);
    for (int i = 0; i < 3; ++i)
        turn.RotateLeft();
    EXPECT_EQ(turn.m_bRotation, 0);  // four quarter turns back where it began
    turn.m_bRotation = 3;
    turn.RotateRight();
    EXPECT_EQ(turn.m_bRotation, 0);

    ASSERT_TRUE(pdf.RemoveMapping(m));
    EXPECT_EQ(pdf.FindMapping(2, 1), nullptr);
    delete m;  // the caller owns a removed mapping
}

TEST(CPDF, CopiesCompareFilesWithoutRegardToCase)
{
    const CPDF pdf = MakeBackground();
    CPDF copy(pdf);
    EXPECT_FALSE(copy.IsDifferent(pdf));
    copy.GetFile(0)->m_strPath = "/JOBS/PLANT/FLOOR 1.PDF";
    EXPECT_FALSE(copy.IsDifferent(pdf));
    copy.m_mappingArray.GetAt(0)->m_dScaling = 0.5000001;
    EXPECT_TRUE(copy.IsDifferent(pdf));
    copy = pdf;
    copy.AddMapping();
    EXPECT_TRUE(copy.IsDifferent(pdf));
}

TEST(CPDF, StoredFormRoundTripAndRelativePaths)
{
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative);
        TestProject project;
        project.flags = relative ? DWORD{ProjectFlag_RelativePaths} : DWORD{0};
        TestFile out(&project, "/jobs/plant/Plant.orp");
        const CPDF pdf = MakeBackground();
        const Bytes bytes = Store(out, [&](CArchive& ar, COrvaneFile* f) { const_cast<CPDF&>(pdf).Serialize(ar, f); });

        // The project and its PDF files moved together to another folder.
        TestFile in(&project, "/moved/Plant.orp");
        for (const CObjectVersion& v : out.GetVersionTable())
            in.SetVersion(v.m_wClassId, v.m_wVersion);
        CPDF back;
        Load(in, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); });
        ASSERT_EQ(back.m_fileArray.GetSize(), 2);
        EXPECT_EQ(back.GetFilePath(1), relative ? "/moved/Floor 2.pdf" : "/jobs/plant/Floor 2.pdf");
        ASSERT_EQ(back.m_mappingArray.GetSize(), 2);
        const CPDFMapping* m = back.m_mappingArray.GetAt(0);
        EXPECT_FALSE(m->IsDifferent(*pdf.m_mappingArray.GetAt(0)));
        EXPECT_EQ(m->m_bRotation, 1);
    }
}

TEST(CPDF, VersionZeroMappingHasNoRotationAndForeignEntriesAreRefused)
{
    // CPDF v0 with no files and one mapping of version 0.
    TestProject project;
    TestFile in(&project);
    in.SetVersion(CPDF::ClassId, 0);
    in.SetVersion(CPDFMapping::ClassId, 0);
    ByteBuilder w;
    w.dw(0).dw(1).w(0x502).b(1).i32(1).i32(2).i32(0).i32(1).b(0).d(0).b(0).d(0).d(1.0);
    CPDF pdf;
    Load(in, w, [&](CArchive& ar, COrvaneFile* f) { pdf.Serialize(ar, f); });
    ASSERT_EQ(pdf.m_mappingArray.GetSize(), 1);
    EXPECT_EQ(pdf.m_mappingArray.GetAt(0)->m_nRow, 2);
    EXPECT_EQ(pdf.m_mappingArray.GetAt(0)->m_bRotation, 0);

    ByteBuilder foreign;
    foreign.dw(1).w(0x502);
    PromptGuard guard;
    CPDF refused;
    EXPECT_THROW(Load(in, foreign, [&](CArchive& ar, COrvaneFile* f) { refused.Serialize(ar, f); }), CUserException);
    EXPECT_EQ(guard.prompt.Texts().size(), 1u);
}

}  // namespace
