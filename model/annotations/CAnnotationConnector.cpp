#include "model/annotations/CAnnotationConnector.h"

#include "model/annotations/AnnotationFieldNames.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/annotations/CAnnotationValueWriter.h"
#include "model/connectors/CConnector.h"
#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"
#include "platform/CMyDC.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CAnnotationConnector, CAnnotation)

namespace {

// Re-attaching moves the label, which may ask the connector to re-anchor its
// labels again; the counter stops that from recursing.
int g_anchorUpdateDepth = 0;

struct AnchorUpdateGuard {
    AnchorUpdateGuard() { ++g_anchorUpdateDepth; }
    ~AnchorUpdateGuard() { --g_anchorUpdateDepth; }
};

} // namespace

CAnnotationConnector::CAnnotationConnector(CProjectServices* project) : CAnnotation(project)
{
    Reset();
}

CAnnotationConnector::CAnnotationConnector(CProjectServices* project, const CPointD& position, BYTE alignment,
                                           const COrvaneFont* font, CConnector* connector,
                                           const CMyArray<WORD>& fields)
    : CAnnotation(project, position, alignment, font)
{
    Reset();
    m_pConnector = connector;
    m_Fields.Copy(fields);
    RemoveUnsupportedFields();
    RebuildText();
}

CAnnotationConnector::CAnnotationConnector(const CAnnotationConnector& other) : CAnnotation(other)
{
    m_objectType = CLASS_ID;
    m_pConnector = other.m_pConnector;
    m_Fields.Copy(other.m_Fields);
    m_SegmentStart = other.m_SegmentStart;
    m_SegmentEnd = other.m_SegmentEnd;
    m_dFractionX = other.m_dFractionX;
    m_dFractionY = other.m_dFractionY;
    m_nPointCount = other.m_nPointCount;
    m_nSegmentStart = other.m_nSegmentStart;
    m_nSegmentEnd = other.m_nSegmentEnd;
    RebuildText();
}

CAnnotationConnector& CAnnotationConnector::operator=(const CAnnotationConnector& other)
{
    if (this != &other) {
        CAnnotation::operator=(other);
        m_pConnector = other.m_pConnector;
        m_Fields.Copy(other.m_Fields);
        m_SegmentStart = other.m_SegmentStart;
        m_SegmentEnd = other.m_SegmentEnd;
        m_dFractionX = other.m_dFractionX;
        m_dFractionY = other.m_dFractionY;
        m_nPointCount = other.m_nPointCount;
        m_nSegmentStart = other.m_nSegmentStart;
        m_nSegmentEnd = other.m_nSegmentEnd;
        RebuildText();
    }
    return *this;
}

bool CAnnotationConnector::operator!=(const CAnnotationConnector& other) const
{
    if (CAnnotation::operator!=(other) || m_pConnector != other.m_pConnector ||
        !(m_SegmentStart == other.m_SegmentStart) || !(m_SegmentEnd == other.m_SegmentEnd) ||
        m_dFractionX != other.m_dFractionX || m_dFractionY != other.m_dFractionY ||
        m_Fields.GetSize() != other.m_Fields.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_Fields.GetSize(); ++i)
        if (m_Fields[i] != other.m_Fields[i])
            return true;
    return false;
}

void CAnnotationConnector::Reset()
{
    m_objectType = CLASS_ID;
    m_pConnector = nullptr;
    m_Fields.RemoveAll();
    m_SegmentStart = CPointD();
    m_SegmentEnd = CPointD();
    m_dFractionX = m_dFractionY = 0.0;
    m_nPointCount = m_nSegmentStart = m_nSegmentEnd = 0;
}

void CAnnotationConnector::SetFields(const CMyArray<WORD>& fields)
{
    m_Fields.Copy(fields);
    RemoveUnsupportedFields();
    RebuildText();
}

void CAnnotationConnector::RemoveUnsupportedFields()
{
    if (!m_pConnector)
        return;
    for (INT_PTR i = m_Fields.GetSize() - 1; i >= 0; --i)
        if (!m_pConnector->SupportsAnnotationField(m_Fields[i]))
            m_Fields.RemoveAt(i);
}

BOOL CAnnotationConnector::IsSegmentSteep() const
{
    if (m_SegmentStart.IsNear(m_SegmentEnd, 0.001))
        return FALSE;
    return std::fabs(m_SegmentStart.y - m_SegmentEnd.y) > 3.0 * std::fabs(m_SegmentStart.x - m_SegmentEnd.x);
}

void CAnnotationConnector::Serialize(CArchive& ar, COrvaneFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(CLASS_ID, CURRENT_VERSION);
        ar << LONG(m_pProject && m_pConnector ? m_pProject->IndexOfObject(m_pConnector) : -1);
        SerializeAnnotationFields(ar, m_Fields, true);
        ar << m_SegmentStart.x << m_SegmentStart.y << m_SegmentEnd.x << m_SegmentEnd.y;
        ar << m_dFractionX << m_dFractionY;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, CLASS_ID, CURRENT_VERSION, "CAnnotationConnector");
    LONG index = -1;
    ar >> index;
    // An index that finds no connector leaves the label unattached.
    CProjectDispObj* found = m_pProject && index >= 0 ? m_pProject->ObjectAtIndex(index) : nullptr;
    m_pConnector = dynamic_cast<CConnector*>(found);
    if (version <= 1) {
        BYTE group = 0;
        ar >> group;
        m_Fields.RemoveAll();
        if (m_pConnector)
            m_pConnector->AddAnnotationFields(m_Fields, group);
    } else {
        SerializeAnnotationFields(ar, m_Fields, version >= 3);
    }
    if (version == 0) {
        LONG x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ar >> x0 >> y0 >> x1 >> y1;
        m_SegmentStart = CPointD(x0 / 100.0, y0 / 100.0);
        m_SegmentEnd = CPointD(x1 / 100.0, y1 / 100.0);
    } else {
        ar >> m_SegmentStart.x >> m_SegmentStart.y >> m_SegmentEnd.x >> m_SegmentEnd.y;
    }
    ar >> m_dFractionX >> m_dFractionY;
    m_nPointCount = m_nSegmentStart = m_nSegmentEnd = 0;
}

BOOL CAnnotationConnector::UsesAlternateStyles()
{
    return m_pConnector ? m_pConnector->IsAlternateSize() : FALSE;
}

int CAnnotationConnector::GetTextStyle(WORD field)
{
    const bool fp = UsesAlternateStyles() != 0;
    if (field == ANNOTATION_FIELD_IDENTIFICATION)
        return fp ? 15 : 6;
    return fp ? 16 : 7;
}

void CAnnotationConnector::RebuildText()
{
    RemoveAllItems();
    if (m_pConnector) {
        const DWORD flags = m_pProject ? m_pProject->GetAnnotationDisplayFlags() : 0x3FF;
        for (INT_PTR i = 0; i < m_Fields.GetSize(); ++i) {
            const WORD field = m_Fields[i];
            const DWORD bit = field == ANNOTATION_FIELD_IDENTIFICATION ? AnnotationShow_ConnectorIdentification
                                                                       : AnnotationShow_ConnectorFields;
            if (!(flags & bit))
                continue;
            const int first = GetItemCount();
            CString line;
            if (m_pConnector->GetAnnotationFieldLine(field, line)) {
                // A field may answer several lines, split at line feeds.
                int start = 0;
                while (start <= line.GetLength()) {
                    const int end = line.Find('\n', start);
                    const int stop = end < 0 ? line.GetLength() : end;
                    CAnnotationValueWriter(*this).AddText(line.Mid(start, stop - start));
                    if (end < 0)
                        break;
                    start = end + 1;
                }
            }
            SetItemFont(first, GetTextStyle(field));
            if (field == ANNOTATION_FIELD_IDENTIFICATION)
                SetItemFillClass(first, 1);
        }
    }
    m_items.MakeUpper();
    RecalcExtent();
}

CPointD CAnnotationConnector::GetAnchorPoint()
{
    if (m_pConnector) {
        const CPointDArray& points = m_pConnector->GetPoints();
        if (m_nPointCount != points.GetSize())
            UpdateAnchor();
        if (m_nPointCount == points.GetSize() && m_nSegmentStart >= 0 && m_nSegmentEnd < points.GetSize() &&
            m_nSegmentStart < m_nSegmentEnd) {
            m_SegmentStart = points[m_nSegmentStart];
            m_SegmentEnd = points[m_nSegmentEnd];
        }
    }
    // A wild fraction (from a damaged file) would throw the label off the
    // sheet: such a label sits half way along.
    if (std::fabs(m_dFractionX) > 20.0)
        m_dFractionX = 0.5;
    if (std::fabs(m_dFractionY) > 20.0)
        m_dFractionY = 0.5;
    return CPointD(m_SegmentStart.x + (m_SegmentEnd.x - m_SegmentStart.x) * m_dFractionX,
                   m_SegmentStart.y + (m_SegmentEnd.y - m_SegmentStart.y) * m_dFractionY);
}

void CAnnotationConnector::UpdateAnchor()
{
    if (g_anchorUpdateDepth > 0 || !m_pConnector)
        return;
    AnchorUpdateGuard guard;
    const CPointDArray& points = m_pConnector->GetPoints();
    // A line of fewer than two points has no segment: the label keeps its
    // place until the line has one.
    if (points.GetSize() < 2)
        return;
    // The handle point from the segment and fractions as they stand.
    const CPointD anchor(m_SegmentStart.x + (m_SegmentEnd.x - m_SegmentStart.x) *
                                                (std::fabs(m_dFractionX) > 20.0 ? 0.5 : m_dFractionX),
                         m_SegmentStart.y + (m_SegmentEnd.y - m_SegmentStart.y) *
                                                (std::fabs(m_dFractionY) > 20.0 ? 0.5 : m_dFractionY));
    const CPointD p(anchor.x + m_position.x, anchor.y + m_position.y);
    m_nPointCount = static_cast<int>(points.GetSize());
    double best = 1e9;
    int index = 0;
    for (int i = 0; i + 1 < m_nPointCount; ++i) {
        const double d = p.DistanceTo(p.ClosestPointOnSegment(points[i], points[i + 1]));
        if (d < best) {
            best = d;
            index = i;
        }
    }
    m_nSegmentStart = index;
    m_nSegmentEnd = index + 1;
    m_SegmentStart = points[index];
    m_SegmentEnd = points[index + 1];
    m_position = CPointD(p.x - m_SegmentStart.x, p.y - m_SegmentStart.y);
    if (m_SegmentEnd.x != m_SegmentStart.x) {
        m_position.x = 0.0;
        m_dFractionX = (p.x - m_SegmentStart.x) / (m_SegmentEnd.x - m_SegmentStart.x);
    } else {
        m_dFractionX = 0.0;
    }
    if (m_SegmentEnd.y != m_SegmentStart.y) {
        m_position.y = 0.0;
        m_dFractionY = (p.y - m_SegmentStart.y) / (m_SegmentEnd.y - m_SegmentStart.y);
    } else {
        m_dFractionY = 0.0;
    }
    for (INT_PTR i = 0; i < m_Fields.GetSize(); ++i)
        if (m_Fields[i] == FIELD_CALLOUT) {
            RebuildText();
            break;
        }
}

COLORREF CAnnotationConnector::GetFillColor(CMyDC* dc, int fillClass)
{
    constexpr COLORREF kWhite = 0xFFFFFF;
    constexpr COLORREF kLightBlue = 0xFFE0E0; // a model typed without a manufacturer
    constexpr COLORREF kLightRed = 0xE0E0FF;  // a selection incomplete, failed or out of date
    if (fillClass != 1 || !m_pConnector || (dc && dc->IsPrinterOutput()))
        return kWhite;
    CConnector* e = m_pConnector;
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

CString CAnnotationConnector::GetTypeName()
{
    return m_pConnector ? "Annotation, " + m_pConnector->GetTypeName() : CString("Annotation, ");
}

CString CAnnotationConnector::GetTypeAbbreviation()
{
    return m_pConnector ? "ANN-" + m_pConnector->GetIdentificationPrefix() : CString("ANN-");
}

CString CAnnotationConnector::GetFullTypeName()
{
    return AnnotationFullTypeName(GetTypeName(), m_Fields);
}
