// What applying a linked load file writes into its target components. The
// component kinds that linked files fill (spaces, imposed loads and the
// terminal units) implement these; applying a record asks its target for the
// interface of its kind and leaves a target without it alone.
//
// Units: airflows cfm, temperatures F, loads and gains Btu/h, areas ft2,
// heights ft, times h, volumes gal.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CPsychrometricData;

// A space: its loads, airflows and room conditions per design scenario.
class ILinkedSpace {
public:
    // The sensible gains a load file gives per cause.
    enum Gain : int { GainPeople, GainEquipment, GainLighting, GainRoof, GainWall, GainWindow, GainSkylight, GainCount };

    virtual ~ILinkedSpace() = default;

    virtual void SetNameText(const CString& text) = 0;
    virtual void SetNumberText(const CString& text) = 0;
    // Bit 0 of the space's first option byte: its values come from a file.
    virtual void SetLinkedOption() = 0;
    // 0: user-defined airflow.
    virtual void SetSupplyMethod(BYTE method) = 0;
    virtual void SetExhaustMethod(BYTE method) = 0;
    virtual BYTE GetVentilationMethod() const = 0;
    virtual BOOL HasPeople() const = 0;
    virtual void SetFloorArea(double area) = 0;
    virtual void SetCeilingHeight(double height) = 0;

    // Per scenario (0 to the project's scenario count - 1).
    virtual void SetSupplyAirflow(int scenario, double cfm) = 0;
    virtual void SetVentilationAirflow(int scenario, double cfm) = 0;
    virtual void SetExhaustAirflow(int scenario, double cfm) = 0;
    virtual CPsychrometricData* GetRoomAirState(int scenario) = 0;
    virtual CPsychrometricData* GetSupplyAirState(int scenario) = 0;
    virtual void SetHeatingSupplyTemperature(int scenario, double temperature) = 0;
    virtual void SetHeatingLoad(int scenario, double load) = 0;
    virtual void SetHeatingPickUpTime(int scenario, double hours) = 0;
    virtual void SetCoilHumidityFactor(int scenario, double factor) = 0;
    virtual void SetSensibleGain(int scenario, Gain gain, double load) = 0;
    virtual void SetNumberOfPeople(int scenario, double people) = 0;
};

// An imposed load: one condition record per design scenario.
class ILinkedImposedLoad {
public:
    // Condition flags: the temperature and the temperature difference are given.
    enum : BYTE { ConditionTemperature = 0x02, ConditionDifference = 0x04 };

    virtual ~ILinkedImposedLoad() = default;

    // 0 hydronic, 2 steam, ...
    virtual BYTE GetLoadKind() const = 0;
    // 1 heating, 2 cooling.
    virtual BYTE GetConditionUsage(int scenario) const = 0;
    virtual BYTE GetConditionFlags(int scenario) const = 0;
    virtual double GetConditionLoad(int scenario) const = 0;
    virtual void SetConditionLoad(int scenario, double load) = 0;
    // The condition's three values with their flags; -999 leaves a value unset.
    virtual void SetConditionValues(int scenario, double temperature, double difference, double third) = 0;
    virtual void SetConditionHead(int scenario, double head) = 0;
    virtual void SetSystemVolume(double volume) = 0;
};

// A terminal unit whose loads a Kavo Load room gives.
class ILinkedTerminal {
public:
    enum Kind : int { ActiveChilledBeam, FanCoil, HeatPump, PassiveChilledBeam };

    virtual ~ILinkedTerminal() = default;

    virtual Kind GetLinkedKind() const = 0;
    // Only part types 3, 5 and 6 take loads from a file.
    virtual BYTE GetPartType() const = 0;
    // 1 heating, 2 cooling.
    virtual BYTE GetScenarioUsage(int scenario) const = 0;

    // Chilled beams: loads of the space they serve. Load-entry mode 0: the
    // sensible and latent loads are given.
    virtual void SetLoadEntryMode(BYTE mode) = 0;
    virtual double GetSpaceHeatingLoad(int scenario) const = 0;
    virtual void SetSpaceHeatingLoad(int scenario, double load) = 0;
    virtual double GetSpaceSensibleLoad(int scenario) const = 0;
    virtual void SetSpaceSensibleLoad(int scenario, double load) = 0;
    virtual double GetSpaceLatentLoad(int scenario) const = 0;
    virtual void SetSpaceLatentLoad(int scenario, double load) = 0;

    // Fan coils and heat pumps: the (sensible) load and the sensible heat ratio.
    virtual double GetLoad(int scenario) const = 0;
    virtual void SetLoad(int scenario, double load) = 0;
    virtual double GetTotalLoad(int scenario) const = 0;
    virtual void SetSensibleHeatRatio(int scenario, double ratio) = 0;
};
