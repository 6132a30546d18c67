#include "ui/framework/core/QuoteRequestRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QuoteRequestRules, PostalCodesByCountry)
{
    const char* const us = "Postal code must be in the form 00000 or 00000-0000,\nwhere 0 represents a digit.";
    const char* const ca = "Postal code must be in the form A0A 0A0,\nwhere A is a letter and 0 is a digit.";
    struct Case { const char* country; const char* code; const char* message; } cases[] = {
        {"US", "12345", nullptr},   {"US", "12345-6789", nullptr}, {"US", "1234", us},
        {"US", "123456", us},       {"US", "12345 6789", us},      {"US", "12345-678", us},
        {"US", "", us},             {"CA", "K1A 0B1", nullptr},    {"CA", "K1A0B1", ca},
        {"CA", "K1A-0B1", ca},      {"CA", "11A 0B1", ca},         {"DE", "", nullptr},
        {"us", "x", nullptr},  // the codes compare exactly, as the service sends them
    };
    for (const Case& c : cases) {
        const char* got = CheckQuotePostalCode(c.country, c.code);
        if (c.message)
            EXPECT_STREQ(got, c.message) << c.country << " " << c.code;
        else
            EXPECT_EQ(got, nullptr) << c.country << " " << c.code;
    }
}

TEST(QuoteRequestRules, EmailNeedsThreeCharactersAndAnAtSign)
{
    EXPECT_TRUE(IsQuoteEmailAcceptable("a@b"));
    EXPECT_FALSE(IsQuoteEmailAcceptable("a@"));
    EXPECT_FALSE(IsQuoteEmailAcceptable("engineer.example.com"));
}

TEST(QuoteRequestRules, ServiceIsReachedOverHttpsUnlessSetOtherwise)
{
    struct Case { const char* host; const char* url; } cases[] = {
        {"quotes.example.com", "https://quotes.example.com/Service.asmx"},
        {"HTTPS://quotes.example.com", "https://quotes.example.com/Service.asmx"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/Service.asmx"},
        {"ftp://quotes.example.com", ""},
        {"quotes.example.com/evil?x=", ""},
        {"user@quotes.example.com", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteServiceUrl(c.host, "/Service.asmx"), c.url) << c.host;
}

TEST(QuoteRequestRules, UnitedStatesIsPreselected)
{
    struct Country { CString m_strCode; };
    EXPECT_EQ(PreselectedQuoteCountry(std::vector<Country>{{"CA"}, {"US"}}), 1);
    EXPECT_EQ(PreselectedQuoteCountry(std::vector<Country>{{"CA"}, {"us"}}), -1);
}

}  // namespace
