// Field descriptors: a page or grid is one table of these, and the exchange,
// compare and write-back loops below run over the table. A descriptor names
// its control, its label, how it is shown (kind, unit code, precision), how
// to reach the stored value in an object (a member, or a member of the
// per-scenario record), whether the value goes back to the objects, its
// range, when it is enabled or shown, and the controls on other pages that
// show the same value.
#pragma once

#include "model/units/DataExchange.h"
#include "platform/CString.h"
#include "platform/Types.h"
#include "ui/framework/core/CEditStateLists.h"
#include "ui/framework/core/OptionLists.h"

#include <functional>
#include <vector>

class CProjectServices;

enum class FieldKind : BYTE {
    Double,     // edit with a value in display units
    Byte,       // unsigned integer edits
    Word,
    Int,
    Text,
    Check,      // check box over a one-byte boolean
    CheckFlag,  // check box over masked bits of a flag byte
    Option,     // drop-down list of an option list over a code byte
};

// The object a rule looks at and the scenario the page shows.
template <class T>
struct CFieldContext {
    const T& m_Object;
    int m_nScenario;
    bool m_bMultiple;  // several objects are edited
};

template <class T>
struct CFieldDescriptor {
    int m_nControl = 0;
    const char* m_pszLabel = "";
    FieldKind m_Kind = FieldKind::Double;
    // Group box the control sits in on its page ("" for none).
    const char* m_pszGroup = "";
    // Unit code of the value (0: a plain number), and whether the fine
    // rounding step is shown.
    int m_nUnitCode = 0;
    bool m_bPrecise = false;
    // A value of the per-scenario records: exchanged for the shown scenario,
    // compared and written back for every scenario.
    bool m_bPerScenario = false;
    // Display-only values (computed ones) are shown but never written back.
    bool m_bWrittenBack = true;
    // Inclusive range checked on apply, in stored units; no check when min > max.
    double m_dMin = 1.0;
    double m_dMax = 0.0;
    // Check-box fields: the bits and whether checked means set.
    BYTE m_nMask = 0;
    bool m_bSense = true;

    // Accessors; only the one of the field's kind is set. The scenario is
    // -1 for a value outside the per-scenario records.
    std::function<double&(T&, int)> m_Double;
    std::function<BYTE&(T&, int)> m_Byte;
    std::function<WORD&(T&, int)> m_Word;
    std::function<int&(T&, int)> m_Int;
    std::function<CString&(T&, int)> m_Text;
    // Option fields: the entries the list offers, in list order.
    std::vector<COptionEntry> m_Choices;

    // A further check on apply (a temperature change that must be positive,
    // say): given the exchange, the control id and the value's object; shows
    // its message through the exchange and returns false to refuse. Skipped
    // for a mixed control.
    std::function<bool(CDataExchange&, int, T&, int)> m_Validate;

    std::function<bool(const CFieldContext<T>&)> m_Enabled;  // none: always
    std::function<bool(const CFieldContext<T>&)> m_Visible;  // none: always
    // The same value on other pages: (page index, control id).
    std::vector<std::pair<int, int>> m_Twins;

    bool HasRange() const { return m_dMin <= m_dMax; }
    bool IsEnabled(const CFieldContext<T>& c) const { return !m_Enabled || m_Enabled(c); }
    bool IsVisible(const CFieldContext<T>& c) const { return !m_Visible || m_Visible(c); }
};

// Builders that keep a page table short: one line per control.
template <class T>
CFieldDescriptor<T> DoubleField(int id, const char* label, int unitCode, double T::*member, bool precise = false)
{
    CFieldDescriptor<T> f;
    f.m_nControl = id;
    f.m_pszLabel = label;
    f.m_Kind = FieldKind::Double;
    f.m_nUnitCode = unitCode;
    f.m_bPrecise = precise;
    f.m_Double = [member](T& o, int) -> double& { return o.*member; };
    return f;
}

// A member of the per-scenario record: records(o) gives the record array,
// indexable by scenario.
template <class T, class Records, class Rec>
CFieldDescriptor<T> ScenarioDoubleField(int id, const char* label, int unitCode, Records T::*records, double Rec::*member,
                                        bool precise = false)
{
    CFieldDescriptor<T> f;
    f.m_nControl = id;
    f.m_pszLabel = label;
    f.m_Kind = FieldKind::Double;
    f.m_nUnitCode = unitCode;
    f.m_bPrecise = precise;
    f.m_bPerScenario = true;
    f.m_Double = [records, member](T& o, int s) -> double& { return (o.*records)[s].*member; };
    return f;
}

template <class T>
CFieldDescriptor<T> ByteField(int id, const char* label, BYTE T::*member)
{
    CFieldDescriptor<T> f;
    f.m_nControl = id;
    f.m_pszLabel = label;
    f.m_Kind = FieldKind::Byte;
    f.m_Byte = [member](T& o, int) -> BYTE& { return o.*member; };
    return f;
}

template <class T>
CFieldDescriptor<T> WordField(int id, const char* label, WORD T::*member)
{
    CFieldDescriptor<T> f;
    f.m_nControl = id;
    f.m_pszLabel = label;
    f.m_Kind = FieldKind::Word;
    f.m_Word = [member](T& o, int) -> WORD& { return o.*member; };
    return f;
}

template <class T>
CFieldDescriptor<T> TextField(int id, const char* label, CString T::*member)
{
    CFieldDescriptor<T> f;
    f.m_nControl = id;
    f.m_pszLabel = label;
    f.m_Kind = FieldKind::Text;
    f.m_Text = [member](T& o, int) -> CString& { return o.*member; };
    return f;
}

template <class T>
CFieldDescriptor<T> CheckFlagField(int id, const char* label, BYTE T::*member, BYTE mask, bool sense = true)
{
    CFieldDescriptor<T> f;
    f.m_nControl = id;
    f.m_pszLabel = label;
    f.m_Kind = FieldKind::CheckFlag;
    f.m_nMask = mask;
    f.m_bSense = sense;
    f.m_Byte = [member](T& o, int) -> BYTE& { return o.*member; };
    return f;
}

// A drop-down list of one of the standard option lists (or the caller's
// codes of it, ended by 255) over a code byte.
template <class T>
CFieldDescriptor<T> OptionField(int id, const char* label, BYTE T::*member, OptionList list,
                                const BYTE* codes = nullptr)
{
    CFieldDescriptor<T> f;
    f.m_nControl = id;
    f.m_pszLabel = label;
    f.m_Kind = FieldKind::Option;
    if (codes) {
        f.m_Choices = GetOptionEntries(list, codes);
    } else {
        auto all = GetOptionList(list);
        f.m_Choices.assign(all.begin(), all.end());
    }
    f.m_Byte = [member](T& o, int) -> BYTE& { return o.*member; };
    return f;
}

// One page: its tree caption and its table of fields.
template <class T>
struct CPageDescriptor {
    const char* m_pszCaption = "";
    std::vector<CFieldDescriptor<T>> m_Fields;
    // Whether the page applies to the edited objects; a page that does not
    // is left out of the tree (none: always applies).
    std::function<bool(const CFieldContext<T>&)> m_Applies;
};

// --- the loops ---------------------------------------------------------------

// Shows the working copy in the page's controls (loading) or reads them
// (saving). Mixed controls show blank and are never read unless the user
// typed into them; with validate set, ranges are checked on every control
// that is not mixed. Returns false when a control refused its text.
template <class T>
bool ExchangeFields(CDataExchange& dx, const std::vector<CFieldDescriptor<T>>& fields, T& object, int shownScenario,
                    int page, const CEditStateLists& lists, CProjectServices* project, bool validate)
{
    for (const CFieldDescriptor<T>& f : fields) {
        int scenario = f.m_bPerScenario ? shownScenario : -1;
        if (f.m_bPerScenario && scenario < 0)
            continue;
        bool mixed = lists.IsControlMixed(scenario, f.m_nControl, page);
        int id = f.m_nControl;
        bool ok = true;
        switch (f.m_Kind) {
        case FieldKind::Double: {
            double& v = f.m_Double(object, scenario);
            DDX_UnitValue(dx, id, f.m_nUnitCode, v, project, mixed, f.m_bPrecise);
            ok = !dx.HasFailed();
            if (ok && validate && dx.IsSaving() && !mixed && f.HasRange())
                ok = DDV_DoubleRange(dx, id, v, f.m_dMin, f.m_dMax);
            break;
        }
        case FieldKind::Byte: {
            BYTE& v = f.m_Byte(object, scenario);
            DDX_ByteValue(dx, id, v, mixed);
            ok = !dx.HasFailed();
            if (ok && validate && dx.IsSaving() && !mixed && f.HasRange())
                ok = DDV_ByteRange(dx, id, v, static_cast<BYTE>(f.m_dMin), static_cast<BYTE>(f.m_dMax));
            break;
        }
        case FieldKind::Word: {
            WORD& v = f.m_Word(object, scenario);
            DDX_WordValue(dx, id, v, mixed);
            ok = !dx.HasFailed();
            if (ok && validate && dx.IsSaving() && !mixed && f.HasRange())
                ok = DDV_WordRange(dx, id, v, static_cast<WORD>(f.m_dMin), static_cast<WORD>(f.m_dMax));
            break;
        }
        case FieldKind::Int: {
            int& v = f.m_Int(object, scenario);
            DDX_IntValue(dx, id, v, mixed);
            ok = !dx.HasFailed();
            break;
        }
        case FieldKind::Text:
            // A mixed text is never read: the user's edit takes the control
            // off the mixed list first.
            if (!dx.IsSaving() || !mixed)
                DDX_TextOrBlank(dx, id, f.m_Text(object, scenario), mixed);
            break;
        case FieldKind::Option: {
            // Shown and read by the option's text, so a list keeps its own
            // order and the stored code never depends on an item position.
            BYTE& v = f.m_Byte(object, scenario);
            if (!dx.IsSaving()) {
                CString text;
                for (const COptionEntry& e : f.m_Choices)
                    if (e.m_nCode == v)
                        text = e.m_pszText;
                if (ShouldExchangeControl(dx, id))
                    dx.SetText(id, mixed ? CString() : text);
            } else if (!mixed) {
                CString text = dx.GetText(id);
                for (const COptionEntry& e : f.m_Choices)
                    if (text == e.m_pszText)
                        v = e.m_nCode;
            }
            break;
        }
        case FieldKind::Check:
        case FieldKind::CheckFlag: {
            BYTE& v = f.m_Byte(object, scenario);
            if (!dx.IsSaving()) {
                bool on = f.m_Kind == FieldKind::Check ? v != 0 : (v & f.m_nMask) != 0;
                dx.SetCheck(id, mixed ? Check_Indeterminate : (on == f.m_bSense ? Check_Checked : Check_Unchecked));
            } else if (f.m_Kind == FieldKind::Check) {
                DDX_CheckBool(dx, id, v, f.m_bSense);
            } else {
                DDX_CheckByteFlag(dx, id, v, f.m_nMask, f.m_bSense);
            }
            break;
        }
        }
        if (ok && validate && dx.IsSaving() && !mixed && f.m_Validate)
            ok = f.m_Validate(dx, id, object, scenario);
        if (!ok)
            return false;
    }
    return true;
}

// Marks mixed every control whose value differs between an edited object
// and the working copy, for every scenario of a per-scenario field.
template <class T>
void CompareFields(const std::vector<CFieldDescriptor<T>>& fields, T& working, T& other, int scenarioCount, int page,
                   CEditStateLists& lists)
{
    for (const CFieldDescriptor<T>& f : fields) {
        int first = f.m_bPerScenario ? 0 : -1;
        int last = f.m_bPerScenario ? scenarioCount - 1 : -1;
        for (int s = first; s <= last; ++s) {
            bool differ = false;
            switch (f.m_Kind) {
            case FieldKind::Double: differ = DoublesDiffer(f.m_Double(working, s), f.m_Double(other, s)); break;
            case FieldKind::Byte:
            case FieldKind::Option:
            case FieldKind::Check: differ = f.m_Byte(working, s) != f.m_Byte(other, s); break;
            case FieldKind::CheckFlag:
                differ = (f.m_Byte(working, s) & f.m_nMask) != (f.m_Byte(other, s) & f.m_nMask);
                break;
            case FieldKind::Word: differ = f.m_Word(working, s) != f.m_Word(other, s); break;
            case FieldKind::Int: differ = f.m_Int(working, s) != f.m_Int(other, s); break;
            case FieldKind::Text: differ = f.m_Text(working, s) != f.m_Text(other, s); break;
            }
            if (differ) {
                lists.SetControlMixed(s, f.m_nControl, page);
                for (const auto& [twinPage, twinId] : f.m_Twins)
                    lists.SetControlMixed(s, twinId, twinPage);
            }
        }
    }
}

// Copies from the working copy into one object's copy exactly the values
// whose controls the user changed (on this page or on a twin page).
template <class T>
void WriteBackFields(const std::vector<CFieldDescriptor<T>>& fields, T& target, T& working, int scenarioCount,
                     int page, const CEditStateLists& lists)
{
    for (const CFieldDescriptor<T>& f : fields) {
        if (!f.m_bWrittenBack)
            continue;
        int first = f.m_bPerScenario ? 0 : -1;
        int last = f.m_bPerScenario ? scenarioCount - 1 : -1;
        for (int s = first; s <= last; ++s) {
            bool changed = lists.IsControlChanged(s, f.m_nControl, page);
            for (const auto& [twinPage, twinId] : f.m_Twins)
                changed = changed || lists.IsControlChanged(s, twinId, twinPage);
            if (!changed)
                continue;
            switch (f.m_Kind) {
            case FieldKind::Double: f.m_Double(target, s) = f.m_Double(working, s); break;
            case FieldKind::Byte:
            case FieldKind::Option:
            case FieldKind::Check: f.m_Byte(target, s) = f.m_Byte(working, s); break;
            case FieldKind::CheckFlag: {
                BYTE& dst = f.m_Byte(target, s);
                if (f.m_Byte(working, s) & f.m_nMask)
                    dst = static_cast<BYTE>(dst | f.m_nMask);
                else
                    dst = static_cast<BYTE>(dst & ~f.m_nMask);
                break;
            }
            case FieldKind::Word: f.m_Word(target, s) = f.m_Word(working, s); break;
            case FieldKind::Int: f.m_Int(target, s) = f.m_Int(working, s); break;
            case FieldKind::Text: f.m_Text(target, s) = f.m_Text(working, s); break;
            }
        }
    }
}
