#include "model/annotations/CAnnotationPoint.h"

#include "model/component/ComponentTypeNames.h"
#include "model/display/CProjectDispObj.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationPoint, CObject)

namespace {

// Two condenser fields once had codes of their own; they read as the codes
// that name them now.
WORD RenumberStoredField(WORD code)
{
    switch (code) {
    case 630: return 25;
    case 632: return 27;
    default: return code;
    }
}

} // namespace

CAnnotationPoint::CAnnotationPoint()
{
    Reset();
}

CAnnotationPoint::CAnnotationPoint(const CAnnotationPoint& other) : CObject(other)
{
    *this = other;
}

CAnnotationPoint::CAnnotationPoint(const CPointD& position, int alignment, const CMyArray<WORD>& fields)
    : m_Position(position), m_Alignment(alignment)
{
    m_Fields.Copy(fields);
}

CAnnotationPoint& CAnnotationPoint::operator=(const CAnnotationPoint& other)
{
    if (this != &other) {
        m_Position = other.m_Position;
        m_Alignment = other.m_Alignment;
        m_Fields.Copy(other.m_Fields);
    }
    return *this;
}

CAnnotationPoint::~CAnnotationPoint() = default;

void CAnnotationPoint::Reset()
{
    m_wType = CLASS_ID;
    m_Alignment = 0;
    m_Fields.RemoveAll();
    m_Position = CPointD(0, 0);
}

void CAnnotationPoint::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << m_Position;
        ar << BYTE(m_Alignment);
        ar << WORD(m_Fields.GetSize());
        for (INT_PTR i = 0; i < m_Fields.GetSize(); ++i)
            ar << m_Fields[i];
        return;
    }

    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CAnnotationPoint");
    if (version == 0) {
        LONG x = 0;
        LONG y = 0;
        ar >> x >> y;
        m_Position = CPointD(x / 100.0, y / 100.0);
    } else {
        ar >> m_Position;
    }
    BYTE alignment = 0;
    ar >> alignment;
    // The alignment picks one of the nine anchors of the text box.
    ar.CheckIndex(alignment, ALIGNMENT_COUNT);
    m_Alignment = alignment;

    m_Fields.RemoveAll();
    if (version <= 1) {
        BYTE field = 0;
        ar >> field;
        m_Fields.Add(field);
    } else if (version == 2) {
        BYTE count = 0;
        ar >> count;
        ar.CheckCount(count, 1);
        m_Fields.SetSize(count);
        for (INT_PTR i = 0; i < count; ++i) {
            BYTE field = 0;
            ar >> field;
            m_Fields[i] = field;
        }
    } else {
        WORD count = 0;
        ar >> count;
        ar.CheckCount(count, 2);
        m_Fields.SetSize(count);
        for (INT_PTR i = 0; i < count; ++i)
            ar >> m_Fields[i];
    }
    for (INT_PTR i = 0; i < m_Fields.GetSize(); ++i)
        m_Fields[i] = RenumberStoredField(m_Fields[i]);
}

void CAnnotationPoint::Scale(double sx, double sy)
{
    m_Position.x *= sx;
    m_Position.y *= sy;
}

void CAnnotationPoint::Transform(BYTE code, const CRectD& frame)
{
    ApplyOrientationOpToPoint(code, frame, m_Position);
    m_Alignment = TransformAnchor(code, BYTE(m_Alignment));
}
