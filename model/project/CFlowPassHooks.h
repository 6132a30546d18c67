// What the project's network passes ask of component kinds beyond the
// component base: three-way valves whose third port may take its kind from
// the valve's setting, tees that publish their port results through update
// records, air outlets by their air stream, and pumps that end a head path. A kind implements the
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

class IAirOutletKind {
public:
    virtual ~IAirOutletKind() = default;
    // 2 "Supply"; other kinds start no duct classification walk.
    virtual BYTE GetAirStreamKind() const = 0;
};

class IPumpHeadPathStop {
public:
    virtual ~IPumpHeadPathStop() = default;
    // "Stop series pump head loss path at the next pump".
    virtual BOOL StopsHeadPathAtNextPump() const = 0;
};
