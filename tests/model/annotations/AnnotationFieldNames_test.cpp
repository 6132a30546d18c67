#include "model/annotations/AnnotationFieldNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct NameCase {
    WORD code;
    const char* name;
};

TEST(AnnotationFieldNames, NamesOfRepresentativeCodes)
{
    const NameCase cases[] = {
        {0, "Name"},
        {2, "Identification"},
        {70, "Type"},
        {97, "Control, Description, Network 1"},
        {98, "Control, Name & Description, AI 1"},
        {99, "Control, Name & Description, DI 1"},
        {100, "Control, Name & Description, AO 1"},
        {101, "Control, Name & Description, DO 1"},
        {102, "Control, Name & Description, AI 2"},
        {225, "Control, Name & Description, DO 32"},
        {226, "Text: Points List"},
        {229, "Text: Device"},
        {230, "Control, Name, AI 1"},
        {357, "Control, Name, DO 32"},
        {358, "Control, Desc, AI 1"},
        {485, "Control, Desc, DO 32"},
        {486, "Control, Device, AI 1"},
        {613, "Control, Device, DO 32"},
        {618, "Manufacturer"},
        {623, "Reference"},
        {631, "Leaving Fluid Temperature (Heat Recovery)"},
        {633, "Entering Fluid Temperature (Heat Recovery)"},
        {634, "Callout"},
        {680, "\"H\" For Heating"},
        {683, "\"R\" For Return"},
        {684, "ERV"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(std::string(GetAnnotationFieldName(c.code)), c.name) << "code " << c.code;
}

TEST(AnnotationFieldNames, CodesWithoutNameGiveEmptyText)
{
    for (WORD code : {614, 615, 616, 617, 630, 632, 685, 1000, 0xFFFF})
        EXPECT_TRUE(GetAnnotationFieldName(code).IsEmpty()) << "code " << code;
}

TEST(AnnotationFieldNames, EveryDefinedCodeButSixHasADistinctName)
{
    int named = 0;
    std::set<std::string> names;
    for (int code = 0; code <= ANNOTATION_FIELD_LAST; ++code) {
        const CString name = GetAnnotationFieldName(WORD(code));
        if (!name.IsEmpty()) {
            ++named;
            names.insert(std::string(name));
        }
    }
    EXPECT_EQ(named, 679);
    EXPECT_EQ(names.size(), 679u);
}

} // namespace
