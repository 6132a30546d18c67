// The tee of drain-waste-vent piping: joins three CPipeDWV connectors.
//
// It stores nothing of its own (see CTee.h); its kind row gives the medium of
// its points, its object-type code and its type name.
#pragma once

#include "components/tees/CTee.h"

class CTeePipeDWV : public CTee {
    DECLARE_DYNAMIC(CTeePipeDWV)

public:
    explicit CTeePipeDWV(CProjectServices* project = nullptr);
    CTeePipeDWV(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeDWV(const CTeePipeDWV& other) = default;
    CTeePipeDWV& operator=(const CTeePipeDWV& other) = default;

    CComponent* Clone() const override { return new CTeePipeDWV(*this); }

private:
    void InitDefaults();
};
