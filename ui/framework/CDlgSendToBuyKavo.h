// The request for quotation of a project's Kavo products: the engineer picks
// the country from the quote service's list, gives the postal code, name and
// e-mail address, and Send posts the quote document to the service. The
// service is reached over https (see QuoteServiceUrl), every request is
// bounded in time and size, and nothing of what the engineer enters is
// written to any log.
#pragma once

#include "platform/CString.h"
#include "ui/framework/CDlgCommon.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One POST to the quote service.
class IQuoteTransport {
public:
    virtual ~IQuoteTransport() = default;
    // headers: the request's header lines, in order. False with error set
    // when nothing usable came back.
    virtual bool Post(const CString& url, const std::vector<CString>& headers, const std::string& body,
                      std::string& response, CString& error) = 0;
};

// The program's transport over CMyInternet.
class CInternetQuoteTransport : public IQuoteTransport {
public:
    static constexpr long TimeoutSeconds = 60;
    static constexpr unsigned long long MaxAnswerBytes = 4ull * 1024 * 1024;
    bool Post(const CString& url, const std::vector<CString>& headers, const std::string& body,
              std::string& response, CString& error) override;
};

class CDlgSendToBuyKavo : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdCountry = 5641, IdPostalCode = 5640, IdName = 5660, IdEmail = 5703 };

    struct CCountry {
        CString m_strCode;
        CString m_strName;
    };
    // Writes the quote document for the country, postal code, engineer name
    // and e-mail; returns the number of Kavo products in it.
    using QuoteWriter = std::function<int(CString& document, const CString& country, const CString& postalCode,
                                          const CString& name, const CString& email)>;

    // host: the quote service's host setting; serviceNamespace: the namespace
    // the quote document declares for LoadQuote (ends with "/").
    CDlgSendToBuyKavo(CProject* project, IQuoteTransport& transport, QuoteWriter writer, CString host,
                      CString serviceNamespace, QWidget* parent = nullptr);

    const std::vector<CCountry>& GetCountries() const { return m_Countries; }
    int GetCountryIndex() const { return m_nCountry; }

    // The service's country list; false when it is not the expected document.
    static bool ParseCountries(const std::string& xml, std::vector<CCountry>& out);
    // The answer to LoadQuote: false when it is not a SOAP envelope; success
    // is whether the last LoadQuoteResult says "true".
    static bool ParseLoadQuoteResponse(const std::string& xml, bool& success);

    void accept() override;

    // The remembered position, (-1, -1) until a first closing.
    static QPoint& RememberedPosition();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void done(int result) override;

private:
    void GetCountriesFromService();

    IQuoteTransport& m_Transport;
    QuoteWriter m_Writer;
    CString m_strHost;
    CString m_strNamespace;
    std::vector<CCountry> m_Countries;
    CString m_strPostalCode;
    CString m_strName;
    CString m_strEmail;
    int m_nCountry = -1;
};
