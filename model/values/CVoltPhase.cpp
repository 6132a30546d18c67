#include "model/values/CVoltPhase.h"

#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

CString CVoltPhase::Format(bool shortForm, bool withHertz, bool is50Hz) const
{
    if (IsUndefined())
        return CString(shortForm ? "N/A" : "n/a");
    const int hertz = is50Hz ? 50 : 60;
    CString text;
    if (shortForm) {
        if (withHertz) text.Format("%d/%d/%d", m_volts, m_phases, hertz);
        else text.Format("%d/%d", m_volts, m_phases);
    } else {
        if (withHertz) text.Format("%dv/%dph/%dHz", m_volts, m_phases, hertz);
        else text.Format("%dv/%dph", m_volts, m_phases);
    }
    return text;
}

void CVoltPhase::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_volts << m_phases;
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CVoltPhase");
    ar >> m_volts >> m_phases;
}
