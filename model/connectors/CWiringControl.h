// Control wiring: the four kinds of line that join controllers, sensors,
// actuators and the equipment they control. They carry no flow and run no
// calculation; each stands for a number of wires with a location, a length
// the user enters and a waste allowance for its cost. The four classes are
// one family that differs only in the constants of its kind table.
//
// Stored form, after the CConnector part:
//   analog 0x214, digital 0x215, network 0x216 (version 1): location, wire
//     count, length, waste allowance; version 0 has no wire count (one wire)
//   power 0x217 (version 0): location, wire count, length, waste allowance
#pragma once

#include "model/connectors/CConnector.h"

// The constants of one wiring kind.
struct CWiringKind {
    WORD classId;
    WORD currentVersion;
    BYTE medium;
    COLORREF colour;
    BYTE lineStyle;
    const char* className;
    const char* typeName;
    BYTE prefixTypeCode;
    const char* scheduleTitle;
    const char* headings[3];
    WORD schedulePage;
    WORD reportPage;
    BOOL showsAsReference;
};

class CWiringControl : public CConnector {
    DECLARE_DYNAMIC(CWiringControl)

public:
    const CWiringKind& GetKind() const { return m_kind; }

    BYTE GetMediumType() override { return m_kind.medium; }
    BYTE GetWireCount() override { return m_nWireCount; }
    COLORREF GetWarningColor() override { return m_kind.colour; }
    BYTE GetWarningState(BOOL printing) override { return m_kind.lineStyle; }
    CString GetTypeName() override { return m_kind.typeName; }
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    void Calculate() override {}
    CString* GetLocationTextAddress() override { return &m_strLocation; }
    CProjectDispObj* CopyProperties(const CEquipment* other) override;

    // Adds the other wire's length when it is of the same kind.
    void JoinLength(CConnector* other);
    // The other half of a split: a copy with no length of its own.
    CWiringControl* CreateSplitPart() const;
    BOOL DiffersFrom(const CWiringControl& other) const;
    // Takes what a new wire inherits from a wire of its kind already at the
    // component: flags, status, maker, notes, display settings, location and
    // allowance, not its wire count or length.
    void TakeTemplate(const CWiringControl& other);

    CString m_strLocation;
    BYTE m_nWireCount = 1;
    double m_dLength = 0.0;          // ft, entered by the user
    double m_dWasteAllowance = 0.05; // fraction

protected:
    CWiringControl(const CWiringKind& kind, CProjectServices* project);
    CWiringControl(const CWiringControl& other) = default;

private:
    const CWiringKind& m_kind;
};

#define ORVANE_WIRING_KIND(ClassName)                                                   \
    class ClassName : public CWiringControl {                                           \
        DECLARE_DYNAMIC(ClassName)                                                      \
                                                                                        \
    public:                                                                             \
        static const CWiringKind kKind;                                                 \
        explicit ClassName(CProjectServices* project = nullptr) : CWiringControl(kKind, project) {} \
        ClassName(const ClassName& other) = default;                                    \
        CConnector* CreateCopy() const override { return new ClassName(*this); }        \
    };

ORVANE_WIRING_KIND(CWiringControlAnalog)
ORVANE_WIRING_KIND(CWiringControlDigital)
ORVANE_WIRING_KIND(CWiringControlNetwork)
ORVANE_WIRING_KIND(CWiringControlPower)

#undef ORVANE_WIRING_KIND
