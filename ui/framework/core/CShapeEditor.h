// The edit state of "Project Shape Properties": one or several shapes (a
// group stands for its members) edited through five working values, the
// line width, line colour, filled, fill colour and on top. A value the
// shapes disagree on is mixed; a value the user sets is changed and goes at
// once into every shape through a clone, with an undo item per shape that
// differs. Qt-free so the rules run without a window.
#pragma once

#include "platform/Types.h"
#include "ui/framework/core/CEditStateLists.h"

#include <vector>

class CProjectShape;
class CUndoServices;

class CShapeEditor : public CEditStateLists {
public:
    enum : int { IdWidth = 7908, IdSpin = 7910, IdLineColor = 7906, IdFilled = 5775, IdFillColor = 7911, IdOnTop = 5774 };
    // The smallest width the down arrow leaves (drawing inches) and its step.
    static constexpr double WidthStep = 0.01;

    struct CValues {
        double m_dWidth = 0.01;
        COLORREF m_LineColor = 0;
        BYTE m_bFilled = 0;
        COLORREF m_FillColor = 0;
        BYTE m_bOnTop = 0;
    };

    // undo receives one item per shape a change alters (none: nothing recorded).
    explicit CShapeEditor(std::vector<CProjectShape*> shapes, CUndoServices* undo = nullptr);

    // Several objects, or any group (its members may differ).
    bool IsMultiple() const { return m_bMultiple; }
    CValues& GetWorking() { return m_Working; }
    const CValues& GetWorking() const { return m_Working; }

    // Compares every collected shape with the first one again.
    void Compare();
    // The user set a value: marks its control changed.
    void SetChanged(int id) { SetControlChanged(-1, id, 0); }
    // Writes the changed values into every edited shape that then differs
    // (undo image first). True when anything changed.
    bool ApplyChanges();
    // The up-down arrows beside the width: +0.01, or -0.01 but not below 0.01.
    void StepWidth(bool up);

    // "Set Shape Defaults" needs one value of each default (filled is not one).
    bool CanSetDefaults(bool editable) const;
    // "Fill" colour: only while the shapes agree on filled and are filled.
    bool CanChooseFill(bool editable) const;

private:
    static void Collect(CProjectShape* shape, std::vector<CProjectShape*>& out);
    void WriteChanged(CProjectShape& target) const;

    std::vector<CProjectShape*> m_Shapes;
    CUndoServices* m_pUndo;
    CValues m_Working;
    bool m_bMultiple = false;
};
