// CProject: the per-material tables of the seven pipe services that pipes,
// fittings and tees read for lengths and costs, and the edits the settings
// sheet and the stored-defaults readers make to them.
#include "model/project/CProject.h"

#include "platform/numeric/Numeric.h"

#include <algorithm>

namespace {

// Cost sizes match within 0.001 in: sizes typed in metric and converted back
// never land exactly on the inch size.
constexpr double kCostSizeTolerance = 0.001;

const CPipeDiameterData* FindExactRow(const CProjectPipeService& s, int material, double diameter)
{
    if (material < 0 || material >= static_cast<int>(s.m_DiameterData.size()))
        return nullptr;
    for (const CPipeDiameterData& row : s.m_DiameterData[static_cast<size_t>(material)])
        if (row.m_dNominalSize == diameter)
            return &row;
    return nullptr;
}

// The fitting list of (material, fitting, connection type); null when out of
// range or when the service's table is not laid out for it.
template <class Service>
auto* FittingList(Service& s, EPipeService service, int material, int fitting, int connectionType)
{
    if (GetPipeConnectionSlots(service) == 1)
        connectionType = 0;
    const int slot = GetPipeFittingsIndex(service, material, fitting, connectionType);
    return slot >= 0 && slot < static_cast<int>(s.m_FittingsCostData.size())
               ? &s.m_FittingsCostData[static_cast<size_t>(slot)]
               : nullptr;
}

}  // namespace

void CProjectPipeService::SetUnitLengthAll(int nMaterial, double length)
{
    if (nMaterial < 0 || nMaterial >= static_cast<int>(m_DiameterData.size()) || !IsGreater(length, 0.0, 0.1))
        return;
    for (CPipeDiameterData& row : m_DiameterData[static_cast<size_t>(nMaterial)])
        row.m_dUnitLength = length;
}

void CProjectPipeService::SetMinimumLengthAll(int nMaterial, double length)
{
    if (nMaterial < 0 || nMaterial >= static_cast<int>(m_DiameterData.size()) || !IsGreater(length, 0.0, 0.1))
        return;
    for (CPipeDiameterData& row : m_DiameterData[static_cast<size_t>(nMaterial)])
        row.m_dMinLength = length;
}

void CProjectPipeService::UpdateRow(int nMaterial, double diameter, double unitLength, double minimumLength)
{
    if (nMaterial < 0 || nMaterial >= static_cast<int>(m_DiameterData.size()))
        return;
    for (CPipeDiameterData& row : m_DiameterData[static_cast<size_t>(nMaterial)])
        if (row.m_dNominalSize == diameter) {
            if (IsGreater(unitLength, 0.0, 0.1))
                row.m_dUnitLength = unitLength;
            if (IsGreater(minimumLength, 0.0, 0.1))
                row.m_dMinLength = minimumLength;
            return;
        }
}

double CProject::GetPipeUnitLength(EPipeService service, int material, double diameter) const
{
    if (const CPipeDiameterData* row = FindExactRow(m_PipeServices.at(static_cast<size_t>(service)), material, diameter))
        return row->m_dUnitLength;
    return ::GetPipeUnitLength(service, material, diameter);
}

double CProject::GetPipeMinimumLength(EPipeService service, int material, double diameter) const
{
    if (const CPipeDiameterData* row = FindExactRow(m_PipeServices.at(static_cast<size_t>(service)), material, diameter))
        return row->m_dMinLength;
    return ::GetPipeMinLength(service, material);
}

void CProject::GetPipeCostData(EPipeService service, int material, int connectionType, double size, CCostData& pipe,
                               std::array<CCostData, 4>& fittings) const
{
    pipe.ClearCosts();
    for (CCostData& f : fittings)
        f.ClearCosts();
    const CProjectPipeService& s = m_PipeServices.at(static_cast<size_t>(service));
    if (material < 0 || material >= static_cast<int>(s.m_CostSize.size())
        || material >= static_cast<int>(s.m_CostData.size()))
        return;
    const std::vector<double>& sizes = s.m_CostSize[static_cast<size_t>(material)];
    const std::vector<CCostData>& costs = s.m_CostData[static_cast<size_t>(material)];
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!IsEqual(sizes[i], size, kCostSizeTolerance))
            continue;
        if (i < costs.size())
            pipe = costs[i];
        for (int f = 0; f < 4; ++f) {
            const auto* list = FittingList(s, service, material, f, connectionType);
            if (list && i < list->size())
                fittings[static_cast<size_t>(f)] = (*list)[i];
        }
        return;
    }
}

void CProject::SetPipeCostData(EPipeService service, int material, int connectionType, double size, CCostData pipe,
                               std::array<CCostData, 4> fittings)
{
    CProjectPipeService& s = m_PipeServices.at(static_cast<size_t>(service));
    if (material < 0 || material >= static_cast<int>(s.m_CostSize.size())
        || material >= static_cast<int>(s.m_CostData.size()))
        return;
    pipe.CalcTotals();
    for (CCostData& f : fittings)
        f.CalcTotals();
    const bool withConnectionTypes = GetPipeServiceInfo(service).nConnectionTypes > 0;
    std::vector<double>& sizes = s.m_CostSize[static_cast<size_t>(material)];
    std::vector<CCostData>& costs = s.m_CostData[static_cast<size_t>(material)];
    // A table read from a damaged store may hold fewer pipe lines than sizes:
    // bring it in step before indexing it in parallel.
    costs.resize(sizes.size());
    const bool empty = pipe.IsZero() != FALSE;

    size_t at = 0;
    while (at < sizes.size() && sizes[at] < size && !IsEqual(sizes[at], size, kCostSizeTolerance))
        ++at;
    const bool found = at < sizes.size() && IsEqual(sizes[at], size, kCostSizeTolerance);
    const size_t before = sizes.size();

    if (found && empty) {
        sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(at));
        costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(at));
        for (int f = 0; f < 4; ++f)
            if (auto* list = FittingList(s, service, material, f, connectionType); list && at < list->size())
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(at));
        return;
    }
    if (!found && empty)
        return;
    if (!found) {
        sizes.insert(sizes.begin() + static_cast<std::ptrdiff_t>(at), size);
        costs.insert(costs.begin() + static_cast<std::ptrdiff_t>(at), pipe);
    } else {
        costs[at] = pipe;
    }
    for (int f = 0; f < 4; ++f) {
        auto* list = FittingList(s, service, material, f, connectionType);
        if (!list)
            continue;
        if (list->empty() && withConnectionTypes)
            list->resize(before);
        if (found) {
            if (at < list->size())
                (*list)[at] = fittings[static_cast<size_t>(f)];
        } else {
            list->insert(list->begin() + static_cast<std::ptrdiff_t>(std::min(at, list->size())),
                         fittings[static_cast<size_t>(f)]);
        }
    }
}

void CProject::ApplyPipeRatesToFittings()
{
    for (int k = 0; k < kPipeServiceCount; ++k) {
        const auto service = static_cast<EPipeService>(k);
        CProjectPipeService& s = m_PipeServices.at(static_cast<size_t>(k));
        const int slots = GetPipeConnectionSlots(service);
        for (int m = 0; m < static_cast<int>(s.m_CostData.size()); ++m) {
            const std::vector<CCostData>& pipes = s.m_CostData[static_cast<size_t>(m)];
            for (int f = 0; f < 4; ++f)
                for (int c = 0; c < slots; ++c) {
                    auto* list = FittingList(s, service, m, f, c);
                    if (!list)
                        continue;
                    const size_t n = std::min(list->size(), pipes.size());
                    for (size_t j = 0; j < n; ++j) {
                        (*list)[j].m_dLaborRate = pipes[j].m_dLaborRate;
                        (*list)[j].m_dEquipmentRate = pipes[j].m_dEquipmentRate;
                        (*list)[j].CalcTotals();
                    }
                }
        }
    }
}
