// Single-value dialogs a command may open with the project, fill, run and
// read: a line length on a PDF background, a line width, a resize factor and
// one of the two program-wide rounding precisions.
#pragma once

#include "ui/framework/CDlgCommon.h"

class CDlgPDFBackgroundLength : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdLength = 5105 };
    explicit CDlgPDFBackgroundLength(CProject* project, QWidget* parent = nullptr);
    double m_dLength = 0.0;  // in; any number, zero and negative included

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

class CDlgPenWidth : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdWidth = 5320 };
    static constexpr double MaxWidth = 10.0;  // in
    explicit CDlgPenWidth(CProject* project, QWidget* parent = nullptr);
    double m_dWidth = 0.0;  // in

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

class CDlgResize : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdScale = 5228 };
    explicit CDlgResize(CProject* project, QWidget* parent = nullptr);
    double m_dScale = 1.0;  // fraction, 0.01 to 100

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

class CDlgRoundingPrecision : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdPrecision = 6938 };
    explicit CDlgRoundingPrecision(CProject* project, QWidget* parent = nullptr);
    // 0 edits the first program-wide precision, anything else the second.
    BYTE m_bSecond = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    double m_dValue = 0.0;
};
