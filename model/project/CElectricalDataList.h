// The project's list of additional electrical lines: owns its records and
// deletes them with itself.
#pragma once

#include "platform/Collections.h"
#include "reports/CElectricalData.h"

class CElectricalDataList : public CMyPtrArray<CElectricalData> {
public:
    CElectricalDataList() = default;
    CElectricalDataList(const CElectricalDataList&) = delete;
    CElectricalDataList& operator=(const CElectricalDataList&) = delete;
    ~CElectricalDataList() { DeleteAll(); }
};
