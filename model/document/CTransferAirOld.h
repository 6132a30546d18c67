// A transfer-air record of older project files: two spaces and two values.
// The project no longer keeps these; it reads each one and deletes it at once,
// so that such files still open. Never drawn, edited or written by the
// project (the writer exists for building test files).
//
// Stored form (class id 514), after the CProjectDispObj part:
//   version 0: first space index (int, -1 none), its name when the index names
//              no object, second space index, its name likewise, two doubles.
#pragma once

#include "model/display/CProjectDispObj.h"
#include "platform/CString.h"

class CTransferAirOld : public CProjectDispObj {
    DECLARE_DYNAMIC(CTransferAirOld)

public:
    static constexpr WORD ClassId = 514;
    static constexpr WORD CurrentVersion = 0;

    explicit CTransferAirOld(CProjectServices* project = nullptr);
    ~CTransferAirOld() override;

    void Serialize(CArchive& ar, COrvaneFile* file) override;

    // A space of the schematic (a CSpace), or none.
    CProjectDispObj* GetSpace(int i) const { return i == 0 ? m_pSpace1 : m_pSpace2; }
    const CString& GetSpaceName(int i) const { return i == 0 ? m_strSpace1 : m_strSpace2; }
    double GetValue(int i) const { return i == 0 ? m_dValue1 : m_dValue2; }

private:
    CProjectDispObj* m_pSpace1 = nullptr;  // not owned
    CString m_strSpace1;
    CProjectDispObj* m_pSpace2 = nullptr;  // not owned
    CString m_strSpace2;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
};
