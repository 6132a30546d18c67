// The annotation kinds that show the project's fields, a free text, or the
// fields of a component.
//
// Class ids (also the object type codes) and versions:
//   0x222 CAnnotationProject    v0 one BYTE (field 1 when 1, else field 0)
//                               v1 BYTE count and BYTE codes; v2 WORD count and codes
//   0x223 CAnnotationText       v0 text; v1 floor-plan style flag added
//   0x224 CAnnotationComponent  v0 component index and field group
//                               v1 BYTE count and BYTE codes; v2 WORD count and codes
//   0x226 CAnnotationFloorPlanObj as the component kind, with a floor-plan
//                               object; v0's field group goes to the object
#pragma once

#include "model/display/CAnnotation.h"
#include "platform/Collections.h"

class CComponent;

// Annotation display bits of the project.
enum : DWORD {
    AnnotationShow_MajorIdentification = 0x001,
    AnnotationShow_MajorFields = 0x002,
    AnnotationShow_ConnectorIdentification = 0x004,
    AnnotationShow_ConnectorFields = 0x008,
    AnnotationShow_Project = 0x010,
    AnnotationShow_Text = 0x020,
    AnnotationShow_RoomIdentification = 0x040,
    AnnotationShow_RoomFields = 0x080,
    AnnotationShow_MinorIdentification = 0x100,
    AnnotationShow_MinorFields = 0x200,
};

// Field codes with a role of their own in annotations.
constexpr WORD ANNOTATION_FIELD_IDENTIFICATION = 2;
constexpr WORD ANNOTATION_FIELD_TYPE = 70;
constexpr WORD ANNOTATION_FIELD_REFERENCE = 623;

// Reads or writes a field-code list: a WORD count and WORD codes from
// version wordVersion on, a BYTE count and BYTE codes before it.
void SerializeAnnotationFields(CArchive& ar, CMyArray<WORD>& fields, bool wordCodes);
// The type name followed by the name of each field, joined by ", ".
CString AnnotationFullTypeName(const CString& typeName, const CMyArray<WORD>& fields);

class CAnnotationProject : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationProject)
public:
    static constexpr WORD CLASS_ID = 0x222;
    static constexpr WORD CURRENT_VERSION = 2;

    explicit CAnnotationProject(CProjectServices* project = nullptr);
    CAnnotationProject(CProjectServices* project, const CPointD& position, BYTE alignment, const COrvaneFont* font,
                       const CMyArray<WORD>& fields);
    CAnnotationProject(const CAnnotationProject& other);
    CAnnotationProject& operator=(const CAnnotationProject& other);

    bool operator!=(const CAnnotationProject& other) const;
    void Reset();
    void SetFields(const CMyArray<WORD>& fields);

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CAnnotation* Clone() const override { return new CAnnotationProject(*this); }
    // The whole annotation of this kind, not only the common part.
    CProjectDispObj* CopyFrom(const CAnnotation& other) override
    {
        const auto* same = dynamic_cast<const CAnnotationProject*>(&other);
        if (!same || same->GetRuntimeClass() != GetRuntimeClass())
            return nullptr;
        *this = *same;
        return this;
    }
    void RebuildText() override;
    BOOL UsesAlternateStyles() override { return FALSE; }
    CString GetTypeName() override { return "Annotation, Project"; }
    CString GetTypeAbbreviation() override { return "ANN-PROJ"; }
    CString GetFullTypeName() override;

    CMyArray<WORD> m_Fields;
};

class CAnnotationText : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationText)
public:
    static constexpr WORD CLASS_ID = 0x223;
    static constexpr WORD CURRENT_VERSION = 1;

    explicit CAnnotationText(CProjectServices* project = nullptr);
    CAnnotationText(CProjectServices* project, const CPointD& position, BYTE alignment, const COrvaneFont* font,
                    const CString& text);
    // The copy has no text items until it is rebuilt.
    CAnnotationText(const CAnnotationText& other);
    // Copies the text and the flag and only recomputes the extent of the
    // items already there; the caller rebuilds after changing the text.
    CAnnotationText& operator=(const CAnnotationText& other);

    bool operator!=(const CAnnotationText& other) const;
    void Reset();
    // Breaks the text at spaces into lines no wider than maxWidth (drawing
    // units) in the annotation's text font, stores it and rebuilds.
    void SetTextToWidth(const CString& text, double maxWidth);

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CAnnotation* Clone() const override { return new CAnnotationText(*this); }
    // The whole annotation of this kind, not only the common part.
    CProjectDispObj* CopyFrom(const CAnnotation& other) override
    {
        const auto* same = dynamic_cast<const CAnnotationText*>(&other);
        if (!same || same->GetRuntimeClass() != GetRuntimeClass())
            return nullptr;
        *this = *same;
        return this;
    }
    void RebuildText() override;
    BOOL UsesAlternateStyles() override { return m_bFloorPlanStyle ? TRUE : FALSE; }
    CString GetTypeName() override { return "Annotation, Text"; }
    CString GetTypeAbbreviation() override { return "ANN-TEXT"; }
    CString GetFullTypeName() override;

    // The text style of the text: 8, or 17 with the floor-plan set.
    int GetTextStyle() { return UsesAlternateStyles() ? 17 : 8; }

    CString m_Text;              // may hold line feeds
    BYTE m_bFloorPlanStyle = FALSE;
};

class CAnnotationComponent : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationComponent)
public:
    static constexpr WORD CLASS_ID = 0x224;
    static constexpr WORD CURRENT_VERSION = 2;

    explicit CAnnotationComponent(CProjectServices* project = nullptr);
    CAnnotationComponent(CProjectServices* project, const CPointD& position, BYTE alignment, CComponent* component,
                         const CMyArray<WORD>& fields);
    CAnnotationComponent(const CAnnotationComponent& other);
    CAnnotationComponent& operator=(const CAnnotationComponent& other);

    bool operator!=(const CAnnotationComponent& other) const;
    void Reset();
    void SetFields(const CMyArray<WORD>& fields);

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CAnnotation* Clone() const override { return new CAnnotationComponent(*this); }
    // The whole annotation of this kind, not only the common part.
    CProjectDispObj* CopyFrom(const CAnnotation& other) override
    {
        const auto* same = dynamic_cast<const CAnnotationComponent*>(&other);
        if (!same || same->GetRuntimeClass() != GetRuntimeClass())
            return nullptr;
        *this = *same;
        return this;
    }
    void RebuildText() override;
    CPointD GetAnchorPoint() override;
    BOOL UsesAlternateStyles() override;
    COLORREF GetFillColor(CMyDC* dc, int fillClass) override;
    CString GetTypeName() override;
    CString GetTypeAbbreviation() override;
    CString GetFullTypeName() override;

    // The text style of a field: identification and reference take the
    // component's identification style, every other field its other style.
    int GetTextStyle(WORD field);
    // Whether the project shows the field of this component.
    BOOL IsFieldShown(WORD field);

    CComponent* m_pComponent = nullptr; // not owned
    CMyArray<WORD> m_Fields;

private:
    BOOL IsMajor();
};

// The fields of one floor-plan object (room, wall, door, window, skylight),
// drawn in the floor-plan styles 9 (identification) and 10. The object is
// reached through the floor-plan hooks of CProjectDispObj, so that this
// layer does not depend on the floor-plan classes.
class CAnnotationFloorPlanObj : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationFloorPlanObj)
public:
    static constexpr WORD CLASS_ID = 0x226;
    static constexpr WORD CURRENT_VERSION = 2;

    explicit CAnnotationFloorPlanObj(CProjectServices* project = nullptr);
    // object must be a floor-plan object (IsFloorPlanObject); any other
    // object leaves the annotation unattached.
    CAnnotationFloorPlanObj(CProjectServices* project, const CPointD& position, BYTE alignment,
                            const COrvaneFont* font, CProjectDispObj* object, const CMyArray<WORD>& fields);
    CAnnotationFloorPlanObj(const CAnnotationFloorPlanObj& other);
    CAnnotationFloorPlanObj& operator=(const CAnnotationFloorPlanObj& other);

    bool operator!=(const CAnnotationFloorPlanObj& other) const;
    void Reset();
    void SetFields(const CMyArray<WORD>& fields);
    // Turns or mirrors the annotation with its object (orientation code and
    // frame as ApplyOrientationOpToPoint), keeping it at the same place
    // relative to the object's bounds.
    void TransformWithObject(BYTE code, const CRectD& frame);

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CAnnotation* Clone() const override { return new CAnnotationFloorPlanObj(*this); }
    // The whole annotation of this kind, not only the common part.
    CProjectDispObj* CopyFrom(const CAnnotation& other) override
    {
        const auto* same = dynamic_cast<const CAnnotationFloorPlanObj*>(&other);
        if (!same || same->GetRuntimeClass() != GetRuntimeClass())
            return nullptr;
        *this = *same;
        return this;
    }
    void RebuildText() override;
    CPointD GetAnchorPoint() override;
    BOOL UsesAlternateStyles() override { return TRUE; }
    CString GetTypeName() override;
    CString GetTypeAbbreviation() override;
    CString GetFullTypeName() override;

    int GetTextStyle(WORD field) const { return field == ANNOTATION_FIELD_IDENTIFICATION ? 9 : 10; }
    // Rooms follow the project's room display bits; other objects show all.
    BOOL IsFieldShown(WORD field);

    CProjectDispObj* m_pFloorPlanObj = nullptr; // a floor-plan object, not owned
    CMyArray<WORD> m_Fields;
};

class CAnnotationPoint;

// The annotation a placed component gets from one annotation point of its
// symbol: the point turned by the component's orientation code about the
// symbol's origin, then scaled (sx, sy already include the project's factor).
// Null when the point has no fields. The caller owns the result.
CAnnotationComponent* CreateComponentAnnotation(CProjectServices* project, const CAnnotationPoint& point,
                                                CComponent* component, BYTE orientation, double sx, double sy);
