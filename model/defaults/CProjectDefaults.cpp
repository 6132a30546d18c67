#include "model/defaults/CProjectDefaults.h"

#include "platform/Settings.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>
#include <string>

using namespace ProjectDefaultTables;

CProjectDefaults::CProjectDefaults()
{
    SetFactoryValues();
}

void CProjectDefaults::SetFactoryValues()
{
    const auto texts = Texts();
    for (size_t i = 0; i < m_Texts.size(); ++i)
        m_Texts[i] = texts[i].pszFactory;

    const auto options = ProjectOptionDefaults::Rows();
    for (size_t i = 0; i < m_Options.size(); ++i)
        m_Options[i] = options[i].dFactory;

    m_PageSize = CSizeD(8.5, 11.0);
    m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);

    const auto air = AirStates();
    for (size_t i = 0; i < m_AirStates.size(); ++i)
        m_AirStates[i] = CPsychrometricData(air[i].dDryBulb,
                                            air[i].bRelativeHumidity ? CPsychrometricData::kRelativeHumidity
                                                                     : CPsychrometricData::kWetBulb,
                                            air[i].dSecond);

    const auto supplies = VoltPhases();
    for (size_t i = 0; i < m_VoltPhases.size(); ++i)
        m_VoltPhases[i] = CVoltPhase(supplies[i].nVolts, supplies[i].nPhases);

    for (CCostData& cost : m_Costs)
        cost = CCostData();

    const auto fonts = Fonts();
    for (size_t i = 0; i < m_AnnotationFonts.size(); ++i)
        m_AnnotationFonts[i] = COrvaneFont(fonts[i].pszFace, fonts[i].dPoints, fonts[i].bBold);

    m_AnnotationTypeHidden.clear();
    m_CoordinationEnable.RemoveAll();
    m_PipeFixtureUnits.RemoveAll();
    for (auto& table : m_WaterHeaterFixtureUnits)
        table.RemoveAll();
}

void CProjectDefaults::FillTables()
{
    m_CoordinationEnable.RemoveAll();
    m_PipeFixtureUnits.SetFactoryRows();
    for (BYTE type = 0; type < m_WaterHeaterFixtureUnits.size(); ++type)
        m_WaterHeaterFixtureUnits[type].SetFactoryRows(type);
}

void CProjectDefaults::EmptyTables()
{
    m_PipeFixtureUnits.RemoveAll();
    for (auto& table : m_WaterHeaterFixtureUnits)
        table.RemoveAll();
}

// One pass over the stored defaults in either direction, keeping the flag
// that every entry read was present and well-formed.
class CProjectDefaultsExchange {
public:
    CProjectDefaultsExchange(ISettingsStore& store, bool bWrite) : m_Store(store), m_bWrite(bWrite) {}

    bool AllRead() const { return m_bAllRead; }

    // Limits the pass to reading the one default kept under (section, entry),
    // taking its value from another entry: the name an earlier version used.
    void ReadOnly(const char* section, const char* entry, const char* fromSection, const char* fromEntry)
    {
        m_pOnlySection = section;
        m_pOnlyEntry = entry;
        m_pFromSection = fromSection;
        m_pFromEntry = fromEntry;
    }
    bool Matched() const { return m_bMatched; }

    // Whether the pass handles this default; when limited to one, points the
    // names at the entry to read it from.
    bool Pick(const char*& section, const char*& entry)
    {
        if (!m_pOnlySection)
            return true;
        if (std::strcmp(section, m_pOnlySection) != 0 || std::strcmp(entry, m_pOnlyEntry) != 0)
            return false;
        m_bMatched = true;
        section = m_pFromSection;
        entry = m_pFromEntry;
        return true;
    }

    // A text: missing counts as incomplete, an empty stored text is a value.
    void Text(const char* section, const char* entry, CString& value)
    {
        if (!Pick(section, entry))
            return;
        if (m_bWrite) {
            m_Store.WriteString(section, entry, value.GetString());
            return;
        }
        CString stored;
        if (m_Store.GetString(section, entry, stored))
            value = stored;
        else
            m_bAllRead = false;
    }

    // A value in a text form: missing, empty and malformed count alike.
    void Form(const char* section, const char* entry, const std::function<std::string()>& write,
              const std::function<bool(std::string_view)>& read)
    {
        if (!Pick(section, entry))
            return;
        if (m_bWrite) {
            m_Store.WriteString(section, entry, write().c_str());
            return;
        }
        CString stored;
        if (!m_Store.GetString(section, entry, stored) || stored.IsEmpty() || !read(stored.str()))
            m_bAllRead = false;
    }

    // A numeric default. Flags are profile integers, and a stored value other
    // than 0 or 1 counts as missing; the other kinds are decimal texts.
    void Option(const SOptionDefaultRow& row, double& value)
    {
        if (!row.pszSection)
            return;  // kept for the run only
        if (row.eKind == SOptionDefaultRow::Flag) {
            const char* section = row.pszSection;
            const char* entry = row.pszEntry;
            if (!Pick(section, entry))
                return;
            if (m_bWrite) {
                m_Store.WriteInt(section, entry, value != 0.0 ? 1 : 0);
                return;
            }
            int stored = 2;
            if (m_Store.GetInt(section, entry, stored) && (stored == 0 || stored == 1))
                value = stored;
            else
                m_bAllRead = false;
            return;
        }
        Form(
            row.pszSection, row.pszEntry,
            [&] {
                if (row.eKind == SOptionDefaultRow::Real)
                    return StoredForm::FormatNumber(value);
                return std::to_string(static_cast<long long>(value));
            },
            [&](std::string_view text) {
                if (row.eKind == SOptionDefaultRow::Real)
                    return StoredForm::ParseNumber(text, value);
                long long v = 0;
                const long long lo = row.eKind == SOptionDefaultRow::Byte ? 0 : INT32_MIN;
                const long long hi = row.eKind == SOptionDefaultRow::Byte ? 255
                                     : row.eKind == SOptionDefaultRow::Colour ? UINT32_MAX
                                                                              : INT32_MAX;
                if (!StoredForm::ParseInteger(text, lo, hi, v))
                    return false;
                value = static_cast<double>(v);
                return true;
            });
    }

    // A font: a binary value. Missing, empty and of a wrong length count alike.
    void Font(const char* section, const char* entry, COrvaneFont& font)
    {
        if (!Pick(section, entry))
            return;
        if (m_bWrite) {
            m_Store.WriteBinary(section, entry, StoredForm::WriteFont(font));
            return;
        }
        std::vector<BYTE> stored;
        if (!m_Store.GetBinary(section, entry, stored) || stored.empty() || !StoredForm::ReadFont(stored, font))
            m_bAllRead = false;
    }

    void AirState(const char* section, const char* entry, CPsychrometricData& state)
    {
        Form(
            section, entry,
            [&] {
                const bool bRH = (state.GetGiven() & CPsychrometricData::kRelativeHumidity) != 0;
                return StoredForm::WriteAirState(bRH, state.GetDryBulb(),
                                                 bRH ? state.GetRelativeHumidity() : state.GetWetBulb());
            },
            [&](std::string_view text) {
                bool bRH = false;
                double db = 0.0, second = 0.0;
                if (!StoredForm::ReadAirState(text, bRH, db, second))
                    return false;
                state = CPsychrometricData(
                    db, bRH ? CPsychrometricData::kRelativeHumidity : CPsychrometricData::kWetBulb, second);
                return true;
            });
    }

    void VoltPhase(const char* section, const char* entry, CVoltPhase& supply)
    {
        Form(
            section, entry, [&] { return StoredForm::WriteVoltPhase(supply.GetVolts(), supply.GetPhases()); },
            [&](std::string_view text) {
                WORD volts = 0;
                BYTE phases = 0;
                if (!StoredForm::ReadVoltPhase(text, volts, phases))
                    return false;
                supply.Set(volts, phases);
                return true;
            });
    }

    void Cost(const char* section, const char* entry, CCostData& cost)
    {
        Form(
            section, entry,
            [&] {
                return StoredForm::WriteCostInputs(
                    {cost.m_dMaterialCost, cost.m_dLaborPerUnit, cost.m_dLaborRate, cost.m_dEquipmentRate});
            },
            [&](std::string_view text) {
                StoredForm::SCostInputs in;
                if (!StoredForm::ReadCostInputs(text, in))
                    return false;
                cost.ClearCosts();
                cost.m_dMaterialCost = in.dMaterialCostPerUnit;
                cost.m_dLaborPerUnit = in.dLaborPerUnit;
                cost.m_dLaborRate = in.dLaborRate;
                cost.m_dEquipmentRate = in.dEquipmentRate;
                cost.CalcTotals();
                return true;
            });
    }

private:
    ISettingsStore& m_Store;
    bool m_bWrite;
    bool m_bAllRead = true;
    const char* m_pOnlySection = nullptr;
    const char* m_pOnlyEntry = nullptr;
    const char* m_pFromSection = nullptr;
    const char* m_pFromEntry = nullptr;
    bool m_bMatched = false;
};

bool CProjectDefaults::ReadWrite(ISettingsStore& store, bool bWrite)
{
    CProjectDefaultsExchange x(store, bWrite);
    Exchange(x);
    return bWrite || x.AllRead();
}

bool CProjectDefaults::ReadOneFrom(ISettingsStore& store, const char* section, const char* entry,
                                   const char* fromSection, const char* fromEntry, bool* pbAllRead)
{
    CProjectDefaultsExchange x(store, false);
    x.ReadOnly(section, entry, fromSection ? fromSection : section, fromEntry ? fromEntry : entry);
    Exchange(x);
    if (!x.AllRead())
        *pbAllRead = false;
    return x.Matched();
}

void CProjectDefaults::Exchange(CProjectDefaultsExchange& x)
{

    const auto texts = Texts();
    for (size_t i = 0; i < m_Texts.size(); ++i)
        x.Text(texts[i].pszSection, texts[i].pszEntry, m_Texts[i]);

    x.Form(
        "Project", "Printer, Page Size", [&] { return StoredForm::WriteSize(m_PageSize); },
        [&](std::string_view t) { return StoredForm::ReadSize(t, m_PageSize); });
    x.Form(
        "Project", "Printer, Page Margins", [&] { return StoredForm::WriteRect(m_PageMargins); },
        [&](std::string_view t) { return StoredForm::ReadRect(t, m_PageMargins); });

    const auto options = ProjectOptionDefaults::Rows();
    for (size_t i = 0; i < m_Options.size(); ++i)
        x.Option(options[i], m_Options[i]);

    const auto air = AirStates();
    for (size_t i = 0; i < m_AirStates.size(); ++i)
        x.AirState(air[i].pszSection, air[i].pszEntry, m_AirStates[i]);

    const auto supplies = VoltPhases();
    for (size_t i = 0; i < m_VoltPhases.size(); ++i)
        x.VoltPhase(supplies[i].pszSection, supplies[i].pszEntry, m_VoltPhases[i]);

    const auto costs = Costs();
    for (size_t i = 0; i < m_Costs.size(); ++i)
        x.Cost(costs[i].pszSection, costs[i].pszEntry, m_Costs[i]);

    const auto fonts = Fonts();
    for (size_t i = 0; i < m_AnnotationFonts.size(); ++i)
        if (fonts[i].pszEntry)
            x.Font("Project", fonts[i].pszEntry, m_AnnotationFonts[i]);

    x.Form(
        "Project", "Annotation Type Hidden",
        [&] { return StoredForm::WriteHiddenAnnotations(m_AnnotationTypeHidden); },
        [&](std::string_view t) { return StoredForm::ReadHiddenAnnotations(t, m_AnnotationTypeHidden); });

    x.Form(
        "Project", "Coordination, Enable",
        [&] { return StoredForm::WriteByteList(std::vector<BYTE>(m_CoordinationEnable.begin(), m_CoordinationEnable.end())); },
        [&](std::string_view t) {
            std::vector<BYTE> v;
            if (!StoredForm::ReadByteList(t, v))
                return false;
            m_CoordinationEnable.RemoveAll();
            for (BYTE b : v)
                m_CoordinationEnable.Add(b);
            return true;
        });

    x.Form(
        "Project", "Domestic, Conversion, Pipe",
        [&] {
            std::vector<double> flat;
            for (const auto& r : m_PipeFixtureUnits) {
                flat.push_back(r.m_dFixtureUnits);
                flat.push_back(r.m_dFlowFlushTank);
                flat.push_back(r.m_dFlowFlushometerValve);
            }
            return StoredForm::WriteRecordList(flat, 3);
        },
        [&](std::string_view t) {
            std::vector<double> flat;
            if (!StoredForm::ReadRecordList(t, 3, flat))
                return false;
            m_PipeFixtureUnits.RemoveAll();
            for (size_t i = 0; i + 2 < flat.size(); i += 3)
                m_PipeFixtureUnits.Add({flat[i], flat[i + 1], flat[i + 2]});
            return true;
        });

    for (size_t type = 0; type < m_WaterHeaterFixtureUnits.size(); ++type) {
        auto& table = m_WaterHeaterFixtureUnits[type];
        const std::string entry = "Domestic, Conversion, Water Heater, System Type " + std::to_string(type);
        x.Form(
            "Project", entry.c_str(),
            [&] {
                std::vector<double> flat;
                for (const auto& r : table) {
                    flat.push_back(r.m_dFixtureUnits);
                    flat.push_back(r.m_dFlow);
                }
                return StoredForm::WriteRecordList(flat, 2);
            },
            [&](std::string_view t) {
                std::vector<double> flat;
                if (!StoredForm::ReadRecordList(t, 2, flat))
                    return false;
                table.RemoveAll();
                for (size_t i = 0; i + 1 < flat.size(); i += 2)
                    table.Add({flat[i], flat[i + 1]});
                return true;
            });
    }
}
