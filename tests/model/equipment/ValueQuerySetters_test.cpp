#include "model/equipment/ValueQuerySetters.h"
#include "model/values/CFluid.h"
#include "model/values/CVoltPhase.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueQuerySetters, StoreThroughPointerAndIgnoreNull)
{
    double d = 0;
    int n = 0;
    BYTE b = 0;
    CString s;
    CQueryDoubles5 five{};
    const double* member = nullptr;
    static const double kMember = 4.5;
    SetIfNotNull(&d, 12.5);
    SetIfNotNull(&n, -3);
    SetIfNotNull(&b, BYTE{7});
    SetIfNotNull(&s, CString("P-1"));
    SetIfNotNull(&five, CQueryDoubles5{1, 2, 3, 4, 5});
    SetIfNotNull(&member, &kMember);
    EXPECT_EQ(d, 12.5);
    EXPECT_EQ(n, -3);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(s, "P-1");
    EXPECT_EQ(five[4], 5.0);
    EXPECT_EQ(member, &kMember);

    // A caller that asks nothing passes null: no write, no crash.
    SetIfNotNull(static_cast<double*>(nullptr), 1.0);
    SetIfNotNull(static_cast<CString*>(nullptr), CString("x"));
    ClearDryBulbIfNotNull(nullptr);
    AddUniqueStringIfNotNull(nullptr, "x");
}

TEST(ValueQuerySetters, RecordsCopyEveryField)
{
    CPsychrometricData given;
    given.SetDryBulb(95);
    given.SetWetBulb(75);
    given.Calculate(0);
    CPsychrometricData out;
    SetIfNotNull(&out, given);
    EXPECT_TRUE(out == given);
    EXPECT_NEAR(out.GetHumidityRatio(), given.GetHumidityRatio(), 0);

    const CFluid glycol(2, 0.3);
    CFluid fluid;
    SetIfNotNull(&fluid, glycol);
    EXPECT_TRUE(fluid == glycol);

    ClearDryBulbIfNotNull(&out);
    EXPECT_EQ(out.GetDryBulb(), -999.0);
}

TEST(ValueQuerySetters, AddUniqueStringKeepsOneOfEach)
{
    CStringArray list;
    for (const char* t : {"AHU-1", "AHU-2", "AHU-1", "ahu-1"})
        AddUniqueStringIfNotNull(&list, t);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[2], "ahu-1");
}

struct SPeak {
    double peak;
    double GetPeakLoad() const { return peak; }
};

TEST(ValueQuerySetters, PeakConsumptionLoadNeverNegative)
{
    double out = -1;
    PeakConsumptionLoad(out, SPeak{1500.0});
    EXPECT_EQ(out, 1500.0);
    PeakConsumptionLoad(out, SPeak{-20.0});
    EXPECT_EQ(out, 0.0);
}

} // namespace
