#include "model/update/CUpdateInfo.h"

#include "model/connectors/CConnector.h"
#include "model/display/CProjectDispObj.h"
#include "model/equipment/CEquipment.h"
#include "model/update/CUpdateServices.h"
#include "model/update/UpdateCodeTable.h"
#include "model/values/CFluid.h"
#include "model/values/CPsychrometricData.h"
#include "model/values/CVoltPhase.h"
#include "platform/CStringArray.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

INT_PTR CountIds(const int* ids)
{
    INT_PTR n = 0;
    if (ids)
        while (ids[n] != -1)
            ++n;
    return n;
}

void FillIds(CMyArray<int>& list, const int* ids, INT_PTR count)
{
    list.RemoveAll();
    for (INT_PTR i = 0; i < count; ++i)
        list.Add(ids[i]);
}

// The sorted texts joined with "/": two lists of the same names in another
// order answer the same.
CString JoinSorted(const CStringArray& list)
{
    std::vector<CString> texts(list.begin(), list.end());
    std::sort(texts.begin(), texts.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    CString joined;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i)
            joined += "/";
        joined += texts[i];
    }
    return joined;
}

bool Differ(double a, double b, double tolerance) { return std::fabs(a - b) >= tolerance; }

// The own update operation of the answering object; 0 for objects that are
// not equipment.
int ApplyToObject(CProjectDispObj* object, CUpdateInfo& info)
{
    CEquipment* equipment = dynamic_cast<CEquipment*>(object);
    return equipment ? equipment->ApplyUpdateInfo(&info) : 0;
}

}  // namespace

// --- construction -------------------------------------------------------------

CUpdateInfo::CUpdateInfo(DWORD code, int scenario)
{
    Init(code, scenario, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0);
}

CUpdateInfo::CUpdateInfo(DWORD code, int scenario, CProjectDispObj* target)
{
    Init(code, scenario, nullptr, target, nullptr, 0, nullptr, nullptr, 0);
}

CUpdateInfo::CUpdateInfo(DWORD code, int scenario, CProjectDispObj* target, int id)
{
    Init(code, scenario, nullptr, target, &id, 1, nullptr, nullptr, 0);
}

CUpdateInfo::CUpdateInfo(DWORD code, int scenario, CProjectDispObj* target, int id1, int id2)
{
    const int ids[2] = {id1, id2};
    Init(code, scenario, nullptr, target, ids, 2, nullptr, nullptr, 0);
}

CUpdateInfo::CUpdateInfo(DWORD code, int scenario, CProjectDispObj* target, const int* ids)
{
    Init(code, scenario, nullptr, target, ids, CountIds(ids), nullptr, nullptr, 0);
}

CUpdateInfo::CUpdateInfo(DWORD code, int scenario, CProjectDispObj* connector, ConnectorEnds ends)
{
    CProjectDispObj* startObject = nullptr;
    CProjectDispObj* endObject = nullptr;
    int startPoint = -1;
    int endPoint = -1;
    if (connector) {
        startObject = connector->GetConnectorEnd(TRUE);
        endObject = connector->GetConnectorEnd(FALSE);
        startPoint = connector->GetConnectorEndPoint(TRUE);
        endPoint = connector->GetConnectorEndPoint(FALSE);
    }
    if (ends.m_bAtStart && ends.m_bAtEnd)
        Init(code, scenario, connector, startObject, &startPoint, 1, endObject, &endPoint, 1);
    else if (ends.m_bAtStart)
        Init(code, scenario, connector, startObject, &startPoint, 1, nullptr, nullptr, 0);
    else if (ends.m_bAtEnd)
        Init(code, scenario, connector, endObject, &endPoint, 1, nullptr, nullptr, 0);
    else
        Init(code, scenario, connector, nullptr, nullptr, 0, nullptr, nullptr, 0);
}

CUpdateInfo::CUpdateInfo(DWORD code, int scenario, CConnector* connector, BOOL atStart, BOOL atEnd)
    : CUpdateInfo(code, scenario, static_cast<CProjectDispObj*>(connector), ConnectorEnds{atStart, atEnd})
{
}

void CUpdateInfo::Init(DWORD code, int scenario, CProjectDispObj* origin, CProjectDispObj* target, const int* ids,
                       INT_PTR idCount, CProjectDispObj* target2, const int* ids2, INT_PTR idCount2)
{
    m_nCode = code;
    m_nScenario = scenario;
    m_nFlags = 0;
    m_pConnector = origin;
    m_pObject = target;
    FillIds(m_Points, ids, idCount);
    m_pObject2 = target2;
    FillIds(m_Points2, ids2, idCount2);
    m_StartNodes.RemoveAll();
    m_StartNodes2.RemoveAll();
    m_Children.RemoveAll();
    m_Answered.RemoveAll();
}

// --- slots --------------------------------------------------------------------

void CUpdateInfo::WriteDefault(const Slot& slot, int ordinal)
{
    const UpdateCodeRow* row = FindUpdateCode(m_nCode);
    void* v = slot.m_pValue;
    if (!row || !v)
        return;
    switch (row->m_value) {
    case UpdateValue::Double:
        *static_cast<double*>(v) = row->m_dDefault;
        break;
    case UpdateValue::DoubleThenRecord:
        if (ordinal == 0)
            *static_cast<double*>(v) = row->m_dDefault;
        else if (slot.m_pOps)
            slot.m_pOps->m_pfnReset(v);
        break;
    case UpdateValue::Byte:
        *static_cast<BYTE*>(v) = static_cast<BYTE>(row->m_dDefault);
        break;
    case UpdateValue::ByteThenDouble:
        if (ordinal == 0)
            *static_cast<BYTE*>(v) = 0;
        else
            *static_cast<double*>(v) = 0.0;
        break;
    case UpdateValue::Int:
        *static_cast<int*>(v) = 0;
        break;
    case UpdateValue::Text:
        static_cast<CString*>(v)->Empty();
        break;
    case UpdateValue::VoltPhase:
        static_cast<CVoltPhase*>(v)->Set(static_cast<WORD>(row->m_dDefault), static_cast<BYTE>(row->m_nDefault2));
        break;
    case UpdateValue::Psychrometric:
        static_cast<CPsychrometricData*>(v)->Reset(0);
        break;
    case UpdateValue::Fluid:
        static_cast<CFluid*>(v)->Set(CFluid::kWater, 0.0);
        break;
    case UpdateValue::TextList:
        static_cast<CStringArray*>(v)->RemoveAll();
        break;
    case UpdateValue::Record:
        if (slot.m_pOps)
            slot.m_pOps->m_pfnReset(v);
        break;
    case UpdateValue::RecordNoDefault:
        break;
    }
}

void CUpdateInfo::AddResult(int ordinal, void* value, DWORD* status)
{
    AddResultRecord(ordinal, value, status, nullptr);
}

void CUpdateInfo::AddResultRecord(int ordinal, void* value, DWORD* status, const CUpdateRecordOps* ops)
{
    Slot slot{value, status, ops};
    m_Results.Add(slot);
    WriteDefault(slot, ordinal);
    if (status)
        *status = UPDSTAT_Default;
}

void CUpdateInfo::AddSource(const void* value, const DWORD* status)
{
    m_Sources.Add(Slot{const_cast<void*>(value), const_cast<DWORD*>(status), nullptr});
}

const CUpdateInfo::Slot* CUpdateInfo::GetResult(int i) const
{
    if (i < 0 || (i & UPDSLOT_None) || i >= m_Results.GetSize())
        return nullptr;
    return &m_Results[i];
}

const CUpdateInfo::Slot* CUpdateInfo::GetSource(int i) const
{
    if (i < 0 || (i & UPDSLOT_None) || i >= m_Sources.GetSize())
        return nullptr;
    return &m_Sources[i];
}

void* CUpdateInfo::GetResultPointer(int i) const
{
    const Slot* s = GetResult(i);
    return s ? s->m_pValue : nullptr;
}

const CUpdateRecordOps* CUpdateInfo::GetResultOps(int i) const
{
    const Slot* s = GetResult(i);
    return s ? s->m_pOps : nullptr;
}

double CUpdateInfo::GetDouble(int i) const
{
    const double* p = static_cast<const double*>(GetResultPointer(i));
    return p ? *p : 0.0;
}

void CUpdateInfo::SetDouble(int i, double value)
{
    if (double* p = static_cast<double*>(GetResultPointer(i)))
        *p = value;
}

void CUpdateInfo::AddToDouble(int i, double value)
{
    if (double* p = static_cast<double*>(GetResultPointer(i)))
        *p += value;
}

int CUpdateInfo::GetInt(int i) const
{
    const int* p = static_cast<const int*>(GetResultPointer(i));
    return p ? *p : 0;
}

void CUpdateInfo::SetInt(int i, int value)
{
    if (int* p = static_cast<int*>(GetResultPointer(i)))
        *p = value;
}

void CUpdateInfo::AddToInt(int i, int value)
{
    if (int* p = static_cast<int*>(GetResultPointer(i)))
        *p += value;
}

BYTE CUpdateInfo::GetByteOr(int i, BYTE absent) const
{
    const BYTE* p = static_cast<const BYTE*>(GetResultPointer(i));
    return p ? *p : absent;
}

void CUpdateInfo::SetByte(int i, BYTE value)
{
    if (BYTE* p = static_cast<BYTE*>(GetResultPointer(i)))
        *p = value;
}

void CUpdateInfo::SetText(int i, const CString& text)
{
    if (CString* p = static_cast<CString*>(GetResultPointer(i)))
        *p = text;
}

CPsychrometricData CUpdateInfo::GetPsychrometricData(int i) const
{
    const CPsychrometricData* p = static_cast<const CPsychrometricData*>(GetResultPointer(i));
    return p ? *p : CPsychrometricData();
}

void CUpdateInfo::SetPsychrometricData(int i, const CPsychrometricData& value)
{
    if (CPsychrometricData* p = static_cast<CPsychrometricData*>(GetResultPointer(i)))
        *p = value;
}

void CUpdateInfo::SetFluid(int i, const CFluid& fluid)
{
    if (CFluid* p = static_cast<CFluid*>(GetResultPointer(i)))
        *p = fluid;
}

void CUpdateInfo::SetVoltPhase(int i, const CVoltPhase& supply)
{
    if (CVoltPhase* p = static_cast<CVoltPhase*>(GetResultPointer(i)))
        *p = supply;
}

const void* CUpdateInfo::GetSourcePointer(int i) const
{
    const Slot* s = GetSource(i);
    return s ? s->m_pValue : nullptr;
}

double CUpdateInfo::GetSourceDouble(int i) const
{
    const double* p = static_cast<const double*>(GetSourcePointer(i));
    return p ? *p : 0.0;
}

BYTE CUpdateInfo::GetSourceByte(int i) const
{
    const BYTE* p = static_cast<const BYTE*>(GetSourcePointer(i));
    return p ? *p : 0;
}

DWORD CUpdateInfo::GetSourceStatus(int i) const
{
    const Slot* s = GetSource(i);
    return s && s->m_pStatus ? *s->m_pStatus : 0;
}

// --- status words -------------------------------------------------------------

DWORD CUpdateInfo::GetStatus(int i) const
{
    const Slot* s = GetResult(i);
    return s && s->m_pStatus ? *s->m_pStatus : 0;
}

void CUpdateInfo::SetStatus(int i, DWORD status)
{
    const Slot* s = GetResult(i);
    if (s && s->m_pStatus)
        *s->m_pStatus = status;
}

void CUpdateInfo::AddStatus(int i, DWORD bits)
{
    const Slot* s = GetResult(i);
    if (s && s->m_pStatus)
        *s->m_pStatus |= bits;
}

DWORD CUpdateInfo::GetCombinedStatus() const
{
    DWORD combined = 0;
    for (const Slot& s : m_Results)
        if (s.m_pStatus)
            combined |= *s.m_pStatus;
    return combined;
}

void CUpdateInfo::PropagateStatus()
{
    DWORD combined = 0;
    for (const Slot& s : m_Sources)
        if (s.m_pStatus)
            combined |= *s.m_pStatus;
    for (const Slot& s : m_Results)
        if (s.m_pStatus)
            *s.m_pStatus = combined;
}

void CUpdateInfo::SetDefaultStatus(DWORD status)
{
    for (const Slot& s : m_Results)
        if (s.m_pStatus && *s.m_pStatus == 0)
            *s.m_pStatus = status;
}

int CUpdateInfo::AddNumber(int number) { return static_cast<int>(m_Answered.AddUnique(number)); }

// --- answering ----------------------------------------------------------------

BOOL CUpdateInfo::Process(CUpdateServices* project)
{
    const DWORD flags = m_nFlags;
    m_nFlags = (m_nFlags & ~(UPDFLAG_Deferred | UPDFLAG_Incomplete)) | UPDFLAG_InProgress;
    if (flags & UPDFLAG_OwnTarget)
        ApplyToObject(m_pConnector ? m_pConnector : m_pObject, *this);
    else if (project)
        project->ProcessUpdate(*this);
    const DWORD after = m_nFlags;
    m_nFlags &= ~(UPDFLAG_Deferred | UPDFLAG_Incomplete | UPDFLAG_InProgress);
    return (after & UPDFLAG_Incomplete) ? TRUE : FALSE;
}

BOOL CUpdateInfo::MarkIncomplete(DWORD status)
{
    if (!(m_nFlags & UPDFLAG_InProgress) || status == 0 || (status & UPDSTAT_Settled))
        return FALSE;
    m_nFlags |= UPDFLAG_Incomplete;
    return TRUE;
}

void CUpdateInfo::NoteDeferred()
{
    if ((m_nFlags & UPDFLAG_InProgress) && !(m_nFlags & UPDFLAG_Incomplete))
        m_nFlags |= UPDFLAG_Deferred;
}

namespace {

// The values a change test compares, taken before and after the answer.
struct ChangeSnapshot {
    double d[4] = {};
    BYTE b = 0;
    int n = 0;
    CString text;
    CPsychrometricData air;
    CFluid fluid;
    CVoltPhase supply;
    // A copy of a record result, released by its own operations.
    std::unique_ptr<void, void (*)(void*)> record{nullptr, [](void*) {}};
};

}  // namespace

BOOL CUpdateInfo::Run(CUpdateServices* project)
{
    BOOL changed = FALSE;
    if (m_nFlags & UPDFLAG_OwnTarget) {
        changed = ApplyToObject(m_pConnector ? m_pConnector : m_pObject, *this) != 0;
    } else {
        const UpdateCodeRow* row = FindUpdateCode(m_nCode);
        const UpdateTest test = row ? row->m_test : UpdateTest::None;
        const double tol = row ? row->m_dTolerance : 0.0;
        const Slot* first = GetResult(0);

        auto take = [&](ChangeSnapshot& s) {
            switch (test) {
            case UpdateTest::None:
                break;
            case UpdateTest::Double1:
            case UpdateTest::Double2:
            case UpdateTest::Double3:
                for (int i = 0; i < 3; ++i)
                    s.d[i] = GetDouble(i);
                break;
            case UpdateTest::ByteDouble3:
                s.b = GetByte(0);
                for (int i = 1; i <= 3; ++i)
                    s.d[i] = GetDouble(i);
                break;
            case UpdateTest::Byte:
                s.b = GetByte(0);
                break;
            case UpdateTest::Int:
                s.n = GetInt(0);
                break;
            case UpdateTest::TextList:
                if (first && first->m_pValue)
                    s.text = JoinSorted(*static_cast<const CStringArray*>(first->m_pValue));
                break;
            case UpdateTest::Whole:
                if (!first || !first->m_pValue)
                    break;
                switch (row->m_value) {
                case UpdateValue::Text:
                    s.text = *static_cast<const CString*>(first->m_pValue);
                    break;
                case UpdateValue::Psychrometric:
                    s.air = *static_cast<const CPsychrometricData*>(first->m_pValue);
                    break;
                case UpdateValue::Fluid:
                    s.fluid = *static_cast<const CFluid*>(first->m_pValue);
                    break;
                case UpdateValue::VoltPhase:
                    s.supply = *static_cast<const CVoltPhase*>(first->m_pValue);
                    break;
                default:
                    if (first->m_pOps)
                        s.record = {first->m_pOps->m_pfnCopy(first->m_pValue), first->m_pOps->m_pfnDelete};
                    break;
                }
                break;
            case UpdateTest::RecordValue:
                if (first && first->m_pValue && first->m_pOps)
                    s.d[0] = first->m_pOps->m_pfnChangeValue(first->m_pValue);
                break;
            }
        };

        ChangeSnapshot before;
        take(before);
        if (project)
            project->ProcessUpdate(*this);
        ChangeSnapshot after;
        take(after);

        switch (test) {
        case UpdateTest::None:
            break;
        case UpdateTest::Double1:
        case UpdateTest::RecordValue:
            changed = Differ(before.d[0], after.d[0], tol);
            break;
        case UpdateTest::Double2:
            changed = Differ(before.d[0], after.d[0], tol) || Differ(before.d[1], after.d[1], tol);
            break;
        case UpdateTest::Double3:
            changed = Differ(before.d[0], after.d[0], tol) || Differ(before.d[1], after.d[1], tol) ||
                      Differ(before.d[2], after.d[2], tol);
            break;
        case UpdateTest::ByteDouble3:
            changed = before.b != after.b || Differ(before.d[1], after.d[1], tol) ||
                      Differ(before.d[2], after.d[2], tol) || Differ(before.d[3], after.d[3], tol);
            break;
        case UpdateTest::Byte:
            changed = before.b != after.b;
            break;
        case UpdateTest::Int:
            changed = before.n != after.n;
            break;
        case UpdateTest::TextList:
            changed = before.text != after.text;
            break;
        case UpdateTest::Whole:
            switch (row->m_value) {
            case UpdateValue::Text:
                changed = before.text != after.text;
                break;
            case UpdateValue::Psychrometric:
                changed = before.air != after.air;
                break;
            case UpdateValue::Fluid:
                changed = before.fluid != after.fluid;
                break;
            case UpdateValue::VoltPhase:
                changed = before.supply != after.supply;
                break;
            default:
                changed = before.record && after.record &&
                          first->m_pOps->m_pfnDiffers(before.record.get(), after.record.get());
                break;
            }
            break;
        }
    }

    const DWORD combined = GetCombinedStatus();
    const bool final = changed || combined == UPDSTAT_Answered;
    if ((m_nFlags & UPDFLAG_HasChildren) && final) {
        CUpdateInfoArray children;
        children.Copy(m_Children);
        m_Children.RemoveAll();
        if (project)
            for (CUpdateInfo* child : children)
                project->RemoveQueuedUpdate(child);
    }
    if (final) {
        if (CProjectDispObj* asker = m_pConnector ? m_pConnector : m_pObject)
            asker->OnUpdateCode(m_nCode, m_nScenario);
    }
    if (!project)
        return changed;
    if (combined == UPDSTAT_NotAnswered || combined == UPDSTAT_Answered) {
        project->RemoveQueuedUpdate(this);
    } else if (combined == UPDSTAT_Stop) {
        PropagateStatus();
        SetDefaultStatus(UPDSTAT_Default);
        project->RemoveQueuedUpdate(this);
    } else if (m_nFlags & UPDFLAG_RunOnce) {
        project->RemoveQueuedUpdate(this);
    }
    return changed;
}
