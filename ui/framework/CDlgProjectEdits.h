// Small dialogs whose values the schematic view applies after OK: the
// object's number within its type group, the scale of a PDF background and
// the kinds of project properties merged from a project on the clipboard.
// None of them changes the project itself.
#pragma once

#include "ui/framework/CDlgCommon.h"

class CDlgObjectOrder : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdCurrent = 5483, IdNew = 5484 };
    explicit CDlgObjectOrder(QWidget* parent = nullptr);

    int m_nCurrentNumber = 0;
    int m_nNewNumber = 0;
    int m_nObjectCount = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

class CDlgPDFBackgroundScaling : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdScale = 5228 };
    explicit CDlgPDFBackgroundScaling(CProject* project, QWidget* parent = nullptr);

    // A fraction, 1.0 = 100 %; the caller ignores 0 or less.
    double m_dScale = 1.0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

// Bits of the parts word of a project-properties merge.
enum : DWORD {
    MergeNotes = 0x1,
    MergeElectrical = 0x2,
    MergeCosts = 0x4,
    MergeControlPoints = 0x8,
    MergeFixtureUnits = 0x10,
};

class CDlgMergeProjectProperties : public CDlgCommon {
    Q_OBJECT
public:
    explicit CDlgMergeProjectProperties(QWidget* parent = nullptr);

    DWORD m_dwParts = 0;

    struct CPart {
        int m_nControl;
        const char* m_pszText;
        DWORD m_dwMask;
    };
    static const CPart Parts[5];

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
