// The variable-speed drive as a pump carries it: its stored form, its link to
// the host whose motor it drives, and the maker and model its host's
// selection rules write. This is the part of the drive the pump family needs;
// the drive's own types, terminal-strip layouts, calculation, selection and
// drawing come with the drive kind itself.
//
// Stored form (class id 0x107E), after the CComponent part:
//   version 1: type (BYTE), compact layout, number top to bottom, add I/O
//              headings (BYTE 0/1 each), location text, length, width,
//              height (doubles), emergency power, power by, disconnect by
//              (BYTEs), the selection input (count, type, 50 Hz BYTEs,
//              horsepower double, volts WORD, phases BYTE), then the left and
//              the right terminal strip: entry count (int32), per entry
//              permissions and type (BYTEs) and three descriptions
//   version 0: a supply record after the dimensions, no disconnect by
#pragma once

#include "model/component/CComponent.h"

#include <vector>

class CVariableSpeedDrive : public CComponent {
    DECLARE_DYNAMIC(CVariableSpeedDrive)

public:
    static constexpr WORD ClassId = 0x107E;
    static constexpr WORD CurrentVersion = 1;
    // A terminal strip has at most one entry per connect point of the drive.
    static constexpr int kMaxConfigEntries = 131;

    struct CConfigEntry {
        BYTE m_Permissions = 0xFF;
        BYTE m_EntryType = 0;
        CString m_Description[3];
        bool operator==(const CConfigEntry& o) const
        {
            return m_Permissions == o.m_Permissions && m_EntryType == o.m_EntryType &&
                   m_Description[0] == o.m_Description[0] && m_Description[1] == o.m_Description[1] &&
                   m_Description[2] == o.m_Description[2];
        }
    };

    explicit CVariableSpeedDrive(CProjectServices* project = nullptr);
    CVariableSpeedDrive(const CVariableSpeedDrive& other);
    CVariableSpeedDrive& operator=(const CVariableSpeedDrive& other);
    ~CVariableSpeedDrive() override;

    // TRUE when the component part or a stored member differs.
    BOOL IsDifferentFrom(const CVariableSpeedDrive& other) const;

    void AttachToHost(CComponent* host, int driveIndex);
    // The base's view of a drive: the motor index it drives and its binding.
    BOOL GetHostedDriveIndex(int& driveIndex) const override
    {
        driveIndex = m_HostDriveIndex;
        return TRUE;
    }
    BOOL BindToDriveHost(CComponent* host, int driveIndex) override
    {
        AttachToHost(host, driveIndex);
        return TRUE;
    }
    CComponent* GetHost() const { return m_pHost; }
    int GetHostDriveIndex() const { return m_HostDriveIndex; }
    // The host's emergency-power bit, power-by and disconnect-by codes.
    void SetHostOptions(BYTE emergencyPower, BYTE powerBy, BYTE disconnectBy);
    BYTE GetEmergencyPower() const { return m_EmergencyPower; }
    BYTE GetPowerBy() const { return m_PowerBy; }
    BYTE GetDisconnectBy() const { return m_DisconnectBy; }
    BYTE GetType() const { return m_Type; }

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CString GetTypeName() override { return "Variable Speed Drive"; }
    CComponent* Clone() const override { return new CVariableSpeedDrive(*this); }

    // Lets the component base build drives for hosts that need one.
    static void RegisterFactory();

private:
    void ReadConfig(CArchive& ar, COrvaneFile* file, std::vector<CConfigEntry>& entries);
    static void WriteConfig(CArchive& ar, const std::vector<CConfigEntry>& entries);

    BYTE m_Type = 2;
    BYTE m_CompactLayout = 0;
    BYTE m_NumberTopToBottom = 1;
    BYTE m_AddIOHeadings = 1;
    CString m_Location;
    std::vector<CConfigEntry> m_LeftSideConfig;
    std::vector<CConfigEntry> m_RightSideConfig;
    double m_Length = 0.0;
    double m_Width = 0.0;
    double m_Height = 0.0;
    BYTE m_EmergencyPower = 0;
    BYTE m_PowerBy = 1;
    BYTE m_DisconnectBy = 2;
    // The stored selection input, member by member.
    BYTE m_InputCount = 0;
    BYTE m_InputType = 0;
    BYTE m_Input50Hz = 0;
    double m_InputHorsepower = 0.0;
    WORD m_InputVolts = 0;
    BYTE m_InputPhases = 0;
    CComponent* m_pHost = nullptr;  // not owned
    int m_HostDriveIndex = 0;
};
