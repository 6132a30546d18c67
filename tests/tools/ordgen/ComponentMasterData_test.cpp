// The component master data that the build makes from the symbol source:
// it must read back through the program's own classes as it was written, and
// every shape id a kind answers must have a master whose connect points are
// the kind's connections, so that every component can be drawn, selected and
// connected.
#include "data/symbols/ShapeRecords.h"
#include "model/component/CComponent.h"
#include "model/component/CComponentMaster.h"
#include "model/component/CComponentRegistry.h"
#include "model/document/COrvaneDataFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"
#include "tools/ordgen/MasterBuilder.h"
#include "tools/ordgen/SymbolSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using ordgen::ResolvedSymbol;
using ordgen::SymbolSource;

std::string SymbolFolder()
{
    const char* root = std::getenv("ORVANE_SOURCE_DIR");
    return std::string(root ? root : ".") + "/data/symbols";
}

// The connections of the kinds as their own definitions give them: the
// media each point may carry and its default flow (-1 where the kind leaves
// the flow to the system), and every shape id the kind answers.
struct KindConnections {
    const char* className;
    int row;
    std::vector<std::pair<std::vector<int>, int>> points;
    std::vector<int> shapeIds;
};

std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

const std::vector<KindConnections>& Kinds()
{
    enum { In = 1, Out = 2, Both = 3, None = 4, Open = -1 };
    static const std::vector<KindConnections> kinds = {
        {"CComponent", 1, {{{16}, Both}, {{16}, Both}}, {2072, 4014}},
        {"CPump",
         102,
         {{{0, 18}, In}, {{0, 18}, Out}},
         {490,  4433, 3,    4434, 493,  4435, 4,    4436, 496,  4437, 6,    4438, 497,  4439, 495,  4440,
          498,  4441, 7,    4442, 8,    4443, 502,  4444, 520,  4445, 521,  4446, 10,   4447, 500,  4448,
          509,  4449, 513,  4450, 9,    4451, 504,  4452, 527,  4453, 528,  4454, 14,   4455, 503,  4459,
          522,  4460, 525,  4461, 11,   4462, 222,  4463, 6241, 6242, 6243, 6244, 6245, 6246, 6247, 6248,
          5,    4456, 1593, 4457, 1594, 4458, 2419, 1088, 2420, 1591, 2421, 1592}},
        {"CPumpCondensateMechanical",
         103,
         {{{2}, In}, {{2}, Out}, {{2}, In}, {{2}, None}},
         {724, 720, 721, 722, 723, 1428, 1437, 1441, 4464, 4465, 4466, 4467, 4468, 4469, 4470, 4471}},
        {"CFlashVessel", 50, {{{2}, In}, {{2}, Out}, {{2}, Out}, {{2}, None}}, {2135, 834, 2136, 3941, 3942, 3943}},
        {"CDeaerator",
         34,
         {{{2}, In}, {{2}, In}, {{2}, In}, {{2}, Out}, {{0}, In}, {{2}, In}},
         [] {
             std::vector<int> v = {961, 651, 652,  653,  969,  663,  664,  665,  967,  660,  661,
                                   662, 963, 654,  655,  656,  965,  657,  658,  659,  981,  828,
                                   829, 830, 1602, 1604, 1606, 1609, 1603, 1605, 1607, 1610};
             const std::vector<int> top = Range(3393, 3424);
             v.insert(v.end(), top.begin(), top.end());
             return v;
         }()},
        {"CExpansionTank",
         42,
         {{{0, 18}, Both}},
         {20,   3460, 26,   3461, 45,   3466, 58,   3471, 62,   3472, 63,   3473, 68,   3474, 1333, 3475, 3462, 3463,
          3467, 3468, 3464, 3465, 3469, 3470, 1991, 3476, 2815, 3477, 2816, 3478, 2325, 1114, 2326, 1120, 2327, 1334}},
        {"CGlycolFeedSystem",
         55,
         {{{0}, None}},
         {362,  3979, 1891, 1272, 376,  3980, 2283, 1130, 2541, 3981, 2531, 2530, 2542, 3982,
          2533, 2532, 2543, 3984, 2535, 2534, 2544, 3986, 2537, 2536, 2564, 3987, 2551, 2550,
          2565, 3988, 2553, 2552, 2545, 3989, 2539, 2538, 2566, 3990, 2555, 2554, 2567, 3991,
          2557, 2556, 2568, 3992, 2559, 2558, 2569, 3993, 2561, 2560, 8374, 8375, 8373, 8372}},
        {"CHydraulicSeparator",
         77,
         {{{0}, Open}, {{0}, Open}, {{0}, Open}, {{0}, Open}, {{0}, None}, {{0}, None}},
         {731, 4195, 2371, 764}},
        {"CFluidFilter", 53, {{{0}, In}, {{0}, Out}, {{0}, None}}, {2672, 3976, 2673, 3977, 2674, 3978}},
    };
    return kinds;
}

class ComponentMasterData : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Source.ParseFolder(SymbolFolder());
        m_Symbols = m_Source.Resolve();
        ASSERT_TRUE(m_Source.Errors().empty()) << m_Source.Errors().front();
    }

    const ResolvedSymbol* Find(int id) const
    {
        for (const ResolvedSymbol& s : m_Symbols)
            if (s.shapeId == id)
                return &s;
        return nullptr;
    }

    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_PromptScope{&m_Prompt};
    SymbolSource m_Source;
    std::vector<ResolvedSymbol> m_Symbols;
};

// The stored form of one master, for comparing masters whole.
std::vector<BYTE> Stored(CComponentMaster& m)
{
    CMemFile mem;
    COrvaneFile context;
    {
        CArchive ar(&mem, CArchive::store);
        m.Serialize(ar, &context);
        ar.Close();
    }
    return mem.GetData();
}

TEST_F(ComponentMasterData, EveryMasterReadsBackAsItWasWritten)
{
    COrvaneDataFile written(CString("orvane.ord"));
    std::string error;
    ASSERT_TRUE(ordgen::FillDataFile(written, m_Symbols, error)) << error;
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        written.Serialize(ar);
        ar.Close();
    }
    CMemFile in(mem.GetData());
    COrvaneDataFile read(CString("orvane.ord"));
    {
        CArchive ar(&in, CArchive::load);
        read.Serialize(ar);
    }
    for (const ResolvedSymbol& s : m_Symbols) {
        const CComponentMaster* back = read.GetComponentMaster(static_cast<WORD>(s.shapeId));
        ASSERT_NE(back, nullptr) << s.shapeId;
        auto fresh = ordgen::BuildMaster(s);
        EXPECT_EQ(Stored(*const_cast<CComponentMaster*>(back)), Stored(*fresh)) << "shape " << s.shapeId;
    }
    EXPECT_TRUE(m_Prompt.Records().empty());
}

// The file of the build, read as the program reads it at start-up.
TEST_F(ComponentMasterData, TheBuiltFileHoldsOneMasterPerAuthoredShapeAndNothingElse)
{
    COrvaneDataFile file{CString(ORVANE_DATA_FILE)};
    ASSERT_TRUE(file.Load()) << ORVANE_DATA_FILE;
    size_t count = 0;
    for (int id = 0; id < 0x10000; ++id) {
        const CComponentMaster* m = file.GetComponentMaster(static_cast<WORD>(id));
        if (!m)
            continue;
        ++count;
        EXPECT_LT(id, 8818);
        EXPECT_EQ(m->m_ShapeId, id);
        EXPECT_NE(Find(id), nullptr) << "master " << id << " is not in the symbol source";
    }
    EXPECT_EQ(count, m_Symbols.size());
}

TEST_F(ComponentMasterData, EveryShapeOfAKindHasAMasterWithTheKindsConnections)
{
    COrvaneDataFile file{CString(ORVANE_DATA_FILE)};
    ASSERT_TRUE(file.Load());
    for (const KindConnections& k : Kinds()) {
        SCOPED_TRACE(k.className);
        // The source draws exactly the kind's shapes.
        std::set<int> expected(k.shapeIds.begin(), k.shapeIds.end());
        ASSERT_EQ(expected.size(), k.shapeIds.size()) << "a shape id listed twice";
        std::set<int> drawn;
        for (const ResolvedSymbol& s : m_Symbols)
            if (s.kind->row == k.row)
                drawn.insert(s.shapeId);
        EXPECT_EQ(drawn, expected);

        // The source's connection list is the kind's.
        const ordgen::SymKind* declared = nullptr;
        for (const ordgen::SymKind& d : m_Source.Kinds())
            if (d.row == k.row)
                declared = &d;
        ASSERT_NE(declared, nullptr);
        EXPECT_EQ(declared->className, k.className);
        ASSERT_EQ(declared->points.size(), k.points.size());
        for (size_t i = 0; i < k.points.size(); ++i) {
            EXPECT_EQ(declared->points[i].media, k.points[i].first) << "point " << i;
            if (k.points[i].second >= 0) {
                EXPECT_EQ(declared->points[i].flow, k.points[i].second) << "point " << i;
            }
        }

        for (int id : k.shapeIds) {
            const CComponentMaster* m = file.GetComponentMaster(static_cast<WORD>(id));
            ASSERT_NE(m, nullptr) << "no master for shape " << id;
            ASSERT_EQ(m->m_ConnectPointMasterArray.GetSize(), static_cast<INT_PTR>(k.points.size())) << id;
            const CRectD& b = m->m_Bounds;
            for (INT_PTR i = 0; i < m->m_ConnectPointMasterArray.GetSize(); ++i) {
                const CConnectPointMaster* cp = m->m_ConnectPointMasterArray[i];
                EXPECT_EQ(cp->m_index, i) << "shape " << id << ": connect points out of order";
                const CConnectPointDisplayData& d = cp->m_displayData;
                EXPECT_GT(d.m_length, 0.0) << id;
                // The stub starts on the symbol's edge and runs away from it.
                const double eps = 1e-6 + 0.002 * std::max(1.0, b.right - b.left);
                switch (d.m_direction) {
                case 1: EXPECT_LE(d.m_offset.x, b.left + eps) << id << " point " << i; break;
                case 2: EXPECT_GE(d.m_offset.x, b.right - eps) << id << " point " << i; break;
                case 3: EXPECT_LE(d.m_offset.y, b.top + eps) << id << " point " << i; break;
                case 4: EXPECT_GE(d.m_offset.y, b.bottom - eps) << id << " point " << i; break;
                default: ADD_FAILURE() << "shape " << id << " point " << i << " has no stub direction";
                }
            }
            EXPECT_GT(m->m_AnnotationPointArray.GetSize(), 0) << id;
        }
    }
}

// The pump-group layouts place a pump only when its suction and discharge
// stubs run one of these ways (1 left, 2 right, 3 up, 4 down); the side-
// stream filter group needs the filter's inlet facing left and its outlet
// facing right.
TEST_F(ComponentMasterData, PumpsAndFiltersFaceTheWaysTheirGroupLayoutsPlaceThem)
{
    COrvaneDataFile file{CString(ORVANE_DATA_FILE)};
    ASSERT_TRUE(file.Load());
    const std::set<std::pair<int, int>> placed = {{4, 3}, {4, 2}, {3, 3}, {3, 1}, {2, 3}, {2, 2}, {2, 1}};
    for (const KindConnections& k : Kinds()) {
        if (k.row != 102 && k.row != 53)
            continue;
        for (int id : k.shapeIds) {
            const CComponentMaster* m = file.GetComponentMaster(static_cast<WORD>(id));
            ASSERT_NE(m, nullptr);
            const int in = m->m_ConnectPointMasterArray[0]->m_displayData.m_direction;
            const int out = m->m_ConnectPointMasterArray[1]->m_displayData.m_direction;
            if (k.row == 102) {
                EXPECT_TRUE(placed.count({in, out})) << "pump shape " << id << " faces " << in << ", " << out;
            } else {
                EXPECT_EQ(in, 1) << id;
                EXPECT_EQ(out, 2) << id;
            }
        }
    }
}

TEST_F(ComponentMasterData, FallbackBoxesHavePointsForEveryKind)
{
    COrvaneDataFile file{CString(ORVANE_DATA_FILE)};
    ASSERT_TRUE(file.Load());
    size_t most = 0;
    for (const ordgen::SymKind& k : m_Source.Kinds())
        if (k.row > 1)
            most = std::max(most, k.points.size());
    for (WORD id : {WORD(0), WORD(1184)}) {
        const CComponentMaster* m = file.GetComponentMaster(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_GE(m->m_ConnectPointMasterArray.GetSize(), 32) << id;
        EXPECT_GE(static_cast<size_t>(m->m_ConnectPointMasterArray.GetSize()), most) << id;
        for (INT_PTR i = 0; i < m->m_ConnectPointMasterArray.GetSize(); ++i)
            EXPECT_EQ(m->m_ConnectPointMasterArray[i]->m_index, i);
    }
    // The floor-plan box is the schematic box at the floor plan's size.
    EXPECT_GT(file.GetComponentMaster(1184)->m_Bounds.Width(), 10 * file.GetComponentMaster(0)->m_Bounds.Width());
}

TEST_F(ComponentMasterData, ShapeRecordHeaderIsCurrent)
{
    std::ifstream in(SymbolFolder() + "/ShapeRecords.h", std::ios::binary);
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), ordgen::MakeShapeRecordHeader(m_Source, m_Symbols))
        << "run: ordgen --records data/symbols/ShapeRecords.h data/symbols";
}

// The registry's own rows of the plain component and its network part agree
// with the records of the source.
TEST_F(ComponentMasterData, RegistryRowsOfThePlainComponentMatchTheRecords)
{
    ResetComponentRegistry();
    for (int row : {0, 1}) {
        const ShapeRecordTable* t = FindShapeRecordTable(row);
        ASSERT_NE(t, nullptr);
        const ComponentKindEntry* e = FindComponentKind(static_cast<WORD>(t->records[0] | (t->records[1] << 8)));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->row, row);
        ASSERT_EQ(e->recordLength, t->recordLength);
        ASSERT_EQ(e->recordCount, t->recordCount);
        EXPECT_TRUE(std::equal(t->records, t->records + t->recordLength * t->recordCount, e->records)) << row;
    }
}

CComponent* MakePlain(CProjectServices* project, const BYTE*)
{
    return new CComponent(project);
}

TEST_F(ComponentMasterData, KindsRegisterAndAnswerShapesFromTheRecords)
{
    ResetComponentRegistry();
    ASSERT_TRUE(RegisterComponentKindFromSymbols(102, &MakePlain, nullptr));
    const ComponentKindEntry* pump = FindComponentKind(497);
    ASSERT_NE(pump, nullptr);
    EXPECT_STREQ(pump->className, "CPump");
    EXPECT_EQ(FindComponentKind(4458), pump);
    // Registering the same row twice is refused.
    EXPECT_FALSE(RegisterComponentKindFromSymbols(102, &MakePlain, nullptr));
    EXPECT_FALSE(RegisterComponentKindFromSymbols(157, &MakePlain, nullptr));
    ResetComponentRegistry();

    // floor plan, top view, type, suction diffuser, discharge diffuser, flange
    EXPECT_EQ(FindRecordShapeId(102, {0, 0, 3, 1, 1, 0}), 497);
    EXPECT_EQ(FindRecordShapeId(102, {0, 1, 8, 0, 0, 2}), 4458);
    EXPECT_EQ(FindRecordShapeId(102, {1, 0, 8, 0, 0, 1}), 2420);
    EXPECT_EQ(FindRecordShapeId(42, {0, 0, 18, 6}), 2815);
    EXPECT_EQ(FindRecordShapeId(102, {0, 0, 15, 0, 0, 0}), -1);
    EXPECT_EQ(FindRecordShapeId(102, {0, 0}), -1);
}

} // namespace
