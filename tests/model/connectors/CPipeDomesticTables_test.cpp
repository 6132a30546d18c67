#include "model/connectors/CPipeDomestic.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class ExcludingProject : public TestProject {
public:
    BOOL IsPipeSizeExcluded(BYTE medium, BYTE material, double nominal) const override
    {
        return medium == 18 && material == excludedMaterial && nominal == excludedSize;
    }
    BYTE excludedMaterial = 255;
    double excludedSize = 0.0;
};

TEST(CPipeDomesticTables, SizeRowsOfEveryMaterialFamily)
{
    struct Case {
        BYTE material;
        double nominal;
        double inside;  // 0: the material has no such row
    };
    const Case cases[] = {
        {0, 0.5, 0.527},      {1, 12, 11.565},   {2, 3.5, 3.459},   {3, 24, 22.544},   {22, 0.25, 0.344},
        {22, 2, 2.047},       {23, 0.375, 0.403}, {23, 24, 21.418}, {5, 3.5, 0},       {6, 0.625, 0.574},
        {7, 12, 12.438},      {11, 0.5, 0.71},   {8, 0.375, 0.545}, {13, 0.375, 0.493}, {14, 10, 9.75},
        {20, 4, 4.026},       {20, 5, 0},        {20, 0.375, 0},    {21, 0.375, 0},    {21, 12, 11.75},
        {24, 1.25, 0},        {25, 6, 5.761},    {15, 2, 1.629},    {16, 0.375, 0},    {29, 1.25, 1.054},
        {17, 4, 3.97},        {18, 2.5, 2.47},   {19, 64, 64.55},   {26, 14, 10.1969}, {28, 4, 3.5748},
        {28, 6, 4.45669},     {28, 12, 0},       {27, 18, 14.4961},
    };
    for (const Case& c : cases) {
        CPipeDomestic pipe;
        pipe.m_bMaterial = c.material;
        // A size the table lacks comes back as given.
        EXPECT_DOUBLE_EQ(pipe.GetInsideDiameter(c.nominal), c.inside != 0 ? c.inside : c.nominal)
            << int(c.material) << " " << c.nominal;
        if (c.inside != 0)
            EXPECT_DOUBLE_EQ(pipe.GetNominalSize(c.inside), c.nominal);
    }
    EXPECT_EQ(CPipeDomestic::GetSizeTable(30), nullptr);
    EXPECT_EQ(CPipeDomestic::GetMaterialText(30, TRUE), "");
    EXPECT_EQ(CPipeDomestic::GetRoughness(29), 0.00000158);
    EXPECT_EQ(CPipeDomestic::GetMaterialText(26, FALSE), "Green Pipe; Faser; SDR 7.4 (Aquatherm)");
    EXPECT_EQ(CPipeDomestic::GetMaterialText(26, TRUE), "Green Pipe; Faser; SDR 7.4");
    EXPECT_EQ(CPipeDomestic::GetMaterialText(9, FALSE), "Stainless Steel 304, Schedule 40S");
}

TEST(CPipeDomesticTables, LookupsAtTheEdgesOfATable)
{
    ExcludingProject project;
    CPipeDomestic pipe(&project);
    pipe.m_bMaterial = 1;  // copper type L
    EXPECT_EQ(pipe.GetNominalSize(0.9), 0.9) << "a diameter in no table stays";
    EXPECT_EQ(pipe.GetInsideDiameter(0.0), 0.0);
    EXPECT_EQ(pipe.FindDiameterAtLeast(0.0), 0.0);
    EXPECT_EQ(pipe.FindDiameterAtLeast(0.546), 0.785);
    EXPECT_EQ(pipe.FindDiameterAtLeast(11.6), 0.0) << "beyond the largest row";
    EXPECT_EQ(pipe.GetNextSmallerSize(0.5), 0.5);
    EXPECT_EQ(pipe.GetNextSmallerSize(1.0), 0.75);
    EXPECT_EQ(pipe.GetNextSmallerSize(0.9), 0.9);
    project.excludedMaterial = 1;
    project.excludedSize = 0.75;
    EXPECT_EQ(pipe.FindDiameterAtLeast(0.546), 1.025) << "a switched-off size is passed over";
}

TEST(CPipeDomesticTables, ConnectionTypeFollowsTheMaterial)
{
    struct Case {
        BYTE material;
        BYTE before;
        BYTE after;
    };
    const Case cases[] = {
        {0, 1, 1},   // copper keeps ProPress
        {6, 1, 0},   // PEX: its first type
        {6, 6, 6},   // PEX keeps ProPEX
        {26, 0, 5},  // Green Pipe: Fusiolen
        {17, 1, 3},  // Viega stainless: ProPress Stainless
        {29, 4, 6},  // AquaPEX: ProPEX
        {40, 4, 4},  // no list: unchanged
    };
    for (const Case& c : cases) {
        CPipeDomestic pipe;
        pipe.m_bMaterial = c.material;
        pipe.m_bConnectionType = c.before;
        EXPECT_EQ(pipe.CorrectConnectionType(), c.before != c.after) << int(c.material);
        EXPECT_EQ(pipe.m_bConnectionType, c.after) << int(c.material);
    }
    EXPECT_EQ(CPipeDomestic::GetConnectionTypeText(2, FALSE), "Viega - ProPress (Prefer Bronze)");
    EXPECT_EQ(CPipeDomestic::GetConnectionTypeText(3, TRUE), "ProPress Stainless");
    EXPECT_EQ(CPipeDomestic::GetConnectionTypeText(7, TRUE), "");
}

TEST(CPipeDomesticTables, MaterialBringsItsMakerAndFittingsTheirs)
{
    CPipeDomestic viega(nullptr, 15);
    EXPECT_EQ(viega.GetManufacturerText(), "Viega");
    EXPECT_EQ(viega.m_bConnectionType, 0) << "unspecified fittings suit Viega's PEX too";
    CPipeDomestic stainless(nullptr, 18);
    EXPECT_EQ(stainless.m_bConnectionType, 3);
    CPipeDomestic copper(nullptr, 1);
    EXPECT_EQ(copper.GetManufacturerText(), "");

    struct Case {
        BYTE type;
        double size;
        int group;
        const char* maker;
        const char* model;
    };
    const Case cases[] = {
        {1, 2, 0, "Viega", "ProPress"},
        {1, 2.5, 0, "Viega", "ProPress XL-C"},
        {2, 4, 3, "Viega", "ProPress XL"},
        {3, 3, 2, "Viega", "ProPress Stainless XL-S"},
        {1, 5, 0, "", ""},  // beyond the press range
        {4, 1, 0, "Viega", "PEX Press"},
        {4, 1, 1, "", ""},  // no PEX press 45 degree elbow
        {4, 2.5, 0, "", ""},
        {5, 18, 2, "Aquatherm", "Fusiolen"},
        {6, 3, 3, "Uponor", "ProPEX"},
        {6, 3.5, 3, "", ""},
        {0, 1, 0, "", ""},
    };
    for (const Case& c : cases) {
        CPipeDomestic pipe;
        pipe.m_bConnectionType = c.type;
        pipe.m_dNominalSize = c.size;
        EXPECT_EQ(pipe.GetFittingManufacturer(c.group), c.maker) << int(c.type) << " " << c.size;
        EXPECT_EQ(pipe.GetFittingModel(c.group), c.model) << int(c.type) << " " << c.size;
    }
}

TEST(CPipeDomesticTables, AutomaticFittingsTakeTheMakersLengthsElseAFrictionK)
{
    TestProject project;
    project.AddScenario("A", 1);
    // PEX press, 1 in: no 45 degree elbow length, so that one takes its K.
    CPipeDomestic pex(&project);
    pex.m_bMaterial = 6;
    pex.m_bConnectionType = 4;
    pex.m_dNominalSize = 1.0;
    pex.SyncScenarioRecords();
    pex.SyncRecords();
    auto& r = pex.GetPipeData()[0];
    r.m_dFrictionFactor = 0.02;
    const double lengths[] = {10, 0, 2, 10, 1};
    for (int i = 0; i < 5; ++i) {
        const BYTE method = pex.GetAutomaticFittingData(0, i);
        if (i == 1) {
            EXPECT_EQ(method, 3);
            EXPECT_DOUBLE_EQ(r.m_dK[1], 0.02 * 16);
        } else {
            EXPECT_EQ(method, 9) << i;
            EXPECT_EQ(r.m_dEquivalentLength[i], lengths[i]) << i;
        }
    }
    // Copper, press fittings, 5 in: the maker lists no such size.
    CPipeDomestic copper(&project);
    copper.m_bConnectionType = 1;
    copper.m_dNominalSize = 5.0;
    copper.SyncScenarioRecords();
    copper.SyncRecords();
    copper.GetPipeData()[0].m_dFrictionFactor = 0.015;
    const double multiples[] = {30, 16, 20, 60, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(copper.GetAutomaticFittingData(0, i), 3);
        EXPECT_DOUBLE_EQ(copper.GetPipeData()[0].m_dK[i], 0.015 * multiples[i]);
    }
    // Fusion fittings: the SDR 11 table differs from 6 in up.
    EXPECT_EQ(CPipeDomestic::GetEquivalentLengthFromTable(12, CPipeDomestic::GetEquivalentLengthTable(5, 27), 6, 1), 18.0);
    EXPECT_EQ(CPipeDomestic::GetEquivalentLengthFromTable(12, CPipeDomestic::GetEquivalentLengthTable(5, 26), 6, 1), 20.3);
    EXPECT_EQ(CPipeDomestic::GetEquivalentLengthTable(5, 0), nullptr);
    EXPECT_EQ(CPipeDomestic::GetEquivalentLengthFromTable(3, CPipeDomestic::GetEquivalentLengthTable(2, 0), 6, 4), 20.0);
    EXPECT_EQ(CPipeDomestic::GetEquivalentLengthFromTable(2, CPipeDomestic::GetEquivalentLengthTable(3, 17), 6, 4), 9.96);
    EXPECT_EQ(CPipeDomestic::GetEquivalentLengthFromTable(0, CPipeDomestic::GetEquivalentLengthTable(1, 0), 6, 1), 0.0);
}

}  // namespace
