// The frame every selection plug-in answers, run against each built plug-in
// under the program's selection folder.
#include "plugins/common/SelectionRecords.h"
#include "plugins/heat-exchanger/common/PlateEngineRecords.h"
#include "tests/plugins/PluginLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every plug-in the build delivers, with a request its catalogue answers.
struct PluginCase {
    const char* file;          // relative to the selection folder
    const char* key;           // type key
    unsigned version;
    size_t requestSize;
    size_t recordSize;
    void (*fillAnswered)(void* request);
    void (*fillUnoffered)(void* request);
    unsigned unofferedCode;
    const char* extraExport = nullptr;   // an export beside the three of the frame
};

void PumpAnswered(void* p)
{
    auto& r = *static_cast<PumpSelectionData*>(p);
    r.ConditionCount = 1;
    r.PumpType = 8;
    r.Flow[0] = 10;
    r.Head[0] = 8;
    r.SpecificGravity[0] = 1;
    r.MaxTemperature[0] = 180;
    r.FlowPercentage[0] = 100;
}
void PumpUnoffered(void* p)
{
    PumpAnswered(p);
    static_cast<PumpSelectionData*>(p)->PumpType = 12;
}

void HeatingDuty(HeatExchangerSelectionData& r, uint8_t series)
{
    r.ConditionCount = 1;
    r.SeriesCode = series;
    r.TransferFlow[0] = 40;
    r.TransferEnteringTemperature[0] = 140;
    r.TransferLeavingTemperature[0] = 160;
    r.SourceFlow[0] = 40;
    r.SourceEnteringTemperature[0] = 180;
}
void ShellTubeAnswered(void* p)
{
    auto& r = *static_cast<HeatExchangerSelectionData*>(p);
    HeatingDuty(r, 1);
    r.SourceLeavingTemperature[0] = 165;
    r.TransferMaxHeadLoss[0] = 20;
    r.SourceMaxHeadLoss[0] = 20;
    r.MaxTubeLength = 10;
    r.TubeType = 2;
    r.TransferMaxVelocity = 7;
    r.SourceMaxVelocity = 4;
}
void ShellTubeUnoffered(void* p) { HeatingDuty(*static_cast<HeatExchangerSelectionData*>(p), 2); }
void PlateAnswered(void* p) { HeatingDuty(*static_cast<HeatExchangerSelectionData*>(p), 2); }
void PlateUnoffered(void* p) { HeatingDuty(*static_cast<HeatExchangerSelectionData*>(p), 1); }
void BrazedAnswered(void* p) { HeatingDuty(*static_cast<HeatExchangerSelectionData*>(p), 3); }

void PlateEngineAnswered(void* p)
{
    auto& r = *static_cast<PlateEngineRequest*>(p);
    r.ConditionCount = 1;
    r.SeriesCode = 2;
    r.Conditions[PE_TransferFlow][0] = 40;
    r.Conditions[PE_TransferEntering][0] = 140;
    r.Conditions[PE_TransferLeaving][0] = 160;
    r.Conditions[PE_SourceFlow][0] = 40;
    r.Conditions[PE_SourceEntering][0] = 180;
}
void PlateEngineUnoffered(void* p)
{
    PlateEngineAnswered(p);
    static_cast<PlateEngineRequest*>(p)->SeriesCode = 1;
}
void BrazedEngineAnswered(void* p)
{
    auto& r = *static_cast<BrazedEngineRequest*>(p);
    r.SlotCount = 1;
    r.SeriesCode = 3;
    r.TransferFlow[0] = 40;
    r.TransferEntering[0] = 140;
    r.TransferLeaving[0] = 160;
    r.SourceFlow[0] = 40;
    r.SourceEntering[0] = 180;
}
void BrazedEngineUnoffered(void* p)
{
    BrazedEngineAnswered(p);
    static_cast<BrazedEngineRequest*>(p)->SeriesCode = 1;
}

const PluginCase kPlugins[] = {
    {"Kavo/Pump 7.so", "Pump", 7, sizeof(PumpSelectionData), sizeof(PumpSpecificationData), PumpAnswered, PumpUnoffered, 0x80000000u},
    {"Kavo/Heat Exchanger 5.so", "HeatExchanger", 5, sizeof(HeatExchangerSelectionData),
     sizeof(HeatExchangerSpecificationData), ShellTubeAnswered, ShellTubeUnoffered, 0x80000000u, "GetFluidProperties"},
    {"Kavo/Heat Exchanger 5/Selection.so", "HeatExchanger", 5, sizeof(HeatExchangerSelectionData),
     sizeof(HeatExchangerSpecificationData), PlateAnswered, PlateUnoffered, 0x80000000u},
    {"Kavo/Heat Exchanger, Brazed Plate 5.so", "HeatExchanger", 5, sizeof(HeatExchangerSelectionData),
     sizeof(HeatExchangerSpecificationData), BrazedAnswered, PlateUnoffered, 0x80000000u},
    // The engines the two adapters drive answer the same frame at their own versions.
    {"Kavo/Heat Exchanger 5/vazi.so", "HeatExchanger", 4, sizeof(PlateEngineRequest), sizeof(PlateEngineResult),
     PlateEngineAnswered, PlateEngineUnoffered, 0x80000000u},
    {"Kavo/Heat Exchanger, Brazed Plate 3.so", "HeatExchanger", 3, sizeof(BrazedEngineRequest), sizeof(BrazedEngineResult),
     BrazedEngineAnswered, BrazedEngineUnoffered, 0x80000000u},
};

using VersionFn = unsigned char (*)();
using CalcFn = int (*)(void*);
using SpecFn = void (*)(unsigned, void*, void*);

std::string RunCommand(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe.get()))
        out += buffer.data();
    return out;
}

class PluginFrameTest : public ::testing::TestWithParam<PluginCase>
{
protected:
    std::string Path() const { return SelectionFolder() + "/" + GetParam().file; }
    std::string Name(const char* format) const
    {
        char name[100];
        std::snprintf(name, sizeof name, format, GetParam().key);
        return name;
    }
};

TEST_P(PluginFrameTest, AnswersItsVersion)
{
    CPluginLibrary lib(Path());
    ASSERT_TRUE(lib.IsLoaded()) << Path();
    auto version = lib.Get<VersionFn>(Name("Get%sVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), GetParam().version);
}

TEST_P(PluginFrameTest, NullAndEmptyRequestsGiveNothing)
{
    CPluginLibrary lib(Path());
    auto calc = lib.Get<CalcFn>(Name("Calc%sSelectionList"));
    auto spec = lib.Get<SpecFn>(Name("Get%sSpecificationData"));
    ASSERT_TRUE(calc && spec);
    std::vector<unsigned char> request(GetParam().requestSize, 0), record(GetParam().recordSize, 0);
    EXPECT_EQ(calc(nullptr), 0);
    EXPECT_EQ(calc(request.data()), 0);
    spec(0, nullptr, record.data());
    spec(0, request.data(), nullptr);
    spec(0, request.data(), record.data());
    EXPECT_EQ(std::count(record.begin(), record.end(), 0), static_cast<long>(record.size()));
}

TEST_P(PluginFrameTest, UnofferedSeriesGivesItsCode)
{
    CPluginLibrary lib(Path());
    auto calc = lib.Get<CalcFn>(Name("Calc%sSelectionList"));
    std::vector<unsigned char> request(GetParam().requestSize, 0);
    GetParam().fillUnoffered(request.data());
    EXPECT_EQ(static_cast<unsigned>(calc(request.data())), GetParam().unofferedCode);
}

TEST_P(PluginFrameTest, FetchOutOfRangeWritesNothingAndTheCapHolds)
{
    CPluginLibrary lib(Path());
    auto calc = lib.Get<CalcFn>(Name("Calc%sSelectionList"));
    auto spec = lib.Get<SpecFn>(Name("Get%sSpecificationData"));
    std::vector<unsigned char> request(GetParam().requestSize, 0);
    GetParam().fillAnswered(request.data());
    const int n = calc(request.data());
    ASSERT_GE(n, 1);
    EXPECT_LE(n, 1000);
    std::vector<unsigned char> record(GetParam().recordSize, 0);
    spec(static_cast<unsigned>(n - 1), request.data(), record.data());
    EXPECT_NE(record[0], 0) << "the last result is filled";
    for (unsigned index : {static_cast<unsigned>(n), static_cast<unsigned>(n) + 1, 1000u, 0xFFFFFFFFu}) {
        std::vector<unsigned char> untouched(GetParam().recordSize, 0xA5);
        spec(index, request.data(), untouched.data());
        EXPECT_EQ(std::count(untouched.begin(), untouched.end(), 0xA5), static_cast<long>(untouched.size())) << index;
    }
}

TEST_P(PluginFrameTest, ExportsExactlyItsThreeFunctions)
{
    const std::string out = RunCommand("nm -D --defined-only '" + Path() + "'");
    std::set<std::string> functions;
    char line[512];
    size_t at = 0;
    while (at < out.size()) {
        const size_t end = out.find('\n', at);
        const std::string l = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? out.size() : end + 1;
        char type = 0;
        if (std::sscanf(l.c_str(), "%*s %c %511s", &type, line) == 2 && (type == 'T' || type == 'W' || type == 'D' || type == 'B'))
            functions.insert(line);
    }
    std::set<std::string> expected {Name("Get%sVersion"), Name("Calc%sSelectionList"), Name("Get%sSpecificationData")};
    if (GetParam().extraExport)
        expected.insert(GetParam().extraExport);
    EXPECT_EQ(functions, expected);
}

TEST_P(PluginFrameTest, NeedsNoLibraryButTheCLibrary)
{
    const std::string out = RunCommand("readelf -d '" + Path() + "'");
    std::set<std::string> needed;
    for (size_t at = out.find("(NEEDED)"); at != std::string::npos; at = out.find("(NEEDED)", at + 1)) {
        const size_t open = out.find('[', at), close = out.find(']', at);
        needed.insert(out.substr(open + 1, close - open - 1));
    }
    ASSERT_FALSE(needed.empty());
    const std::set<std::string> allowed = {"libc.so.6", "libm.so.6", "ld-linux-x86-64.so.2"};
    for (const std::string& lib : needed)
        EXPECT_TRUE(allowed.count(lib)) << lib;
}

INSTANTIATE_TEST_SUITE_P(Built, PluginFrameTest, ::testing::ValuesIn(kPlugins), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.file; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST(PluginFrame, EveryBuiltPluginHasAFrameCase)
{
    namespace fs = std::filesystem;
    std::set<std::string> known;
    for (const PluginCase& c : kPlugins)
        known.insert(c.file);
    size_t found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SelectionFolder())) {
        if (entry.path().extension() != ".so")
            continue;
        ++found;
        EXPECT_TRUE(known.count(fs::relative(entry.path(), SelectionFolder()).string())) << entry.path();
    }
    EXPECT_EQ(found, known.size());
}

}  // namespace
