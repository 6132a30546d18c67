// The tee of refrigerant piping: joins three CPipeRefrigerant connectors.
//
// It stores nothing of its own (see CTee.h); its kind row gives the medium of
// its points, its object-type code and its type name.
#pragma once

#include "components/tees/CTee.h"

class CTeePipeRefrigerant : public CTee {
    DECLARE_DYNAMIC(CTeePipeRefrigerant)

public:
    explicit CTeePipeRefrigerant(CProjectServices* project = nullptr);
    CTeePipeRefrigerant(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeRefrigerant(const CTeePipeRefrigerant& other) = default;
    CTeePipeRefrigerant& operator=(const CTeePipeRefrigerant& other) = default;

    CComponent* Clone() const override { return new CTeePipeRefrigerant(*this); }

private:
    void InitDefaults();
};
