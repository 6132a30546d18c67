#include "platform/CObject.h"
#include "platform/Collections.h"
#include "platform/CString.h"

#include <gtest/gtest.h>

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
public:
    explicit CShape(int id = 0) : m_id(id) { ++s_alive; }
    CShape(const CShape& o) : CObject(o), m_id(o.m_id) { ++s_alive; }
    ~CShape() override { --s_alive; }
    int m_id;
    static inline int s_alive = 0;
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    DECLARE_DYNAMIC(CCircle)
public:
    using CShape::CShape;
};
IMPLEMENT_DYNAMIC(CCircle, CShape)

class CNote : public CObject {
    DECLARE_DYNAMIC(CNote)
};
IMPLEMENT_DYNAMIC(CNote, CObject)

TEST(CObject, RuntimeClassChain)
{
    CCircle circle;
    const CObject& asObject = circle;
    EXPECT_STREQ(asObject.GetRuntimeClass()->m_lpszClassName, "CCircle");
    EXPECT_EQ(asObject.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(asObject.IsKindOf(RUNTIME_CLASS(CNote)));
    EXPECT_FALSE(asObject.IsKindOf(nullptr));
    CShape shape;
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CCircle)));
}

TEST(CArray, GrowInsertRemove)
{
    CArray<int, int> a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(5), 0);
    EXPECT_EQ(a.Add(7), 1);
    a.InsertAt(1, 6);
    a.InsertAt(0, 1, 2);
    ASSERT_EQ(a.GetSize(), 5);
    EXPECT_EQ((std::vector<int>(a.begin(), a.end())), (std::vector<int>{1, 1, 5, 6, 7}));
    a.RemoveAt(0, 2);
    EXPECT_EQ(a[0], 5);
    a.SetAtGrow(5, 9);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a[4], 0);  // the gap is zeroed
    a.SetSize(2);
    EXPECT_EQ(a.GetCount(), 2);
    CArray<int, int> b;
    b.Add(1);
    EXPECT_EQ(b.Append(a), 1);
    EXPECT_EQ(b.GetSize(), 3);
    b.Append(b);  // appending an array to itself
    EXPECT_EQ(b.GetSize(), 6);
    b.InsertAt(8, 4);  // beyond the end grows first
    EXPECT_EQ(b.GetSize(), 9);
    EXPECT_EQ(b[8], 4);
    CArray<CString> s;
    s.Add("x");
    s.Add(s[0]);  // adding an element of the same array
    s.InsertAt(0, s[1], 3);
    EXPECT_EQ(s.GetSize(), 5);
    EXPECT_EQ(s[4], "x");
}

TEST(CArray, IndexOutsideTheArrayNeverTouchesMemory)
{
    CArray<double, double> a;
    a.SetSize(3);
#ifdef NDEBUG
    EXPECT_THROW(a[3], std::out_of_range);
    EXPECT_THROW(a.GetAt(-1), std::out_of_range);
    EXPECT_THROW(a.SetAt(3, 1.0), std::out_of_range);
    EXPECT_THROW(a.RemoveAt(2, 2), std::out_of_range);
    EXPECT_THROW(a.SetSize(-1), std::out_of_range);
#else
    EXPECT_DEATH(a[3], "");
    EXPECT_DEATH(a.RemoveAt(2, 2), "");
#endif
    EXPECT_EQ(a.GetSize(), 3);
}

TEST(CMyArray, FindAndAddUnique)
{
    CMyArray<int> a;
    EXPECT_EQ(a.AddUnique(4), 0);
    EXPECT_EQ(a.AddUnique(8), 1);
    EXPECT_EQ(a.AddUnique(4), 0);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a.Find(8), 1);
    EXPECT_EQ(a.Find(3), -1);
    CMyArray<BYTE, BYTE> bytes;
    bytes.Add(200);
    EXPECT_EQ(bytes.Find(200), 0);
}

TEST(CMyObArray, DeletesOnlyThroughDeleteAll)
{
    CShape* kept = new CShape(1);
    {
        CMyObArray<CShape> borrowed;
        borrowed.Add(kept);
        EXPECT_EQ(borrowed.Find(kept), 0);
    }
    EXPECT_EQ(CShape::s_alive, 1);  // destroying the array left the object
    CMyObArray<CShape> owned;
    owned.Add(kept);
    owned.Add(new CCircle(2));
    owned.Add(new CShape(3));
    EXPECT_EQ(owned.Find(nullptr), -1);
    EXPECT_EQ(owned.Find(owned[2]), 2);
    CNote other;
    EXPECT_EQ(owned.Find(&other), -1);
    EXPECT_TRUE(owned[1]->IsKindOf(RUNTIME_CLASS(CCircle)));
    int sum = 0;
    for (CShape* s : owned)
        sum += s->m_id;
    EXPECT_EQ(sum, 6);
    owned.DeleteAt(0);
    EXPECT_EQ(CShape::s_alive, 2);
    owned.DeleteAll();
    EXPECT_EQ(CShape::s_alive, 0);
    EXPECT_TRUE(owned.IsEmpty());
}

TEST(CMyPtrArray, TypedAccessAndDeleteAll)
{
    struct SItem { int v; };
    CMyPtrArray<SItem> a;
    a.Add(new SItem{1});
    a.InsertAt(0, new SItem{2});
    EXPECT_EQ(a[0]->v, 2);
    EXPECT_EQ(a.GetAt(1)->v, 1);
    a[1]->v = 5;
    EXPECT_EQ(a.Find(a[1]), 1);
    a.DeleteAll();  // the sanitizer build shows a leak otherwise
    EXPECT_EQ(a.GetSize(), 0);
    CTypedPtrArray<CObArray, CShape*> shapes;
    CShape s(4);
    shapes.Add(&s);
    EXPECT_EQ(shapes[0]->m_id, 4);
}

TEST(CWordArray, FixedWidthArrays)
{
    CWordArray w;
    w.Add(0xFFFF);
    CDWordArray d;
    d.Add(0xFFFFFFFFu);
    CByteArray b;
    b.SetSize(4);
    CUIntArray u;
    u.Add(3);
    EXPECT_EQ(w[0], 0xFFFF);
    EXPECT_EQ(d[0], 0xFFFFFFFFu);
    EXPECT_EQ(b[3], 0);
    EXPECT_EQ(u[0], 3u);
}

}  // namespace
