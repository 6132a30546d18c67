// The symbol source's reader and its checks: a mistake in the source must
// stop the build with a message naming the line, never produce a master that
// a component cannot be drawn or connected with.
#include "tools/ordgen/SymbolSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ordgen::ResolvedSymbol;
using ordgen::SymbolSource;

const char* const kKind = R"(
kind CThing row 7 options type
  point 0 "In" medium 0 flow in
  point 1 "Out" medium 0/18 flow out
end
)";

// A valid family around the given shape lines and extra drawing.
std::string Family(const std::string& body, const std::string& shapes)
{
    return std::string(kKind) + "family thing kind CThing\n  rect -0.2 -0.1 0.2 0.1\n"
           + "  connect 0 left -0.2 0\n  connect 1 right 0.2 0 stub 0.15 noarrow\n" + body + shapes + "end\n";
}

std::string FirstError(SymbolSource& s)
{
    return s.Errors().empty() ? std::string() : s.Errors().front();
}

TEST(SymbolSource, ReadsKindsFamiliesGroupsAndShapes)
{
    SymbolSource s;
    s.ParseText(Family("  group tag\n    fill black\n    circle 0 -0.2 0.05\n    connect 1 top 0.1 -0.25\n  end\n"
                       "  annotate 0 0.2 align 2 fields 2 10\n  controls -0.2 -0.1 0.2 0.1 bottom\n",
                       "  shape 12 plan 0 top 0 type=3\n  shape 13 plan 1 top 1 type=4 with tag scale 2\n"),
                "t.sym");
    const std::vector<ResolvedSymbol> r = s.Resolve();
    ASSERT_TRUE(s.Errors().empty()) << FirstError(s);
    ASSERT_EQ(r.size(), 2u);

    ASSERT_EQ(s.Kinds().size(), 1u);
    const ordgen::SymKind& k = s.Kinds()[0];
    EXPECT_EQ(k.row, 7);
    ASSERT_EQ(k.points.size(), 2u);
    EXPECT_EQ(k.points[1].name, "Out");
    EXPECT_EQ(k.points[1].media, (std::vector<int>{0, 18}));
    EXPECT_EQ(k.points[1].flow, ordgen::Flow_Out);

    const ResolvedSymbol& plain = r[0];
    EXPECT_EQ(plain.shapeId, 12);
    ASSERT_EQ(plain.prims.size(), 1u);
    ASSERT_EQ(plain.connects.size(), 2u);
    EXPECT_EQ(plain.connects[1].side, 2);
    EXPECT_DOUBLE_EQ(plain.connects[1].stub, 0.15);
    EXPECT_FALSE(plain.connects[1].arrow);
    ASSERT_EQ(plain.annotations.size(), 1u);
    EXPECT_EQ(plain.annotations[0].fields, (std::vector<int>{2, 10}));
    ASSERT_TRUE(plain.controls.has_value());
    EXPECT_EQ(plain.controls->side, 4);

    // The group adds its figure, moves point 1 to the top and the scale
    // enlarges everything, line widths and stubs included.
    const ResolvedSymbol& tagged = r[1];
    ASSERT_EQ(tagged.prims.size(), 2u);
    EXPECT_EQ(tagged.prims[1].fill, ordgen::Fill::Black);
    EXPECT_DOUBLE_EQ(tagged.prims[1].weight, 0.02);
    EXPECT_EQ(tagged.connects[1].side, 3);
    EXPECT_DOUBLE_EQ(tagged.connects[1].y, -0.5);
    EXPECT_DOUBLE_EQ(tagged.connects[1].stub, 0.2);
    EXPECT_DOUBLE_EQ(tagged.annotations[0].y, 0.4);
}

TEST(SymbolSource, FillAndWeightStartAfreshInEveryGroup)
{
    SymbolSource s;
    s.ParseText(Family("  group a\n    fill black\n    weight 0.02\n    circle 0 0 0.05\n  end\n"
                       "  group b\n    circle 0 0 0.03\n  end\n",
                       "  shape 1 plan 0 top 0 type=0 with a b\n"),
                "t.sym");
    const std::vector<ResolvedSymbol> r = s.Resolve();
    ASSERT_TRUE(s.Errors().empty()) << FirstError(s);
    ASSERT_EQ(r[0].prims.size(), 3u);
    EXPECT_EQ(r[0].prims[2].fill, ordgen::Fill::White);
    EXPECT_DOUBLE_EQ(r[0].prims[2].weight, 0.01);
}

// Each mistake is reported with the place it was made.
TEST(SymbolSource, RefusesMistakesWithTheirPlace)
{
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"unknown word", Family("  squiggle 1 2\n", "  shape 1 plan 0 top 0 type=0\n"), "t.sym:10: unknown word"},
        {"bad number", Family("  line 0 0 x 1\n", "  shape 1 plan 0 top 0 type=0\n"), "'x' is not a number"},
        {"id too large", Family("", "  shape 8818 plan 0 top 0 type=0\n"), "outside 0 to 8817"},
        {"id twice", Family("", "  shape 5 plan 0 top 0 type=0\n  shape 5 plan 0 top 1 type=0\n"), "already drawn"},
        {"option missing", Family("", "  shape 1 plan 0 top 0\n"), "option type must be given once"},
        {"foreign option", Family("", "  shape 1 plan 0 top 0 type=0 size=2\n"), "the kind has no option size"},
        {"option byte too large", Family("", "  shape 1 plan 0 top 0 type=256\n"), "out of range"},
        {"unknown group", Family("", "  shape 1 plan 0 top 0 type=0 with nothing\n"), "no group nothing"},
        {"point missing", std::string(kKind) + "family f kind CThing\n  rect 0 0 1 1\n  connect 0 left 0 0.5\n"
                                                   "  shape 1 plan 0 top 0 type=0\nend\n",
         "places 1 connect points; the kind has 2"},
        {"point beyond the kind", Family("  connect 2 right 0.2 0.05\n", "  shape 1 plan 0 top 0 type=0\n"),
         "places 3 connect points"},
        {"stub through the symbol", Family("  connect 1 right 0 0\n", "  shape 1 plan 0 top 0 type=0\n"),
         "connect point 1 does not lie on the symbol's edge"},
        {"unknown kind", "family f kind CNothing\n  rect 0 0 1 1\n  shape 1 plan 0 top 0\nend\n",
         "kind CNothing not declared"},
        {"points out of order", "kind CThing row 7\n  point 1 \"Out\" medium 0 flow out\nend\n", "index order"},
        {"unknown flow", "kind CThing row 7\n  point 0 \"In\" medium 0 flow sideways\nend\n", "flow 'sideways'"},
        {"row outside the table", "kind CThing row 158\nend\n", "row 158 outside"},
        {"field code too large", Family("  annotate 0 0 align 2 fields 685\n", "  shape 1 plan 0 top 0 type=0\n"),
         "field code '685'"},
        {"missing end", std::string(kKind) + "family f kind CThing\n  rect 0 0 1 1\n", "missing 'end'"},
        {"group in a group", Family("  group a\n  group b\n  end\n", "  shape 1 plan 0 top 0 type=0\n"),
         "groups do not nest"},
    };
    for (const Case& c : cases) {
        SymbolSource s;
        s.ParseText(c.text, "t.sym");
        s.Resolve();
        ASSERT_FALSE(s.Errors().empty()) << c.name;
        bool found = false;
        for (const std::string& e : s.Errors())
            found = found || e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << FirstError(s);
    }
}

TEST(SymbolSource, KeepsTheSecondRowOfAClassApart)
{
    SymbolSource s;
    s.ParseText("kind CComponent row 0\nend\nkind CComponent row 1 options part\nend\n"
                "family a kind CComponent/1\n  rect 0 0 1 1\n  shape 9 plan 0 top 0 part=12\nend\n"
                "family b kind CComponent\n  rect 0 0 1 1\n  shape 8 plan 0 top 0\nend\n",
                "t.sym");
    const std::vector<ResolvedSymbol> r = s.Resolve();
    ASSERT_TRUE(s.Errors().empty()) << FirstError(s);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].shapeId, 8);
    EXPECT_EQ(r[0].kind->row, 0);
    EXPECT_EQ(r[1].kind->row, 1);
}

} // namespace
