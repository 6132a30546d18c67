#include "platform/Prompt.h"

#include "platform/StringResources.h"

#include <cstdio>

namespace {

class CUnattendedPrompt : public IPromptService {
public:
    int MessageBox(const CString& text, const CString&, UINT type) override
    {
        const int answer = SafeAnswer(type);
        std::fprintf(stderr, "Orvane: %s\n", text.GetString());
        return answer;
    }
};

CUnattendedPrompt g_unattended;
IPromptService* g_service = nullptr;

bool AnswerFits(UINT type, int answer)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK: return answer == IDOK;
    case MB_OKCANCEL: return answer == IDOK || answer == IDCANCEL;
    case MB_YESNO: return answer == IDYES || answer == IDNO;
    case MB_YESNOCANCEL: return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    default: return false;
    }
}

}  // namespace

IPromptService& GetPromptService()
{
    return g_service ? *g_service : g_unattended;
}

IPromptService* SetPromptService(IPromptService* service)
{
    IPromptService* previous = g_service;
    g_service = service;
    return previous;
}

int SafeAnswer(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
    }
}

int AfxMessageBox(const char* text, UINT type)
{
    return GetPromptService().MessageBox(CString(text), CString(), type);
}

int AfxMessageBox(UINT textId, UINT type)
{
    CString text;
    if (!text.LoadString(textId))
        text.Format("(text %u)", textId);
    return GetPromptService().MessageBox(text, CString(), type);
}

CScriptedPrompt& CScriptedPrompt::Answer(int answer)
{
    m_script.push_back(answer);
    return *this;
}

int CScriptedPrompt::MessageBox(const CString& text, const CString& caption, UINT type)
{
    if ((type & MB_TYPEMASK) == MB_OK) {
        m_records.push_back({text, caption, type, IDOK});
        return IDOK;
    }
    CString error;
    if (m_script.empty()) {
        error.Format("unscripted question: \"%s\"", text);
    } else if (!AnswerFits(type, m_script.front())) {
        error.Format("scripted answer %d does not fit the buttons of \"%s\"", m_script.front(), text);
        m_script.pop_front();
    }
    if (!error.IsEmpty()) {
        m_records.push_back({text, caption, type, 0});
        m_errors.push_back(error);
        throw CPromptScriptError(error.GetString());
    }
    const int answer = m_script.front();
    m_script.pop_front();
    m_records.push_back({text, caption, type, answer});
    return answer;
}

std::vector<CString> CScriptedPrompt::Texts() const
{
    std::vector<CString> texts;
    texts.reserve(m_records.size());
    for (const Record& r : m_records)
        texts.push_back(r.text);
    return texts;
}

void CScriptedPrompt::Clear()
{
    m_script.clear();
    m_records.clear();
    m_errors.clear();
}
