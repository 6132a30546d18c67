#include "model/undo/CUndoModify.h"

#include "model/component/CComponent.h"
#include "model/component/CComponentServices.h"
#include "model/display/CAnnotation.h"
#include "model/display/CPhysicalConnection.h"
#include "model/shapes/CProjectShape.h"
#include "model/undo/CUndoServices.h"
#include "model/viewports/CControlsViewport.h"

// --- components -------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CUndoComponentModify, CUndoItem)

CUndoComponentModify::CUndoComponentModify(CComponent* component)
{
    // A component outside its project (a prototype, a copy being built) has
    // nothing the project could restore.
    const CComponentServices* services = component ? GetComponentServices(component->GetProject()) : nullptr;
    if (services && services->ContainsComponent(component)) {
        m_pComponent = component;
        m_pSaved = component->Clone();
    }
}

CUndoComponentModify::~CUndoComponentModify() { delete m_pSaved; }

void CUndoComponentModify::Undo(CUndoServices* project)
{
    if (!m_pComponent || !m_pSaved)
        return;
    CComponent* current = m_pComponent->Clone();
    m_pComponent->Invalidate();
    m_pComponent->CopyFrom(*m_pSaved);
    if (project)
        project->RefreshComponent(m_pComponent);
    m_pComponent->SetModified();
    m_pComponent->Invalidate();
    delete m_pSaved;
    m_pSaved = current;
}

IMPLEMENT_DYNAMIC(CUndoComponentMove, CUndoItem)

CUndoComponentMove::CUndoComponentMove(CComponent* component)
    : m_pComponent(component), m_SavedPosition(component ? component->GetPosition() : CPointD())
{
}

void CUndoComponentMove::Undo(CUndoServices* project)
{
    if (!m_pComponent)
        return;
    const CPointD current = m_pComponent->GetPosition();
    m_pComponent->MoveTo(m_SavedPosition);
    m_pComponent->SetModified();
    m_SavedPosition = current;
}

// --- objects with their own clone and copy ---------------------------------------

namespace {

// Clone the current state, restore the saved one, keep the clone.
template <class T, class CLONE, class COPY>
void SwapDisplayState(T* object, T*& saved, CLONE&& clone, COPY&& copy)
{
    if (!object || !saved)
        return;
    T* current = clone(object);
    object->Invalidate();
    copy(object, saved);
    object->SetModified();
    object->Invalidate();
    delete saved;
    saved = current;
}

}  // namespace

IMPLEMENT_DYNAMIC(CUndoAnnotationModify, CUndoItem)

CUndoAnnotationModify::CUndoAnnotationModify(CAnnotation* annotation)
    : m_pAnnotation(annotation), m_pSaved(annotation ? annotation->Clone() : nullptr)
{
}

CUndoAnnotationModify::~CUndoAnnotationModify() { delete m_pSaved; }

void CUndoAnnotationModify::Undo(CUndoServices*)
{
    SwapDisplayState(
        m_pAnnotation, m_pSaved, [](CAnnotation* a) { return a->Clone(); },
        [](CAnnotation* a, CAnnotation* saved) { a->CopyFrom(*saved); });
}

IMPLEMENT_DYNAMIC(CUndoAnnotationMove, CUndoItem)

CUndoAnnotationMove::CUndoAnnotationMove(CAnnotation* annotation)
    : m_pAnnotation(annotation), m_SavedPosition(annotation ? annotation->GetPosition() : CPointD())
{
}

void CUndoAnnotationMove::Undo(CUndoServices*)
{
    if (!m_pAnnotation)
        return;
    const CPointD current = m_pAnnotation->GetPosition();
    m_pAnnotation->Invalidate();
    m_pAnnotation->SetPosition(m_SavedPosition);
    m_pAnnotation->SetModified();
    m_pAnnotation->Invalidate();
    m_SavedPosition = current;
}

IMPLEMENT_DYNAMIC(CUndoControlsViewportModify, CUndoItem)

CUndoControlsViewportModify::CUndoControlsViewportModify(CControlsViewport* viewport)
    : m_pViewport(viewport), m_pSaved(viewport ? viewport->Clone() : nullptr)
{
}

CUndoControlsViewportModify::~CUndoControlsViewportModify() { delete m_pSaved; }

void CUndoControlsViewportModify::Undo(CUndoServices*)
{
    SwapDisplayState(
        m_pViewport, m_pSaved, [](CControlsViewport* v) { return v->Clone(); },
        [](CControlsViewport* v, CControlsViewport* s) { v->CopyFrom(s); });
}

IMPLEMENT_DYNAMIC(CUndoProjectShapeModify, CUndoItem)

CUndoProjectShapeModify::CUndoProjectShapeModify(CProjectShape* shape)
    : m_pShape(shape), m_pSaved(shape ? shape->Clone() : nullptr)
{
}

CUndoProjectShapeModify::~CUndoProjectShapeModify() { delete m_pSaved; }

void CUndoProjectShapeModify::Undo(CUndoServices*)
{
    SwapDisplayState(
        m_pShape, m_pSaved, [](CProjectShape* s) { return s->Clone(); },
        [](CProjectShape* s, CProjectShape* saved) { s->CopyFrom(saved); });
}

// --- families known where the item is made ------------------------------------------

void CUndoDisplayModifyItem::Undo(CUndoServices*)
{
    if (!m_pObject || !m_pSaved)
        return;
    CProjectDispObj* current = m_pfnClone(m_pObject);
    m_pObject->Invalidate();
    m_pfnRestore(m_pObject, m_pSaved);
    m_pObject->SetModified();
    m_pObject->Invalidate();
    delete m_pSaved;
    m_pSaved = current;
}

IMPLEMENT_DYNAMIC(CUndoFloorPlanObjModify, CUndoItem)
IMPLEMENT_DYNAMIC(CUndoConnectorModify, CUndoItem)

// --- physical connections --------------------------------------------------------

IMPLEMENT_DYNAMIC(CUndoPhysicalConnectionModify, CUndoItem)

CUndoPhysicalConnectionModify::CUndoPhysicalConnectionModify(CPhysicalConnection* connection)
    : m_pConnection(connection), m_pSaved(connection ? new CPhysicalConnection(*connection) : nullptr)
{
}

CUndoPhysicalConnectionModify::~CUndoPhysicalConnectionModify() { delete m_pSaved; }

void CUndoPhysicalConnectionModify::Undo(CUndoServices* project)
{
    if (!m_pConnection || !m_pSaved)
        return;
    auto* current = new CPhysicalConnection(*m_pConnection);
    *m_pConnection = *m_pSaved;
    if (project)
        project->SetModifiedFlag();
    delete m_pSaved;
    m_pSaved = current;
}

// --- project settings ----------------------------------------------------------------

IMPLEMENT_DYNAMIC(CUndoProjectModify, CUndoItem)

CUndoProjectModify::CUndoProjectModify(CUndoServices* project)
    : m_pProject(project), m_pSaved(project ? project->SaveProjectSettings() : nullptr)
{
}

CUndoProjectModify::~CUndoProjectModify() { delete m_pSaved; }

void CUndoProjectModify::Undo(CUndoServices* project)
{
    CUndoServices* target = project ? project : m_pProject;
    if (!target || !m_pSaved)
        return;
    CUndoProjectState* current = target->SaveProjectSettings();
    target->RestoreProjectSettings(*m_pSaved);
    target->SetModifiedFlag();
    delete m_pSaved;
    m_pSaved = current;
}
