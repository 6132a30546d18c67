// What the project asks of a pump kind when it lists the pumps of a quote: the
// flow (gpm) and head (ft) of its design scenario, the scenario with the
// largest flow. A pump kind implements it beside its component base; the
// project finds it by dynamic cast.
#pragma once

class IPumpDesignPoint {
public:
    virtual ~IPumpDesignPoint() = default;
    virtual double GetDesignFlow() const = 0;
    virtual double GetDesignHead() const = 0;
};
