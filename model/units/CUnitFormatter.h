// The unit formatter: the one place where a stored value (always in its fixed
// stored unit, nearly always inch-pound) becomes the text the user sees, and
// where a typed value becomes a stored value again.
//
// Two numbering spaces meet here:
//  - a unit code names one unit (1150 cfm, 1152 m³/h); the hundreds give the
//    physical dimension, the inch-pound unit usually ends in 50, SI in 51;
//  - a unit kind names a quantity as the model uses it (1100 airflow, 1300
//    heat load); it fixes the stored unit and, per unit system, the display
//    unit and a fine and a normal rounding step.
//
// Unit systems: 0 inch-pound, 1 SI with airflow in m³/h, 2 SI with airflow in
// l/s. Labels are UTF-8 patterns in which "#" stands for the number.
//
// Numbers are written and parsed in the C locale whatever the user's locale:
// a project must read the same on every machine.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// Placeholders stored in place of a value.
constexpr double ORVN_ValueNotSet = -999.0;
constexpr double ORVN_ValueNotApplicable = -998.0;

// Unit systems.
enum : int {
    UnitSystem_InchPound = 0,
    UnitSystem_SI = 1,        // airflow in m³/h
    UnitSystem_SILitres = 2,  // airflow in l/s
};

// One row of the unit-kind table: how a kind is stored and shown.
struct CUnitKindEntry {
    struct Row {
        int displayUnit;
        double fineStep;
        double normalStep;
    };
    int kind;          // 0 ends the table and stands for every unknown kind
    int storedUnit;
    Row rows[3];       // per unit system 0, 1, 2
};

// The unit-kind table, ended by the entry of kind 0; and its length including
// the ending entry.
const CUnitKindEntry* GetUnitKindTable();
int GetUnitKindTableSize();

// Converts between two unit codes. Unknown pairs give the value unchanged;
// conversions are never chained.
double ConvertUnitValue(double value, int fromUnit, int toUnit);
// The placeholder of a unit kind: 200 gives 1.0, 400 -999, 1600 -998, others 0.
double GetUnsetValue(int kind);
// "%.*g" with precision 15, no conversion, no rounding.
CString FormatPlainNumber(double value);

bool IsStandardMotorHp(double hp);
bool IsStandardMotorKw(double kw);
bool IsStandardPipeSizeInch(double inches);
bool IsStandardPipeSizeDn(double dn);

class CUnitFormatter {
public:
    // Inch-pound primary, SI secondary, no dual display; the currency comes
    // from the user's locale when it can be read.
    CUnitFormatter();
    // As above but with the built-in currency ("$", 0.01, symbol before the
    // number, no space), for tests and for files that must not depend on the
    // machine.
    struct NoLocale {};
    explicit CUnitFormatter(NoLocale);

    // --- settings -------------------------------------------------------
    int GetPrimarySystem() const { return m_primarySystem; }
    int GetSecondarySystem() const { return m_secondarySystem; }
    int GetCurrentSystem() const { return m_currentSystem; }
    bool IsDualDisplay() const { return m_dualDisplay != 0; }
    // Sets primary and current system together; values outside 0-2 are taken
    // as 0 so that a damaged setting cannot index past the table rows.
    void SetPrimarySystem(int system);
    void SetSecondarySystem(int system);
    void SetCurrentSystem(int system);
    void SetDualDisplay(bool dual) { m_dualDisplay = dual ? 1 : 0; }
    // Sets the systems and the dual flag from a project flag word: 0x20 SI,
    // 0x400000 SI airflow in l/s, 0x8 dual units.
    void ApplyProjectFlags(DWORD flags);

    const CString& GetCurrencySymbol() const { return m_currencySymbol; }
    double GetCurrencyStep() const { return m_currencyStep; }
    bool IsCurrencyBefore() const { return m_currencyBefore != 0; }
    bool IsCurrencySpaced() const { return m_currencySpace != 0; }
    void SetCurrency(const CString& symbol, double step, bool before, bool space);
    // Reads symbol, digits and placement from the user's monetary locale; the
    // defaults stay where the locale says nothing.
    void InitCurrencyFromLocale();

    // --- selection ------------------------------------------------------
    void SelectQuantity(int kind, bool fine, bool marks);
    const CUnitKindEntry* GetSelectedKind() const { return m_pKind; }
    bool IsFine() const { return m_fine != 0; }
    bool HasMarks() const { return m_marks != 0; }

    // --- conversion -----------------------------------------------------
    double ConvertToDisplay(int kind, double stored, bool fine = false);
    double ConvertFromDisplay(int kind, double shown, bool fine = false);
    double GetRoundingStep(int kind, bool fine = false);
    // Rounds a display value on the selected kind and the current system.
    double RoundForDisplay(double x) const;

    // --- formatting -----------------------------------------------------
    // Each writes at most size - 1 characters and a zero byte; returns the
    // length written.
    int FormatNumber(char* buffer, int size, double stored) const;
    CString FormatNumber(double stored) const;
    int FormatValue(char* buffer, int size, int kind, double stored, bool fine = false);
    CString FormatValue(int kind, double stored, bool fine = false);
    int FormatWithLabel(char* buffer, int size, double stored) const;
    CString FormatWithLabel(double stored) const;
    int FormatValueWithUnits(char* buffer, int size, int kind, double stored, bool fine = false,
                             bool marks = false);
    CString FormatValueString(int kind, double stored, bool fine = false, bool marks = false);
    int FormatValueDual(char* buffer, int size, int kind, double stored, bool fine = false,
                        bool marks = false);
    CString FormatValueDual(int kind, double stored, bool fine = false, bool marks = false);

    // Label patterns ("#" for the number).
    CString GetUnitPattern(int unitCode) const;
    CString GetCurrentPattern() const;
    // The bare label of a kind for column heads ("cfm").
    int FormatUnits(char* buffer, int size, int kind, bool keepLeadingSpace = false, bool marks = false);
    CString FormatUnits(int kind, bool keepLeadingSpace = false, bool marks = false);

    // --- standard sizes in metric projects ------------------------------
    void SnapMotorPowerToStandard(double& hp) const;
    void SnapPipeSizeToStandard(double& inches) const;

private:
    const CUnitKindEntry::Row& CurrentRow() const;
    bool IsMoneyUnit(int unit) const;
    CString CurrencyLabel() const;

    int m_primarySystem = UnitSystem_InchPound;
    int m_secondarySystem = UnitSystem_SI;
    int m_currentSystem = UnitSystem_InchPound;
    BYTE m_dualDisplay = 0;
    CString m_currencySymbol;
    double m_currencyStep = 0.01;
    BYTE m_currencyBefore = 1;
    BYTE m_currencySpace = 0;
    const CUnitKindEntry* m_pKind = nullptr;
    BYTE m_fine = 0;
    BYTE m_marks = 0;
};

// The program-wide formatter that dialogs use when no project is at hand (the
// one of the program-wide objects; ResetOrvaneGlobals rebuilds it).
CUnitFormatter& GetProgramUnitFormatter();
// Puts the program-wide formatter back to its start-up state (tests).
void ResetProgramUnitFormatter();
