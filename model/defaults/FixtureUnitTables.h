// Fixture-unit to flow conversion tables of domestic water: one table for
// pipes (flush-tank and flushometer-valve flows) and one per water-heater
// system type. Fixture units are counts, flows gpm.
#pragma once

#include "platform/Collections.h"

struct CDomesticPipeFixtureUnitsToFlow {
    double m_dFixtureUnits = 0.0;
    double m_dFlowFlushTank = 0.0;
    double m_dFlowFlushometerValve = 0.0;
    bool operator==(const CDomesticPipeFixtureUnitsToFlow&) const = default;
};

struct CDomesticWaterHeaterFixtureUnitsToFlow {
    double m_dFixtureUnits = 0.0;
    double m_dFlow = 0.0;
    bool operator==(const CDomesticWaterHeaterFixtureUnitsToFlow&) const = default;
};

class CDomesticPipeFixtureUnitsToFlowArray
    : public CMyArray<CDomesticPipeFixtureUnitsToFlow, const CDomesticPipeFixtureUnitsToFlow&> {
public:
    static constexpr int kFactoryRows = 52;
    // Replaces every row by the 52 factory rows.
    void SetFactoryRows();
};

class CDomesticWaterHeaterFixtureUnitsToFlowArray
    : public CMyArray<CDomesticWaterHeaterFixtureUnitsToFlow, const CDomesticWaterHeaterFixtureUnitsToFlow&> {
public:
    static constexpr int kSystemTypes = 4;
    // Replaces every row by the factory rows of system type 0 to 3 (19, 16, 15
    // and 9 rows); any other system type leaves the table unchanged.
    void SetFactoryRows(BYTE nSystemType);
};
