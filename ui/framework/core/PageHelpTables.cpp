#include "ui/framework/core/PageHelpTables.h"

#include <array>

namespace {

// The sheet's own buttons: OK, Cancel, Apply, Default, Prev, Next, Next
// Scenario, Spreadsheet View.
constexpr CHelpEntry kSheet[] = {{1, 3000}, {2, 3001}, {12321, 3002}, {21, 3003},
                                 {22, 3004}, {23, 3005}, {24, 3006}, {25, 3007}};

constexpr CHelpEntry kControlPoints[] = {
    {5309, 3300}, {6814, 3301}, {5464, 3302}, {5456, 3303}, {7106, 3304}, {7146, 3305}, {7108, 3306}, {6451, 3307},
    {7084, 3308}, {7085, 3309}, {7086, 3310}, {7087, 3311}, {7102, 3312}, {6448, 3313}, {5151, 3314}};

// Every document box shares one topic.
constexpr CHelpEntry kCoordination[] = {{8237, 3700}, {8239, 3700}, {8241, 3700}, {8243, 3700}, {8245, 3700},
                                        {8247, 3700}, {8249, 3700}, {8251, 3700}, {8253, 3700}, {8255, 3700},
                                        {8256, 3700}, {8257, 3700}, {8258, 3700}, {8259, 3700}, {8260, 3700},
                                        {8261, 3700}};

// The cost line's controls in page order.
constexpr CHelpEntry kCost[] = {{6456, 3800}, {6446, 3801}, {6449, 3802}, {6450, 3803}, {6444, 3804}, {6452, 3805},
                                {6445, 3806}, {6453, 3807}, {6454, 3808}, {5457, 3809}, {6458, 3810}};

constexpr CHelpEntry kCostAdditional[] = {{5309, 3200}, {5454, 3201}, {5464, 3202}, {6446, 3203}, {6449, 3204},
                                          {6450, 3205}, {6444, 3206}, {6452, 3207}, {6445, 3208}, {6453, 3209},
                                          {6454, 3210}, {5457, 3211}, {6458, 3212}};

constexpr CHelpEntry kRelatedDocuments[] = {{5309, 3500}, {7410, 3501}};

constexpr CHelpEntry kChart[] = {{8264, 3900}, {5309, 3901}, {8301, 3902}, {8300, 3903}, {8262, 3904}};

constexpr CHelpEntry kHiddenAnnotations[] = {{8001, 3600}, {5309, 3601}};

constexpr CHelpEntry kAnnotationInsert[] = {{5565, 108000}, {5567, 108001}, {5768, 108002}, {1, 108003}, {2, 108004}};

constexpr CHelpEntry kScenarioManager[] = {{5309, 109000}, {6814, 109001}, {5464, 109002}, {5466, 109003},
                                           {8402, 109004}, {8403, 109005}, {6446, 109006}, {8511, 109007},
                                           {8510, 109008}, {8512, 109009}, {8514, 109010}, {8516, 109011},
                                           {1, 3000},      {2, 3001}};

struct COwnerTable {
    std::string_view owner;
    std::span<const CHelpEntry> table;
};

constexpr std::array kTables = {
    COwnerTable{"CPSCommon", kSheet},
    COwnerTable{"CPPControlPoints", kControlPoints},
    COwnerTable{"CPPCoordination", kCoordination},
    COwnerTable{"CPPCoordinationCost", kCost},
    COwnerTable{"CPPCoordinationCostAdditional", kCostAdditional},
    COwnerTable{"CPPCoordinationRelatedDocuments", kRelatedDocuments},
    COwnerTable{"CPPKeyDataPsychrometricChart", kChart},
    COwnerTable{"CPPAnnotationsHidden", kHiddenAnnotations},
    COwnerTable{"CDlgAnnotationConnectorInsert", kAnnotationInsert},
    COwnerTable{"CDlgScenarioManager", kScenarioManager},
};

}  // namespace

std::span<const CHelpEntry> GetPageHelpTable(std::string_view owner)
{
    for (const COwnerTable& t : kTables)
        if (t.owner == owner)
            return t.table;
    return {};
}
