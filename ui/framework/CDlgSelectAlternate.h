// The alternate-selection dialog of a selection page: "Select alternate"
// asks the component (through FillAlternates) for every other manufacturer
// and type (and, for beams and displacement diffusers, length or dimensions
// and quantity) that meets its requirements; the engineer picks one level
// after the other, each list holding what agrees with the levels above it.
// The levels are kept by CAlternateChooser; OK needs a choice on every level.
#pragma once

#include "ui/framework/CDlgCommon.h"
#include "ui/framework/core/CAlternateChooser.h"

class QButtonGroup;
class QListWidget;

class CDlgSelectAlternate : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdSelectAlternate = 5637 };
    static constexpr int ListIds[4] = {7815, 7817, 7819, 7821};
    static constexpr int RadioIds[4] = {8203, 8204, 8206, 8208};

    // levelCount 2 or 4; labels of the radio buttons per level; radioChoice is
    // the derived class's remembered radio (1 = first), outliving the dialog.
    CDlgSelectAlternate(int levelCount, int* radioChoice, const char* const* labels, CProject* project,
                        QWidget* parent = nullptr);

    // The current combination the dialog starts on.
    void SetManufacturer(int id, const char* name) { m_Chooser.SetLevel(0, id, name); }
    void SetType(int id, const char* name) { m_Chooser.SetLevel(1, id, name); }
    void SetThirdKey(int id, const char* name) { m_Chooser.SetLevel(2, id, name); }
    void SetFourthKey(int id, const char* name) { m_Chooser.SetLevel(3, id, name); }

    int GetSelectedId(int level) const { return m_Chooser.GetSelectedId(level); }
    const CString& GetSelectedName(int level) const { return m_Chooser.GetSelectedName(level); }
    QListWidget* GetList(int level) const { return level >= 0 && level < 4 ? m_pLists[level] : nullptr; }

    // The "Select alternate" button.
    void OnSelectAlternate();
    void EnableControls() override;

protected:
    // Computes the candidates and adds each with AddAlternate.
    virtual void FillAlternates() = 0;
    void AddAlternate(int makerId, const char* maker, int typeId, const char* type)
    {
        m_Chooser.AddAlternate(makerId, maker, typeId, type);
    }
    void AddAlternate(int makerId, const char* maker, int typeId, const char* type, int thirdId, const char* third,
                      int fourthId, const char* fourth)
    {
        m_Chooser.AddAlternate(makerId, maker, typeId, type, thirdId, third, fourthId, fourth);
    }
    void DoDataExchange(CDataExchange& dx) override;

private:
    void ShowLists(const std::vector<CAlternateChooser::CLevelList>& lists, int fromLevel);
    void OnListChosen(int level);

    CAlternateChooser m_Chooser;
    int* m_pRadioChoice;
    QButtonGroup* m_pRadios = nullptr;
    QListWidget* m_pLists[4] = {};
};

// Manufacturer and type.
class CDlgSelectAlternateManufacturerType : public CDlgSelectAlternate {
    Q_OBJECT
public:
    CDlgSelectAlternateManufacturerType(int* radioChoice, CProject* project, QWidget* parent = nullptr);
};

// Manufacturer, type, beam length and quantity.
class CDlgSelectAlternateManufacturerTypeBeamLengthQuantity : public CDlgSelectAlternate {
    Q_OBJECT
public:
    CDlgSelectAlternateManufacturerTypeBeamLengthQuantity(int* radioChoice, CProject* project,
                                                          QWidget* parent = nullptr);
};

// Manufacturer, type, dimensions and quantity.
class CDlgSelectAlternateManufacturerTypeDimensionsQuantity : public CDlgSelectAlternate {
    Q_OBJECT
public:
    CDlgSelectAlternateManufacturerTypeDimensionsQuantity(int* radioChoice, CProject* project,
                                                          QWidget* parent = nullptr);
};
