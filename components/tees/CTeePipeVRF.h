// The tee of variable-refrigerant-flow piping: joins three CPipeVRF
// connectors between outdoor units, branch units and indoor units, and
// carries phases and source shares on the VRF codes
// (CTeeRefrigerantFamily.h).
#pragma once

#include "components/tees/CTeeRefrigerantFamily.h"

class CTeePipeVRF : public CTeeRefrigerantFamily {
    DECLARE_DYNAMIC(CTeePipeVRF)

public:
    explicit CTeePipeVRF(CProjectServices* project = nullptr);
    CTeePipeVRF(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeVRF(const CTeePipeVRF& other) = default;
    CTeePipeVRF& operator=(const CTeePipeVRF& other) = default;

    CComponent* Clone() const override { return new CTeePipeVRF(*this); }
};
