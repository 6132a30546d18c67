#include "model/values/CVoltPhase.h"

#include "tests/model/ModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(CVoltPhase, FormatsShortAndLongForms)
{
    const CVoltPhase supply(460, 3);
    EXPECT_EQ(supply.Format(true, true, false), "460/3/60");
    EXPECT_EQ(supply.Format(true, false, false), "460/3");
    EXPECT_EQ(supply.Format(false, false, false), "460v/3ph");
    EXPECT_EQ(supply.Format(false, true, true), "460v/3ph/50Hz");

    const CVoltPhase undefined(0, 3);
    EXPECT_TRUE(undefined.IsUndefined());
    EXPECT_TRUE(CVoltPhase(120, 0).IsUndefined());
    for (bool hertz : {false, true}) {
        EXPECT_EQ(undefined.Format(true, hertz, hertz), "N/A");
        EXPECT_EQ(undefined.Format(false, hertz, !hertz), "n/a");
    }
}

TEST(CVoltPhase, ComparesBothFields)
{
    EXPECT_TRUE(CVoltPhase(208, 1) != CVoltPhase(208, 3));
    EXPECT_FALSE(CVoltPhase(208, 3) != CVoltPhase(208, 3));
    CVoltPhase v(208, 3);
    v.Clear();
    EXPECT_EQ(v, CVoltPhase());
}

TEST(CVoltPhase, StoresVoltsThenPhases)
{
    CVoltPhase supply(460, 3);
    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { supply.Serialize(ar, f); });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().w(460).b(3)));
    EXPECT_EQ(file.GetVersion(CVoltPhase::ClassId), 0);

    CVoltPhase back;
    EXPECT_EQ(Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { back.Serialize(ar, f); }), 0u);
    EXPECT_EQ(back, supply);
}

TEST(CVoltPhase, LoadRejectsOtherVersions)
{
    PromptGuard guard;
    for (WORD version : {WORD(1), WORD(0xFFFF)}) {
        TestFile file;
        file.SetVersionTable({{CVoltPhase::ClassId, version}});
        CVoltPhase v;
        EXPECT_THROW(Load(file, ByteBuilder().w(460).b(3), [&](CArchive& ar, COrvaneFile* f) { v.Serialize(ar, f); }),
                     CUserException);
    }
}
