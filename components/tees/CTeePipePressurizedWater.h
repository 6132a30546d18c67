// The tee of the pressurized-water lines that feed humidifier generators and
// their dispersion grids: joins three CPipePressurizedWater connectors.
//
// It stores nothing of its own (see CTee.h); its kind row gives the medium of
// its points, its object-type code and its type name.
#pragma once

#include "components/tees/CTee.h"

class CTeePipePressurizedWater : public CTee {
    DECLARE_DYNAMIC(CTeePipePressurizedWater)

public:
    explicit CTeePipePressurizedWater(CProjectServices* project = nullptr);
    CTeePipePressurizedWater(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipePressurizedWater(const CTeePipePressurizedWater& other) = default;
    CTeePipePressurizedWater& operator=(const CTeePipePressurizedWater& other) = default;

    CComponent* Clone() const override { return new CTeePipePressurizedWater(*this); }

private:
    void InitDefaults();
};
