// The prompt service: how the model shows a message box or asks a question
// without knowing about windows. The program installs a service that shows
// real dialogs; tests install CScriptedPrompt, which records every text and
// answers from a script, so model code never blocks when run headless.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <deque>
#include <stdexcept>
#include <vector>

// Buttons (one of).
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_TYPEMASK = 0x000F;
// Icons (one of).
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONERROR;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;
// Which button is the default (the answer of Enter).
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class IPromptService {
public:
    virtual ~IPromptService() = default;
    // Shows text with the buttons and icon of type; returns the button chosen.
    // An empty caption means the program's name.
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
};

// The service in use; never null. Until one is installed, an unattended
// service answers every question with its safe choice (Cancel, else No, else
// OK) and writes the text to the standard error stream.
IPromptService& GetPromptService();
// Installs a service (null restores the unattended one); returns the previous.
IPromptService* SetPromptService(IPromptService* service);

// Installs a service for the lifetime of the object.
class CPromptServiceScope {
public:
    explicit CPromptServiceScope(IPromptService* service) : m_previous(SetPromptService(service)) {}
    ~CPromptServiceScope() { SetPromptService(m_previous); }
    CPromptServiceScope(const CPromptServiceScope&) = delete;
    CPromptServiceScope& operator=(const CPromptServiceScope&) = delete;

private:
    IPromptService* m_previous;
};

// Shortcuts through the current service.
int AfxMessageBox(const char* text, UINT type = MB_OK);
// The text of a registered string resource.
int AfxMessageBox(UINT textId, UINT type = MB_OK);

// The answer that an unattended run gives for a type of box.
int SafeAnswer(UINT type);

// Raised by CScriptedPrompt when the model asks a question the test did not
// script.
class CPromptScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A prompt service for tests. Every box is recorded. Boxes with an OK button
// only are answered IDOK without the script; every question takes the next
// scripted answer and fails loudly (CPromptScriptError, also kept in Errors())
// when there is none or the answer is not one of its buttons.
class CScriptedPrompt : public IPromptService {
public:
    struct Record {
        CString text;
        CString caption;
        UINT type;
        int answer;  // 0 when the box failed
    };

    // Queues the answer for the next question.
    CScriptedPrompt& Answer(int answer);
    int MessageBox(const CString& text, const CString& caption, UINT type) override;

    const std::vector<Record>& Records() const { return m_records; }
    std::vector<CString> Texts() const;
    const std::vector<CString>& Errors() const { return m_errors; }
    // Answers queued and not used.
    size_t Unused() const { return m_script.size(); }
    void Clear();

private:
    std::deque<int> m_script;
    std::vector<Record> m_records;
    std::vector<CString> m_errors;
};
