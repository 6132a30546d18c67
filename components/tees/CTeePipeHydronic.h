// The tee of hydronic piping: joins three CPipeHydronic connectors. The
// 3-way control, mixing and zone valves build on it.
//
// It stores nothing of its own (see CTee.h); its kind row gives the medium of
// its points, its object-type code and its type name.
#pragma once

#include "components/tees/CTee.h"

class CTeePipeHydronic : public CTee {
    DECLARE_DYNAMIC(CTeePipeHydronic)

public:
    explicit CTeePipeHydronic(CProjectServices* project = nullptr);
    CTeePipeHydronic(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeHydronic(const CTeePipeHydronic& other) = default;
    CTeePipeHydronic& operator=(const CTeePipeHydronic& other) = default;

    CComponent* Clone() const override { return new CTeePipeHydronic(*this); }

private:
    void InitDefaults();
};
