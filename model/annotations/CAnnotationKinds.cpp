#include "model/annotations/CAnnotationKinds.h"

#include "model/annotations/AnnotationFieldNames.h"
#include "model/annotations/CAnnotationPoint.h"
#include "model/annotations/CAnnotationValueWriter.h"
#include "model/component/CComponent.h"
#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFont.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/CMyDC.h"

#include <vector>

IMPLEMENT_DYNAMIC(CAnnotationProject, CAnnotation)
IMPLEMENT_DYNAMIC(CAnnotationText, CAnnotation)
IMPLEMENT_DYNAMIC(CAnnotationComponent, CAnnotation)
IMPLEMENT_DYNAMIC(CAnnotationFloorPlanObj, CAnnotation)

namespace {

DWORD DisplayFlags(const CProjectServices* project)
{
    return project ? project->GetAnnotationDisplayFlags() : 0x3FF;
}

bool SameFields(const CMyArray<WORD>& a, const CMyArray<WORD>& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// One character of UTF-8 text: its code point and byte length.
char32_t DecodeAt(const char* s, size_t i, size_t& length)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    length = 1;
    while (extra-- > 0 && (static_cast<unsigned char>(s[i + length]) & 0xC0) == 0x80)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + length++]) & 0x3F);
    return cp;
}

} // namespace

void SerializeAnnotationFields(CArchive& ar, CMyArray<WORD>& fields, bool wordCodes)
{
    if (ar.IsStoring()) {
        ar << WORD(fields.GetSize());
        for (INT_PTR i = 0; i < fields.GetSize(); ++i)
            ar << fields[i];
        return;
    }
    fields.RemoveAll();
    if (wordCodes) {
        WORD count = 0;
        ar >> count;
        ar.CheckCount(count, 2);
        fields.SetSize(count);
        for (INT_PTR i = 0; i < count; ++i)
            ar >> fields[i];
    } else {
        BYTE count = 0;
        ar >> count;
        ar.CheckCount(count, 1);
        fields.SetSize(count);
        for (INT_PTR i = 0; i < count; ++i) {
            BYTE code = 0;
            ar >> code;
            fields[i] = code;
        }
    }
}

CString AnnotationFullTypeName(const CString& typeName, const CMyArray<WORD>& fields)
{
    CString result = typeName;
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
        const CString name = GetAnnotationFieldName(fields[i]);
        if (name.IsEmpty())
            continue;
        if (!result.IsEmpty())
            result += ", ";
        result += name;
    }
    return result;
}

// ------------------------------------------------------ CAnnotationProject

CAnnotationProject::CAnnotationProject(CProjectServices* project) : CAnnotation(project)
{
    Reset();
}

CAnnotationProject::CAnnotationProject(CProjectServices* project, const CPointD& position, BYTE alignment,
                                       const COrvaneFont* font, const CMyArray<WORD>& fields)
    : CAnnotation(project, position, alignment, font)
{
    Reset();
    m_Fields.Copy(fields);
    RebuildText();
}

CAnnotationProject::CAnnotationProject(const CAnnotationProject& other) : CAnnotation(other)
{
    m_objectType = CLASS_ID;
    m_Fields.Copy(other.m_Fields);
    RebuildText();
}

CAnnotationProject& CAnnotationProject::operator=(const CAnnotationProject& other)
{
    if (this != &other) {
        CAnnotation::operator=(other);
        m_Fields.Copy(other.m_Fields);
        RebuildText();
    }
    return *this;
}

bool CAnnotationProject::operator!=(const CAnnotationProject& other) const
{
    return CAnnotation::operator!=(other) || !SameFields(m_Fields, other.m_Fields);
}

void CAnnotationProject::Reset()
{
    m_objectType = CLASS_ID;
    m_Fields.RemoveAll();
}

void CAnnotationProject::SetFields(const CMyArray<WORD>& fields)
{
    m_Fields.Copy(fields);
    RebuildText();
}

void CAnnotationProject::Serialize(CArchive& ar, COrvaneFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        SerializeAnnotationFields(ar, m_Fields, true);
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CAnnotationProject");
    if (version == 0) {
        BYTE field = 0;
        ar >> field;
        m_Fields.RemoveAll();
        m_Fields.Add(field == 1 ? WORD(1) : WORD(0));
    } else {
        SerializeAnnotationFields(ar, m_Fields, version >= 2);
    }
}

void CAnnotationProject::RebuildText()
{
    RemoveAllItems();
    if (DisplayFlags(m_pProject) & AnnotationShow_Project) {
        for (INT_PTR i = 0; i < m_Fields.GetSize(); ++i) {
            const int first = GetItemCount();
            if (m_pProject)
                m_pProject->WriteProjectAnnotationField(m_Fields[i], this);
            SetItemFont(first, 1);
        }
    }
    m_items.MakeUpper();
    RecalcExtent();
}

CString CAnnotationProject::GetFullTypeName()
{
    return AnnotationFullTypeName(GetTypeName(), m_Fields);
}

// --------------------------------------------------------- CAnnotationText

CAnnotationText::CAnnotationText(CProjectServices* project) : CAnnotation(project)
{
    Reset();
}

CAnnotationText::CAnnotationText(CProjectServices* project, const CPointD& position, BYTE alignment,
                                 const COrvaneFont* font, const CString& text)
    : CAnnotation(project, position, alignment, font)
{
    Reset();
    m_Text = text;
    RebuildText();
}

CAnnotationText::CAnnotationText(const CAnnotationText& other) : CAnnotation(other)
{
    m_objectType = CLASS_ID;
    m_Text = other.m_Text;
    m_bFloorPlanStyle = other.m_bFloorPlanStyle;
}

CAnnotationText& CAnnotationText::operator=(const CAnnotationText& other)
{
    if (this != &other) {
        CAnnotation::operator=(other);
        m_Text = other.m_Text;
        m_bFloorPlanStyle = other.m_bFloorPlanStyle;
        RecalcExtent();
    }
    return *this;
}

bool CAnnotationText::operator!=(const CAnnotationText& other) const
{
    return CAnnotation::operator!=(other) || m_Text != other.m_Text;
}

void CAnnotationText::Reset()
{
    m_objectType = CLASS_ID;
    m_Text.Empty();
    m_bFloorPlanStyle = FALSE;
}

void CAnnotationText::Serialize(CArchive& ar, COrvaneFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Text;
        ar << BYTE(m_bFloorPlanStyle ? 1 : 0);
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CAnnotationText");
    ar >> m_Text;
    m_bFloorPlanStyle = FALSE;
    if (version >= 1) {
        BYTE flag = 0;
        ar >> flag;
        m_bFloorPlanStyle = flag ? TRUE : FALSE;
    }
}

void CAnnotationText::RebuildText()
{
    RemoveAllItems();
    if (DisplayFlags(m_pProject) & AnnotationShow_Text) {
        auto* item = new CAnnotationTextData;
        item->AddText(m_Text, TextColour_Plain);
        AddItem(item);
        SetItemFont(0, GetTextStyle());
    }
    // Free text keeps the case the user typed.
    RecalcExtent();
}

CString CAnnotationText::GetFullTypeName()
{
    CString result = GetTypeName();
    if (!m_Text.IsEmpty())
        result += ", " + m_Text;
    return result;
}

void CAnnotationText::SetTextToWidth(const CString& text, double maxWidth)
{
    std::string s = text.GetString();
    if (maxWidth > 0) {
        const COrvaneFont* font = GetFont(GetTextStyle());
        std::vector<size_t> breaks;
        double width = 0.0;
        size_t lastSpace = std::string::npos;
        for (size_t i = 0; i < s.size();) {
            size_t length = 1;
            const char32_t ch = DecodeAt(s.c_str(), i, length);
            if (ch == '\r') {
                i += length;
                continue;
            }
            if (ch == '\n') {
                width = 0.0;
                lastSpace = std::string::npos;
                i += length;
                continue;
            }
            width += font ? font->GetCharWidth(ch) : 0.0;
            if (ch == ' ') {
                lastSpace = i;
            } else if (width > maxWidth && lastSpace != std::string::npos) {
                breaks.push_back(lastSpace);
                i = lastSpace + 1;
                width = 0.0;
                lastSpace = std::string::npos;
                continue;
            }
            i += length;
        }
        for (auto it = breaks.rbegin(); it != breaks.rend(); ++it)
            s.replace(*it, 1, "\r\n");
    }
    m_Text = CString(s);
    RebuildText();
}

// ---------------------------------------------------- CAnnotationComponent

CAnnotationComponent::CAnnotationComponent(CProjectServices* project) : CAnnotation(project)
{
    Reset();
}

CAnnotationComponent::CAnnotationComponent(CProjectServices* project, const CPointD& position, BYTE alignment,
                                           CComponent* component, const CMyArray<WORD>& fields)
    : CAnnotation(project, position, alignment, nullptr)
{
    Reset();
    m_pComponent = component;
    m_Fields.Copy(fields);
    RebuildText();
}

CAnnotationComponent::CAnnotationComponent(const CAnnotationComponent& other) : CAnnotation(other)
{
    m_objectType = CLASS_ID;
    m_pComponent = other.m_pComponent;
    m_Fields.Copy(other.m_Fields);
    RebuildText();
}

CAnnotationComponent& CAnnotationComponent::operator=(const CAnnotationComponent& other)
{
    if (this != &other) {
        CAnnotation::operator=(other);
        m_pComponent = other.m_pComponent;
        m_Fields.Copy(other.m_Fields);
        RebuildText();
    }
    return *this;
}

bool CAnnotationComponent::operator!=(const CAnnotationComponent& other) const
{
    return CAnnotation::operator!=(other) || m_pComponent != other.m_pComponent ||
           !SameFields(m_Fields, other.m_Fields);
}

void CAnnotationComponent::Reset()
{
    m_objectType = CLASS_ID;
    m_pComponent = nullptr;
    m_Fields.RemoveAll();
}

void CAnnotationComponent::SetFields(const CMyArray<WORD>& fields)
{
    m_Fields.Copy(fields);
    RebuildText();
}

void CAnnotationComponent::Serialize(CArchive& ar, COrvaneFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << LONG(m_pProject && m_pComponent ? m_pProject->IndexOfObject(m_pComponent) : -1);
        SerializeAnnotationFields(ar, m_Fields, true);
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CAnnotationComponent");
    LONG index = -1;
    ar >> index;
    // An index that finds no component leaves the annotation unattached.
    CProjectDispObj* found = m_pProject && index >= 0 ? m_pProject->ObjectAtIndex(index) : nullptr;
    m_pComponent = dynamic_cast<CComponent*>(found);
    if (version == 0) {
        BYTE group = 0;
        ar >> group;
        m_Fields.RemoveAll();
        if (m_pComponent)
            m_pComponent->AddAnnotationFields(m_Fields, group);
    } else {
        SerializeAnnotationFields(ar, m_Fields, version >= 2);
    }
}

BOOL CAnnotationComponent::IsMajor()
{
    return m_pComponent ? m_pComponent->IsMajorEquipment() : TRUE;
}

BOOL CAnnotationComponent::UsesAlternateStyles()
{
    return m_pComponent ? m_pComponent->IsFloorPlanSymbol() : FALSE;
}

int CAnnotationComponent::GetTextStyle(WORD field)
{
    const bool identification = field == ANNOTATION_FIELD_IDENTIFICATION || field == ANNOTATION_FIELD_REFERENCE;
    const bool major = IsMajor() != 0;
    if (UsesAlternateStyles())
        return identification ? (major ? 11 : 13) : (major ? 12 : 14);
    return identification ? (major ? 2 : 4) : (major ? 3 : 5);
}

BOOL CAnnotationComponent::IsFieldShown(WORD field)
{
    if (!m_pComponent)
        return FALSE;
    // A controls-viewport copy shows only what names it.
    if (m_pComponent->IsViewportCopy() && m_pComponent->ShowsControlPoints() && m_pComponent->GetOwner() &&
        field != ANNOTATION_FIELD_IDENTIFICATION && field != ANNOTATION_FIELD_TYPE)
        return FALSE;
    if (!m_pComponent->UsesAnnotationDisplayOption(short(field)))
        return TRUE;
    const bool identification = field == ANNOTATION_FIELD_IDENTIFICATION;
    const DWORD bit = IsMajor() ? (identification ? AnnotationShow_MajorIdentification : AnnotationShow_MajorFields)
                                : (identification ? AnnotationShow_MinorIdentification : AnnotationShow_MinorFields);
    return (DisplayFlags(m_pProject) & bit) ? TRUE : FALSE;
}

void CAnnotationComponent::RebuildText()
{
    RemoveAllItems();
    if (m_pComponent) {
        for (INT_PTR i = 0; i < m_Fields.GetSize(); ++i) {
            const WORD field = m_Fields[i];
            if (!IsFieldShown(field) || m_pComponent->IsAnnotationFieldHidden(field))
                continue;
            const int first = GetItemCount();
            CString line;
            if (m_pComponent->GetAnnotationFieldLine(field, line))
                CAnnotationValueWriter(*this).AddText(line);
            SetItemFont(first, GetTextStyle(field));
            if (field == ANNOTATION_FIELD_IDENTIFICATION)
                SetItemFillClass(first, 1);
        }
    }
    m_items.MakeUpper();
    RecalcExtent();
}

CPointD CAnnotationComponent::GetAnchorPoint()
{
    return m_pComponent ? m_pComponent->GetPosition() : CPointD(0, 0);
}

COLORREF CAnnotationComponent::GetFillColor(CMyDC* dc, int fillClass)
{
    constexpr COLORREF kWhite = 0xFFFFFF;
    constexpr COLORREF kLightBlue = 0xFFE0E0; // a model typed without a manufacturer
    constexpr COLORREF kLightRed = 0xE0E0FF;  // a selection incomplete, failed or out of date
    if (fillClass != 1 || !m_pComponent || (dc && dc->IsPrinterOutput()))
        return kWhite;
    CComponent* e = m_pComponent->GetTopOwner();
    BOOL noManufacturer = TRUE;
    if (e->GetManufacturer() != 0 && e->CanSelect()) {
        noManufacturer = (e->GetEquipmentFlags() & CEquipment::Flag_NoManufacturer) != 0;
        e->CheckSelectionInput();
    }
    if (noManufacturer)
        return e->HasManufacturerAndModel() ? kLightBlue : kWhite;
    if (!e->HasManufacturerAndModel() || e->GetSelectionStatus() != CEquipment::Selection_None ||
        e->NeedsReselection())
        return kLightRed;
    return kWhite;
}

CString CAnnotationComponent::GetTypeName()
{
    return m_pComponent ? "Annotation, " + m_pComponent->GetTypeName() : CString("Annotation, ");
}

CString CAnnotationComponent::GetTypeAbbreviation()
{
    return m_pComponent ? "ANN-" + m_pComponent->GetIdentificationPrefix() : CString("ANN-");
}

CString CAnnotationComponent::GetFullTypeName()
{
    return AnnotationFullTypeName(GetTypeName(), m_Fields);
}

// ------------------------------------------------- CAnnotationFloorPlanObj

namespace {
CProjectDispObj* FloorPlanObjectOrNull(CProjectDispObj* object)
{
    return object && object->IsFloorPlanObject() ? object : nullptr;
}
} // namespace

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(CProjectServices* project) : CAnnotation(project)
{
    Reset();
}

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(CProjectServices* project, const CPointD& position, BYTE alignment,
                                                 const COrvaneFont* font, CProjectDispObj* object,
                                                 const CMyArray<WORD>& fields)
    : CAnnotation(project, position, alignment, font)
{
    Reset();
    m_pFloorPlanObj = FloorPlanObjectOrNull(object);
    m_Fields.Copy(fields);
    RebuildText();
}

CAnnotationFloorPlanObj::CAnnotationFloorPlanObj(const CAnnotationFloorPlanObj& other) : CAnnotation(other)
{
    m_objectType = CLASS_ID;
    m_pFloorPlanObj = other.m_pFloorPlanObj;
    m_Fields.Copy(other.m_Fields);
    RebuildText();
}

CAnnotationFloorPlanObj& CAnnotationFloorPlanObj::operator=(const CAnnotationFloorPlanObj& other)
{
    if (this != &other) {
        CAnnotation::operator=(other);
        m_pFloorPlanObj = other.m_pFloorPlanObj;
        m_Fields.Copy(other.m_Fields);
        RebuildText();
    }
    return *this;
}

bool CAnnotationFloorPlanObj::operator!=(const CAnnotationFloorPlanObj& other) const
{
    return CAnnotation::operator!=(other) || m_pFloorPlanObj != other.m_pFloorPlanObj ||
           !SameFields(m_Fields, other.m_Fields);
}

void CAnnotationFloorPlanObj::Reset()
{
    m_objectType = CLASS_ID;
    m_pFloorPlanObj = nullptr;
    m_Fields.RemoveAll();
}

void CAnnotationFloorPlanObj::SetFields(const CMyArray<WORD>& fields)
{
    m_Fields.Copy(fields);
    RebuildText();
}

void CAnnotationFloorPlanObj::Serialize(CArchive& ar, COrvaneFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << LONG(m_pProject && m_pFloorPlanObj ? m_pProject->IndexOfObject(m_pFloorPlanObj) : -1);
        SerializeAnnotationFields(ar, m_Fields, true);
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CAnnotationFloorPlanObj");
    LONG index = -1;
    ar >> index;
    // An index that finds no floor-plan object leaves the annotation unattached.
    m_pFloorPlanObj = FloorPlanObjectOrNull(m_pProject && index >= 0 ? m_pProject->ObjectAtIndex(index) : nullptr);
    if (version == 0) {
        BYTE group = 0;
        ar >> group;
        m_Fields.RemoveAll();
        if (m_pFloorPlanObj) {
            CArray<WORD> fields;
            m_pFloorPlanObj->AddLegacyAnnotationFields(fields, group);
            for (INT_PTR i = 0; i < fields.GetSize(); ++i)
                m_Fields.Add(fields[i]);
        }
    } else {
        SerializeAnnotationFields(ar, m_Fields, version >= 2);
    }
}

BOOL CAnnotationFloorPlanObj::IsFieldShown(WORD field)
{
    if (!m_pFloorPlanObj)
        return FALSE;
    if (!m_pFloorPlanObj->IsFloorPlanRoom())
        return TRUE;
    const DWORD bit =
        field == ANNOTATION_FIELD_IDENTIFICATION ? AnnotationShow_RoomIdentification : AnnotationShow_RoomFields;
    return (DisplayFlags(m_pProject) & bit) ? TRUE : FALSE;
}

void CAnnotationFloorPlanObj::RebuildText()
{
    RemoveAllItems();
    if (m_pFloorPlanObj) {
        for (INT_PTR i = 0; i < m_Fields.GetSize(); ++i) {
            const WORD field = m_Fields[i];
            if (!IsFieldShown(field))
                continue;
            const int first = GetItemCount();
            CAnnotationValueWriter writer(*this);
            m_pFloorPlanObj->AddAnnotationField(field, writer);
            SetItemFont(first, GetTextStyle(field));
        }
    }
    m_items.MakeUpper();
    RecalcExtent();
}

CPointD CAnnotationFloorPlanObj::GetAnchorPoint()
{
    if (!m_pFloorPlanObj)
        return CPointD(0, 0);
    const CRectD bounds = m_pFloorPlanObj->GetBounds();
    return CPointD(bounds.left, bounds.top);
}

void CAnnotationFloorPlanObj::TransformWithObject(BYTE code, const CRectD& frame)
{
    if (!m_pFloorPlanObj)
        return;
    Invalidate();
    const CRectD bounds = m_pFloorPlanObj->GetBounds();
    CPointD point(m_position.x + bounds.left, m_position.y + bounds.top);
    ApplyOrientationOpToPoint(code, frame, point);
    CRectD turned = bounds;
    ApplyOrientationOpToRect(code, frame, turned, TRUE);
    m_position = CPointD(point.x - turned.left, point.y - turned.top);
    if (m_pProject)
        m_pProject->SetModifiedFlag();
    Invalidate();
}

CString CAnnotationFloorPlanObj::GetTypeName()
{
    return m_pFloorPlanObj ? "Annotation, " + m_pFloorPlanObj->GetTypeName() : CString("Annotation, ");
}

CString CAnnotationFloorPlanObj::GetTypeAbbreviation()
{
    return m_pFloorPlanObj ? "ANN-" + m_pFloorPlanObj->GetIdentificationPrefix() : CString("ANN-");
}

CString CAnnotationFloorPlanObj::GetFullTypeName()
{
    return AnnotationFullTypeName(GetTypeName(), m_Fields);
}

CAnnotationComponent* CreateComponentAnnotation(CProjectServices* project, const CAnnotationPoint& point,
                                                CComponent* component, BYTE orientation, double sx, double sy)
{
    if (point.m_Fields.GetSize() == 0)
        return nullptr;
    CAnnotationPoint placed(point);
    placed.Transform(orientation, CRectD(0, 0, 0, 0));
    placed.Scale(sx, sy);
    return new CAnnotationComponent(project, placed.m_Position, BYTE(placed.m_Alignment), component,
                                    placed.m_Fields);
}
