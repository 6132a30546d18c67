// A dialog's controls as maps, for the exchange routines of the value types.
#pragma once

#include "model/units/DataExchange.h"

#include <map>
#include <vector>

class FakeExchange : public CDataExchange {
public:
    explicit FakeExchange(bool saving) : CDataExchange(saving) {}

    bool IsModified(int id) const override { return modified.count(id) && modified.at(id); }
    CString GetText(int id) const override { return texts.count(id) ? texts.at(id) : CString(); }
    void SetText(int id, const CString& t) override { texts[id] = t; }
    bool HasFocus(int id) const override { return false; }
    int GetCheck(int id) const override { return 0; }
    void SetCheck(int id, int state) override {}
    void Warn(const CString& text) override { warnings.push_back(text); }

    // Types text into a control as the user would.
    void Type(int id, const char* text)
    {
        texts[id] = text;
        modified[id] = true;
    }

    std::map<int, CString> texts;
    std::map<int, bool> modified;
    std::vector<CString> warnings;
};
