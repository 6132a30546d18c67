#include "model/display/CPhysicalConnection.h"

#include "model/display/CProjectDispObj.h"
#include "tests/model/ModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(CPhysicalConnection, ComparesObjectsOnly)
{
    TestProject p1, p2;
    CProjectDispObj host, drive;
    CPhysicalConnection a(&p1, &host, &drive), b(&p2, &host, &drive);
    EXPECT_FALSE(a.IsDifferent(b));
    CPhysicalConnection c(&p1, &drive, &host);
    EXPECT_TRUE(a.IsDifferent(c));
    EXPECT_EQ(a.GetObjectType(), 33);
}

TEST(CPhysicalConnection, StoresObjectIndexes)
{
    TestProject project;
    CProjectDispObj pump, drive, removed;
    project.objects = {&pump, &drive};
    CPhysicalConnection link(&project, &pump, &drive);
    CPhysicalConnection orphan(&project, &pump, &removed);

    TestFile file(&project);
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) {
        link.Serialize(ar, f);
        orphan.Serialize(ar, f);
    });
    EXPECT_EQ(bytes, Bytes(ByteBuilder().dw(0).dw(1).dw(0).dw(0xFFFFFFFF)));
    EXPECT_EQ(file.GetVersion(CPhysicalConnection::ClassId), 0);

    CPhysicalConnection back, backOrphan;
    Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) {
        back.Serialize(ar, f);
        backOrphan.Serialize(ar, f);
    });
    EXPECT_EQ(back.GetHost(), &pump);
    EXPECT_EQ(back.GetAttached(), &drive);
    EXPECT_EQ(back.GetProject(), &project);
    EXPECT_EQ(backOrphan.GetAttached(), nullptr);
}

TEST(CPhysicalConnection, LoadNeedsVersion0)
{
    PromptGuard guard;
    TestFile file;  // no entry for class 33
    CPhysicalConnection c;
    try {
        Load(file, ByteBuilder().dw(0).dw(0), [&](CArchive& ar, COrvaneFile* f) { c.Serialize(ar, f); });
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("CPhysicalConnection"));
    }
}

TEST(CPhysicalConnectionArray, HostChainsEndOnCycles)
{
    CProjectDispObj a, b, c, d;
    CPhysicalConnectionArray links;
    links.Add(new CPhysicalConnection(nullptr, &b, &a));  // a on b
    links.Add(new CPhysicalConnection(nullptr, &c, &b));  // b on c
    EXPECT_EQ(links.GetPhysicalHost(&a), &b);
    EXPECT_EQ(links.GetTopPhysicalHost(&a), &c);
    EXPECT_EQ(links.GetTopPhysicalHost(&c), nullptr);
    EXPECT_FALSE(links.HasHostCycle());

    links.Add(new CPhysicalConnection(nullptr, &a, &c));  // c on a: a cycle
    EXPECT_TRUE(links.HasHostCycle());
    CProjectDispObj* top = links.GetTopPhysicalHost(&a);  // ends instead of looping
    EXPECT_EQ(top, &c);

    CPhysicalConnectionArray self;
    self.Add(new CPhysicalConnection(nullptr, &d, &d));
    EXPECT_TRUE(self.HasHostCycle());
    EXPECT_EQ(self.GetTopPhysicalHost(&d), nullptr);
    links.DeleteAll();
    self.DeleteAll();
}

TEST(CPhysicalConnectionArray, LoadRejectsHostCycles)
{
    PromptGuard guard;
    CProjectDispObj a, b;
    CPhysicalConnectionArray links;
    links.Add(new CPhysicalConnection(nullptr, &b, &a));
    links.Add(new CPhysicalConnection(nullptr, &a, &b));
    TestFile file;
    CMemFile mem;
    CArchive ar(&mem, CArchive::load);
    try {
        links.CheckHostChains(ar, &file);
        FAIL() << "a cycle of hosts must stop the load";
    } catch (const CUserException& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("host cycle"));
    }
    links.DeleteAll();
}
