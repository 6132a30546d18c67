#include "model/component/CComponentMaster.h"

#include "model/annotations/CAnnotationPoint.h"
#include "model/component/CComponent.h"
#include "model/component/CComponentRegistry.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

IMPLEMENT_DYNAMIC(CComponentMaster, CObject)

namespace {

const CComponentMasterSource* g_MasterSource = nullptr;

// The primitives a master may hold, by their stored code. The general
// polygon base (325) is not among them.
CDispObj* CreateDispObj(WORD code)
{
    switch (code) {
    case CDispObjLine::CLASS_ID: return new CDispObjLine;
    case CDispObjRect::CLASS_ID: return new CDispObjRect;
    case CDispObjRoundRect::CLASS_ID: return new CDispObjRoundRect;
    case CDispObjEllipse::CLASS_ID: return new CDispObjEllipse;
    case CDispObjPolygon::CLASS_ID: return new CDispObjPolygon;
    case CDispObjPolyline::CLASS_ID: return new CDispObjPolyline;
    default: return nullptr;
    }
}

} // namespace

void SetComponentMasterSource(const CComponentMasterSource* source)
{
    g_MasterSource = source;
}

const CComponentMasterSource* GetComponentMasterSource()
{
    return g_MasterSource;
}

const CComponentMaster* FindComponentMaster(WORD shapeId)
{
    return g_MasterSource ? g_MasterSource->GetComponentMaster(shapeId) : nullptr;
}

CComponentMaster::~CComponentMaster()
{
    m_DispObjArray.DeleteAll();
    m_ConnectPointMasterArray.DeleteAll();
    delete m_pControlsConnectPoints;
    m_AnnotationPointArray.DeleteAll();
}

BOOL CComponentMaster::IsEmpty() const
{
    return m_DispObjArray.GetSize() == 0 && m_ConnectPointMasterArray.GetSize() == 0
           && m_AnnotationPointArray.GetSize() == 0;
}

void CComponentMaster::ComputeBounds()
{
    bool any = false;
    CRectD result;
    for (INT_PTR i = 0; i < m_DispObjArray.GetSize(); ++i) {
        const CDispObj* obj = m_DispObjArray[i];
        if (!obj)
            continue;
        CRectD r;
        obj->GetBoundingRect(r);
        // Areas without width or height add nothing to the symbol; a line does.
        if (!obj->IsKindOf(RUNTIME_CLASS(CDispObjLine)) && (r.left == r.right || r.top == r.bottom))
            continue;
        if (!any) {
            result = r;
            any = true;
        } else {
            result = CRectD(std::min(result.left, r.left), std::min(result.top, r.top), std::max(result.right, r.right),
                            std::max(result.bottom, r.bottom));
        }
    }
    if (!any || result.left == result.right || result.top == result.bottom)
        result = CRectD(-0.005, -0.005, 0.005, 0.005);
    m_Bounds = result;
}

void CComponentMaster::MoveOrigin(const CPointD& origin)
{
    const CSizeD d(-origin.x, -origin.y);
    m_Bounds = CRectD(m_Bounds.left + d.cx, m_Bounds.top + d.cy, m_Bounds.right + d.cx, m_Bounds.bottom + d.cy);
    for (INT_PTR i = 0; i < m_DispObjArray.GetSize(); ++i)
        m_DispObjArray[i]->Offset(d);
    for (INT_PTR i = 0; i < m_ConnectPointMasterArray.GetSize(); ++i)
        m_ConnectPointMasterArray[i]->m_displayData.m_offset += d;
    for (INT_PTR i = 0; i < m_AnnotationPointArray.GetSize(); ++i)
        m_AnnotationPointArray[i]->m_Position += d;
}

void CComponentMaster::ConvertAnnotationPoints(CProjectServices* project)
{
    CComponent* prototype = GetComponentPrototype(project, m_ShapeId);
    for (INT_PTR i = m_AnnotationPointArray.GetSize() - 1; i >= 0; --i) {
        CAnnotationPoint* point = m_AnnotationPointArray[i];
        CMyArray<WORD> fields;
        if (prototype) {
            const CMyArray<WORD>& groups = point->m_Fields;
            for (INT_PTR g = 0; g < groups.GetSize(); ++g)
                prototype->AddAnnotationFields(fields, static_cast<BYTE>(groups[g]));
        }
        if (fields.GetSize() > 0) {
            point->m_Fields.Copy(fields);
        } else {
            delete point;
            m_AnnotationPointArray.RemoveAt(i);
        }
    }
}

void CComponentMaster::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_ShapeId;
        ar << m_Bounds.left << m_Bounds.top << m_Bounds.right << m_Bounds.bottom;
        ar << static_cast<DWORD>(m_DispObjArray.GetSize());
        for (INT_PTR i = 0; i < m_DispObjArray.GetSize(); ++i) {
            ar << m_DispObjArray[i]->m_wType;
            m_DispObjArray[i]->Serialize(ar, file);
        }
        ar << static_cast<DWORD>(m_ConnectPointMasterArray.GetSize());
        for (INT_PTR i = 0; i < m_ConnectPointMasterArray.GetSize(); ++i) {
            ar << CConnectPointMaster::ClassId;
            m_ConnectPointMasterArray[i]->Serialize(ar, file);
        }
        if (m_pControlsConnectPoints) {
            ar << CControlsConnectPointsMaster::ClassId;
            m_pControlsConnectPoints->Serialize(ar, file);
        } else {
            ar << WORD(0);
        }
        ar << static_cast<DWORD>(m_AnnotationPointArray.GetSize());
        for (INT_PTR i = 0; i < m_AnnotationPointArray.GetSize(); ++i) {
            ar << kAnnotationPointCode;
            m_AnnotationPointArray[i]->Serialize(ar, file);
        }
        return;
    }

    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CComponentMaster");
    ar >> m_ShapeId;
    if (v >= 2) {
        ar >> m_Bounds.left >> m_Bounds.top >> m_Bounds.right >> m_Bounds.bottom;
    } else if (v == 1) {
        double cx = 0.0, cy = 0.0;
        ar >> cx >> cy;
        m_Bounds = CRectD(0.0, 0.0, cx, cy);
    } else {
        int cx = 0, cy = 0;
        ar >> cx >> cy;
        m_Bounds = CRectD(0.0, 0.0, cx / 100.0, cy / 100.0);
    }

    // Every element takes at least its two-byte code: a count the rest of the
    // file cannot hold is a damaged file, not an allocation.
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, 2);
    for (DWORD i = 0; i < count; ++i) {
        WORD code = 0;
        ar >> code;
        CDispObj* obj = CreateDispObj(code);
        if (!obj)
            file->ThrowFileFormatError(ar, v, CurrentVersion, "CComponentMaster: m_DispObjArray: Unsupported Object Type");
        m_DispObjArray.Add(obj);
        obj->Serialize(ar, file);
    }

    ar >> count;
    ar.CheckCount(count, 2);
    for (DWORD i = 0; i < count; ++i) {
        WORD code = 0;
        ar >> code;
        if (code == 0)
            continue;
        if (code != CConnectPointMaster::ClassId)
            file->ThrowFileFormatError(ar, v, CurrentVersion,
                                       "CComponentMaster: m_ConnectPointMasterArray: Unsupported Object Type");
        auto* master = new CConnectPointMaster;
        m_ConnectPointMasterArray.Add(master);
        master->Serialize(ar, file);
    }

    if (v >= 3) {
        WORD code = 0;
        ar >> code;
        if (code != 0) {
            delete m_pControlsConnectPoints;
            m_pControlsConnectPoints = new CControlsConnectPointsMaster;
            m_pControlsConnectPoints->Serialize(ar, file);
        }
    }

    ar >> count;
    ar.CheckCount(count, 2);
    for (DWORD i = 0; i < count; ++i) {
        WORD code = 0;
        ar >> code;
        if (code != kAnnotationPointCode)
            file->ThrowFileFormatError(ar, v, CurrentVersion,
                                       "CComponentMaster: m_AnnotationPointArray: Unsupported Object Type");
        auto* point = new CAnnotationPoint;
        m_AnnotationPointArray.Add(point);
        point->Serialize(ar, file);
        // A point that shows no field has nothing to attach.
        if (point->m_Fields.GetSize() == 0) {
            m_AnnotationPointArray.RemoveAt(m_AnnotationPointArray.GetSize() - 1);
            delete point;
        }
    }
}
