#include "model/component/CComponent.h"

#include "tests/model/component/ComponentTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kHidden = 0xFFFFFFFF;

// A kind whose answers to the colour-code questions the tests set.
class ColourKind : public CComponent {
public:
    using CComponent::CComponent;
    BYTE GetHeatingMode() override { return heating; }
    BYTE GetCoolingMode() override { return cooling; }
    BYTE GetHeatingMode2() override { return heating2; }
    BYTE GetCoolingMode2() override { return cooling2; }
    BOOL GetFilterRatingCode(BYTE& code) override
    {
        code = rating;
        return isFilter;
    }
    BOOL GetSpaceDisplayData(BYTE& kind, BOOL& top) override
    {
        kind = spaceKind;
        top = topView;
        return isSpace;
    }
    int QueryValue(void* out, DWORD code, int scenario, int position) override
    {
        if (code == 0x021B0000 && position >= -1 && position <= 1 && streams[position + 1] != 0xFF) {
            *static_cast<BYTE*>(out) = streams[position + 1];
            return 0;
        }
        return CComponent::QueryValue(out, code, scenario, position);
    }
    CComponent* Clone() const override { return new ColourKind(*this); }

    BYTE heating = 0xFF, cooling = 0xFF, heating2 = 0xFF, cooling2 = 0xFF;
    bool isFilter = false, isSpace = false;
    BYTE rating = 0, spaceKind = 0;
    BOOL topView = FALSE;
    BYTE streams[3] = {0xFF, 0xFF, 0xFF};   // positions -1, 0 and 1
};

class VentilationProject : public TestComponentProject {
public:
    BOOL GetASHRAE62SpaceCheck(const CComponent*, int check) const override
    {
        return check == 1 ? problem : secondCheck;
    }
    BOOL problem = FALSE, secondCheck = FALSE;
};

} // namespace

TEST(CComponentDraw, HeatingAndCoolingModeCodes)
{
    struct Case {
        BYTE code, heating, cooling;
        COLORREF expected;
    };
    const Case cases[] = {
        {62, 1, 0, 0x0000FF},    // heating only: the heating usage colour
        {62, 1, 2, kGreen},      // both, different
        {62, 0, 2, 0xFF0000},    // cooling only
        {62, 0xFF, 2, kGreen},   // unknown mode
        {63, 7, 0, 0x8080FF},
        {64, 0, 2, 0xFF0000},
        {71, 0, 0, kHidden},     // 0 hides
        {72, 0, 0xFF, kHidden},  // unknown hides too
        {71, 1, 0, 0x0000FF},
    };
    for (const Case& k : cases) {
        ColourKind c;
        c.heating = k.heating;
        c.cooling = k.cooling;
        EXPECT_EQ(c.GetFillColor(k.code, 0), k.expected) << int(k.code) << " " << int(k.heating) << "/" << int(k.cooling);
    }
}

TEST(CComponentDraw, SecondModePairHidesWhenNeitherIsOn)
{
    ColourKind c;
    c.heating2 = 0;
    c.cooling2 = 0;
    EXPECT_EQ(c.GetFillColor(65, 0), kHidden);
    c.cooling2 = 2;
    EXPECT_EQ(c.GetFillColor(65, 0), 0xFF0000u);
    c.heating2 = 1;
    EXPECT_EQ(c.GetFillColor(65, 0), kGreen);
    c.cooling2 = 0;
    EXPECT_EQ(c.GetFillColor(65, 0), 0x0000FFu);
}

TEST(CComponentDraw, FilterRatingShades)
{
    struct Case {
        BYTE rating;
        COLORREF expected;
    };
    const Case cases[] = {
        {20, 0x00FFFF}, {1, RGB(195, 195, 0)}, {10, RGB(223, 223, 0)}, {21, 0x404040}, {22, 0xC4C4C4},
        {0, 0x808000},    // no rating: the colour of code 2
        {23, 0xC0C0C0},   // unknown grade: the plain mapping
    };
    for (const Case& k : cases) {
        ColourKind c;
        c.isFilter = true;
        c.rating = k.rating;
        EXPECT_EQ(c.GetFillColor(13, 0), k.expected) << int(k.rating);
    }
    // Code 13 on anything but a filter keeps the plain mapping.
    ColourKind other;
    other.rating = 20;
    EXPECT_EQ(other.GetFillColor(13, 0), other.GetColorForCode(13));
}

TEST(CComponentDraw, FilterColourComesFromTheTopmostOwner)
{
    ColourKind owner;
    owner.isFilter = true;
    owner.rating = 20;
    ColourKind part(nullptr, &owner, 1);
    EXPECT_EQ(part.GetFillColor(13, 0), 0x00FFFFu);
}

TEST(CComponentDraw, SpaceSideAirStreams)
{
    ColourKind space;
    space.isSpace = true;
    space.streams[1] = 2;   // position 0: supply
    EXPECT_EQ(space.GetFillColor(57, 0), 0x800080u);
    EXPECT_EQ(space.GetFillColor(58, 0), kGreen);   // position 1 unanswered
    space.streams[2] = 6;
    EXPECT_EQ(space.GetFillColor(58, 0), 0x008000u);

    // Anything but a space keeps the plain mapping of 57 and 58, even when it
    // answers the air-stream question.
    ColourKind coil;
    coil.streams[1] = 2;
    EXPECT_EQ(coil.GetFillColor(57, 0), coil.GetColorForCode(57));
    EXPECT_EQ(coil.GetFillColor(58, 0), coil.GetColorForCode(58));
    // Code 3 asks position -1 of any kind.
    coil.streams[0] = 1;
    EXPECT_EQ(coil.GetFillColor(3, 0), 0xFF0000u);
}

TEST(CComponentDraw, SpaceKindColours)
{
    struct Case {
        BYTE kind;
        BOOL topView, problem, second;
        COLORREF expected;
    };
    const Case cases[] = {
        {6, FALSE, TRUE, TRUE, 0x0000FF},  {6, FALSE, FALSE, TRUE, 0xA0FFFF}, {6, FALSE, FALSE, FALSE, 0x80FF80},
        {7, TRUE, TRUE, FALSE, 0xFFBE8C},  {1, TRUE, TRUE, TRUE, 0xFFFFFF},   {1, FALSE, FALSE, FALSE, 0xC0C0C0},
    };
    for (const Case& k : cases) {
        VentilationProject project;
        project.problem = k.problem;
        project.secondCheck = k.second;
        ColourKind space(&project);
        space.isSpace = true;
        space.spaceKind = k.kind;
        space.topView = k.topView;
        EXPECT_EQ(space.GetFillColor(61, 0), k.expected) << int(k.kind);
    }
    // A space kind 6 without a project: no verdict, the no-problem colour.
    ColourKind alone;
    alone.isSpace = true;
    alone.spaceKind = 6;
    EXPECT_EQ(alone.GetFillColor(61, 0), 0x80FF80u);
}
