// The quote request window over a scripted transport: the country list and
// its preselection, the checks before sending, the two requests as sent and
// what the service's answers lead to.
#include "ui/framework/CDlgSendToBuyKavo.h"

#include "model/project/CProject.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <deque>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_ui_framework";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}

struct ScriptedTransport : IQuoteTransport {
    struct Call {
        CString url;
        std::vector<CString> headers;
        std::string body;
    };
    bool Post(const CString& url, const std::vector<CString>& headers, const std::string& body, std::string& response,
              CString& error) override
    {
        calls.push_back({url, headers, body});
        if (answers.empty()) {
            error = "Timeout was reached";
            return false;
        }
        response = answers.front();
        answers.pop_front();
        return true;
    }
    std::vector<Call> calls;
    std::deque<std::string> answers;
};

const char* const kCountries =
    "<?xml version=\"1.0\"?><KavoCountries><KavoCountry><CountryCode>CA</CountryCode><CountryName>Canada"
    "</CountryName></KavoCountry><Other/><KavoCountry><CountryCode>\n US \t</CountryCode><CountryName>United States"
    "</CountryName></KavoCountry><KavoCountry><CountryCode>XX</CountryCode></KavoCountry>"
    "<KavoCountry><CountryCode>AR</CountryCode><CountryName>Argentina</CountryName></KavoCountry></KavoCountries>";

std::string Answer(const char* result)
{
    return std::string("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                       "<soap:Body><LoadQuoteResponse xmlns=\"http://q/WebServices/\">") +
           result + "</LoadQuoteResponse></soap:Body></soap:Envelope>";
}

void Type(CDlgCommon& dlg, int id, const char* text)
{
    auto* edit = dlg.Control<QLineEdit>(id);
    edit->selectAll();
    edit->insert(QString::fromUtf8(text));
}

class QuoteRequest : public ::testing::Test {
protected:
    void SetUp() override { App(); }
    CDlgSendToBuyKavo::QuoteWriter Writer(int products)
    {
        return [this, products](CString& doc, const CString& country, const CString&, const CString&,
                                const CString&) {
            doc = "<soap:Envelope/>";
            m_strCountry = country;
            return products;
        };
    }
    CProject m_Project;
    ScriptedTransport m_Transport;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
    CString m_strCountry;
};

TEST_F(QuoteRequest, CountriesSortedByNameWithTheUnitedStatesPreselected)
{
    m_Transport.answers = {kCountries};
    CDlgSendToBuyKavo dlg(&m_Project, m_Transport, Writer(1), "quotes.example.com", "http://q/WebServices/");
    dlg.show();
    ASSERT_EQ(m_Transport.calls.size(), 1u);
    EXPECT_EQ(m_Transport.calls[0].url, "https://quotes.example.com/Service.asmx/GetCountries");
    EXPECT_EQ(m_Transport.calls[0].headers,
              std::vector<CString>{"Content-Type: application/x-www-form-urlencoded"});
    ASSERT_EQ(dlg.GetCountries().size(), 3u);  // the one without a name is dropped
    auto* combo = dlg.Control<QComboBox>(CDlgSendToBuyKavo::IdCountry);
    EXPECT_EQ(combo->itemText(0), "Argentina");
    EXPECT_EQ(combo->itemText(2), "United States");
    EXPECT_EQ(combo->itemData(0).toInt(), 2);  // the service's order
    EXPECT_EQ(dlg.GetCountryIndex(), 1);
    EXPECT_EQ(combo->currentText(), "United States");
    EXPECT_TRUE(m_Prompt.Texts().empty());
}

TEST_F(QuoteRequest, ServiceFailuresAtOpeningLeaveAnEmptyList)
{
    struct Case { std::deque<std::string> answers; const char* message; } cases[] = {
        {{}, "Error getting country names from BuyKavo\n\nTimeout was reached"},
        {{"<Countries/>"}, "Error getting country names from BuyKavo\n\nInvalid or missing data."},
        {{"not xml"}, "Error getting country names from BuyKavo\n\nInvalid or missing data."},
    };
    for (const Case& c : cases) {
        m_Prompt.Clear();
        m_Transport.answers = c.answers;
        CDlgSendToBuyKavo dlg(&m_Project, m_Transport, Writer(1), "quotes.example.com", "ns/");
        dlg.show();
        ASSERT_EQ(m_Prompt.Texts().size(), 1u);
        EXPECT_EQ(m_Prompt.Texts()[0], c.message);
        dlg.accept();
        EXPECT_EQ(m_Prompt.Texts().back(), "Please select a country.");
        EXPECT_NE(dlg.result(), QDialog::Accepted);
    }
}

TEST_F(QuoteRequest, ChecksBeforeSending)
{
    m_Transport.answers = {kCountries};
    CDlgSendToBuyKavo dlg(&m_Project, m_Transport, Writer(1), "quotes.example.com", "ns/");
    dlg.show();
    Type(dlg, CDlgSendToBuyKavo::IdPostalCode, "1234");
    dlg.accept();
    Type(dlg, CDlgSendToBuyKavo::IdPostalCode, "12345");
    Type(dlg, CDlgSendToBuyKavo::IdEmail, "ab");
    dlg.accept();
    EXPECT_EQ(m_Prompt.Texts(), (std::vector<CString>{
                                    "Postal code must be in the form 00000 or 00000-0000,\nwhere 0 represents a digit.",
                                    "Please enter an e-mail address."}));
    EXPECT_EQ(m_Transport.calls.size(), 1u);  // nothing sent
    EXPECT_NE(dlg.result(), QDialog::Accepted);
}

TEST_F(QuoteRequest, AnswersDecideTheMessageAndTheExport)
{
    struct Case {
        std::deque<std::string> answers;
        int products;
        const char* message;
        bool accepted;
        bool exportOn;
    } cases[] = {
        {{Answer("<LoadQuoteResult> TRUE </LoadQuoteResult>")}, 1,
         "RFQ successfully sent to BuyKavo.\n\nPlease contact your Kavo rep to follow up with this request.", true,
         false},
        {{Answer("<LoadQuoteResult>1</LoadQuoteResult>")}, 1,
         "BuyKavo could not find a Kavo rep for your area.\n\nPlease save the project and e-mail the BuyKavo Quote "
         "coordination file to your Kavo rep for processing.",
         true, true},
        {{Answer("")}, 1, "BuyKavo could not find a Kavo rep for your area.\n\nPlease save the project and e-mail the "
                          "BuyKavo Quote coordination file to your Kavo rep for processing.",
         true, true},
        {{"<html/>"}, 1, "Invalid response from BuyKavo.", false, false},
        {{}, 1, "Error sending quote to BuyKavo.\n\nTimeout was reached", false, false},
        {{}, 0, "RFQ not sent to BuyKavo since no Kavo products are selected.", true, false},
    };
    for (const Case& c : cases) {
        CProject project;
        ScriptedTransport transport;
        transport.answers = {kCountries};
        for (const std::string& a : c.answers)
            transport.answers.push_back(a);
        m_Prompt.Clear();
        CDlgSendToBuyKavo dlg(&project, transport, Writer(c.products), "quotes.example.com", "http://q/WebServices/");
        dlg.show();
        Type(dlg, CDlgSendToBuyKavo::IdPostalCode, "12345-6789");
        Type(dlg, CDlgSendToBuyKavo::IdEmail, "pe@firm.example");
        dlg.accept();
        ASSERT_EQ(m_Prompt.Texts().size(), 1u) << c.message;
        EXPECT_EQ(m_Prompt.Texts()[0], c.message);
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.message;
        EXPECT_EQ(project.IsCoordinationExportEnabled(18), c.exportOn) << c.message;
        if (c.products > 0) {
            ASSERT_EQ(transport.calls.size(), 2u);
            EXPECT_EQ(transport.calls[1].url, "https://quotes.example.com/Service.asmx");
            EXPECT_EQ(transport.calls[1].headers,
                      (std::vector<CString>{"SOAPAction: \"http://q/WebServices/LoadQuote\"",
                                            "Content-Type: text/xml; charset=utf-8"}));
            EXPECT_EQ(transport.calls[1].body, "<soap:Envelope/>");
        }
        EXPECT_EQ(m_strCountry, "US");
    }
}

}  // namespace
