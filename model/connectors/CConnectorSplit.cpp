// Cutting a line where a component is dropped on it, the values a joined
// line takes from the line it absorbs, and the tee of a line's kind. The
// kind-specific parts (which length, which fittings, which tee) come from the
// kind rules table.
#include "model/connectors/CConnector.h"

#include "model/component/CComponent.h"
#include "model/component/CComponentRegistry.h"
#include "model/connectors/CConnectorKindRules.h"
#include "model/project/CProject.h"

#include <algorithm>

namespace {

// The fitting method that multiplies the line's loss by one factor and counts
// no fittings.
constexpr BYTE kFittingFactorMethod = 6;

}  // namespace

CConnector* CConnector::CreateSplitPart() const
{
    CConnector* part = CreateCopy();
    if (const CConnectorKindRules* rules = FindConnectorKindRules(*part)) {
        *rules->enteredLength(*part) = 0.0;
        if (rules->userFittings)
            std::fill_n(rules->userFittings(*part), rules->userFittingCount, 0u);
    }
    return part;
}

void CConnector::AddJoinedValues(CConnector& other)
{
    const CConnectorKindRules* rules = FindConnectorKindRules(*this);
    if (!rules || other.GetRuntimeClass() != GetRuntimeClass())
        return;
    *rules->enteredLength(*this) += *rules->enteredLength(other);
    if (!rules->userFittings)
        return;
    DWORD* mine = rules->userFittings(*this);
    const DWORD* theirs = rules->userFittings(other);
    if (rules->fittingMethod) {
        BYTE& method = *rules->fittingMethod(*this);
        const BYTE otherMethod = *rules->fittingMethod(other);
        // A line sized by the fitting factor counts no fittings of its own.
        if (otherMethod == kFittingFactorMethod)
            return;
        if (method == kFittingFactorMethod) {
            method = otherMethod;
            std::copy_n(theirs, rules->userFittingCount, mine);
            return;
        }
    }
    for (int i = 0; i < rules->userFittingCount; ++i)
        mine[i] += theirs[i];
}

CProjectDispObj* CConnector::Split(int point, CComponent* inserted, int firstConnection, int secondConnection)
{
    const CConnectorKindRules* rules = FindConnectorKindRules(*this);
    if (!rules || !inserted || point < 1 || point >= GetPointCount())
        return nullptr;
    // The labels placed along the whole line no longer fit either part.
    if (CProject* project = m_pProject ? m_pProject->AsProject() : nullptr)
        project->RemoveConnectorAnnotations(this);
    CConnector* part = CreateSplitPart();
    CutAfter(point, ConnectPointDirection(inserted, firstConnection));
    part->CutBefore(point, ConnectPointDirection(inserted, secondConnection));
    SetEnd(inserted, firstConnection, TRUE);
    part->SetStart(inserted, secondConnection, TRUE);
    if (rules->resetsDictatedFlow) {
        ResetDictatedFlowDirections();
        part->ResetDictatedFlowDirections();
    }
    Refresh();
    part->Refresh();
    return part;
}

CComponent* CConnector::CreateTee()
{
    if (m_pMaster)
        return m_pMaster->CreateTee();
    const CConnectorKindRules* rules = FindConnectorKindRules(*this);
    if (!rules || !rules->teeType)
        return nullptr;
    CComponent* tee = CreateComponentForObjectType(m_pProject, rules->teeType);
    if (tee)
        tee->SetSymbolVariant(IsOnFloorPlan());
    return tee;
}
