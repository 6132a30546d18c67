// The cost line of an equipment object or of the project: a description, the
// unit costs entered by the user or the project (material, labour time, labour
// and equipment rates), a quantity and the costs derived from them.
//
// Stored form, class id 39:
//   version 0: BYTE flags; description when flag 0x1; four doubles (material
//              cost, labour per unit, labour rate, equipment rate); quantity
//              when flag 0x2.
// Length, quantity kind and the derived costs are never stored: the owner sets
// them again when it is recalculated.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;

class CCostData {
public:
    static constexpr WORD ClassId = 39;
    static constexpr WORD CurrentVersion = 0;

    enum : BYTE {
        Flag_UserDescription = 0x1, // description entered by the user, stored
        Flag_UserQuantity = 0x2,    // quantity entered by the user, stored
    };

    // What the quantity counts.
    enum : BYTE {
        Quantity_Each = 0,
        Quantity_Area = 1,
        Quantity_PipeHydronic = 2,
        Quantity_PipeSteam = 3,
        Quantity_PipeDomestic = 4,
        Quantity_PipeDWV = 5,
        Quantity_PipeRefrigerant = 6,
        Quantity_PipeVRF = 7,
        Quantity_Length = 8,
        Quantity_PipePressurizedWater = 9,
    };

    CCostData();
    explicit CCostData(BYTE flags);
    CCostData(BYTE flags, const CString& description, double quantity, double length);
    CCostData(const CCostData&) = default;
    CCostData& operator=(const CCostData&) = default;
    virtual ~CCostData() = default;

    virtual void Serialize(CArchive& ar, COrvaneFile* pFile);

    // Compares the inputs; the derived costs are not compared.
    BOOL operator!=(const CCostData& other) const;
    BOOL operator==(const CCostData& other) const { return !(*this != other); }

    void Reset();
    void ClearCosts();
    void CalcTotals();
    void CopyCosts(const CCostData& other);
    BOOL IsZero() const;
    void AppendDescription(const char* text, const char* separator);
    // Folds a like line (same flags, description, cost inputs and quantity
    // kind) into this one: quantities, lengths and total costs add up.
    BOOL Merge(const CCostData& other);
    // Whether the quantity kind is a pipe run that the bill of materials
    // converts into pieces.
    BOOL IsPipeQuantity() const;

    WORD m_wObjectType = ClassId;
    BYTE m_bFlags = 0;
    CString m_strDescription;
    double m_dMaterialCost = 0.0;  // per unit
    double m_dLaborPerUnit = 0.0;  // labour time per unit
    double m_dLaborRate = 0.0;     // per unit of labour time
    double m_dEquipmentRate = 0.0; // per unit of labour time
    double m_dQuantity = 1.0;
    double m_dLaborCost = 0.0;     // derived: per unit
    double m_dEquipmentCost = 0.0; // derived: per unit
    double m_dTotalPerUnit = 0.0;  // derived
    double m_dTotalCost = 0.0;     // derived: quantity x total per unit
    double m_dLength = 0.0;        // run length the line stands for, feet
    BYTE m_nQuantityKind = Quantity_Each;
};
