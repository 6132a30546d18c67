// A control point: one monitored or commanded signal of a piece of equipment
// (what is measured or switched, the device that senses or acts on it, and
// the signal kind at the controller).
//
// Stored form (class id 42):
//   version 1: include (BYTE), common (BYTE), integral (BYTE), point type
//              (int32), custom point text, signal type (BYTE), device type
//              (int32), custom device text, note.
//   version 0: as 1 without the integral byte; old point and device codes are
//              renumbered on reading.
#pragma once

#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;

enum : BYTE {
    Signal_AnalogInput = 0,
    Signal_AnalogOutput = 1,
    Signal_DigitalInput = 2,
    Signal_DigitalOutput = 3,
    Signal_None = 255,
};

constexpr int ControlPoint_None = -1;
constexpr int ControlPoint_Custom = -2;

// A constant template entry of an equipment kind; a table ends with point
// type -1.
struct CControlPointTemplate {
    BYTE include;
    BYTE common;
    BYTE integral;
    int pointType;
};

class CControlPoint {
public:
    static constexpr WORD ClassId = 42;
    static constexpr WORD CurrentVersion = 1;

    CControlPoint() = default;
    CControlPoint(BYTE include, BYTE common, BYTE integral, int pointType);
    CControlPoint(const CControlPoint&) = default;
    CControlPoint& operator=(const CControlPoint&) = default;
    virtual ~CControlPoint() = default;

    // Any stored field; the device-relative flag is not compared.
    bool IsDifferent(const CControlPoint& other) const;

    // Sets the point type with its default signal and device.
    void SetPointType(int type);
    void SetCustomPointType(const CString& text);
    void SetDeviceType(int type) { m_deviceType = type; }
    void SetCustomDeviceType(const CString& text)
    {
        m_deviceType = ControlPoint_Custom;
        m_customDevice = text;
    }
    void SetSignalType(BYTE type) { m_signalType = type; }
    void SetNote(const CString& note) { m_note = note; }
    void SetInclude(BOOL include) { m_include = include ? 1 : 0; }
    void SetCommon(BOOL common) { m_common = common ? 1 : 0; }
    void SetIntegral(BOOL integral) { m_integral = integral ? 1 : 0; }
    void SetDeviceRelative(BOOL relative) { m_deviceRelative = relative ? 1 : 0; }

    WORD GetObjectType() const { return m_objectType; }
    BOOL IsIncluded() const { return m_include; }
    BOOL IsCommon() const { return m_common; }
    BOOL IsIntegral() const { return m_integral; }
    BOOL IsDeviceRelative() const { return m_deviceRelative; }
    int GetPointType() const { return m_pointType; }
    int GetDeviceType() const { return m_deviceType; }
    BYTE GetSignalType() const { return m_signalType; }
    const CString& GetCustomPoint() const { return m_customPoint; }
    const CString& GetCustomDevice() const { return m_customDevice; }
    const CString& GetNote() const { return m_note; }

    CString GetPointTypeName() const;
    CString GetDeviceTypeName() const;
    // Input and output exchanged for device-relative points.
    CString GetSignalTypeName() const;

    // The index of the first template entry of this point type, -1 when none.
    int FindInTable(const CControlPointTemplate* table) const;

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    WORD m_objectType = ClassId;
    BYTE m_include = 1;
    BYTE m_common = 0;
    BOOL m_integral = FALSE;
    int m_pointType = ControlPoint_None;
    CString m_customPoint;
    BYTE m_signalType = Signal_None;
    int m_deviceType = ControlPoint_None;
    CString m_customDevice;
    CString m_note;
    BOOL m_deviceRelative = FALSE;
};

CString GetPointTypeText(int pointType);
CString GetDeviceTypeText(int deviceType);
CString GetSignalTypeText(BYTE signal);
int GetDefaultDeviceType(int pointType);
BYTE GetDefaultSignalType(int pointType);
// 0 and 1, 2 and 3 exchanged.
BYTE SwapSignalDirection(BYTE signal);
// The number of point-type codes (0 to the last one).
int GetPointTypeCount();

// Owned by the holder of the array.
class CControlPointArray : public CMyPtrArray<CControlPoint> {
public:
    void CreateFromTable(const CControlPointTemplate* table);
    void UpdateFromTable(const CControlPointTemplate* table);
    void SetDeviceRelative(BOOL relative);
};

// Point types of templates, without repeats.
class CControlPointDescTypeArray : public CMyArray<DWORD> {
public:
    void AddFromTable(const CControlPointTemplate* table);
    // A list ended by -1.
    void AddFromList(const int* list);
};
