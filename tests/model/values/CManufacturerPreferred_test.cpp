#include "model/values/CManufacturerPreferred.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(Manufacturers, NamesByCode)
{
    EXPECT_EQ(GetManufacturerName(0), "(None)");
    EXPECT_EQ(GetManufacturerName(1), "Kavo");
    EXPECT_EQ(GetManufacturerName(57), "HPT");
    EXPECT_EQ(GetManufacturerName(10), "Unnamed manufacturer (   a)");
    EXPECT_EQ(GetManufacturerName(58), "Unnamed manufacturer (  3a)");
    EXPECT_EQ(GetManufacturerName(0xFFFF), "");
}

TEST(Manufacturers, ColourGroupsIgnoreLetterCase)
{
    EXPECT_EQ(GetManufacturerColorGroup("Titus"), 1);
    EXPECT_EQ(GetManufacturerColorGroup("tItUs"), 1);
    EXPECT_EQ(GetManufacturerColorGroup("Weil-McLain"), 2);
    EXPECT_EQ(GetManufacturerColorGroup("KRUEGER"), 3);
    EXPECT_EQ(GetManufacturerColorGroup("(None)"), 0);
    EXPECT_EQ(GetManufacturerColorGroup("Titus "), 0);
    EXPECT_EQ(GetManufacturerGroupColor(1, 0), RGB(0, 128, 0));
    EXPECT_EQ(GetManufacturerGroupColor(0, 0x123456), 0x123456u);
    // Every named manufacturer but "(None)" belongs to a group.
    for (WORD code = 1; code <= ORVN_LastManufacturer; ++code)
        if (code != 10) {
            EXPECT_NE(GetManufacturerColorGroup(GetManufacturerName(code)), 0) << code;
        }
}

TEST(CManufacturerPreferred, StoresKindAndManufacturer)
{
    CManufacturerPreferred pref(0x00020003, 15);
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { pref.Serialize(ar, f); });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().i32(0x00020003).w(15)));
    CManufacturerPreferred back;
    EXPECT_TRUE(back != pref);
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); });
    EXPECT_FALSE(back != pref);
    EXPECT_EQ(back.GetObjectType(), 41);

    PromptGuard guard;
    file.SetVersionTable({{CManufacturerPreferred::ClassId, 1}});
    EXPECT_THROW(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), CUserException);
}
