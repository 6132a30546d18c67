// Lookups into the equipment catalogues by which some program-wide answers are
// derived at start-up from a default type code: the first manufacturer that
// offers the type (0xFFFF when none does) and whether a boiler type is a
// condensing one. The equipment families install them; an empty function
// stands for the built-in catalogues' answer.
#pragma once

#include "platform/Types.h"

#include <functional>

struct SCatalogueLookups {
    std::function<WORD(BYTE nType)> hydronicBoilerManufacturerOfType;
    std::function<WORD(BYTE nType)> condensateNeutralizerManufacturerOfType;
    std::function<WORD(BYTE nType)> glycolFeedSystemManufacturerOfType;
    std::function<bool(BYTE nType)> isBoilerTypeCondensing;
};
