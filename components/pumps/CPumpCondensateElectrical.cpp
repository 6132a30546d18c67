#include "components/pumps/CPumpCondensateElectrical.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/units/CUnitFormatter.h"
#include "components/pumps/PumpFamily.h"
#include "model/project/CProject.h"
#include "platform/CArchive.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CPumpCondensateElectrical, CComponent)

CPumpCondensateElectrical::CPumpCondensateElectrical(CProjectServices* project, CComponent* owner)
    : CComponent(project)
{
    m_objectType = ClassId;
    SetDocumentFlags(0x33);
    SetSupportedDocuments(0x33);
    SetOwner(owner);
}

CPumpCondensateElectrical::~CPumpCondensateElectrical() = default;

void CPumpCondensateElectrical::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        if (file)
            file->SetVersion(ClassId, CurrentVersion);
        CComponent::Serialize(ar, file);
        ar << m_Flag << m_MotorPower;
        m_VoltPhase.Serialize(ar, file);
        for (BYTE b : m_Options)
            ar << b;
        for (double d : m_Values)
            ar << d;
        ar << m_Byte << m_Rating << m_Factors[0] << m_Factors[1];
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPumpCondensateElectrical");
    CComponent::Serialize(ar, file);
    ar >> m_Flag >> m_MotorPower;
    if (m_pProject)
        if (CUnitFormatter* formatter = m_pProject->GetUnitFormatter())
            formatter->SnapMotorPowerToStandard(m_MotorPower);
    if (v <= 1) {
        double discarded[2];
        ar >> discarded[0] >> discarded[1];
    }
    m_VoltPhase.Serialize(ar, file);
    if (v >= 1)
        for (BYTE& b : m_Options)
            ar >> b;
    for (double& d : m_Values)
        ar >> d;
    ar >> m_Byte >> m_Rating >> m_Factors[0] >> m_Factors[1];
}

void ReadLegacyElectricCondensatePumps(CArchive& ar, COrvaneFile* file, CProjectServices* project, CComponent* owner,
                                       const char* ownerText)
{
    // An owner drove a handful of pumps; a count beyond this comes from a
    // damaged file and is refused before anything is built for it.
    static constexpr DWORD kMaxPumps = 64;
    if (CProject* p = project ? project->AsProject() : nullptr)
        p->m_dwConversionMessages |= 0x40;
    DWORD count = 0;
    ar >> count;
    if (count > kMaxPumps)
        pumpfamily::ThrowFormatError(ar, file, static_cast<int>(std::min<DWORD>(count, 0x7FFFFFFF)), kMaxPumps,
                                     ownerText);
    std::vector<std::unique_ptr<CPumpCondensateElectrical>> pumps;
    for (DWORD i = 0; i < count; ++i) {
        WORD classId = 0;
        ar >> classId;
        if (classId != CPumpCondensateElectrical::ClassId)
            pumpfamily::ThrowFormatError(ar, file, classId, CPumpCondensateElectrical::ClassId, ownerText);
        auto pump = std::make_unique<CPumpCondensateElectrical>(project, owner);
        pump->Serialize(ar, file);
        pump->ClearPosition();
        pumps.push_back(std::move(pump));
    }
    // All read; none is kept.
}
