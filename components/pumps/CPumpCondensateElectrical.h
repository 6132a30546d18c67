// The electric condensate pump of old project files. Boiler feed units,
// condensate return units, deaerators and surge tanks of older files hold an
// array of them; the owner reads them with this class and drops them, since
// its own electrical data replaced theirs. It is never placed, drawn,
// calculated or saved by itself.
//
// Stored form (class id 0x1043), after the CComponent part:
//   version 2: flag (BYTE), motor power (double, hp), supply, five option
//              bytes, four doubles, a byte, a double, two doubles
//   version 1: two more doubles after the motor power
//   version 0: also no option bytes
#pragma once

#include "model/component/CComponent.h"
#include "model/values/CVoltPhase.h"

class CPumpCondensateElectrical : public CComponent {
    DECLARE_DYNAMIC(CPumpCondensateElectrical)

public:
    static constexpr WORD ClassId = 0x1043;
    static constexpr WORD CurrentVersion = 2;

    CPumpCondensateElectrical(CProjectServices* project, CComponent* owner);
    ~CPumpCondensateElectrical() override;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CComponent* Clone() const override { return new CPumpCondensateElectrical(*this); }

    BYTE m_Flag = 0;
    double m_MotorPower = 0.0;  // hp
    CVoltPhase m_VoltPhase{460, 3};
    BYTE m_Options[5] = {0, 1, 1, 1, 0};
    double m_Values[4] = {0.0, 0.0, 0.0, 0.0};
    BYTE m_Byte = 4;
    double m_Rating = 250.0;
    double m_Factors[2] = {1.0, 1.0};
};

// Reads the array of electric condensate pumps that an owner of an older
// version stores (a DWORD count, then per element its WORD class id and the
// pump), and drops them: the owner's own electrical data replaced theirs. It
// sets the project's notice that the electric pump data changed. Any other
// class id, or a count larger than any file could hold, stops the load with
// the invalid-format error carrying ownerText ("CDeaerator: pumpArray:
// Unsupported Object Type" and the like).
void ReadLegacyElectricCondensatePumps(CArchive& ar, COrvaneFile* file, CProjectServices* project, CComponent* owner,
                                       const char* ownerText);

