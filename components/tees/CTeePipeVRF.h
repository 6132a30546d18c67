// The tee of variable-refrigerant-flow piping: joins three CPipeVRF
// connectors between outdoor units, branch units and indoor units.
//
// It stores nothing of its own (see CTee.h); its kind row gives the medium of
// its points, its object-type code and its type name.
#pragma once

#include "components/tees/CTee.h"

class CTeePipeVRF : public CTee {
    DECLARE_DYNAMIC(CTeePipeVRF)

public:
    explicit CTeePipeVRF(CProjectServices* project = nullptr);
    CTeePipeVRF(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeVRF(const CTeePipeVRF& other) = default;
    CTeePipeVRF& operator=(const CTeePipeVRF& other) = default;

    CComponent* Clone() const override { return new CTeePipeVRF(*this); }

private:
    void InitDefaults();
};
