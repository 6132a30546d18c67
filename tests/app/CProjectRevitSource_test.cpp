// The open project as the Revit link reads it: which components take part,
// their ids mapped and cleared with undo, and their own data.
#include "app/CProjectRevitSource.h"

#include "components/pumps/CPump.h"
#include "model/project/CProject.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace {

class Host : public IProjectHost {
public:
    void ShowMessage(const CString&) override {}
    void SetDocumentModified() override { ++modified; }
    CString GetDocumentPathName() const override { return "/projects/Plant.orp"; }
    int modified = 0;
};

struct Plant {
    Host host;
    CProject project{nullptr, TRUE, &host};
    CPump* a = nullptr;
    CPump* b = nullptr;
    CPump* unscheduled = nullptr;
    Plant()
    {
        a = Add();
        b = Add();
        unscheduled = Add();
        unscheduled->SetDocumentFlags(unscheduled->GetDocumentFlags() & ~DOC_EQUIPMENT_SCHEDULE);
    }
    CPump* Add()
    {
        auto* pump = new CPump(&project, PUMP_MEDIUM_HYDRONIC, 1);
        project.AddComponent(pump);
        return pump;
    }
};

TEST(CProjectRevitSource, ScheduledNamedComponentsTakePartInProjectOrder)
{
    Plant plant;
    CProjectRevitSource source(plant.project);
    ASSERT_EQ(source.GetComponentCount(), 2);
    EXPECT_EQ(source.GetComponentKey(0), plant.a);
    EXPECT_EQ(source.GetComponentKey(1), plant.b);
    EXPECT_EQ(source.GetComponentKey(2), nullptr);
    EXPECT_EQ(source.GetIdentification(0), plant.a->GetIdentification(-1));
    EXPECT_FALSE(source.GetIdentification(0).IsEmpty());
    EXPECT_EQ(source.GetPathName(), CString("/projects/Plant.orp"));
    EXPECT_FALSE(source.ShowsDualUnits());
}

TEST(CProjectRevitSource, MappedIdsAreStoredAndDuplicatesClearedWithUndo)
{
    Plant plant;
    CProjectRevitSource source(plant.project);
    CRevitLink link(&source);
    source.SetRevitUniqueId(0, "abc-1");
    source.SetRevitUniqueId(1, "ABC-1");
    EXPECT_EQ(plant.a->GetAuxiliaryText(), CString("abc-1"));
    EXPECT_EQ(source.GetRevitUniqueId(1), CString("ABC-1"));
    link.ClearDuplicateRevitIds();
    EXPECT_EQ(plant.a->GetAuxiliaryText(), CString("abc-1")) << "the first holder keeps its id";
    EXPECT_TRUE(plant.b->GetAuxiliaryText().IsEmpty());
    EXPECT_GT(plant.host.modified, 0);
}

TEST(CProjectRevitSource, ComponentsWriteTheirOwnData)
{
    Plant plant;
    CProjectRevitSource source(plant.project);
    CRevitLink link(&source);
    pugi::xml_document doc;
    pugi::xml_node component = doc.append_child("Component");
    source.WriteRevitData(0, component);
    CRevitDataArray data;
    CRevitLink::ParseDataElements(component, data);
    EXPECT_EQ(data.GetGroupKey(), 65631) << "the hydronic pump's kind marker";
    bool identification = false;
    for (const CRevitData& d : data)
        if (d.m_nTypeId == 2 && !d.m_Values.empty())
            identification = d.m_Values[0] == plant.a->GetIdentification(-1);
    EXPECT_TRUE(identification);
}

}  // namespace
