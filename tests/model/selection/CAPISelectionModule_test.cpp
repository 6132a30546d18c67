#include "model/selection/CAPISelectionModule.h"
#include "model/equipment/CEquipment.h"

#include "TestKindRecords.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

class CTestKind;

BOOL IsSameSelectionData(const TestKindSelectionData& a, const TestKindSelectionData& b)
{
    return a.ConditionCount == b.ConditionCount && a.Mode == b.Mode && a.Answer == b.Answer &&
           IsEqual(a.Value, b.Value, 0.01);
}

namespace {

class CAPISelectionTestKind : public CAPISelectionModule<CTestKind, TestKindSelectionData, TestKindSpecificationData>
{
public:
    using CAPISelectionModule::CAPISelectionModule;
    BYTE GetInterfaceVersion() const override { return 3; }
    const char* GetTypeKey() const override { return "TestKind"; }
};

std::string FixtureFolder(const char* variant) { return std::string(ORVANE_FIXTURE_DIR) + "/" + variant; }
std::string FixturePath(const char* variant) { return FixtureFolder(variant) + "/TestKind 3.so"; }

std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

TestKindSelectionData Request(int answer, double value = 1.0, uint8_t mode = TestKind_Answer)
{
    TestKindSelectionData r {};
    r.ConditionCount = 1;
    r.Mode = mode;
    r.Answer = answer;
    r.Value = value;
    return r;
}

class SelectionModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::remove(LogPath().c_str());
        m_Folder = CurrentFolder();
    }
    void TearDown() override { EXPECT_EQ(CurrentFolder(), m_Folder) << "the module must restore the current folder"; }

    static std::string LogPath() { return FixtureFolder("good") + "/calls.log"; }
    static int Calls()
    {
        std::ifstream log(LogPath());
        int n = 0;
        for (std::string line; std::getline(log, line);)
            ++n;
        return n;
    }

    std::string m_Folder;
};

TEST_F(SelectionModuleTest, VersionCheckBindsTheThreeExportsOfTheTypeKey)
{
    struct Case {
        const char* variant;
        BYTE version;
    } cases[] = {{"good", 3}, {"version4", 4}, {"noexport", 255}, {"missing", 255}};
    for (const Case& c : cases) {
        CAPISelectionTestKind module(1, FixturePath(c.variant).c_str());
        EXPECT_EQ(module.GetModuleVersion(), c.version) << c.variant;
        EXPECT_EQ(module.IsVersionSupported(), c.version == 3 ? TRUE : FALSE) << c.variant;
        EXPECT_FALSE(module.IsLoaded());
    }
}

TEST_F(SelectionModuleTest, SelectFetchesTheCandidatesWithThePluginFolderCurrent)
{
    CAPISelectionTestKind module(1, FixturePath("good").c_str());
    const TestKindSelectionData request = Request(3, 2.5);
    ASSERT_EQ(module.Select(&request), 3);
    EXPECT_FALSE(module.IsLoaded());
    for (unsigned i = 0; i < 3; ++i) {
        TestKindSpecificationData out;
        module.GetSpecificationData(i, &request, &out);
        EXPECT_STREQ(out.Manufacturer, "Tester");
        EXPECT_EQ(out.Index, i);
        EXPECT_DOUBLE_EQ(out.Value, 2.5);
        char real[PATH_MAX];
        ASSERT_TRUE(realpath(FixtureFolder("good").c_str(), real));
        EXPECT_EQ(std::string(out.Folder), std::string(real));
    }
    EXPECT_EQ(Calls(), 1);
}

TEST_F(SelectionModuleTest, AnEqualRequestIsAnsweredFromTheCacheAndMovesToTheFront)
{
    CAPISelectionTestKind module(1, FixturePath("good").c_str());
    const TestKindSelectionData first = Request(2, 1.0), second = Request(5, 1.0);
    EXPECT_EQ(module.Select(&first), 2);
    EXPECT_EQ(module.Select(&second), 5);
    // Within the kind's tolerance of 0.01: the same question.
    const TestKindSelectionData again = Request(2, 1.004);
    EXPECT_EQ(module.Select(&again), 2);
    EXPECT_EQ(Calls(), 2);
    ASSERT_NE(module.GetCacheEntry(0), nullptr);
    EXPECT_EQ(module.GetCacheEntry(0)->Result, 2);
    EXPECT_EQ(module.GetCacheEntry(1)->Result, 5);

    // Forced: the plug-in is asked again and the older equal entry stays.
    EXPECT_EQ(module.Select(&again, TRUE), 2);
    EXPECT_EQ(Calls(), 3);
    EXPECT_EQ(module.GetCacheEntry(1)->Result, 2);
    EXPECT_EQ(module.GetCacheEntry(2)->Result, 5);
}

TEST_F(SelectionModuleTest, The501stDistinctRequestDropsTheOldest)
{
    CAPISelectionTestKind module(1, FixturePath("good").c_str());
    for (int i = 0; i < 501; ++i) {
        const TestKindSelectionData r = Request(0, i);
        module.Select(&r);
    }
    EXPECT_EQ(module.GetCacheEntry(499)->Input.Value, 1.0);
    const TestKindSelectionData oldest = Request(0, 0.0);
    module.Select(&oldest);
    EXPECT_EQ(Calls(), 502);
}

TEST_F(SelectionModuleTest, ResultsOutsideOneToAThousandFetchNothing)
{
    CAPISelectionTestKind module(1, FixturePath("good").c_str());
    for (int answer : {0, 1001, static_cast<int>(0x80000009u)}) {
        const TestKindSelectionData r = Request(answer);
        EXPECT_EQ(module.Select(&r), answer);
        EXPECT_EQ(module.GetCacheEntry(0)->Records, nullptr);
    }
    const TestKindSelectionData r = Request(1000);
    EXPECT_EQ(module.Select(&r), 1000);
    ASSERT_NE(module.GetCacheEntry(0)->Records, nullptr);
    EXPECT_EQ(module.GetCacheEntry(0)->Records[999].Index, 999u);
}

TEST_F(SelectionModuleTest, ThePluginWritesOnlyIntoAPrivateCopy)
{
    CAPISelectionTestKind module(1, FixturePath("good").c_str());
    const TestKindSelectionData request = Request(0, 7.0, TestKind_WriteRequest);
    EXPECT_EQ(module.Select(&request), 1);
    EXPECT_EQ(request.Value, 7.0);
    EXPECT_EQ(module.GetCacheEntry(0)->Input.Value, 7.0);
}

TEST_F(SelectionModuleTest, FailuresMapToTheModuleCodes)
{
    CAPISelectionTestKind missing(1, FixturePath("missing").c_str());
    const TestKindSelectionData request = Request(2);
    EXPECT_EQ(missing.Select(nullptr), SelectionStatus::InvalidData);
    EXPECT_EQ(missing.GetCacheEntry(0), nullptr);
    EXPECT_EQ(missing.Select(&request), SelectionStatus::ModuleUnavailable);
    // Remembered like any answer, with an all-zero input.
    EXPECT_EQ(missing.GetCacheEntry(0)->Input.Answer, 0);

    CAPISelectionTestKind noExport(1, FixturePath("noexport").c_str());
    EXPECT_EQ(noExport.Select(&request), SelectionStatus::ModuleUnavailable);

    CAPISelectionTestKind good(1, FixturePath("good").c_str());
    for (uint8_t mode : {TestKind_Throw, TestKind_Fault}) {
        const TestKindSelectionData bad = Request(2, 1.0, mode);
        EXPECT_EQ(good.Select(&bad), SelectionStatus::CriticalError) << int(mode);
        EXPECT_EQ(good.GetCacheEntry(0)->Result, SelectionStatus::CriticalError);
        EXPECT_EQ(good.GetCacheEntry(0)->Input.Mode, 0);
        EXPECT_EQ(CurrentFolder(), m_Folder);
        // The module recovers: the next request loads the plug-in afresh.
        EXPECT_EQ(good.Select(&request), 2);
    }
}

TEST_F(SelectionModuleTest, StatusTextsComeFromTheEquipment)
{
    EXPECT_STREQ(GetSelectionStatusText(SelectionStatus::CriticalError, TRUE), "Critical error in selection module.");
    EXPECT_STREQ(GetSelectionStatusText(SelectionStatus::InvalidData, TRUE), "Invalid selection data.");
    EXPECT_STREQ(GetSelectionStatusText(SelectionStatus::ModuleUnavailable, TRUE), "Selection module unavailable.");
    EXPECT_STREQ(GetSelectionStatusText(SelectionStatus::NoManufacturer, TRUE),
                 "No manufacturer is available for this type of equipment.");
    for (int code : {-4, -5, -6, -7})
        EXPECT_TRUE(IsSelectionModuleFailure(code)) << code;
    for (int code : {-1, 0, 1, static_cast<int>(0x80000009u)})
        EXPECT_FALSE(IsSelectionModuleFailure(code)) << code;
}

TEST_F(SelectionModuleTest, FloatingPointControlIsRestoredAfterThePlugin)
{
    CAPISelectionTestKind module(1, FixturePath("good").c_str());
    const TestKindSelectionData request = Request(1, 1.0, TestKind_FloatingPoint);
    module.Select(&request);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST_F(SelectionModuleTest, GetSpecificationDataAsksThePluginWhenTheCacheHasNoRecord)
{
    CAPISelectionTestKind module(1, FixturePath("good").c_str());
    const TestKindSelectionData request = Request(2, 4.0);
    TestKindSpecificationData out;
    module.GetSpecificationData(7, &request, &out);
    EXPECT_EQ(out.Index, 7u);
    module.GetSpecificationData(0, nullptr, &out);
    EXPECT_EQ(out.Manufacturer[0], 0);
    module.GetSpecificationData(0, &request, nullptr);
}

TEST_F(SelectionModuleTest, CollectingCandidatesKeepsOneModulePerFileAndRanksStatuses)
{
    std::deque<CAPISelectionTestKind> modules;
    std::vector<TestKindSpecificationData> out;
    int status = -1;
    const TestKindSelectionData request = Request(2);
    EXPECT_TRUE(CollectSelectionCandidates(modules, 1, {FixturePath("good").c_str()}, request, out, status));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(CollectSelectionCandidates(modules, 1, {FixturePath("good").c_str(), FixturePath("version4").c_str()},
                                           request, out, status));
    EXPECT_EQ(modules.size(), 1u);
    EXPECT_EQ(status, SelectionStatus::ModuleUnavailable);
    EXPECT_EQ(Calls(), 1) << "the second request was answered from the cache";

    status = -1;
    EXPECT_FALSE(CollectSelectionCandidates(modules, 1, {}, request, out, status));
    EXPECT_EQ(status, SelectionStatus::NoManufacturer);
    status = -1;
    const TestKindSelectionData refused = Request(static_cast<int>(0x80000009u));
    EXPECT_FALSE(CollectSelectionCandidates(modules, 1, {FixturePath("good").c_str()}, refused, out, status));
    EXPECT_EQ(status, static_cast<int>(0x80000009u));
}

}  // namespace
