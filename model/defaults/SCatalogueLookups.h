// Lookups into the equipment catalogues by which some program-wide answers are
// derived at start-up from a default type code: the first manufacturer that
// offers the type (0xFFFF when none does) and whether a boiler type is a
// condensing one. The equipment families install them; an empty function
// stands for the built-in catalogues' answer.
#pragma once

#include "platform/Types.h"

#include <functional>

// The equipment kinds whose default manufacturer the wizard answer records
// derive from a default type (and, for kinds with media, a medium).
enum class ECatalogueKind {
    BoilerSteam,
    ChillerAC,
    ChillerACHR,
    ChillerWC,
    ChillerWCHR,
    HeatPumpAF,
    HeatPumpAFHR,
    HeatPumpFF,
    HeatPumpFFHR,
    ValvePressureReducing,
    ValveControl2Way,
    Flowmeter,
    BoilerFeed,
    CondensateReturn,
};

struct SCatalogueLookups {
    std::function<WORD(BYTE nType)> hydronicBoilerManufacturerOfType;
    std::function<WORD(BYTE nType)> condensateNeutralizerManufacturerOfType;
    std::function<WORD(BYTE nType)> glycolFeedSystemManufacturerOfType;
    std::function<bool(BYTE nType)> isBoilerTypeCondensing;
    // The first manufacturer of a kind that offers the type in the medium;
    // empty (or 0xFFFF) until the kind's family installs its catalogue.
    std::function<WORD(ECatalogueKind kind, BYTE nMedium, BYTE nType)> manufacturerOfType;
};
