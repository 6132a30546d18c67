#include "reports/CCoordinationExportTypeFormatEntry.h"

#include <gtest/gtest.h>

TEST(CoordinationKinds, ExportTypeNames)
{
    EXPECT_EQ(GetExportTypeName(4, TRUE), "Bill of Materials (XLSX)");
    EXPECT_EQ(GetExportTypeName(4, FALSE), "Bill of Materials");
    EXPECT_EQ(GetExportTypeName(18, TRUE), "BuyKavo Quote File");
    EXPECT_EQ(GetExportTypeName(16, TRUE), "ASHRAE CLTD Load Summary, Detailed (RTF)");
    EXPECT_EQ(GetExportTypeName(22, TRUE), "Unknown Type: 22 (Unknown Format: 22)");
}

TEST(CoordinationKinds, DocumentFlags)
{
    EXPECT_EQ(GetDocumentFlagName(0x3), "");
    EXPECT_EQ(GetDocumentFlagLetter(0x3), '?');
    EXPECT_EQ(GetDocumentFlagLetter(0x200), '7');
    EXPECT_EQ(GetDocumentFlagName(0x4), "Equipment Schedule, Packaged");
    EXPECT_EQ(GetLowestFlagIndex(0x400), 0);
    EXPECT_EQ(GetLowestFlagIndex(0x1), 0);
    EXPECT_EQ(GetLowestFlagIndex(0x180), 7);
}

TEST(CoordinationKinds, EntryArraysAreDistinctAndSortedByText)
{
    CCoordinationExportTypeFormatEntryArray types;
    const BYTE list[] = {5, 4, 5, 255};
    types.Build(list);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].m_strName, "Bill of Materials (DXF)");
    EXPECT_EQ(types[1].m_strName, "Bill of Materials (XLSX)");
    EXPECT_EQ(types.FindExportType(4), 1);
    EXPECT_EQ(types.FindExportType(7), -1);

    CCoordinationFlagEntryArray flags;
    flags.Build(0x1 | 0x8 | 0x200 | 0x400);
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_EQ(flags[0].m_strName, "ASHRAE 170 Schedule");
    EXPECT_EQ(flags[1].m_strName, "Bill of Materials");
    EXPECT_EQ(flags.FindFlag(0x1), 2);
    CCoordinationExportTypeFormatEntry none;
    EXPECT_EQ(none.m_nExportType, 255);
}
