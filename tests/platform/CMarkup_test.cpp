// The XML writer: nesting, attributes, empty elements and escaping.
#include "platform/CMarkup.h"

#include <gtest/gtest.h>

TEST(CMarkupTest, NestsElementsAndWritesEmptyOnesShort)
{
    CMarkup doc;
    doc.AddProcInst("xml", "version=\"1.0\"");
    doc.AddElem("a");
    doc.SetAttrib("k", "v");
    EXPECT_TRUE(doc.IntoElem());
    doc.AddElem("b", "1");
    doc.AddElem("c");
    EXPECT_TRUE(doc.OutOfElem());
    EXPECT_FALSE(doc.OutOfElem());
    doc.SetAttrib("k", "w");  // the current element is a again: replaced
    EXPECT_EQ(doc.GetDoc(), CString("<?xml version=\"1.0\"?>\r\n<a k=\"w\">\r\n\t<b>1</b>\r\n\t<c/>\r\n</a>\r\n"));
}

TEST(CMarkupTest, TextsCannotBreakTheMarkup)
{
    CMarkup doc;
    EXPECT_FALSE(doc.SetAttrib("k", "v"));
    EXPECT_FALSE(doc.IntoElem());
    doc.AddElem("n", "<x> & \"y\"\x01");
    doc.SetAttrib("q", "a\"b<");
    EXPECT_EQ(doc.GetDoc(), CString("<n q=\"a&quot;b&lt;\">&lt;x&gt; &amp; &quot;y&quot;</n>\r\n"));
}
