#include "floorplan/CLoadSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Formats every value as "<value> <unit kind>".
class UnitProject : public CCoordinationProject {
public:
    DWORD GetProjectFlags() const override { return 0; }
    CString GetProjectName() const override { return CString(); }
    CString FormatValue(int unitKind, double value, int, BOOL) const override
    {
        return CString::Formatted("%g", value);
    }
    CString FormatValueWithUnits(int unitKind, double value, int p, BOOL b) const override
    {
        return FormatValue(unitKind, value, p, b) + " " + FormatUnits(unitKind, b);
    }
    CString FormatUnits(int unitKind, BOOL) const override { return CString::Formatted("u%d", unitKind); }
};

struct Row {
    int level;
    std::string label;
    std::vector<std::string> values;
};

std::vector<Row> Rows(const CReportSection& s)
{
    std::vector<Row> out;
    for (const CReportDataSet* r : s.m_DataSets) {
        Row row{r->m_nLevel, std::string(r->m_strLabel.GetString()), {}};
        for (const CReportDataValue& v : r->m_Values)
            row.values.push_back(std::string(v.m_strText.GetString()));
        out.push_back(row);
    }
    return out;
}

const Row* Find(const std::vector<Row>& rows, const std::string& label, size_t from = 0)
{
    for (size_t i = from; i < rows.size(); ++i)
        if (rows[i].label == label)
            return &rows[i];
    return nullptr;
}

}  // namespace

TEST(CLoadSummary, AllZeroRecordPrintsLabelsAndZeroTotals)
{
    UnitProject project;
    CLoadSummary report(&project);
    auto* section = report.GetSectionOfClass<CLoadSummarySectionProject>(nullptr);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(report.GetSectionOfClass<CLoadSummarySectionProject>(nullptr), section);
    EXPECT_FALSE(section->IncludesNote(nullptr));
    section->WriteCooling(CASHRAECLTD_CoolingLoads());
    const auto rows = Rows(*section);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0].label, "");
    EXPECT_EQ(rows[1].label, "Cooling load summary");
    EXPECT_EQ(rows[1].values, std::vector<std::string>{"Load, % of total load"});
    const char* sensible[] = {"Wall",   "Window",     "Door",         "Roof",          "Partition", "Floor",
                              "Lights", "People",     "Appliances",   "Infiltration",  "Miscellaneous", "Safety"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(rows[3 + i].label, sensible[i]);
        EXPECT_EQ(rows[3 + i].level, 2);
        EXPECT_TRUE(rows[3 + i].values.empty());
    }
    EXPECT_EQ(rows[15].label, "Total sensible load");
    EXPECT_EQ(rows[15].values, std::vector<std::string>{"0 u1300"});
    EXPECT_EQ(rows[21].label, "Total load");
    EXPECT_EQ(rows[21].level, 0);
    EXPECT_EQ(rows[20].level, 1);
    EXPECT_EQ(section->m_nLevel, 0);
}

TEST(CLoadSummary, SharesAgainstTheirOwnTotals)
{
    UnitProject project;
    CLoadSummary report(&project);
    auto* section = report.GetSectionOfClass<CLoadSummarySectionProject>(nullptr);
    section->m_nLevel = 1;
    CASHRAECLTD_CoolingLoads c;
    c.m_dWall = 1000;
    c.m_dTotalSensible = 4000;
    c.m_dLatentMiscellaneous = 300;
    c.m_dTotalLatent = 600;
    c.m_dTotal = 4600;
    section->WriteCooling(c);
    CASHRAECLTD_HeatingLoads h;
    h.m_dFloorSlab = 500;  // a load with a total of exactly 0
    section->WriteHeating(h);
    EXPECT_EQ(section->m_nLevel, 1);
    const auto rows = Rows(*section);
    const Row* wall = Find(rows, "Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->values, (std::vector<std::string>{"1000 u1300", "0.25 u200"}));
    EXPECT_EQ(wall->level, 3);
    const Row* misc = Find(rows, "Miscellaneous", 17);
    ASSERT_NE(misc, nullptr);
    EXPECT_EQ(misc->values, (std::vector<std::string>{"300 u1300", "0.5 u200"}));
    const Row* slab = Find(rows, "Floor slab");
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->values, (std::vector<std::string>{"500 u1300", "0 u200"}));
    EXPECT_EQ(slab->level, 2);
    ASSERT_NE(Find(rows, "Heating load summary"), nullptr);
    EXPECT_EQ(Find(rows, "Heating load summary")->level, 1);
    EXPECT_NE(Find(rows, "Basement floor"), nullptr);
}

TEST(CLoadSummary, DetailedSectionOrderAndUnitLoad)
{
    UnitProject project;
    CLoadSummaryDetailed report(&project);
    auto* section = report.GetSectionOfClass<CLoadSummaryDetailedSectionProject>(nullptr);
    CASHRAECLTD_CoolingLoads c;
    c.m_dTotal = 30000;
    c.m_dTotalSensible = 25000;
    c.m_dTotalLatent = 5000;
    c.m_dArea = 1500;
    section->WriteCooling(c);
    auto rows = Rows(*section);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0].label, "Cooling");
    EXPECT_EQ(rows[1].values, std::vector<std::string>{"1500 u900"});
    EXPECT_EQ(rows[2].label, "Unit load");
    EXPECT_EQ(rows[2].values, std::vector<std::string>{"20 u1500"});
    EXPECT_EQ(rows[3].label, "Total load");
    EXPECT_EQ(rows[4].label, "Total sensible load");
    EXPECT_EQ(rows[5].label, "Total latent load");
    EXPECT_EQ(rows[7].values, std::vector<std::string>{"Load, % of total sensible load"});
    EXPECT_EQ(rows[21].label, "Latent load detail");
    EXPECT_EQ(rows[21].level, 1);

    CLoadSummaryDetailedSection heating;
    heating.WriteHeating(CASHRAECLTD_HeatingLoads());
    rows = Rows(heating);
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_TRUE(rows[1].values.empty());  // zero area: no area and no unit load
    EXPECT_TRUE(rows[2].values.empty());
    EXPECT_EQ(rows[5].label, "Load detail");
    EXPECT_EQ(rows[17].label, "Safety");
    EXPECT_EQ(heating.m_nLevel, 0);
}
