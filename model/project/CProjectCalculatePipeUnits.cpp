// The pipe-unit passes of a calculation: how many stock lengths the pipes of
// each service need, material by material and size by size, reusing offcuts,
// and how many joints cutting each pipe takes. The bill of materials asks
// the same count without touching the joints.
#include "model/project/CProject.h"

#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/defaults/PipeMaterialRules.h"
#include "model/project/CCalculationHooks.h"
#include "model/project/PipeUnitCount.h"

#include <iterator>

namespace {

// The bill-of-materials document bit of an object's document flags.
constexpr DWORD kBillOfMaterials = 0x8;

struct SPipeUnitPass {
    DWORD bit;
    EPipeService service;
    const CRuntimeClass* pipe;
};

const SPipeUnitPass* FindPass(DWORD bit)
{
    static const SPipeUnitPass passes[] = {
        {0x1000, EPipeService::Hydronic, RUNTIME_CLASS(CPipeHydronic)},
        {0x2000, EPipeService::Refrigerant, RUNTIME_CLASS(CPipeRefrigerant)},
        {0x4000, EPipeService::Domestic, RUNTIME_CLASS(CPipeDomestic)},
        {0x8000, EPipeService::DWV, RUNTIME_CLASS(CPipeDWV)},
        {0x10000, EPipeService::VRF, RUNTIME_CLASS(CPipeVRF)},
        {0x20000, EPipeService::PressurizedWater, RUNTIME_CLASS(CPipePressurizedWater)},
    };
    for (const SPipeUnitPass& p : passes)
        if (p.bit == bit)
            return &p;
    return nullptr;
}

// Material and nominal size (in) of a pipe of any service.
template <class PIPE>
bool ReadPipe(CProjectDispObj* obj, BYTE& material, double& size)
{
    auto* pipe = dynamic_cast<PIPE*>(obj);
    if (!pipe)
        return false;
    material = pipe->m_bMaterial;
    size = pipe->m_dNominalSize;
    return true;
}

void MaterialAndSize(CProjectDispObj* obj, BYTE& material, double& size)
{
    material = 0;
    size = 0.0;
    // The VRF pipe is a refrigerant pipe and is read as one.
    ReadPipe<CPipeHydronic>(obj, material, size) || ReadPipe<CPipeRefrigerant>(obj, material, size)
        || ReadPipe<CPipeDomestic>(obj, material, size) || ReadPipe<CPipeDWV>(obj, material, size)
        || ReadPipe<CPipePressurizedWater>(obj, material, size);
}

}  // namespace

double CProject::CountPipeUnits(DWORD bit, const std::vector<CProjectDispObj*>& group, BOOL countJoints)
{
    const SPipeUnitPass* pass = FindPass(bit);
    if (!pass || group.empty())
        return 0.0;
    const CProjectPipeService& service = m_PipeServices[static_cast<size_t>(pass->service)];
    BYTE material = 0;
    double size = 0.0;
    MaterialAndSize(group.front(), material, size);
    const double unitLength = GetPipeUnitLength(pass->service, material, size);
    const double minLength = GetPipeMinimumLength(pass->service, material, size);

    std::vector<SPipeUnitInput> inputs(group.size());
    std::vector<SPipeUnitInput*> pointers;
    for (size_t i = 0; i < group.size(); ++i) {
        if (auto* k = dynamic_cast<CConnector*>(group[i])) {
            CArray<double> lengths;
            k->GetSegmentLengths(lengths);
            for (INT_PTR j = 0; j < lengths.GetSize(); ++j)
                inputs[i].segmentLengths.push_back(lengths[j]);
        }
        if (auto* joints = dynamic_cast<IPipeJointCount*>(group[i]))
            inputs[i].nJointCount = joints->GetJointCount();
        pointers.push_back(&inputs[i]);
    }
    const double units = ::CountPipeUnits(pointers, unitLength, minLength, service.m_dWasteAllowance, countJoints != 0);
    if (countJoints)
        for (size_t i = 0; i < group.size(); ++i)
            if (auto* joints = dynamic_cast<IPipeJointCount*>(group[i]))
                joints->SetJointCount(inputs[i].nJointCount);
    return units;
}

BOOL CProject::CalculatePipeUnits(DWORD bit)
{
    m_CalcPassFlags &= ~bit;
    const SPipeUnitPass* pass = FindPass(bit);
    if (!pass)
        return FALSE;
    // The pipes of the service on the floor plan that take part in the bill
    // of materials; a connector's two nodes are adjacent, its start first.
    std::vector<CProjectDispObj*> pipes;
    for (int n = 0; n + 1 < GetConnectInfoCount(); n += 2) {
        CProjectDispObj* obj = m_ConnectInfoArray[n].m_pConnector;
        if (!obj)
            break;
        auto* k = dynamic_cast<CConnector*>(obj);
        if (k && k->GetRuntimeClass() == pass->pipe && k->IsAlternateSize() && k->SupportsDocument(kBillOfMaterials)
            && (k->GetDocumentFlags() & kBillOfMaterials))
            pipes.push_back(k);
        if (CheckCancelCalculation())
            return TRUE;
    }
    // Group by material and size (sizes compared exactly), keeping order.
    while (!pipes.empty()) {
        BYTE material = 0;
        double size = 0.0;
        MaterialAndSize(pipes.front(), material, size);
        std::vector<CProjectDispObj*> group, rest;
        for (CProjectDispObj* pipe : pipes) {
            BYTE m = 0;
            double s = 0.0;
            MaterialAndSize(pipe, m, s);
            (m == material && s == size ? group : rest).push_back(pipe);
        }
        pipes.swap(rest);
        CountPipeUnits(bit, group, TRUE);
        if (CheckCancelCalculation())
            return TRUE;
    }
    return FALSE;
}
