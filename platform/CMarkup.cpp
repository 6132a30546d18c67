#include "platform/CMarkup.h"

CMarkup::CMarkup() { m_Parents.push_back(&m_Root); }

CMarkup::~CMarkup() = default;

void CMarkup::AddProcInst(const CString& target, const CString& data) { m_ProcInsts.emplace_back(target, data); }

void CMarkup::AddElem(const CString& name, const CString& value)
{
    auto node = std::make_unique<Node>();
    node->name = name;
    node->value = value;
    m_pCurrent = node.get();
    m_Parents.back()->children.push_back(std::move(node));
}

bool CMarkup::SetAttrib(const CString& name, const CString& value)
{
    if (!m_pCurrent)
        return false;
    for (auto& a : m_pCurrent->attributes)
        if (a.first == name) {
            a.second = value;
            return true;
        }
    m_pCurrent->attributes.emplace_back(name, value);
    return true;
}

bool CMarkup::IntoElem()
{
    if (!m_pCurrent)
        return false;
    m_Parents.push_back(m_pCurrent);
    m_pCurrent = nullptr;
    return true;
}

bool CMarkup::OutOfElem()
{
    if (m_Parents.size() < 2)
        return false;
    m_pCurrent = m_Parents.back();
    m_Parents.pop_back();
    return true;
}

CString CMarkup::Escape(const CString& text)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetString()[i];
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // Control characters other than tab and line ends are not
            // allowed in XML 1.0 at all: a receiver would refuse the whole
            // document for one stray byte typed into a field.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                break;
            out += c;
            break;
        }
    }
    return out;
}

void CMarkup::Write(const Node& node, int depth, CString& out)
{
    for (int i = 0; i < depth; ++i)
        out += "\t";
    out += "<" + node.name;
    for (const auto& a : node.attributes)
        out += " " + a.first + "=\"" + Escape(a.second) + "\"";
    if (node.children.empty() && node.value.IsEmpty()) {
        out += "/>\r\n";
        return;
    }
    out += ">";
    if (node.children.empty()) {
        out += Escape(node.value) + "</" + node.name + ">\r\n";
        return;
    }
    out += Escape(node.value) + "\r\n";
    for (const auto& child : node.children)
        Write(*child, depth + 1, out);
    for (int i = 0; i < depth; ++i)
        out += "\t";
    out += "</" + node.name + ">\r\n";
}

CString CMarkup::GetDoc() const
{
    CString out;
    for (const auto& pi : m_ProcInsts)
        out += "<?" + pi.first + " " + pi.second + "?>\r\n";
    for (const auto& child : m_Root.children)
        Write(*child, 0, out);
    return out;
}
