#include "model/values/CScenario.h"

#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

bool CScenario::operator!=(const CScenario& o) const
{
    return m_description.CompareNoCase(o.m_description) != 0 || m_kind != o.m_kind;
}

void CScenario::Set(const char* description, BYTE kind)
{
    SetDescription(description);
    m_kind = kind;
}

void CScenario::SetDescription(const char* description)
{
    m_description = description ? description : "";
    m_description.Trim();
}

CString CScenario::GetTypeName(BYTE kind)
{
    switch (kind) {
    case Kind_WinterHeating: return "Winter Heating";
    case Kind_SummerCooling: return "Summer Cooling";
    case Kind_Economizer: return "Economizer";
    case Kind_CustomHeating: return "Custom Heating";
    case Kind_CustomCooling: return "Custom Cooling";
    default: return CString();
    }
}

const BYTE* CScenario::GetScenarioKinds()
{
    static const BYTE kinds[] = {0, 1, 2, 3, 4, 255};
    return kinds;
}

void CScenario::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_description << m_kind;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CScenario");
    ar >> m_description;
    if (version == 0) {
        BYTE cooling = 0, economizer = 0;
        ar >> cooling >> economizer;
        m_kind = cooling == 0 ? Kind_WinterHeating : (economizer != 0 ? Kind_Economizer : Kind_SummerCooling);
    } else {
        ar >> m_kind;
    }
    if (version == 1) {
        // Version 1 stored its default names; they became the kind names.
        if (m_kind == Kind_WinterHeating && (m_description == "Peak Heating" || m_description == "Heating Season"))
            m_description = GetTypeName(Kind_WinterHeating);
        else if (m_kind == Kind_SummerCooling &&
                 (m_description == "Peak Cooling" || m_description == "Cooling Season"))
            m_description = GetTypeName(Kind_SummerCooling);
    }
}

bool CScenarioArray::operator!=(const CScenarioArray& o) const
{
    if (GetSize() != o.GetSize())
        return true;
    for (int i = 0; i < GetSize(); ++i) {
        const CScenario* a = GetAt(i);
        const CScenario* b = o.GetAt(i);
        if (*a != *b || a->GetPreviousIndex() != b->GetPreviousIndex())
            return true;
    }
    return false;
}

void CScenarioArray::NumberForEditing()
{
    for (int i = 0; i < GetSize(); ++i) {
        GetAt(i)->SetPreviousIndex(i);
        GetAt(i)->SetCopyFromIndex(-1);
    }
}

void CScenarioArray::ClearEditingIndexes()
{
    for (int i = 0; i < GetSize(); ++i) {
        GetAt(i)->SetPreviousIndex(-1);
        GetAt(i)->SetCopyFromIndex(-1);
    }
}
