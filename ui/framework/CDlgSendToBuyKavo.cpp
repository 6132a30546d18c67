#include "ui/framework/CDlgSendToBuyKavo.h"

#include "model/project/CProject.h"
#include "model/units/DataExchange.h"
#include "platform/CMyInternet.h"
#include "platform/Prompt.h"
#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/QuoteRequestRules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QXmlStreamReader>

#include <memory>

namespace {

void Message(const CString& text) { GetPromptService().MessageBox(text, CString(), MB_OK); }

// A small element tree of a reply: qualified names as written ("soap:Body").
struct CXmlNode {
    QString m_strName;
    QString m_strText;
    std::vector<std::unique_ptr<CXmlNode>> m_Children;
};

// Replies are small; anything deeper than this is not one of them.
constexpr int kMaxDepth = 64;

std::unique_ptr<CXmlNode> ParseXml(const std::string& text)
{
    if (text.empty())
        return nullptr;
    QXmlStreamReader reader(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    reader.setNamespaceProcessing(false);
    std::unique_ptr<CXmlNode> root;
    std::vector<CXmlNode*> stack;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (static_cast<int>(stack.size()) >= kMaxDepth)
                return nullptr;
            auto node = std::make_unique<CXmlNode>();
            node->m_strName = reader.qualifiedName().toString();
            CXmlNode* raw = node.get();
            if (stack.empty()) {
                if (root)
                    return nullptr;
                root = std::move(node);
            } else {
                stack.back()->m_Children.push_back(std::move(node));
            }
            stack.push_back(raw);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!stack.empty())
                stack.pop_back();
        } else if (token == QXmlStreamReader::Characters && !stack.empty()) {
            stack.back()->m_strText += reader.text();
        }
    }
    if (reader.hasError())
        return nullptr;
    return root;
}

CString Trimmed(const QString& s)
{
    // Tab, carriage return, line feed and blank at both ends.
    qsizetype b = 0, e = s.size();
    auto blank = [](QChar c) { return c == '\t' || c == '\r' || c == '\n' || c == ' '; };
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return CString(s.mid(b, e - b).toUtf8().constData());
}

}  // namespace

bool CInternetQuoteTransport::Post(const CString& url, const std::vector<CString>& headers, const std::string& body,
                                   std::string& response, CString& error)
{
    CMyInternet net;
    net.SetTimeout(TimeoutSeconds);
    net.SetMaxBodyBytes(MaxAnswerBytes);
    for (const CString& h : headers)
        net.AddHeader(h);
    if (net.Post(url, body, response))
        return true;
    error = net.GetLastError();
    return false;
}

CDlgSendToBuyKavo::CDlgSendToBuyKavo(CProject* project, IQuoteTransport& transport, QuoteWriter writer, CString host,
                                     CString serviceNamespace, QWidget* parent)
    : CDlgCommon("Send RFQ to BuyKavo", project, parent), m_Transport(transport), m_Writer(std::move(writer)),
      m_strHost(std::move(host)), m_strNamespace(std::move(serviceNamespace))
{
    auto* box = new QGroupBox("Project engineer information", this);
    auto* form = new QFormLayout(box);
    auto* combo = new QComboBox(this);
    combo->setObjectName(CQtDataExchange::ControlName(IdCountry));
    form->addRow("Country:", combo);
    AddEdit(form, IdPostalCode, "Postal code:");
    AddEdit(form, IdName, "Engineer name:");
    AddEdit(form, IdEmail, "Engineer e-mail:");
    GetMainLayout()->addWidget(box);
    AddOkCancel();
    Control<QPushButton>(1)->setText("Send");

    connect(combo, &QComboBox::activated, this, [this, combo](int row) {
        m_nCountry = row >= 0 ? combo->itemData(row).toInt() : -1;
    });
    for (int id : {IdPostalCode, IdName, IdEmail})
        connect(Control<QLineEdit>(id), &QLineEdit::textEdited, this, [this] { UpdateData(true); });
}

QPoint& CDlgSendToBuyKavo::RememberedPosition()
{
    static QPoint position(-1, -1);
    return position;
}

bool CDlgSendToBuyKavo::ParseCountries(const std::string& xml, std::vector<CCountry>& out)
{
    out.clear();
    const std::unique_ptr<CXmlNode> root = ParseXml(xml);
    if (!root || root->m_strName != "KavoCountries")
        return false;
    for (const auto& country : root->m_Children) {
        if (country->m_strName != "KavoCountry")
            continue;
        CCountry c;
        for (const auto& field : country->m_Children) {
            if (field->m_strName == "CountryCode")
                c.m_strCode = Trimmed(field->m_strText);
            else if (field->m_strName == "CountryName")
                c.m_strName = Trimmed(field->m_strText);
        }
        if (!c.m_strCode.IsEmpty() && !c.m_strName.IsEmpty())
            out.push_back(c);
    }
    return true;
}

bool CDlgSendToBuyKavo::ParseLoadQuoteResponse(const std::string& xml, bool& success)
{
    success = false;
    const std::unique_ptr<CXmlNode> root = ParseXml(xml);
    if (!root || root->m_strName != "soap:Envelope")
        return false;
    for (const auto& body : root->m_Children) {
        if (body->m_strName != "soap:Body")
            continue;
        for (const auto& response : body->m_Children) {
            if (response->m_strName != "LoadQuoteResponse")
                continue;
            for (const auto& result : response->m_Children)
                if (result->m_strName == "LoadQuoteResult")
                    success = Trimmed(result->m_strText).CompareNoCase("true") == 0;
        }
    }
    return true;
}

void CDlgSendToBuyKavo::GetCountriesFromService()
{
    auto* combo = Control<QComboBox>(IdCountry);
    if (!combo)
        return;
    combo->clear();
    m_Countries.clear();
    std::string response;
    CString error;
    const CString url = QuoteServiceUrl(m_strHost, "/Service.asmx/GetCountries");
    if (url.IsEmpty())
        error = "The quote service's address is not valid.";
    else
        m_Transport.Post(url, {"Content-Type: application/x-www-form-urlencoded"}, std::string(), response, error);
    if (!error.IsEmpty()) {
        CString text;
        text.Format("Error getting country names from BuyKavo\n\n%s", static_cast<const char*>(error));
        Message(text);
        return;
    }
    if (!ParseCountries(response, m_Countries)) {
        Message("Error getting country names from BuyKavo\n\nInvalid or missing data.");
        return;
    }
    for (size_t i = 0; i < m_Countries.size(); ++i)
        combo->addItem(QString::fromUtf8(static_cast<const char*>(m_Countries[i].m_strName)), static_cast<int>(i));
    combo->model()->sort(0);
    m_nCountry = PreselectedQuoteCountry(m_Countries);
}

void CDlgSendToBuyKavo::OnInitDialog()
{
    GetCountriesFromService();
    CDlgCommon::OnInitDialog();
    const QPoint pos = RememberedPosition();
    if (pos.x() != -1 && pos.y() != -1)
        MoveWindowInsideScreen(CRect(pos.x(), pos.y(), pos.x() + width(), pos.y() + height()));
}

void CDlgSendToBuyKavo::done(int result)
{
    RememberedPosition() = pos();
    CDlgCommon::done(result);
}

void CDlgSendToBuyKavo::DoDataExchange(CDataExchange& dx)
{
    if (!dx.IsSaving()) {
        auto* combo = Control<QComboBox>(IdCountry);
        combo->setCurrentIndex(m_nCountry >= 0 ? combo->findData(m_nCountry) : -1);
    }
    DDX_TextOrBlank(dx, IdPostalCode, m_strPostalCode);
    DDX_TextOrBlank(dx, IdName, m_strName);
    DDX_TextOrBlank(dx, IdEmail, m_strEmail);
}

void CDlgSendToBuyKavo::accept()
{
    UpdateData(true);
    auto focus = [this](int id) {
        if (QWidget* w = Control<QWidget>(id))
            w->setFocus();
    };
    if (m_nCountry < 0 || m_nCountry >= static_cast<int>(m_Countries.size())) {
        Message("Please select a country.");
        focus(IdCountry);
        return;
    }
    const CString& code = m_Countries[static_cast<size_t>(m_nCountry)].m_strCode;
    if (const char* problem = CheckQuotePostalCode(code, m_strPostalCode)) {
        Message(problem);
        focus(IdPostalCode);
        return;
    }
    if (!IsQuoteEmailAcceptable(m_strEmail)) {
        Message("Please enter an e-mail address.");
        focus(IdEmail);
        return;
    }
    CString document;
    const int products = m_Writer ? m_Writer(document, code, m_strPostalCode, m_strName, m_strEmail) : 0;
    if (products < 1) {
        Message("RFQ not sent to BuyKavo since no Kavo products are selected.");
        QDialog::accept();
        return;
    }
    std::string response;
    CString error;
    const CString url = QuoteServiceUrl(m_strHost, "/Service.asmx");
    if (url.IsEmpty()) {
        error = "The quote service's address is not valid.";
    } else {
        const CString action = "SOAPAction: \"" + m_strNamespace + "LoadQuote\"";
        m_Transport.Post(url, {action, "Content-Type: text/xml; charset=utf-8"}, document.str(), response, error);
    }
    if (!error.IsEmpty()) {
        CString text;
        text.Format("Error sending quote to BuyKavo.\n\n%s", static_cast<const char*>(error));
        Message(text);
        return;
    }
    bool success = false;
    if (!ParseLoadQuoteResponse(response, success)) {
        Message("Invalid response from BuyKavo.");
        return;
    }
    if (success) {
        Message("RFQ successfully sent to BuyKavo.\n\nPlease contact your Kavo rep to follow up with this request.");
    } else {
        Message("BuyKavo could not find a Kavo rep for your area.\n\nPlease save the project and e-mail the BuyKavo "
                "Quote coordination file to your Kavo rep for processing.");
        if (GetProject())
            GetProject()->EnableCoordinationExport(18, true);
    }
    QDialog::accept();
}
