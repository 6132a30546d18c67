// The creators of assemblies: every object a builder puts into a project is
// made here, so that it enters the project, the assembly's lists and the
// current undo level at once.
#include "assemblies/CAssembly.h"

#include "components/pumps/CDeaerator.h"
#include "components/pumps/CExpansionTank.h"
#include "components/pumps/CFlashVessel.h"
#include "components/pumps/CFluidFilter.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "components/pumps/CHydraulicSeparator.h"
#include "components/pumps/CPump.h"
#include "components/pumps/CPumpCondensateMechanical.h"
#include "components/tees/CTeeDuct.h"
#include "components/tees/CTeePipeHydronic.h"
#include "components/tees/CTeePipeSteam.h"
#include "components/tees/CTeePipeVRF.h"
#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/project/CProject.h"

#include <memory>

namespace {

// Builds the object; a constructor that throws leaves nothing behind, and
// nothing is listed.
template <class T, class... Codes>
T* Make(CProject* project, Codes... codes)
{
    return std::make_unique<T>(project, codes...).release();
}

}  // namespace

template <class T>
T* CAssembly::Adopt(T* object, CProjectDispObj* host)
{
    if (!m_pProject) {
        delete object;
        return nullptr;
    }
    return AddObject(object, host) ? object : nullptr;
}

CPipeHydronic* CAssembly::NewPipeHydronic()
{
    auto* pipe = Make<CPipeHydronic>(m_pProject);
    pipe->SetAlternateSize(m_bAlternateSize);
    return Adopt(pipe, nullptr);
}

CPipeSteam* CAssembly::NewPipeSteam() { return Adopt(Make<CPipeSteam>(m_pProject), nullptr); }
CPipeVRF* CAssembly::NewPipeVRF() { return Adopt(Make<CPipeVRF>(m_pProject), nullptr); }
CDuct* CAssembly::NewDuct() { return Adopt(Make<CDuct>(m_pProject), nullptr); }
CPump* CAssembly::NewPump(BYTE c1, BYTE c2) { return Adopt(Make<CPump>(m_pProject, c1, c2), nullptr); }
CPumpCondensateMechanical* CAssembly::NewPumpCondensateMechanical(BYTE c1)
{
    return Adopt(Make<CPumpCondensateMechanical>(m_pProject, c1), nullptr);
}
CExpansionTank* CAssembly::NewExpansionTank(BYTE c1, BYTE c2)
{
    return Adopt(Make<CExpansionTank>(m_pProject, c1, c2), nullptr);
}
CFluidFilter* CAssembly::NewFluidFilter(BYTE c1) { return Adopt(Make<CFluidFilter>(m_pProject, c1), nullptr); }
CGlycolFeedSystem* CAssembly::NewGlycolFeedSystem(BYTE c1)
{
    return Adopt(Make<CGlycolFeedSystem>(m_pProject, c1), nullptr);
}
CFlashVessel* CAssembly::NewFlashVessel() { return Adopt(Make<CFlashVessel>(m_pProject), nullptr); }
CDeaerator* CAssembly::NewDeaerator(BYTE c1) { return Adopt(Make<CDeaerator>(m_pProject, c1), nullptr); }
CHydraulicSeparator* CAssembly::NewHydraulicSeparator()
{
    return Adopt(Make<CHydraulicSeparator>(m_pProject), nullptr);
}
CTeeDuct* CAssembly::NewTeeDuct(BYTE c1, BYTE c2, BYTE c3)
{
    return Adopt(Make<CTeeDuct>(m_pProject, c1, c2, c3), nullptr);
}
CTeePipeHydronic* CAssembly::NewTeePipeHydronic(BYTE c1, BYTE c2, BYTE c3)
{
    return Adopt(Make<CTeePipeHydronic>(m_pProject, c1, c2, c3), nullptr);
}
CTeePipeSteam* CAssembly::NewTeePipeSteam(BYTE c1, BYTE c2, BYTE c3)
{
    return Adopt(Make<CTeePipeSteam>(m_pProject, c1, c2, c3), nullptr);
}
CTeePipeVRF* CAssembly::NewTeePipeVRF(BYTE c1, BYTE c2, BYTE c3)
{
    return Adopt(Make<CTeePipeVRF>(m_pProject, c1, c2, c3), nullptr);
}

CAnnotationConnector* CAssembly::NewAnnotationConnector(CConnector* connector, int nSegment, BYTE placement,
                                                        WORD fieldCode, double dx, double dy)
{
    CPointD anchor;
    if (connector) {
        const int segments = connector->GetPointCount() - 1;
        if (nSegment < 0 || nSegment >= segments)
            nSegment = segments - 1;
        anchor = connector->GetSegmentMidpoint(nSegment);
    }
    anchor.Offset(dx, dy);
    CMyArray<WORD> fields;
    fields.Add(fieldCode);
    return Adopt(Make<CAnnotationConnector>(m_pProject, anchor, placement, static_cast<const COrvaneFont*>(nullptr),
                                            connector, fields),
                 nullptr);
}

CAnnotationText* CAssembly::NewAnnotationText(const CPointD& position, BYTE placement, const CString& text,
                                              const COrvaneFont* font)
{
    return Adopt(Make<CAnnotationText>(m_pProject, position, placement, font, text), nullptr);
}
