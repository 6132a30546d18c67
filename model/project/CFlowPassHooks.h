// What the project's flow-direction pass and tee settling ask of component
// kinds that take part in them beyond the component base: three-way valves
// whose third port may take its kind from the valve's setting, and tees that
// publish their port results through update records. A kind implements the
// interface beside its component base; the project finds it by dynamic cast.
#pragma once

#include "platform/Types.h"

class IThreeWayValveFlow {
public:
    virtual ~IThreeWayValveFlow() = default;
    // Secondary-port settings.
    enum : BYTE { Port_SetByPipe = 0, Port_None = 1, Port_Dual = 2, Port_Mixing = 3, Port_Diverting = 4 };
    // Copies the port kinds of the scenario from the project's graph and
    // refreshes the flag that tells the third port took its kind from the
    // setting.
    virtual void RefreshPortKinds(int scenario) = 0;
    virtual BYTE GetSecondaryPortSetting(int scenario) const = 0;
    virtual void SetThirdPortFromSetting(int scenario, BYTE flag) = 0;
};

class ITeePortUpdate {
public:
    virtual ~ITeePortUpdate() = default;
    // Queues (through the project) the update records by which the tee
    // publishes its port results; may do nothing.
    virtual void QueuePortUpdates() = 0;
};
