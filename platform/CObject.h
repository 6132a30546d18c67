// The common base of model objects with run-time class descriptors: every
// class that declares itself dynamic can tell its name and its base, and
// IsKindOf walks that chain. Objects are never created from a descriptor.
#pragma once

#include "platform/Types.h"

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;  // null for CObject

    // True when this class is cls or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* cls) const
    {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == cls)
                return true;
        return false;
    }
};

class CObject {
public:
    static const CRuntimeClass classCObject;

    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    BOOL IsKindOf(const CRuntimeClass* cls) const { return cls && GetRuntimeClass()->IsDerivedFrom(cls) ? TRUE : FALSE; }
};

inline const CRuntimeClass CObject::classCObject{"CObject", nullptr};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// In the class body (it opens a public section).
#define DECLARE_DYNAMIC(class_name)                                   \
public:                                                               \
    static const CRuntimeClass class##class_name;                     \
    const CRuntimeClass* GetRuntimeClass() const override;

// In one source file.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    const CRuntimeClass class_name::class##class_name{#class_name, RUNTIME_CLASS(base_class_name)}; \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

// For class templates and header-only classes: declares and defines at once.
#define DECLARE_DYNAMIC_INLINE(class_name, base_class_name)                        \
public:                                                                           \
    static inline const CRuntimeClass class##class_name{#class_name, RUNTIME_CLASS(base_class_name)}; \
    const CRuntimeClass* GetRuntimeClass() const override { return &class##class_name; }
