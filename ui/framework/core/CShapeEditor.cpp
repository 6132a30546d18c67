#include "ui/framework/core/CShapeEditor.h"

#include "model/shapes/CProjectShape.h"
#include "model/shapes/CProjectShapeGroup.h"
#include "model/undo/CUndoServices.h"
#include "platform/Collections.h"
#include "ui/framework/core/CUndoEditedObject.h"

#include <algorithm>
#include <memory>

CShapeEditor::CShapeEditor(std::vector<CProjectShape*> shapes, CUndoServices* undo)
    : m_Shapes(std::move(shapes)), m_pUndo(undo)
{
    m_bMultiple = m_Shapes.size() > 1;
    for (CProjectShape* s : m_Shapes)
        if (s && s->IsKindOf(RUNTIME_CLASS(CProjectShapeGroup)))
            m_bMultiple = true;
    Compare();
}

void CShapeEditor::Collect(CProjectShape* shape, std::vector<CProjectShape*>& out)
{
    if (!shape)
        return;
    CObArray list;
    shape->CollectShapes(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (auto* s = dynamic_cast<CProjectShape*>(list.GetAt(i)))
            out.push_back(s);
}

void CShapeEditor::Compare()
{
    ClearMixed();
    std::vector<CProjectShape*> all;
    for (CProjectShape* s : m_Shapes)
        Collect(s, all);
    if (all.empty())
        return;
    const CProjectShape& first = *all.front();
    m_Working = CValues{first.m_LineWidth, first.m_LineColor, first.m_bFilled, first.m_FillColor, first.m_bOnTop};
    for (size_t i = 1; i < all.size(); ++i) {
        const CProjectShape& s = *all[i];
        if (DoublesDiffer(s.m_LineWidth, m_Working.m_dWidth))
            SetControlMixed(-1, IdWidth, 0);
        if (s.m_LineColor != m_Working.m_LineColor)
            SetControlMixed(-1, IdLineColor, 0);
        if ((s.m_bFilled != 0) != (m_Working.m_bFilled != 0))
            SetControlMixed(-1, IdFilled, 0);
        if (s.m_FillColor != m_Working.m_FillColor)
            SetControlMixed(-1, IdFillColor, 0);
        if ((s.m_bOnTop != 0) != (m_Working.m_bOnTop != 0))
            SetControlMixed(-1, IdOnTop, 0);
    }
}

void CShapeEditor::WriteChanged(CProjectShape& target) const
{
    std::vector<CProjectShape*> members;
    Collect(&target, members);
    members.push_back(&target);
    for (CProjectShape* s : members) {
        if (IsControlChanged(-1, IdWidth, 0))
            s->m_LineWidth = m_Working.m_dWidth;
        if (IsControlChanged(-1, IdLineColor, 0))
            s->m_LineColor = m_Working.m_LineColor;
        if (IsControlChanged(-1, IdFilled, 0))
            s->m_bFilled = m_Working.m_bFilled;
        if (IsControlChanged(-1, IdFillColor, 0))
            s->m_FillColor = m_Working.m_FillColor;
        if (IsControlChanged(-1, IdOnTop, 0))
            s->m_bOnTop = m_Working.m_bOnTop;
    }
}

bool CShapeEditor::ApplyChanges()
{
    bool any = false;
    for (CProjectShape* shape : m_Shapes) {
        if (!shape)
            continue;
        std::unique_ptr<CProjectShape> clone(shape->Clone());
        if (!clone)
            continue;
        WriteChanged(*clone);
        if (!clone->IsDifferent(*shape))
            continue;
        // The undo item keeps the shape as it was and swaps it back; a
        // group's clone carries its members, so they return too.
        if (m_pUndo) {
            std::shared_ptr<CProjectShape> saved(shape->Clone());
            m_pUndo->AddUndoItem(new CUndoEditedObject(shape, [shape, saved] {
                std::unique_ptr<CProjectShape> now(shape->Clone());
                shape->CopyFrom(saved.get());
                saved->CopyFrom(now.get());
                shape->Invalidate();
            }));
        }
        shape->CopyFrom(clone.get());
        shape->Invalidate();
        shape->SetModified();
        any = true;
    }
    if (any) {
        // The first object's values become the working values again, so
        // what the shapes now share shows and what they do not stays blank.
        Compare();
    }
    return any;
}

void CShapeEditor::StepWidth(bool up)
{
    m_Working.m_dWidth = up ? m_Working.m_dWidth + WidthStep : std::max(WidthStep, m_Working.m_dWidth - WidthStep);
    SetChanged(IdWidth);
}

bool CShapeEditor::CanSetDefaults(bool editable) const
{
    return editable && !IsControlMixed(-1, IdWidth, 0) && !IsControlMixed(-1, IdLineColor, 0) &&
           !IsControlMixed(-1, IdFillColor, 0) && !IsControlMixed(-1, IdOnTop, 0);
}

bool CShapeEditor::CanChooseFill(bool editable) const
{
    return editable && !IsControlMixed(-1, IdFilled, 0) && m_Working.m_bFilled != 0;
}
