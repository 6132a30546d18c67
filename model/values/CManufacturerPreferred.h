// Manufacturer codes with their display names (also the folder names of the
// selection plug-ins) and the colour groups of the insertion tree; and the
// preferred-manufacturer record that old project files carried.
//
// CManufacturerPreferred stored form (class id 41):
//   version 0: equipment kind (int32), manufacturer (WORD).
#pragma once

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;

// The highest manufacturer code with a name.
constexpr WORD ORVN_LastManufacturer = 57;

// "(None)" for 0, the empty text for 0xFFFF, "Unnamed manufacturer (%4x)"
// for codes without a name.
CString GetManufacturerName(WORD code);
// 1 green, 2 orange, 3 brown, 0 none; the name compares without regard to
// letter case.
int GetManufacturerColorGroup(const CString& name);
// The insertion tree's colour of a group; the given default for group 0.
COLORREF GetManufacturerGroupColor(int group, COLORREF defaultColour);

class CManufacturerPreferred : public CObject {
    DECLARE_DYNAMIC(CManufacturerPreferred)

public:
    static constexpr WORD ClassId = 41;
    static constexpr WORD CurrentVersion = 0;

    CManufacturerPreferred() = default;
    CManufacturerPreferred(int kind, WORD manufacturer) : m_kind(kind), m_manufacturer(manufacturer) {}
    CManufacturerPreferred(const CManufacturerPreferred&) = default;
    CManufacturerPreferred& operator=(const CManufacturerPreferred&) = default;

    bool operator!=(const CManufacturerPreferred& o) const
    {
        return m_kind != o.m_kind || m_manufacturer != o.m_manufacturer;
    }
    bool operator==(const CManufacturerPreferred& o) const { return !(*this != o); }

    WORD GetObjectType() const { return m_objectType; }
    // Group number in the high 16 bits, type number in the low 16 bits.
    int GetKind() const { return m_kind; }
    WORD GetManufacturer() const { return m_manufacturer; }

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    WORD m_objectType = ClassId;
    int m_kind = -1;
    WORD m_manufacturer = 0;
};

using CManufacturerPreferredArray = CMyObArray<CManufacturerPreferred>;
