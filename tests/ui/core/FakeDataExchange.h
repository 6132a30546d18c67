// A data exchange over a map of control states, standing in for a page's
// widgets: tests type into it, move the focus and read what was shown.
#pragma once

#include "model/units/DataExchange.h"

#include <map>
#include <vector>

class FakeControls {
public:
    std::map<int, CString> texts;
    std::map<int, int> checks;
    std::map<int, bool> modified;
    int focus = 0;
    std::vector<CString> warnings;

    void Type(int id, const char* text)
    {
        texts[id] = text;
        modified[id] = true;
    }
};

class FakeDataExchange : public CDataExchange {
public:
    FakeDataExchange(FakeControls& controls, bool saving) : CDataExchange(saving), m_c(controls) {}

    bool IsModified(int id) const override
    {
        auto it = m_c.modified.find(id);
        return it != m_c.modified.end() && it->second;
    }
    CString GetText(int id) const override
    {
        auto it = m_c.texts.find(id);
        return it == m_c.texts.end() ? CString() : it->second;
    }
    void SetText(int id, const CString& text) override
    {
        m_c.texts[id] = text;
        m_c.modified[id] = false;
    }
    bool HasFocus(int id) const override { return m_c.focus == id; }
    int GetCheck(int id) const override
    {
        auto it = m_c.checks.find(id);
        return it == m_c.checks.end() ? 0 : it->second;
    }
    void SetCheck(int id, int state) override { m_c.checks[id] = state; }
    void Warn(const CString& text) override { m_c.warnings.push_back(text); }

private:
    FakeControls& m_c;
};
