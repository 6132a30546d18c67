#include "ui/framework/core/QuoteRequestRules.h"

#include <cctype>
#include <string>

namespace {
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
}  // namespace

const char* CheckQuotePostalCode(const CString& country, const CString& postal)
{
    const std::string p = postal.str();
    if (country == "US") {
        bool ok = p.size() == 5 || p.size() == 10;
        for (size_t i = 0; ok && i < p.size(); ++i)
            ok = i == 5 ? p[i] == '-' : IsDigit(p[i]);
        return ok ? nullptr : "Postal code must be in the form 00000 or 00000-0000,\nwhere 0 represents a digit.";
    }
    if (country == "CA") {
        const bool ok = p.size() == 7 && IsLetter(p[0]) && IsDigit(p[1]) && IsLetter(p[2]) && p[3] == ' ' &&
                        IsDigit(p[4]) && IsLetter(p[5]) && IsDigit(p[6]);
        return ok ? nullptr : "Postal code must be in the form A0A 0A0,\nwhere A is a letter and 0 is a digit.";
    }
    return nullptr;
}

bool IsQuoteEmailAcceptable(const CString& email) { return email.GetLength() >= 3 && email.Find('@') >= 0; }

CString QuoteServiceUrl(const CString& hostSetting, const char* path)
{
    std::string host = hostSetting.str();
    std::string scheme = "https://";
    auto startsWith = [&host](const char* prefix) {
        const std::string pre(prefix);
        if (host.size() < pre.size())
            return false;
        for (size_t i = 0; i < pre.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(host[i])) != pre[i])
                return false;
        return true;
    };
    if (startsWith("https://")) {
        host.erase(0, 8);
    } else if (startsWith("http://")) {
        scheme = "http://";
        host.erase(0, 7);
    } else if (host.find("://") != std::string::npos) {
        return CString();
    }
    // The setting names a host (and port), nothing more: a path or query in
    // it would change which service receives the engineer's details.
    if (host.empty() || host.find_first_of("/?#@ \t\r\n\\") != std::string::npos)
        return CString();
    return CString((scheme + host + path).c_str());
}
