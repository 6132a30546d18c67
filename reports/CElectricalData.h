// One electrical load for the electrical coordination schedule: who furnishes
// power, starter, disconnect and drive, the supply, one electrical value with
// its kind, and how many identical loads there are. Components build one per
// load; the project keeps a stored list of additional ones.
//
// Stored form, class id 40:
//   version 0: five code bytes, four strings, the supply, then four doubles
//              (motor size, maximum kW, MCA, FLA) and the count.
//   version 1: the four doubles became one data type byte and one value.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"
#include "model/values/CVoltPhase.h"

#include <vector>

class CArchive;
class COrvaneFile;

class CElectricalData {
public:
    static constexpr WORD ClassId = 40;
    static constexpr WORD CurrentVersion = 1;

    enum : BYTE { Flag_EmergencyPower = 0x1 };

    // Kinds of m_dValue.
    enum : BYTE {
        Data_MCA = 0,
        Data_MotorSize = 1,
        Data_MaximumKW = 2,
        Data_FLA = 3,
        Data_MOCP = 4,
        Data_Circuit = 5,
        Data_NotSelected = 255,
    };

    CElectricalData() { Reset(); }
    CElectricalData(const CElectricalData&) = default;
    CElectricalData& operator=(const CElectricalData&) = default;
    virtual ~CElectricalData() = default;

    virtual void Serialize(CArchive& ar, COrvaneFile* pFile);

    // TRUE when any member but the object-type code differs.
    BOOL operator!=(const CElectricalData& other) const;
    BOOL operator==(const CElectricalData& other) const { return !(*this != other); }

    void Reset();
    void Clear();
    BOOL IsMotorSize() const { return m_nDataType == Data_MotorSize; }
    BOOL IsElectricalValue() const;

    static CString GetDataTypeText(int code);
    static CString GetPowerByText(int code);
    static CString GetDisconnectByText(int code);
    static CString GetStarterByText(int code);
    static CString GetVSDByText(int code);
    // Option lists in the order the drop-down lists show them, ended by 255.
    static const BYTE* GetDataTypeList();
    static const BYTE* GetPowerByList();
    static const BYTE* GetDisconnectByList();
    static const BYTE* GetStarterByList();
    static const BYTE* GetVSDByList();

    WORD m_wObjectType = ClassId;
    BYTE m_bFlags = 0;
    BYTE m_nPowerBy = 1;      // 1 electrical, 2 mechanical, 3 automatic temperature controls
    BYTE m_nStarterBy = 1;    // 0 none, 1 electrical, 2 mechanical
    BYTE m_nDisconnectBy = 1; // 0 none, 1 electrical, 2 mechanical
    BYTE m_nVSDBy = 0;        // 0 none, 1 electrical, 2 mechanical, 3 integral by mechanical
    CString m_strIdentification;
    CString m_strDescription;
    CString m_strLocation;
    CString m_strNotes;
    CVoltPhase m_VoltPhase;
    BYTE m_nDataType = Data_NotSelected;
    double m_dValue = 0.0; // in the internal unit of its kind
    int m_nCount = 1;

    // Set by reading a version-0 record that held more than one value: only
    // the one of highest priority was kept. The project turns it into its
    // load warning ("Some additional electrical data changed."). Not stored,
    // not compared.
    BYTE m_bLegacyValuesDropped = 0;
};
