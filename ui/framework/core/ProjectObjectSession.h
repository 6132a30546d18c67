// Edit sessions over placed objects of the project: the title shows each
// object's identification, an object records its own modify undo item before
// it is written, and a component is marked changed, recalculated and redrawn
// afterwards.
#pragma once

#include "model/component/CComponent.h"
#include "model/display/CProjectDispObj.h"
#include "ui/framework/core/CEditSession.h"

#include <type_traits>

template <class T>
void UseProjectObjectHooks(CEditSession<T>& session)
{
    static_assert(std::is_base_of_v<CProjectDispObj, T>);
    auto& hooks = session.GetHooks();
    hooks.m_Identify = [](T& object) { return object.GetIdentification(-1); };
    hooks.m_RecordUndo = [](T& object) { object.PushUndoModify(); };
    if constexpr (std::is_base_of_v<CComponent, T>)
        hooks.m_OnObjectChanged = [](T& object) { object.OnChanged(); };
    if constexpr (!std::equality_comparable<T>)
        hooks.m_Equal = [](const T& a, const T& b) { return !a.IsDifferent(b); };
}

// The sheet title of placed objects: their type name and identifications.
template <class T>
CString ProjectObjectTypeName(T& first)
{
    return first.GetTypeName();
}
