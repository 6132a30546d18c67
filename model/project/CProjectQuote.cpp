// CProject: the request for quotation of the project's Kavo products, as the
// SOAP document the quote service takes ("LoadQuote").
#include "model/project/CProject.h"

#include "model/project/IPumpDesignPoint.h"
#include "platform/CMarkup.h"

#include <vector>

namespace {

// One line of the quote: a product and how many of it the project holds.
struct SLineItem {
    CString m_strHead;
    CString m_strFlow;
    CString m_strPartNumber;
    int m_nCount = 1;
};

bool IsKavo(const CString& manufacturer) { return manufacturer.CompareNoCase("kavo") == 0; }

}  // namespace

int CProject::GenerateBuyKavoQuoteFile(CMarkup& document, const CString& countryCode, const CString& postalCode,
                                       const CString& engineer, const CString& email,
                                       const CString& serviceNamespace) const
{
    document.AddProcInst("xml", "version=\"1.0\" encoding=\"utf-8\"");
    document.AddElem("soap:Envelope");
    document.SetAttrib("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    document.SetAttrib("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    document.SetAttrib("xmlns:soap", "http://schemas.xmlsoap.org/soap/envelope/");
    document.IntoElem();
    document.AddElem("soap:Body");
    document.IntoElem();
    document.AddElem("LoadQuote");
    document.SetAttrib("xmlns", serviceNamespace);
    document.IntoElem();
    document.AddElem("Quote");
    document.IntoElem();
    document.AddElem("Source", "OVS");
    document.AddElem("CustomerID");
    document.AddElem("CountryCode", countryCode);
    document.AddElem("DivisionCode");
    document.AddElem("PostalCode", postalCode);
    document.AddElem("ProjectName", m_strName.IsEmpty() ? CString("Unknown") : m_strName);
    document.AddElem("ProjectEngineer", engineer);
    document.AddElem("EngineerEmail", email);
    document.AddElem("LineItems");
    document.IntoElem();

    // Head and flow as plain numbers in the formatter's own (inch-pound)
    // units, whatever the project shows: the service reads feet and gpm.
    CUnitFormatter formatter{CUnitFormatter::NoLocale{}};
    std::vector<SLineItem> items;
    for (CComponent* c : m_ComponentArray) {
        if (!c || c->GetOwner() || !c->HasManufacturerAndModel() || c->GetInstallationStatus() != 1
            || !IsKavo(c->GetManufacturerText()))
            continue;
        SLineItem item;
        if (const auto* pump = dynamic_cast<const IPumpDesignPoint*>(c)) {
            item.m_strHead = formatter.FormatValue(1702, pump->GetDesignHead());
            item.m_strFlow = formatter.FormatValue(1101, pump->GetDesignFlow());
        }
        item.m_strPartNumber = c->GetModelText();
        bool merged = false;
        for (SLineItem& held : items)
            if (held.m_strHead.CompareNoCase(item.m_strHead) == 0 && held.m_strFlow.CompareNoCase(item.m_strFlow) == 0
                && held.m_strPartNumber.CompareNoCase(item.m_strPartNumber) == 0) {
                ++held.m_nCount;
                merged = true;
                break;
            }
        if (!merged)
            items.push_back(item);
    }

    for (const SLineItem& item : items) {
        document.AddElem("LineItem");
        document.IntoElem();
        document.AddElem("Description");
        document.AddElem("ImpellerTrim");
        document.AddElem("ImpellerHead", item.m_strHead);
        document.AddElem("ImpellerFlow", item.m_strFlow);
        document.AddElem("ImpellerRotation");
        document.AddElem("ListPrice", "0.0");
        document.AddElem("PartNumber", item.m_strPartNumber);
        document.AddElem("Supplier", "KAVO");
        document.AddElem("UPC");
        CString quantity;
        quantity.Format("%d", item.m_nCount);
        document.AddElem("Quantity", quantity);
        document.OutOfElem();
    }
    return static_cast<int>(items.size());
}
