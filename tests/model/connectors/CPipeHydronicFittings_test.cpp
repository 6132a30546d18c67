#include "model/connectors/CPipeHydronic.h"

#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct HydronicFittings : ::testing::Test {
    HydronicFittings()
    {
        project.AddScenario("Cooling", 2);
        pipe.SyncScenarioRecords();
    }
    // A pipe whose scenario 0 has a friction factor of 0.02.
    CPipeHydronic& Pipe(BYTE material, BYTE connection, double nominal)
    {
        pipe.SyncRecords();
        pipe.m_bMaterial = material;
        pipe.m_bConnectionType = connection;
        pipe.SetNominalSize(nominal);
        pipe.GetPipeData()[0].m_dFrictionFactor = 0.02;
        return pipe;
    }
    TestProject project;
    CPipeHydronic pipe{&project};
};

TEST_F(HydronicFittings, TablesByConnectionTypeAndMaterial)
{
    struct Case {
        BYTE connection, material;
        double nominal;
        int fitting;
        double length;  // 0: K factor from the friction factor
    };
    const Case cases[] = {
        {1, 8, 6, PipeHydronicFitting_Elbow90, 10.3},     // SDR 7.4/11
        {1, 22, 6, PipeHydronicFitting_Elbow90, 11.2},    // SDR 17.6
        {1, 22, 4, PipeHydronicFitting_TeeBranch, 20.1},  // shares the small rows
        {1, 3, 2, PipeHydronicFitting_Elbow90, 0},        // fusion type on copper: no table
        {2, 3, 4, PipeHydronicFitting_TeeBranch, 21},
        {2, 3, 5, PipeHydronicFitting_Elbow90, 0},  // no 5 in row
        {3, 3, 2.5, PipeHydronicFitting_Elbow90, 14},
        {3, 3, 1.5, PipeHydronicFitting_Elbow45, 1.5},
        {4, 3, 3, PipeHydronicFitting_Elbow90, 9},
        {4, 3, 0.5, PipeHydronicFitting_TeeLine, 0.82},
        {5, 26, 1, PipeHydronicFitting_Elbow45, 0},  // press PEX lists no 45 degree elbow
        {5, 26, 1, PipeHydronicFitting_Coupling, 1},
        {6, 26, 0.625, PipeHydronicFitting_Elbow90, 0},  // a row of zeros
        {6, 26, 3.5, PipeHydronicFitting_TeeBranch, 0},
        {6, 26, 1.25, PipeHydronicFitting_Elbow45, 0},
        {6, 26, 1.5, PipeHydronicFitting_Elbow45, 9.3},
        {6, 26, 3, PipeHydronicFitting_Elbow45, 8.3},
        {7, 27, 2, PipeHydronicFitting_Elbow45, 0},
        {7, 27, 4, PipeHydronicFitting_TeeBranch, 16.4},
        {0, 3, 2, PipeHydronicFitting_Elbow90, 0},
    };
    const double multiples[] = {30, 16, 20, 60, 1};
    for (const Case& c : cases) {
        Pipe(c.material, c.connection, c.nominal);
        const BYTE method = pipe.GetAutomaticFittingData(0, c.fitting);
        const auto& r = pipe.GetPipeData()[0];
        if (c.length > 0) {
            EXPECT_EQ(method, FittingMethod_EquivalentLength) << int(c.connection) << " " << c.nominal;
            EXPECT_EQ(r.m_dEquivalentLength[c.fitting], c.length) << int(c.connection) << " " << c.nominal;
        } else {
            EXPECT_EQ(method, FittingMethod_K) << int(c.connection) << " " << c.nominal;
            EXPECT_DOUBLE_EQ(r.m_dK[c.fitting], 0.02 * multiples[c.fitting]);
        }
    }
}

TEST_F(HydronicFittings, TableLookupNeedsAnExactPositiveSize)
{
    const double* f2 = CPipeHydronic::GetEquivalentLengthTable(2, 3);
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(CPipeHydronic::GetEquivalentLengthFromTable(1.25, f2, 6, 4), 5.5);
    EXPECT_EQ(CPipeHydronic::GetEquivalentLengthFromTable(1.2, f2, 6, 4), 0.0);
    EXPECT_EQ(CPipeHydronic::GetEquivalentLengthFromTable(0, f2, 6, 4), 0.0);
    EXPECT_EQ(CPipeHydronic::GetEquivalentLengthFromTable(-1, f2, 6, 4), 0.0);
    EXPECT_EQ(CPipeHydronic::GetEquivalentLengthFromTable(1, nullptr, 6, 1), 0.0);
    EXPECT_EQ(CPipeHydronic::GetEquivalentLengthTable(0, 3), nullptr);
    EXPECT_EQ(CPipeHydronic::GetEquivalentLengthTable(8, 3), nullptr);
}

}  // namespace
