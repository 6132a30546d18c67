// The insert dialogs that ask for the maker and type of a piece of equipment
// before it is inserted ("Insert Glycol Feed System", "Insert Condensate
// Neutralizer"): a maker
// combo, the list of the types that maker offers, and for the glycol feed
// system the static height above the tank. The choices are program-wide
// (the tool-dialog defaults) and stay, OK or Cancel, for the next opening.
#pragma once

#include "ui/framework/CDlgCommon.h"

#include <functional>

class QComboBox;
class QListWidget;

// What one kind offers: its makers (ended by 0xFFFF), the types of a maker
// (ended by 0xFF), the long text of a type, the type that stays when the
// maker changes, and the maker that offers a type first.
struct CPreferredTypeCatalogue {
    std::function<const WORD*()> m_Makers;
    std::function<const BYTE*(WORD)> m_Types;
    std::function<CString(BYTE)> m_TypeText;
    std::function<BYTE(BYTE, WORD)> m_MatchType;
    std::function<WORD(BYTE)> m_FindMaker;
};

class CDlgInsertPreferredType : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdMaker = 7109, IdType = 5160, IdStaticHeight = 7539 };

    // maker and type are the remembered values the dialog edits in place;
    // staticHeight (ft) is none for a kind without a "Key data" group.
    CDlgInsertPreferredType(const char* title, CProject* project, CPreferredTypeCatalogue catalogue, WORD& maker,
                            BYTE& type, double* staticHeight, QWidget* parent = nullptr);

    void OnMakerChanged();
    void OnTypeChanged();

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void FillMakers();
    void FillTypes();

    CPreferredTypeCatalogue m_Catalogue;
    WORD& m_nMaker;
    BYTE& m_nType;
    double* m_pStaticHeight;
    QComboBox* m_pMakers = nullptr;
    QListWidget* m_pTypes = nullptr;
};

// "Insert Condensate Neutralizer" over the program-wide neutralizer choices;
// no "Key data" group, and a taller type list for the maker's nine models.
class CDlgInsertCondensateNeutralizer : public CDlgInsertPreferredType {
    Q_OBJECT
public:
    explicit CDlgInsertCondensateNeutralizer(CProject* project, QWidget* parent = nullptr);
};

// "Insert Glycol Feed System" over the program-wide glycol feed choices.
class CDlgInsertGlycolFeedSystem : public CDlgInsertPreferredType {
    Q_OBJECT
public:
    explicit CDlgInsertGlycolFeedSystem(CProject* project, QWidget* parent = nullptr);
};
