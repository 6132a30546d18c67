// Dialog data exchange: moving values between model fields and the controls
// of pages, dialogs and grids, with range checks and their messages.
//
// The routines know nothing of windows: a dialog hands them a CDataExchange
// that reaches its controls by id (the Qt dialogs implement it). Saving means
// reading the controls into the model, loading the reverse. A failure shows a
// warning through the exchange and marks the exchange failed; the routine
// returns false and the dialog keeps the page open on the failed control.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CProjectServices;

// Check-box states.
enum : int {
    Check_Unchecked = 0,
    Check_Checked = 1,
    Check_Indeterminate = 2,
};

class CDataExchange {
public:
    explicit CDataExchange(bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}
    virtual ~CDataExchange() = default;

    bool IsSaving() const { return m_bSaveAndValidate; }
    // True while a page reloads every control (a different scenario shown, for
    // example): the control with the focus is then exchanged too.
    bool m_bRefreshAll = false;

    // --- what the dialog provides -------------------------------------------
    // The edit control's modified flag (set when the user typed into it).
    virtual bool IsModified(int controlId) const = 0;
    virtual CString GetText(int controlId) const = 0;
    virtual void SetText(int controlId, const CString& text) = 0;
    virtual bool HasFocus(int controlId) const = 0;
    virtual int GetCheck(int controlId) const = 0;
    virtual void SetCheck(int controlId, int state) = 0;
    // A warning box with the text.
    virtual void Warn(const CString& text) = 0;

    // --- exchange state ---------------------------------------------------------
    // Records the failure on the control (the first one is kept) and returns
    // false for the routine to pass on.
    bool Fail(int controlId);
    bool HasFailed() const { return m_failed; }
    int GetFailedControl() const { return m_failedControl; }

private:
    bool m_bSaveAndValidate;
    bool m_failed = false;
    int m_failedControl = 0;
};

// The message texts.
extern const char* const DDX_MsgEnterNumber;          // "Enter a number."
extern const char* const DDX_MsgIntegerRange;         // "Enter an integer between %1 and %2."
extern const char* const DDX_MsgNumberRange;          // "Enter a number between %1 and %2."
extern const char* const DDX_MsgPositiveInteger;      // "Enter a positive integer."
extern const char* const DDX_MsgTempChangePositive;   // "Fluid temperature change must be a positive value."
extern const char* const DDX_MsgTempChangeNegative;   // "Fluid temperature change must be a negative value."

// Flag bit of the temperature-change checks.
constexpr DWORD DDV_CheckTemperatureChangeSign = 0x100;

// The focus rule: the control with the input focus is left alone unless every
// control is being reloaded.
bool ShouldExchangeControl(const CDataExchange& dx, int controlId);

// Numbers from the start of a text (spaces and tabs skipped, anything after
// the number ignored). A result of 0 whose text does not begin with "0"
// fails, so that letters alone are not read as zero. Independent of the
// user's locale: the decimal separator is always a dot.
bool ParseUnsigned(const char* text, unsigned long& value);
bool ParseDouble(const char* text, double& value);

// Unsigned decimal numbers in edit controls; BYTE and WORD store their limit
// when a larger number is typed.
bool DDX_ByteValue(CDataExchange& dx, int controlId, BYTE& value, bool blank = false);
bool DDX_WordValue(CDataExchange& dx, int controlId, WORD& value, bool blank = false);
bool DDX_IntValue(CDataExchange& dx, int controlId, int& value, bool blank = false);

// Check boxes over masked bits or a whole byte; the indeterminate state of a
// three-state box changes nothing.
bool DDX_CheckByteFlag(CDataExchange& dx, int controlId, BYTE& flags, BYTE mask, bool setWhenChecked = true);
bool DDX_CheckBool(CDataExchange& dx, int controlId, BYTE& value, bool setWhenChecked = true);

bool DDX_TextOrBlank(CDataExchange& dx, int controlId, CString& text, bool blank = false);

// Range checks, while saving only.
bool DDV_ByteRange(CDataExchange& dx, int controlId, BYTE value, BYTE min, BYTE max);
bool DDV_WordRange(CDataExchange& dx, int controlId, WORD value, WORD min, WORD max);
bool DDV_DwordRange(CDataExchange& dx, int controlId, DWORD value, DWORD min, DWORD max);
bool DDV_DoubleRange(CDataExchange& dx, int controlId, double value, double min, double max);
// The value is a fraction; the message shows the range in percent.
bool DDV_PercentRange(CDataExchange& dx, int controlId, double fraction, double min, double max);
bool DDV_TemperatureChangeNegative(CDataExchange& dx, int controlId, double value, DWORD flags);
bool DDV_TemperatureChangePositive(CDataExchange& dx, int controlId, double value, DWORD flags);

// A stored value with units in an edit control, through the project's unit
// formatter (the program-wide one without a project). Returns true when the
// control was edited.
bool DDX_UnitValue(CDataExchange& dx, int controlId, int kind, double& value, CProjectServices* project,
                   bool blank = false, bool fine = false);
