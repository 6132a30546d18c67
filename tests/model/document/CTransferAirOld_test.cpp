#include "model/document/CTransferAirOld.h"

#include "model/component/CComponent.h"
#include "platform/CException.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace testsupport;

// A space as the space family declares it: only its class name matters here.
class CSpace : public CComponent {
    DECLARE_DYNAMIC_INLINE(CSpace, CComponent)
public:
    using CComponent::CComponent;
};

// The stored form of a plain placed object, as every record begins.
Bytes BasePart()
{
    TestFile file;
    CProjectDispObj plain;
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { plain.Serialize(ar, f); });
}

TEST(CTransferAirOld, ReadsNamesForMissingSpacesAndIgnoresOtherObjects)
{
    PromptGuard prompts;
    TestProject project;
    CComponent pump(&project);
    CSpace space(&project);
    project.objects = {&pump, &space};
    TestFile file(&project);
    file.SetVersionTable({{CProjectDispObj::ClassId, 4}, {CTransferAirOld::ClassId, 0}});

    ByteBuilder b;
    for (BYTE x : BasePart())
        b.b(x);
    b.i32(-1).s("Corridor").i32(0).d(150.0).d(0.25);  // a component at index 0: no name follows
    CTransferAirOld record(&project);
    EXPECT_EQ(Load(file, b, [&](CArchive& ar, COrvaneFile* f) { record.Serialize(ar, f); }), 0u);
    EXPECT_EQ(record.GetSpace(0), nullptr);
    EXPECT_EQ(record.GetSpaceName(0), "Corridor");
    EXPECT_EQ(record.GetSpace(1), nullptr);
    EXPECT_TRUE(record.GetSpaceName(1).IsEmpty());
    EXPECT_EQ(record.GetValue(0), 150.0);
    EXPECT_EQ(record.GetValue(1), 0.25);

    ByteBuilder s;
    for (BYTE x : BasePart())
        s.b(x);
    s.i32(1).i32(7).s("Gone").d(1.0).d(2.0);
    CTransferAirOld withSpace(&project);
    EXPECT_EQ(Load(file, s, [&](CArchive& ar, COrvaneFile* f) { withSpace.Serialize(ar, f); }), 0u);
    EXPECT_EQ(withSpace.GetSpace(0), &space);
    EXPECT_EQ(withSpace.GetSpaceName(1), "Gone");
    EXPECT_EQ(withSpace.GetObjectType(), 514);
}

TEST(CTransferAirOld, FileWithoutItsClassCannotBeRead)
{
    PromptGuard prompts;
    TestProject project;
    TestFile file(&project);
    file.SetVersionTable({{CProjectDispObj::ClassId, 4}});
    ByteBuilder b;
    for (BYTE x : BasePart())
        b.b(x);
    b.i32(-1).s("A").i32(-1).s("B").d(0).d(0);
    CTransferAirOld record(&project);
    EXPECT_THROW(Load(file, b, [&](CArchive& ar, COrvaneFile* f) { record.Serialize(ar, f); }), CUserException);
    EXPECT_EQ(prompts.prompt.Records().size(), 1u);
}

}  // namespace
