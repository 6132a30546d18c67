// "Project Shape Properties": line width and colour, fill and colour, and
// drawing on top of the components, for one or several shapes. Every change
// reaches the shapes at once (the schematic repaints before OK), recorded in
// the project's current undo level; Cancel closes without undoing it.
#pragma once

#include "ui/framework/CDlgCommon.h"
#include "ui/framework/core/CShapeEditor.h"

#include <functional>

class QCheckBox;
class QPushButton;

class CDlgProjectShape : public CDlgCommon {
    Q_OBJECT
public:
    enum : int { IdSetDefaults = 7912, IdSpinUp = 79101, IdSpinDown = 79102 };
    // setDefaults stores the width, line colour, fill colour and on-top
    // flag as the defaults of new shapes (and saves them to the profile).
    using SetDefaults = std::function<void(const CShapeEditor::CValues&)>;

    CDlgProjectShape(CProject* project, std::vector<CProjectShape*> shapes, SetDefaults setDefaults = {},
                     QWidget* parent = nullptr);

    CShapeEditor& GetEditor() { return m_Editor; }
    void OnWidthEdited();
    void OnSpin(bool up);
    void OnCheckClicked(int id);
    // A colour chosen for the line (7906) or the fill (7911).
    void OnColorChosen(int id, COLORREF colour);
    void OnSetDefaults();
    void accept() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void EnableControls() override;

private:
    void ApplyNow();
    void ShowColor(int id, COLORREF colour, bool mixed);

    CShapeEditor m_Editor;
    SetDefaults m_SetDefaults;
};
