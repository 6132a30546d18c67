#include "model/annotations/CAnnotationValueWriter.h"

#include "model/display/CAnnotation.h"
#include "model/display/CProjectServices.h"
#include "model/units/CUnitFormatter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TestProject : public CProjectServices {
public:
    TestProject() : formatter(CUnitFormatter::NoLocale{}) {}
    CUnitFormatter* GetUnitFormatter() override { return &formatter; }
    CUnitFormatter formatter;
};

class TestAnnotation : public CAnnotation {
public:
    using CAnnotation::CAnnotation;
    CAnnotation* Clone() const override { return new TestAnnotation(*this); }
    void RebuildText() override {}
    BOOL UsesAlternateStyles() override { return FALSE; }
};

// Items split by " || ", lines by " | ", segments as <style>text.
std::string TextOf(CAnnotation& annotation)
{
    std::string out;
    CAnnotationTextDataArray& items = annotation.GetItems();
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        if (i)
            out += " || ";
        for (INT_PTR j = 0; j < items[i]->m_lines.GetSize(); ++j) {
            if (j)
                out += " | ";
            const CAnnotationTextLine* line = items[i]->m_lines[j];
            for (INT_PTR k = 0; k < line->m_segments.GetSize(); ++k)
                out += "<" + std::to_string(line->m_segments[k]->m_colourStyle) + ">" +
                       line->m_segments[k]->m_text.GetString();
        }
    }
    return out;
}

TEST(CAnnotationValueWriter, WritesIntoTheAnnotationsItems)
{
    TestProject project;
    project.formatter.SetDualDisplay(true);
    TestAnnotation annotation(&project);
    CAnnotationLineFormat format;
    format.m_bTwoLines = TRUE;
    CAnnotationValueWriter writer(annotation);
    writer.AddQuantityLine(format, 400, TRUE, TRUE, 68, 86, false, false);
    writer.AddValueLine(CAnnotationLineFormat(), 1100, 100, false);
    CAnnotationLineFormat vertical;
    vertical.m_bVertical = TRUE;
    writer.AddTextBlock(vertical, "AB");
    EXPECT_EQ(TextOf(annotation), "<1>68<0>°F (<1>20<0>°C) | <2>86<0>°F (<2>30<0>°C) || "
                                  "<0>100 cfm (170 m³/h) || <0>A | <0>B");
}

TEST(CAnnotationValueWriter, OutsideAProjectUsesTheProgramFormatter)
{
    ResetProgramUnitFormatter();
    TestAnnotation annotation(nullptr);
    CAnnotationLineFormat format;
    CAnnotationValueWriter(annotation).AddQuantityLine(format, 400, TRUE, TRUE, 70, 70, false, false);
    EXPECT_EQ(TextOf(annotation), "<3>70<0>°F");
}

} // namespace
