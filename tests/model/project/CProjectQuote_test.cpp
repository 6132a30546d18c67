// The request for quotation: which components are quoted, how like products
// are counted, and the document's fixed parts.
#include "model/project/IPumpDesignPoint.h"
#include "platform/CMarkup.h"
#include "tests/model/project/ProjectTestSupport.h"

using namespace projecttest;

namespace {

class QuotedPump : public TestComponent, public IPumpDesignPoint {
public:
    QuotedPump(double flow, double head) : m_flow(flow), m_head(head) {}
    double GetDesignFlow() const override { return m_flow; }
    double GetDesignHead() const override { return m_head; }
    double m_flow, m_head;
};

template <class T>
T* Kavo(T* c, const char* maker = "Kavo", const char* model = "KV-100")
{
    c->SetManufacturerText(maker);
    c->SetModelText(model);
    return c;
}

int Count(const CString& text, const char* what)
{
    int n = 0;
    for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST_F(ProjectTest, QuoteWithoutKavoProductsHasNoLineItems)
{
    CProject p(Document());
    p.AddComponent(Kavo(new TestComponent(), "Other"));
    CMarkup doc;
    EXPECT_EQ(p.GenerateBuyKavoQuoteFile(doc, "US", "12345", "Pat", "pat@example.com", "https://q.example/WebServices/"), 0);
    const CString xml = doc.GetDoc();
    EXPECT_EQ(xml.Find("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), 0);
    EXPECT_GE(xml.Find("<LoadQuote xmlns=\"https://q.example/WebServices/\">"), 0);
    EXPECT_GE(xml.Find("<ProjectName>Unknown</ProjectName>"), 0);
    EXPECT_GE(xml.Find("<Source>OVS</Source>"), 0);
    EXPECT_GE(xml.Find("<LineItems/>"), 0);
}

TEST_F(ProjectTest, QuoteCountsLikeProductsAndSkipsPartsOldOnesAndOtherMakers)
{
    CProject p(Document());
    p.m_strName = "Office";
    p.AddComponent(Kavo(new QuotedPump(100, 50)));
    p.AddComponent(Kavo(new QuotedPump(100, 50), "KAVO", "kv-100"));
    p.AddComponent(Kavo(new QuotedPump(120, 50)));
    p.AddComponent(Kavo(new TestComponent(), "kavo", "AS-2"));  // not a pump
    auto* existing = Kavo(new QuotedPump(100, 50));
    existing->SetInstallationStatus(2);
    p.AddComponent(existing);
    auto* owner = new TestComponent();
    auto* part = Kavo(new QuotedPump(100, 50));
    part->SetOwner(owner);
    p.AddComponent(owner);
    p.AddComponent(part);
    p.AddComponent(Kavo(new QuotedPump(100, 50), "Kavo Pumps"));  // a longer maker name
    p.AddComponent(Kavo(new QuotedPump(100, 50), "Kavo", ""));    // no model

    CMarkup doc;
    EXPECT_EQ(p.GenerateBuyKavoQuoteFile(doc, "US", "1", "Pat", "p@e", "ns"), 3);
    const CString xml = doc.GetDoc();
    EXPECT_EQ(Count(xml, "<LineItem>"), 3);
    EXPECT_GE(xml.Find("<Quantity>2</Quantity>"), 0);
    EXPECT_EQ(Count(xml, "<Quantity>1</Quantity>"), 2);
    EXPECT_GE(xml.Find("<ProjectName>Office</ProjectName>"), 0);
    // The first item stands for both pumps of equal head and flow, in the
    // order of its first component; the non-pump has no head or flow.
    EXPECT_LT(xml.Find("<Quantity>2</Quantity>"), xml.Find("<PartNumber>AS-2</PartNumber>"));
    EXPECT_GE(xml.Find("<ImpellerHead/>"), 0);
    EXPECT_GE(xml.Find("<ImpellerFlow/>"), 0);
    EXPECT_EQ(Count(xml, "<Supplier>KAVO</Supplier>"), 3);
}
