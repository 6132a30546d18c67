#include "model/connectors/CConnectorKindRules.h"

#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/project/ProjectObjectTypes.h"

#include <iterator>

namespace {

template <class K>
K& As(CConnector& c)
{
    return static_cast<K&>(c);
}

// Pipes that keep an entered length and five user fitting counts and have
// no fitting method.
#define ORVANE_PIPE_RULES_NO_METHOD(Kind, Tee)                                                               \
    {RUNTIME_CLASS(Kind), objtype::Tee, [](CConnector& c) { return &As<Kind>(c).m_dEnteredLength; },        \
     [](CConnector& c) { return &As<Kind>(c).m_nFittingCount[0]; }, 5, nullptr, FALSE}

#define ORVANE_WIRE_RULES(Kind, Tee) \
    {RUNTIME_CLASS(Kind), objtype::Tee, [](CConnector& c) { return &As<Kind>(c).m_dLength; }, nullptr, 0, nullptr, TRUE}

const CConnectorKindRules kRules[] = {
    {RUNTIME_CLASS(CDuct), objtype::TeeDuct, [](CConnector& c) { return &As<CDuct>(c).m_dLength; },
     [](CConnector& c) { return &As<CDuct>(c).m_nFittingQuantity[0]; }, CDuct::kFittingCategories,
     [](CConnector& c) { return &As<CDuct>(c).m_bFittingMethod; }, FALSE},
    {RUNTIME_CLASS(CPipeHydronic), objtype::TeePipeHydronic,
     [](CConnector& c) { return &As<CPipeHydronic>(c).m_dEnteredLength; },
     [](CConnector& c) { return &As<CPipeHydronic>(c).m_nFittingCount[0]; }, PipeHydronicFitting_Total,
     [](CConnector& c) { return &As<CPipeHydronic>(c).m_bFittingMethod; }, FALSE},
    {RUNTIME_CLASS(CPipeSteam), objtype::TeePipeSteam, [](CConnector& c) { return &As<CPipeSteam>(c).m_dLength; },
     [](CConnector& c) { return &As<CPipeSteam>(c).m_nFittingCount[0]; }, PipeSteamFitting_Total,
     [](CConnector& c) { return &As<CPipeSteam>(c).m_bFittingMethod; }, FALSE},
    {RUNTIME_CLASS(CPipeDomestic), objtype::TeePipeDomestic,
     [](CConnector& c) { return &As<CPipeDomestic>(c).m_dEnteredLength; },
     [](CConnector& c) { return &As<CPipeDomestic>(c).m_nFittingCount[0]; }, PipeDomesticFitting_Total,
     [](CConnector& c) { return &As<CPipeDomestic>(c).m_bFittingMethod; }, FALSE},
    ORVANE_PIPE_RULES_NO_METHOD(CPipeDWV, TeePipeDWV),
    ORVANE_PIPE_RULES_NO_METHOD(CPipeRefrigerant, TeePipeRefrigerant),
    ORVANE_PIPE_RULES_NO_METHOD(CPipeVRF, TeePipeVRF),
    ORVANE_PIPE_RULES_NO_METHOD(CPipePressurizedWater, TeePipePressurizedWater),
    ORVANE_WIRE_RULES(CWiringControlAnalog, TeeWiringControlAnalog),
    ORVANE_WIRE_RULES(CWiringControlDigital, TeeWiringControlDigital),
    ORVANE_WIRE_RULES(CWiringControlNetwork, TeeWiringControlNetwork),
    ORVANE_WIRE_RULES(CWiringControlPower, TeeWiringControlPower),
};

#undef ORVANE_PIPE_RULES_NO_METHOD
#undef ORVANE_WIRE_RULES

static_assert(PipeDWVFitting_Total == 5 && PipeRefrigerantFitting_Total == 5 &&
              PipePressurizedWaterFitting_Total == 5);

}  // namespace

const CConnectorKindRules* FindConnectorKindRules(const CConnector& c)
{
    const CRuntimeClass* cls = c.GetRuntimeClass();
    for (const CConnectorKindRules& rules : kRules)
        if (rules.runtimeClass == cls)
            return &rules;
    return nullptr;
}
