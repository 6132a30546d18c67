#include "assemblies/CDataEquipment.h"

#include "components/pumps/CDeaerator.h"
#include "components/pumps/CPumpCondensateMechanical.h"
#include "model/globals/COrvaneGlobals.h"

namespace {

const SCatalogueLookups& Lookups() { return OrvaneGlobals().GetLookups(); }

// Steam is medium 2 of the kinds that have media.
constexpr BYTE kSteam = 2;

} // namespace

WORD DefaultHydronicBoilerManufacturer(BYTE type)
{
    if (Lookups().hydronicBoilerManufacturerOfType)
        return Lookups().hydronicBoilerManufacturerOfType(type);
    // Built in: only the generic maker 0 offers hot-water boiler types, 0 to 24.
    return type <= 24 ? 0 : kNoManufacturer;
}

WORD DefaultCondensateNeutralizerManufacturer(BYTE type)
{
    if (Lookups().condensateNeutralizerManufacturerOfType)
        return Lookups().condensateNeutralizerManufacturerOfType(type);
    // Built in: maker 36 (listed first) offers types 3 to 11, the generic
    // maker 0 types 0 to 2.
    if (type >= 3 && type <= 11)
        return 36;
    return type <= 2 ? 0 : kNoManufacturer;
}

WORD DefaultGlycolFeedSystemManufacturer(BYTE type)
{
    if (Lookups().glycolFeedSystemManufacturerOfType)
        return Lookups().glycolFeedSystemManufacturerOfType(type);
    return 36;
}

BOOL IsDefaultBoilerTypeCondensing(BYTE type)
{
    if (Lookups().isBoilerTypeCondensing)
        return Lookups().isBoilerTypeCondensing(type) ? TRUE : FALSE;
    // The condensing types of the built-in list; 0 to 20 never condense.
    switch (type) {
    case 21: case 22: case 26: case 27: case 32: case 35: case 77: case 79: case 94:
        return TRUE;
    default:
        return FALSE;
    }
}

WORD DefaultManufacturerOfType(ECatalogueKind kind, BYTE medium, BYTE type)
{
    return Lookups().manufacturerOfType ? Lookups().manufacturerOfType(kind, medium, type) : kNoManufacturer;
}

CDataBoilerHydronic::CDataBoilerHydronic()
    : m_Manufacturer(DefaultHydronicBoilerManufacturer(m_Type)),
      m_IncludeNeutralizer(IsDefaultBoilerTypeCondensing(m_Type) != FALSE),
      m_NeutralizerManufacturer(DefaultCondensateNeutralizerManufacturer(m_NeutralizerType))
{
}

CDataChillerAC::CDataChillerAC(ECatalogueKind kind) : m_Manufacturer(DefaultManufacturerOfType(kind, 0, m_Type)) {}

CDataChillerWC::CDataChillerWC(ECatalogueKind kind) : m_Manufacturer(DefaultManufacturerOfType(kind, 0, m_Type)) {}

CDataHeatPumpAF::CDataHeatPumpAF(ECatalogueKind kind) : m_Manufacturer(DefaultManufacturerOfType(kind, 0, m_Type))
{
}

CDataHeatPumpFF::CDataHeatPumpFF(ECatalogueKind kind) : m_Manufacturer(DefaultManufacturerOfType(kind, 0, m_Type))
{
}

CDataGlycolFeedSystem::CDataGlycolFeedSystem() : m_Manufacturer(DefaultGlycolFeedSystemManufacturer(m_Type)) {}

CDataBoilerSteam::CDataBoilerSteam()
    : m_Manufacturer(DefaultManufacturerOfType(ECatalogueKind::BoilerSteam, kSteam, m_Type))
{
}

CDataValvePressureReducing::CDataValvePressureReducing()
    : m_Manufacturer(DefaultManufacturerOfType(ECatalogueKind::ValvePressureReducing, kSteam, m_Type))
{
}

CDataValveControl2Way::CDataValveControl2Way()
    : m_Manufacturer(DefaultManufacturerOfType(ECatalogueKind::ValveControl2Way, kSteam, m_Type))
{
}

CDataFlowmeter::CDataFlowmeter()
    : m_Manufacturer(DefaultManufacturerOfType(ECatalogueKind::Flowmeter, static_cast<BYTE>(m_Medium), m_Type))
{
}

CDataPumpCondensateMechanical::CDataPumpCondensateMechanical()
    : CDataCondensateUnit(6, GetPumpCondensateMechanicalManufacturerOfType(6))
{
}

CDataDeaerator::CDataDeaerator() : CDataCondensateUnit(9, GetDeaeratorManufacturerOfType(9)) {}

CDataBoilerFeed::CDataBoilerFeed()
    : CDataCondensateUnit(6, DefaultManufacturerOfType(ECatalogueKind::BoilerFeed, kSteam, 6))
{
}

CDataCondensateReturn::CDataCondensateReturn()
    : CDataCondensateUnit(2, DefaultManufacturerOfType(ECatalogueKind::CondensateReturn, kSteam, 2))
{
}
