// The tee of steam and condensate piping: joins three CPipeSteam connectors.
//
// It stores nothing of its own (see CTee.h); its kind row gives the medium of
// its points, its object-type code and its type name.
#pragma once

#include "components/tees/CTee.h"

class CTeePipeSteam : public CTee {
    DECLARE_DYNAMIC(CTeePipeSteam)

public:
    explicit CTeePipeSteam(CProjectServices* project = nullptr);
    CTeePipeSteam(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeSteam(const CTeePipeSteam& other) = default;
    CTeePipeSteam& operator=(const CTeePipeSteam& other) = default;

    CComponent* Clone() const override { return new CTeePipeSteam(*this); }

private:
    void InitDefaults();
};
