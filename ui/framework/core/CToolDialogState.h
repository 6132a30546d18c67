// What every modal tool dialog keeps apart from its window: the project it
// works on (may be none), the objects it edits (not owned), its own mixed and
// changed lists, and whether it may change anything at all. Qt-free so the
// rules are tested without a window.
#pragma once

#include "platform/Types.h"
#include "ui/framework/core/CEditStateLists.h"

#include <vector>

class CObject;
class CProject;
class CProjectDispObj;
struct CRuntimeClass;

class CToolDialogState : public CEditStateLists {
public:
    explicit CToolDialogState(CProject* project) : m_pProject(project) {}

    CProject* GetProject() const { return m_pProject; }

    // Null for an index outside the edited objects.
    CObject* GetObject(int i) const;
    CProjectDispObj* GetProjectDispObj(int i) const;
    int GetObjectCount() const { return static_cast<int>(m_Objects.size()); }
    void AddObject(CObject* obj) { m_Objects.push_back(obj); }
    // Appends the objects of the list that are of kind (or derived from it), in order.
    template <class List>
    void InitObjects(const CRuntimeClass* kind, const List& list);

    // A locked project makes the dialog read-only, as does any edited object
    // the project may not delete. Returns the multiple flag.
    bool UpdateEditState();
    bool IsEditable() const { return m_bEditable; }
    bool IsMultiple() const { return m_bMultiple; }

    // Checks of derived dialogs run while this and the editable flag are set.
    bool m_bCheck = true;

private:
    bool IsOfKind(CObject* obj, const CRuntimeClass* kind) const;

    CProject* m_pProject;
    std::vector<CObject*> m_Objects;
    bool m_bEditable = true;
    bool m_bMultiple = false;
};

template <class List>
void CToolDialogState::InitObjects(const CRuntimeClass* kind, const List& list)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        CObject* obj = list.GetAt(i);
        if (obj && IsOfKind(obj, kind))
            m_Objects.push_back(obj);
    }
}

// Moves a window rectangle into a work area of the given size (origin 0, 0):
// first its right and bottom edges, then its left and top edges, so a window
// larger than the screen ends with its top-left corner at (0, 0).
CRect MoveRectInsideScreen(CRect rect, CSize workArea);
