#include "model/defaults/CPipeMaterialDefaults.h"

#include "platform/Settings.h"
#include "model/defaults/StoredForms.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <string>

void CPipeDiameterDataArray::SetStoredLengths(const CPipeDiameterData& stored)
{
    for (CPipeDiameterData& d : *this) {
        if (d.m_dNominalSize != stored.m_dNominalSize)
            continue;
        if (IsGreater(stored.m_dUnitLength, 0.0, 0.1))
            d.m_dUnitLength = stored.m_dUnitLength;
        if (IsGreater(stored.m_dMinLength, 0.0, 0.1))
            d.m_dMinLength = stored.m_dMinLength;
        return;
    }
}

CPipeServiceDefaults::CPipeServiceDefaults(EPipeService eService)
    : m_eService(eService), m_nMaterials(GetPipeServiceInfo(eService).nMaterials)
{
    Clear();
}

void CPipeServiceDefaults::Clear()
{
    const size_t n = static_cast<size_t>(m_nMaterials);
    m_ConnectionType.assign(n, 0);
    m_DiameterData.assign(n, {});
    m_DisallowSizes.assign(n, {});
    m_CostSizes.assign(n, {});
    m_CostData.assign(n, {});
    m_FittingsCostData.assign(static_cast<size_t>(GetPipeFittingsArrayCount(m_eService)), {});
}

void CPipeServiceDefaults::FactoryFill(const PipeSizeProvider& sizes)
{
    const bool bConnections = GetPipeServiceInfo(m_eService).nConnectionTypes > 0;
    for (int m = 0; m < m_nMaterials; ++m) {
        const size_t i = static_cast<size_t>(m);
        if (bConnections)
            m_ConnectionType[i] = GetPipePresetConnectionType(m_eService, m);
        m_DiameterData[i].RemoveAll();
        if (sizes)
            for (double size : sizes(m_eService, m))
                if (size > 0.0)
                    m_DiameterData[i].Add({size, GetPipeUnitLength(m_eService, m, size), GetPipeMinLength(m_eService, m)});
        m_DisallowSizes[i] = GetPipeFactoryDisallowedSizes(m_eService);
    }
}

void CPipeServiceDefaults::ClearCosts()
{
    for (auto& v : m_CostSizes)
        v.clear();
    for (auto& v : m_CostData)
        v.clear();
    for (auto& v : m_FittingsCostData)
        v.clear();
}

std::vector<CCostData>& CPipeServiceDefaults::Fittings(int nMaterial, int nFitting, int nConnectionType)
{
    const int i = GetPipeFittingsIndex(m_eService, nMaterial, nFitting, nConnectionType);
    return m_FittingsCostData.at(static_cast<size_t>(i < 0 ? m_FittingsCostData.size() : i));
}

bool CPipeServiceDefaults::SetCost(int nMaterial, int nConnectionType, double dNominalSize, const CCostData& pipe,
                                   const std::array<CCostData, kPipeFittingKinds>& fittings)
{
    if (GetPipeFittingsIndex(m_eService, nMaterial, 0, nConnectionType) < 0)
        return false;
    const size_t m = static_cast<size_t>(nMaterial);
    auto& sizes = m_CostSizes[m];
    auto& costs = m_CostData[m];
    const size_t nOld = sizes.size();

    auto fittingArray = [&](int f) -> std::vector<CCostData>& {
        auto& a = Fittings(nMaterial, f, nConnectionType);
        if (a.size() != nOld)
            a.resize(nOld);  // pad an empty (or short) array with empty records
        return a;
    };

    size_t at = 0;
    while (at < nOld && sizes[at] < dNominalSize && !IsEqual(sizes[at], dNominalSize, 0.001))
        ++at;
    const bool bFound = at < nOld && IsEqual(sizes[at], dNominalSize, 0.001);

    if (bFound && pipe.IsZero()) {
        sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(at));
        costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(at));
        for (int f = 0; f < kPipeFittingKinds; ++f) {
            auto& a = fittingArray(f);
            a.erase(a.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return true;
    }
    if (bFound) {
        costs[at].CopyCosts(pipe);
        costs[at].CalcTotals();
        for (int f = 0; f < kPipeFittingKinds; ++f) {
            auto& a = fittingArray(f);
            a[at].CopyCosts(fittings[static_cast<size_t>(f)]);
            a[at].CalcTotals();
        }
        return true;
    }
    if (pipe.IsZero())
        return true;
    sizes.insert(sizes.begin() + static_cast<std::ptrdiff_t>(at), dNominalSize);
    CCostData p(pipe);
    p.CalcTotals();
    costs.insert(costs.begin() + static_cast<std::ptrdiff_t>(at), p);
    for (int f = 0; f < kPipeFittingKinds; ++f) {
        auto& a = fittingArray(f);
        CCostData r(fittings[static_cast<size_t>(f)]);
        r.CalcTotals();
        a.insert(a.begin() + static_cast<std::ptrdiff_t>(at), r);
    }
    return true;
}

namespace {

std::string Name(const char* format, int a, int b = 0, int c = 0)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, format, a, b, c);
    return buf;
}

std::vector<double> Flatten(const std::vector<CCostData>& records)
{
    std::vector<double> flat;
    flat.reserve(records.size() * 4);
    for (const CCostData& r : records) {
        flat.push_back(r.m_dMaterialCost);
        flat.push_back(r.m_dLaborPerUnit);
        flat.push_back(r.m_dLaborRate);
        flat.push_back(r.m_dEquipmentRate);
    }
    return flat;
}

std::vector<CCostData> Unflatten(const std::vector<double>& flat)
{
    std::vector<CCostData> records(flat.size() / 4);
    for (size_t i = 0; i < records.size(); ++i) {
        CCostData& r = records[i];
        r.m_dMaterialCost = flat[i * 4];
        r.m_dLaborPerUnit = flat[i * 4 + 1];
        r.m_dLaborRate = flat[i * 4 + 2];
        r.m_dEquipmentRate = flat[i * 4 + 3];
        r.CalcTotals();
    }
    return records;
}

// The text of an entry that is present and not empty; marks the set
// incomplete otherwise.
bool ReadEntry(ISettingsStore& store, const char* section, const std::string& entry, bool* pbAllRead,
               CString& text)
{
    if (!store.GetString(section, entry.c_str(), text) || text.IsEmpty()) {
        *pbAllRead = false;
        return false;
    }
    return true;
}

}  // namespace

void CPipeServiceDefaults::ReadWrite(ISettingsStore& store, bool bWrite, bool* pbAllRead)
{
    const SPipeServiceInfo& info = GetPipeServiceInfo(m_eService);
    const char* section = info.pszSection;
    const int slots = GetPipeConnectionSlots(m_eService);
    CString text;

    auto put = [&](const std::string& entry, const std::string& value) {
        store.WriteString(section, entry.c_str(), value.c_str());
    };
    auto get = [&](const std::string& entry) { return ReadEntry(store, section, entry, pbAllRead, text); };
    auto fittingsName = [&](int m, int f, int c) {
        return info.nConnectionTypes > 0 ? Name("Cost Data, %d, Fitting %d, Connection Type %d", m, f, c)
                                         : Name("Cost Data, %d, Fitting %d", m, f);
    };

    for (int m = 0; m < m_nMaterials; ++m) {
        const size_t i = static_cast<size_t>(m);
        if (bWrite) {
            std::vector<double> flat;
            for (const CPipeDiameterData& d : m_DiameterData[i]) {
                flat.push_back(d.m_dNominalSize);
                flat.push_back(d.m_dUnitLength);
                flat.push_back(d.m_dMinLength);
            }
            put(Name("Diameter Data, %d", m), StoredForm::WriteRecordList(flat, 3));
            put(Name("Disallow Sizes, %d", m), StoredForm::WriteRecordList(m_DisallowSizes[i], 1));
            if (info.nConnectionTypes > 0)
                put(Name("Fitting Connection Type, %d", m), std::to_string(m_ConnectionType[i]));
            put(Name("Cost Size, %d", m), StoredForm::WriteRecordList(m_CostSizes[i], 1));
            put(Name("Cost Data, %d", m), StoredForm::WriteRecordList(Flatten(m_CostData[i]), 4));
            for (int f = 0; f < kPipeFittingKinds; ++f)
                for (int c = 0; c < slots; ++c)
                    put(fittingsName(m, f, c), StoredForm::WriteRecordList(Flatten(Fittings(m, f, c)), 4));
            continue;
        }

        std::vector<double> flat;
        if (get(Name("Diameter Data, %d", m))) {
            if (StoredForm::ReadRecordList(text.str(), 3, flat))
                for (size_t r = 0; r + 2 < flat.size(); r += 3)
                    m_DiameterData[i].SetStoredLengths({flat[r], flat[r + 1], flat[r + 2]});
            else
                *pbAllRead = false;
        }
        auto readSizes = [&](const std::string& entry, std::vector<double>& out) {
            std::vector<double> v;
            if (!get(entry))
                return;
            if (!StoredForm::ReadRecordList(text.str(), 1, v)) {
                *pbAllRead = false;
                return;
            }
            out.clear();
            for (double s : v)
                if (std::find(out.begin(), out.end(), s) == out.end())
                    out.push_back(s);
        };
        readSizes(Name("Disallow Sizes, %d", m), m_DisallowSizes[i]);
        if (info.nConnectionTypes > 0 && get(Name("Fitting Connection Type, %d", m))) {
            long long code = 0;
            // A code outside the service's connection types would index past
            // the fittings tables of the material.
            if (StoredForm::ParseInteger(text.str(), 0, info.nConnectionTypes - 1, code))
                m_ConnectionType[i] = static_cast<BYTE>(code);
            else
                *pbAllRead = false;
        }

        // The cost part of the material is read into copies and taken only when
        // its records stay parallel to its sizes.
        std::vector<double> sizes = m_CostSizes[i];
        std::vector<CCostData> costs = m_CostData[i];
        std::vector<std::vector<CCostData>> fittings;
        for (int f = 0; f < kPipeFittingKinds; ++f)
            for (int c = 0; c < slots; ++c)
                fittings.push_back(Fittings(m, f, c));
        bool bCostRead = true;
        readSizes(Name("Cost Size, %d", m), sizes);
        auto readCosts = [&](const std::string& entry, std::vector<CCostData>& out) {
            std::vector<double> v;
            if (!get(entry))
                return;
            if (!StoredForm::ReadRecordList(text.str(), 4, v)) {
                *pbAllRead = false;
                return;
            }
            out = Unflatten(v);
        };
        readCosts(Name("Cost Data, %d", m), costs);
        for (int f = 0, k = 0; f < kPipeFittingKinds; ++f)
            for (int c = 0; c < slots; ++c, ++k)
                readCosts(fittingsName(m, f, c), fittings[static_cast<size_t>(k)]);

        if (costs.size() != sizes.size())
            bCostRead = false;
        for (const auto& a : fittings)
            if (!a.empty() && a.size() != sizes.size())
                bCostRead = false;
        if (!bCostRead) {
            *pbAllRead = false;
            continue;
        }
        m_CostSizes[i] = std::move(sizes);
        m_CostData[i] = std::move(costs);
        for (int f = 0, k = 0; f < kPipeFittingKinds; ++f)
            for (int c = 0; c < slots; ++c, ++k)
                Fittings(m, f, c) = std::move(fittings[static_cast<size_t>(k)]);
    }
}

CPipeMaterialDefaults::CPipeMaterialDefaults()
{
    for (int s = 0; s < kPipeServiceCount; ++s)
        m_Services.emplace_back(static_cast<EPipeService>(s));
}

void CPipeMaterialDefaults::Clear()
{
    for (auto& s : m_Services)
        s.Clear();
}

void CPipeMaterialDefaults::FactoryFill(const PipeSizeProvider& sizes)
{
    for (auto& s : m_Services) {
        s.FactoryFill(sizes);
        if (s.GetService() == EPipeService::Hydronic) {
            FillInsulatedPEXCosts(kHydronicInsulatedPEXSingle);
            FillInsulatedPEXCosts(kHydronicInsulatedPEXDual);
        }
    }
}

void CPipeMaterialDefaults::FillInsulatedPEXCosts(int nMaterial)
{
    CPipeServiceDefaults& hydronic = Service(EPipeService::Hydronic);
    for (const SPipeInstallTime& t : GetHydronicInsulatedPEXInstallTimes(nMaterial)) {
        // One unit of pipe is one coil of the unit length of that size.
        CCostData pipe;
        pipe.m_dLaborPerUnit = t.dMinutesPerFoot * GetPipeUnitLength(EPipeService::Hydronic, nMaterial, t.dNominalSize) / 60.0;
        std::array<CCostData, kPipeFittingKinds> fittings;  // elbows: none
        fittings[2].m_dLaborPerUnit = (t.dNominalSize <= 1.5 ? 30.0 : 40.0) / 60.0;  // tee
        fittings[3].m_dLaborPerUnit = 1.0 / 3.0;                                     // coupling
        hydronic.SetCost(nMaterial, kHydronicInsulatedPEXConnection, t.dNominalSize, pipe, fittings);
    }
}

void CPipeMaterialDefaults::ClearCosts()
{
    for (auto& s : m_Services)
        s.ClearCosts();
}

void CPipeMaterialDefaults::ReadWrite(ISettingsStore& store, bool bWrite, bool* pbAllRead)
{
    for (auto& s : m_Services)
        s.ReadWrite(store, bWrite, pbAllRead);
}
