#include "reports/CCoordinationType.h"

#include "model/display/CProjectDispObj.h"
#include "reports/CEquipmentSchedule.h"

#include <gtest/gtest.h>

namespace {

// A placed object that takes part in the documents the way equipment does:
// the placed-object base and the document interface share their
// identification, type-name and deletable signatures, so one override
// serves both.
class PlacedFan : public CProjectDispObj, public CCoordinationObject {
public:
    CString GetIdentification(int unit = -1) override { return CProjectDispObj::GetIdentification(unit); }
    CString GetTypeName() override { return "Fan"; }
    BOOL IsDeletable() override { return TRUE; }
    CNoteArray& GetNotes() { return CProjectDispObj::GetNotes(); }
    const CNoteArray& GetNotes() const override { return CProjectDispObj::GetNotes(); }
    void WriteCoordinationSection(void*, void*) override {}
};

class NotePage : public CSchedulePage {
public:
    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x1) != 0; }
};

} // namespace

TEST(CCoordinationObject, PlacedObjectsJoinDocumentsWithTheirTagsAndNotes)
{
    PlacedFan fan10, fan9;
    fan10.SetIdentification("EF-10");
    fan9.SetIdentification("EF-9");
    fan10.AddNote(new CNote("Belt guard", 0x1));
    fan10.AddNote(new CNote("Report only", 0x2));

    NotePage page;
    page.AddObject(&fan10, FALSE);
    page.AddObject(&fan9, FALSE);
    ASSERT_EQ(page.m_Objects.size(), 2u);
    EXPECT_EQ(page.m_Objects[0], static_cast<CCoordinationObject*>(&fan9));

    std::vector<int> refs;
    fan10.AddScheduleNotes(&page, refs);
    ASSERT_EQ(page.m_Notes.size(), 1u);
    EXPECT_EQ(page.m_Notes[0], "Belt guard");
    EXPECT_EQ(refs, std::vector<int>{0});
}
