// What a sheet window needs of an edit session, without its object class:
// the page layouts (from the field tables), the exchange of one page, the
// reaction to an edit and the apply. CEditSessionHost adapts a CEditSession<T>.
#pragma once

#include "model/units/CUnitFormatter.h"
#include "model/display/CProjectServices.h"
#include "model/values/CScenario.h"
#include "ui/framework/core/CEditSession.h"

#include <vector>

struct CControlLayout {
    int m_nControl = 0;
    CString m_strLabel;
    FieldKind m_Kind = FieldKind::Double;
    CString m_strGroup;
    CString m_strUnits;  // unit label from the unit code; empty for plain numbers
    bool m_bReadOnly = false;
    bool m_bPerScenario = false;  // shows the value of the shown scenario
    std::vector<CString> m_Choices;  // option texts of a drop-down list
};

struct CPageLayout {
    CString m_strCaption;
    std::vector<CControlLayout> m_Controls;  // in table order
};

class IEditSessionHost {
public:
    virtual ~IEditSessionHost() = default;
    virtual std::vector<CPageLayout> GetPageLayouts() = 0;
    virtual CString GetTitle() const = 0;
    virtual bool Exchange(CDataExchange& dx, int page, bool validate) = 0;
    virtual void OnControlChanged(CDataExchange& dx, int page, int control) = 0;
    virtual bool Apply(CDataExchange& dx, int page) = 0;
    // Whether a control is enabled and shown for the working copy.
    virtual bool IsControlEnabled(int page, int control) = 0;
    virtual bool IsControlVisible(int page, int control) = 0;
    virtual std::vector<int> GetHiddenPages() = 0;
    virtual int GetScenarioCount() const = 0;
    virtual int GetShownScenario() const = 0;
    virtual void ShowNextScenario(int delta) = 0;
    // The project's scenario names and kinds (empty and false without a project).
    virtual CString GetScenarioName(int scenario) const = 0;
    virtual bool IsScenarioHeating(int scenario) const = 0;
    // Stepping between objects: delta -1 previous, +1 next.
    virtual bool CanStep(int delta) const = 0;
    virtual bool Step(int delta, CDataExchange& dx, int page) = 0;
    // The defaults button: its text and question (empty: the standard ones)
    // and storing the working copy's values as the kind's defaults.
    virtual CString GetDefaultButtonText() const { return CString(); }
    virtual CString GetDefaultPrompt() const { return CString(); }
    virtual void SaveDefaults() {}
};

template <class T>
class CEditSessionHost : public IEditSessionHost {
public:
    explicit CEditSessionHost(CEditSession<T>& session) : m_Session(session) {}

    std::vector<CPageLayout> GetPageLayouts() override
    {
        CUnitFormatter* formatter = m_Session.GetProject() ? m_Session.GetProject()->GetUnitFormatter() : nullptr;
        if (!formatter)
            formatter = &GetProgramUnitFormatter();
        std::vector<CPageLayout> pages;
        for (const CPageDescriptor<T>& p : m_Session.GetPages()) {
            CPageLayout layout;
            layout.m_strCaption = p.m_pszCaption;
            for (const CFieldDescriptor<T>& f : p.m_Fields) {
                CControlLayout c;
                c.m_nControl = f.m_nControl;
                c.m_strLabel = f.m_pszLabel;
                c.m_Kind = f.m_Kind;
                c.m_strGroup = f.m_pszGroup;
                if (f.m_nUnitCode != 0)
                    c.m_strUnits = formatter->FormatUnits(f.m_nUnitCode);
                c.m_bReadOnly = !f.m_bWrittenBack;
                c.m_bPerScenario = f.m_bPerScenario;
                for (const COptionEntry& e : f.m_Choices)
                    c.m_Choices.push_back(e.m_pszText);
                layout.m_Controls.push_back(c);
            }
            pages.push_back(layout);
        }
        return pages;
    }
    CString GetTitle() const override { return m_Session.GetTitle(); }
    bool Exchange(CDataExchange& dx, int page, bool validate) override
    {
        return m_Session.Exchange(dx, page, validate);
    }
    void OnControlChanged(CDataExchange& dx, int page, int control) override
    {
        m_Session.OnControlChanged(dx, page, control);
    }
    bool Apply(CDataExchange& dx, int page) override { return m_Session.Apply(&dx, page); }
    bool IsControlEnabled(int page, int control) override
    {
        const CFieldDescriptor<T>* f = m_Session.FindField(page, control);
        if (!f || !m_Session.GetWorkingCopy())
            return false;
        return f->IsEnabled(Context());
    }
    bool IsControlVisible(int page, int control) override
    {
        const CFieldDescriptor<T>* f = m_Session.FindField(page, control);
        if (!f || !m_Session.GetWorkingCopy())
            return false;
        return f->IsVisible(Context());
    }

    std::vector<int> GetHiddenPages() override { return m_Session.GetHiddenPages(); }
    int GetScenarioCount() const override { return m_Session.GetScenarioCount(); }
    int GetShownScenario() const override { return m_Session.GetShownScenario(); }
    void ShowNextScenario(int delta) override { m_Session.ShowNextScenario(delta); }
    CString GetScenarioName(int scenario) const override
    {
        const CScenario* s = m_Session.GetProject() ? m_Session.GetProject()->GetScenario(scenario) : nullptr;
        return s ? s->GetDescription() : CString();
    }
    bool IsScenarioHeating(int scenario) const override
    {
        const CScenario* s = m_Session.GetProject() ? m_Session.GetProject()->GetScenario(scenario) : nullptr;
        return s && s->IsHeating();
    }
    bool CanStep(int delta) const override { return delta < 0 ? m_Session.CanStepPrevious() : m_Session.CanStepNext(); }
    bool Step(int delta, CDataExchange& dx, int page) override { return m_Session.Step(delta, &dx, page); }
    void SaveDefaults() override
    {
        if (m_Session.GetHooks().m_SaveDefaults && m_Session.GetWorkingCopy())
            m_Session.GetHooks().m_SaveDefaults(*m_Session.GetWorkingCopy());
    }

private:
    CFieldContext<T> Context() const
    {
        return CFieldContext<T>{*m_Session.GetWorkingCopy(), m_Session.GetShownScenario(), m_Session.IsMultiple()};
    }
    CEditSession<T>& m_Session;
};
