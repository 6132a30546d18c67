// The edit session behind a property sheet: one or several objects of one
// class are edited through a working copy that every page shows. Where the
// objects disagree a control is mixed (blank); what the user sets is changed.
// Apply writes back: with one object the whole working copy, with several
// only the changed values into a copy of each object; every object that then
// differs records an undo item before it is assigned. Cancel writes nothing.
//
// Qt-free: the Qt sheet hosts one session and hands it a CDataExchange over
// the active page's controls.
#pragma once

#include "model/undo/CUndoServices.h"
#include "platform/CString.h"
#include "ui/framework/core/CEditStateLists.h"
#include "ui/framework/core/CFieldDescriptor.h"
#include "ui/framework/core/CUndoEditedObject.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class CEditSession {
public:
    struct Hooks {
        // The identification shown in the title; none leaves the title to the type name.
        std::function<CString(T&)> m_Identify;
        // Recomputes derived values of the working copy after an edit.
        std::function<void(T&)> m_Recalculate;
        // An edited object was assigned its new state.
        std::function<void(T&)> m_OnObjectChanged;
        // Something was written: the project recalculates.
        std::function<void()> m_AfterWrite;
        // Records the undo of one object before it is assigned; none: the
        // session records its own swap item through the undo services.
        std::function<void(T&)> m_RecordUndo;
        // Whether an object equals its write target; none: the class's ==,
        // and a class without one is always written.
        std::function<bool(const T&, const T&)> m_Equal;
        // Stores the working copy's values as the kind's defaults ("Default").
        std::function<void(T&)> m_SaveDefaults;
        // Pages that edit lists rather than fields (control points, cost
        // lines): they compare the objects each time the session refreshes
        // (call Refresh once after setting this), and with several objects
        // write each object's share into its copy before it is compared.
        std::function<void(T& working, const std::vector<T*>& objects)> m_ComparePages;
        std::function<void(T& copy, T& object)> m_WriteBackPages;
    };

    CEditSession(CString typeName, std::vector<T*> objects, std::vector<CPageDescriptor<T>> pages,
                 CUndoServices* undo = nullptr, CProjectServices* project = nullptr, int scenarioCount = 0)
        : m_strTypeName(std::move(typeName)), m_Objects(std::move(objects)), m_Pages(std::move(pages)),
          m_pUndo(undo), m_pProject(project), m_nScenarioCount(scenarioCount)
    {
        Refresh();
    }

    Hooks& GetHooks() { return m_Hooks; }
    const std::vector<CPageDescriptor<T>>& GetPages() const { return m_Pages; }
    T* GetWorkingCopy() { return m_pWorking.get(); }
    CEditStateLists& GetLists() { return m_Lists; }
    const CEditStateLists& GetLists() const { return m_Lists; }
    int GetObjectCount() const { return static_cast<int>(m_Objects.size()); }
    bool IsMultiple() const { return m_Objects.size() > 1; }
    int GetShownScenario() const { return m_nShownScenario; }
    void SetShownScenario(int s) { m_nShownScenario = s; }
    int GetScenarioCount() const { return m_nScenarioCount; }
    CProjectServices* GetProject() const { return m_pProject; }

    // "<TypeName> (<id1>, <id2>)", or the type name alone without identifications.
    CString GetTitle() const
    {
        CString detail;
        if (m_Hooks.m_Identify) {
            for (T* o : m_Objects) {
                if (!detail.IsEmpty())
                    detail += ", ";
                detail += m_Hooks.m_Identify(*o);
            }
        }
        return detail.IsEmpty() ? m_strTypeName : m_strTypeName + " (" + detail + ")";
    }

    // A new working copy of the first object, and the mixed list built again
    // from the objects: an entry left from an earlier comparison would blank a
    // control whose values now agree.
    void Refresh()
    {
        m_pWorking.reset();
        m_Lists.ClearMixed();
        if (m_Objects.empty())
            return;
        m_pWorking = std::make_unique<T>(*m_Objects[0]);
        for (size_t i = 1; i < m_Objects.size(); ++i)
            for (size_t p = 0; p < m_Pages.size(); ++p)
                CompareFields(m_Pages[p].m_Fields, *m_pWorking, *m_Objects[i], m_nScenarioCount, static_cast<int>(p),
                              m_Lists);
        if (m_Hooks.m_ComparePages)
            m_Hooks.m_ComparePages(*m_pWorking, m_Objects);
    }

    const CFieldDescriptor<T>* FindField(int page, int control) const
    {
        if (page < 0 || page >= static_cast<int>(m_Pages.size()))
            return nullptr;
        for (const auto& f : m_Pages[static_cast<size_t>(page)].m_Fields)
            if (f.m_nControl == control)
                return &f;
        return nullptr;
    }

    // Shows the working copy in a page's controls, or reads them.
    bool Exchange(CDataExchange& dx, int page, bool validate)
    {
        if (!m_pWorking || page < 0 || page >= static_cast<int>(m_Pages.size()))
            return true;
        return ExchangeFields(dx, m_Pages[static_cast<size_t>(page)].m_Fields, *m_pWorking, m_nShownScenario, page,
                              m_Lists, m_pProject, validate);
    }

    // The reaction to an edit: the control that changed names itself (the
    // focus is no guide: a program change or a click on a check box need not
    // move it). The control is marked changed, the page read without
    // validation and the working copy recalculated; the caller shows the page.
    void OnControlChanged(CDataExchange& dx, int page, int control)
    {
        const CFieldDescriptor<T>* f = FindField(page, control);
        int scenario = f && f->m_bPerScenario ? m_nShownScenario : -1;
        m_Lists.SetControlChanged(scenario, control, page);
        Exchange(dx, page, false);
        if (m_Hooks.m_Recalculate && m_pWorking)
            m_Hooks.m_Recalculate(*m_pWorking);
    }

    // Validates the active page (activeDx reads it with validation on), then
    // writes back. False when a control refused its text: nothing is written
    // and the lists stay as they were.
    bool Apply(CDataExchange* activeDx = nullptr, int activePage = -1)
    {
        if (activeDx && !Exchange(*activeDx, activePage, true))
            return false;
        ApplyChanges();
        m_Lists.ClearChanged();
        Refresh();
        return true;
    }

    // The pages that do not apply to the working copy.
    std::vector<int> GetHiddenPages() const
    {
        std::vector<int> hidden;
        if (!m_pWorking)
            return hidden;
        CFieldContext<T> context{*m_pWorking, m_nShownScenario, IsMultiple()};
        for (size_t p = 0; p < m_Pages.size(); ++p)
            if (m_Pages[p].m_Applies && !m_Pages[p].m_Applies(context))
                hidden.push_back(static_cast<int>(p));
        return hidden;
    }

    // F6 and Shift+F6: the next or previous scenario, wrapping.
    void ShowNextScenario(int delta = 1)
    {
        if (m_nScenarioCount <= 0)
            return;
        int next = (m_nShownScenario + delta) % m_nScenarioCount;
        m_nShownScenario = next < 0 ? next + m_nScenarioCount : next;
    }

    // The objects Page Up and Page Down step through (the view's selection
    // of this class). Stepping works while exactly one object is edited and
    // it stands in the list.
    void SetStepList(std::vector<T*> list)
    {
        m_StepList = std::move(list);
        m_nStepPosition = -1;
        if (m_Objects.size() == 1) {
            for (size_t i = 0; i < m_StepList.size(); ++i)
                if (m_StepList[i] == m_Objects[0])
                    m_nStepPosition = static_cast<int>(i);
        }
    }
    int GetStepPosition() const { return m_nStepPosition; }
    bool CanStepPrevious() const { return m_nStepPosition > 0; }
    bool CanStepNext() const
    {
        return m_nStepPosition >= 0 && m_nStepPosition < static_cast<int>(m_StepList.size()) - 1;
    }
    // Applies the shown object first; a refused page keeps it shown.
    bool Step(int delta, CDataExchange* activeDx = nullptr, int activePage = -1)
    {
        if (delta < 0 ? !CanStepPrevious() : !CanStepNext())
            return false;
        if (!Apply(activeDx, activePage))
            return false;
        m_nStepPosition += delta < 0 ? -1 : 1;
        m_Objects[0] = m_StepList[static_cast<size_t>(m_nStepPosition)];
        Refresh();
        return true;
    }

    // Whether the last Apply assigned anything.
    bool HasWritten() const { return m_bWritten; }

private:
    void ApplyChanges()
    {
        m_bWritten = false;
        if (!m_pWorking)
            return;
        const size_t n = m_Objects.size();
        for (size_t i = 0; i < n; ++i) {
            T& object = *m_Objects[i];
            std::unique_ptr<T> copy;
            T* target = m_pWorking.get();
            if (n > 1) {
                copy = std::make_unique<T>(object);
                for (size_t p = 0; p < m_Pages.size(); ++p)
                    WriteBackFields(m_Pages[p].m_Fields, *copy, *m_pWorking, m_nScenarioCount, static_cast<int>(p),
                                    m_Lists);
                if (m_Hooks.m_WriteBackPages)
                    m_Hooks.m_WriteBackPages(*copy, object);
                target = copy.get();
            }
            if (!Equal(object, *target)) {
                RecordUndo(object);
                object = *target;
                if (m_Hooks.m_OnObjectChanged)
                    m_Hooks.m_OnObjectChanged(object);
                m_bWritten = true;
            }
        }
        if (m_bWritten && m_Hooks.m_AfterWrite)
            m_Hooks.m_AfterWrite();
    }

    bool Equal(const T& a, const T& b) const
    {
        if (m_Hooks.m_Equal)
            return m_Hooks.m_Equal(a, b);
        if constexpr (std::equality_comparable<T>)
            return a == b;
        else
            return false;
    }

    void RecordUndo(T& object)
    {
        if (m_Hooks.m_RecordUndo) {
            m_Hooks.m_RecordUndo(object);
            return;
        }
        if (!m_pUndo)
            return;
        auto saved = std::make_shared<T>(object);
        T* target = &object;
        m_pUndo->AddUndoItem(new CUndoEditedObject(target, [target, saved]() { std::swap(*target, *saved); }));
    }

    CString m_strTypeName;
    std::vector<T*> m_Objects;
    std::vector<CPageDescriptor<T>> m_Pages;
    CUndoServices* m_pUndo;
    CProjectServices* m_pProject;
    int m_nScenarioCount;
    int m_nShownScenario = 0;
    std::unique_ptr<T> m_pWorking;
    CEditStateLists m_Lists;
    Hooks m_Hooks;
    bool m_bWritten = false;
    std::vector<T*> m_StepList;
    int m_nStepPosition = -1;
};
