// The tee of refrigerant piping (split systems, condensing units and their
// coils): joins three CPipeRefrigerant connectors and carries phases and
// source shares on the refrigerant codes (CTeeRefrigerantFamily.h).
#pragma once

#include "components/tees/CTeeRefrigerantFamily.h"

class CTeePipeRefrigerant : public CTeeRefrigerantFamily {
    DECLARE_DYNAMIC(CTeePipeRefrigerant)

public:
    explicit CTeePipeRefrigerant(CProjectServices* project = nullptr);
    CTeePipeRefrigerant(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeRefrigerant(const CTeePipeRefrigerant& other) = default;
    CTeePipeRefrigerant& operator=(const CTeePipeRefrigerant& other) = default;

    CComponent* Clone() const override { return new CTeePipeRefrigerant(*this); }
};
