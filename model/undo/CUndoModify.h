// Undo items that keep a saved state of one object: modify items keep a full
// copy made by the object's own clone operation, move items the old position.
// Undo swaps the saved state with the current one, so redo is the same
// operation and the item always holds the state the object does not have.
#pragma once

#include "model/display/CProjectDispObj.h"
#include "model/undo/CUndoItem.h"
#include "platform/GeometryD.h"

class CAnnotation;
class CComponent;
class CControlsViewport;
class CPhysicalConnection;
class CProjectShape;
class CUndoProjectState;

// Kept only when the component lies in its own project's component array;
// otherwise the item holds nothing and is not valid.
class CUndoComponentModify : public CUndoItem {
    DECLARE_DYNAMIC(CUndoComponentModify)
public:
    explicit CUndoComponentModify(CComponent* component);
    ~CUndoComponentModify() override;
    BOOL IsValid() override { return m_pComponent != nullptr; }
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pComponent; }
    CComponent* GetComponent() const { return m_pComponent; }
    const CComponent* GetSaved() const { return m_pSaved; }

private:
    CComponent* m_pComponent = nullptr;
    CComponent* m_pSaved = nullptr;  // owned
};

class CUndoComponentMove : public CUndoItem {
    DECLARE_DYNAMIC(CUndoComponentMove)
public:
    explicit CUndoComponentMove(CComponent* component);
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pComponent; }
    const CPointD& GetSavedPosition() const { return m_SavedPosition; }

private:
    CComponent* m_pComponent;
    CPointD m_SavedPosition;  // drawing inches
};

class CUndoAnnotationModify : public CUndoItem {
    DECLARE_DYNAMIC(CUndoAnnotationModify)
public:
    explicit CUndoAnnotationModify(CAnnotation* annotation);
    ~CUndoAnnotationModify() override;
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pAnnotation; }

private:
    CAnnotation* m_pAnnotation;
    CAnnotation* m_pSaved;  // owned
};

// The annotation's position point.
class CUndoAnnotationMove : public CUndoItem {
    DECLARE_DYNAMIC(CUndoAnnotationMove)
public:
    explicit CUndoAnnotationMove(CAnnotation* annotation);
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pAnnotation; }
    const CPointD& GetSavedPosition() const { return m_SavedPosition; }

private:
    CAnnotation* m_pAnnotation;
    CPointD m_SavedPosition;  // drawing inches
};

class CUndoControlsViewportModify : public CUndoItem {
    DECLARE_DYNAMIC(CUndoControlsViewportModify)
public:
    explicit CUndoControlsViewportModify(CControlsViewport* viewport);
    ~CUndoControlsViewportModify() override;
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pViewport; }

private:
    CControlsViewport* m_pViewport;
    CControlsViewport* m_pSaved;  // owned
};

class CUndoProjectShapeModify : public CUndoItem {
    DECLARE_DYNAMIC(CUndoProjectShapeModify)
public:
    explicit CUndoProjectShapeModify(CProjectShape* shape);
    ~CUndoProjectShapeModify() override;
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pShape; }

private:
    CProjectShape* m_pShape;
    CProjectShape* m_pSaved;  // owned
};

class CUndoPhysicalConnectionModify : public CUndoItem {
    DECLARE_DYNAMIC(CUndoPhysicalConnectionModify)
public:
    explicit CUndoPhysicalConnectionModify(CPhysicalConnection* connection);
    ~CUndoPhysicalConnectionModify() override;
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pConnection; }

private:
    CPhysicalConnection* m_pConnection;
    CPhysicalConnection* m_pSaved;  // owned
};

// Modify items of object families that live above the model (floor-plan
// objects) or arrive later (connectors). The constructor is a template made
// where the object's class is known: it captures how that class copies itself
// and how a saved copy is put back.
class CUndoDisplayModifyItem : public CUndoItem {
public:
    ~CUndoDisplayModifyItem() override { delete m_pSaved; }
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pObject; }
    CProjectDispObj* GetObject() const { return m_pObject; }

protected:
    using CloneFn = CProjectDispObj* (*)(const CProjectDispObj* object);
    using RestoreFn = void (*)(CProjectDispObj* object, const CProjectDispObj* saved);
    CUndoDisplayModifyItem(CProjectDispObj* object, CloneFn clone, RestoreFn restore)
        : m_pObject(object), m_pSaved(object ? clone(object) : nullptr), m_pfnClone(clone), m_pfnRestore(restore)
    {
    }

private:
    CProjectDispObj* m_pObject;
    CProjectDispObj* m_pSaved;  // owned
    CloneFn m_pfnClone;
    RestoreFn m_pfnRestore;
};

// Floor-plan objects, walls and rooms included: Clone and CopyFrom of the
// floor-plan object family.
class CUndoFloorPlanObjModify : public CUndoDisplayModifyItem {
    DECLARE_DYNAMIC(CUndoFloorPlanObjModify)
public:
    template <class T>
    explicit CUndoFloorPlanObjModify(T* object)
        : CUndoDisplayModifyItem(
              object, [](const CProjectDispObj* o) -> CProjectDispObj* { return static_cast<const T*>(o)->Clone(); },
              [](CProjectDispObj* o, const CProjectDispObj* s) { static_cast<T*>(o)->CopyFrom(s); })
    {
    }
};

// Connectors: the copy CreateCopy makes, put back with CopyProperties.
class CUndoConnectorModify : public CUndoDisplayModifyItem {
    DECLARE_DYNAMIC(CUndoConnectorModify)
public:
    template <class T>
    explicit CUndoConnectorModify(T* connector)
        : CUndoDisplayModifyItem(
              connector,
              [](const CProjectDispObj* o) -> CProjectDispObj* { return static_cast<const T*>(o)->CreateCopy(); },
              [](CProjectDispObj* o, const CProjectDispObj* s) {
                  if constexpr (requires(T* t, const T* c) { t->CopyProperties(c); })
                      static_cast<T*>(o)->CopyProperties(static_cast<const T*>(s));
                  else
                      static_cast<T*>(o)->CopyProperties(*static_cast<const T*>(s));
              })
    {
    }
};

// The project's settings; not valid when the project keeps no settings copy.
class CUndoProjectModify : public CUndoItem {
    DECLARE_DYNAMIC(CUndoProjectModify)
public:
    explicit CUndoProjectModify(CUndoServices* project);
    ~CUndoProjectModify() override;
    BOOL IsValid() override { return m_pSaved != nullptr; }
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pProject; }

private:
    CUndoServices* m_pProject;
    CUndoProjectState* m_pSaved;  // owned
};
