// The checks of a request for quotation before anything is sent, and the
// address of the quote service. Qt-free: the window shows the messages.
#pragma once

#include "platform/CString.h"

// The message for a postal code that does not fit its country, or null: the
// United States take 00000 or 00000-0000, Canada A0A 0A0; other countries
// are not checked (an empty code included).
const char* CheckQuotePostalCode(const CString& countryCode, const CString& postalCode);

// An address needs at least three characters and an at sign.
bool IsQuoteEmailAcceptable(const CString& email);

// The address of a path on the quote service. The host setting is a bare
// host name and is reached over https; a host given with an explicit
// "http://" (a service without TLS, set deliberately) keeps it. Any other
// scheme, or a host with a path, query or blank in it, gives an empty address.
CString QuoteServiceUrl(const CString& hostSetting, const char* path);

// The country the list starts on: the index of "US" (exact), else -1.
template <class Countries>
int PreselectedQuoteCountry(const Countries& countries)
{
    for (int i = 0; i < static_cast<int>(countries.size()); ++i)
        if (countries[static_cast<size_t>(i)].m_strCode == "US")
            return i;
    return -1;
}
