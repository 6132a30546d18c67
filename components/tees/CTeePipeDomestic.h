// The tee of domestic-water piping: joins three CPipeDomestic connectors.
//
// It stores nothing of its own (see CTee.h); its kind row gives the medium of
// its points, its object-type code and its type name.
#pragma once

#include "components/tees/CTee.h"

class CTeePipeDomestic : public CTee {
    DECLARE_DYNAMIC(CTeePipeDomestic)

public:
    explicit CTeePipeDomestic(CProjectServices* project = nullptr);
    CTeePipeDomestic(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeDomestic(const CTeePipeDomestic& other) = default;
    CTeePipeDomestic& operator=(const CTeePipeDomestic& other) = default;

    CComponent* Clone() const override { return new CTeePipeDomestic(*this); }

private:
    void InitDefaults();
};
