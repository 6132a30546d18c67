#include "ui/framework/CDlgValueSettings.h"

#include "model/globals/COrvaneGlobals.h"
#include "model/units/DataExchange.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {
constexpr int kPercent = 200, kDrawingLength = 801, kLongLength = 806;
}

CDlgPDFBackgroundLength::CDlgPDFBackgroundLength(CProject* project, QWidget* parent)
    : CDlgCommon("PDF Background", project, parent)
{
    auto* form = new QFormLayout;
    AddEdit(form, IdLength, "Line length:");
    GetMainLayout()->addLayout(form);
    AddOkCancel();
}

void CDlgPDFBackgroundLength::DoDataExchange(CDataExchange& dx)
{
    DDX_UnitValue(dx, IdLength, kLongLength, m_dLength, GetProjectServices());
}

CDlgPenWidth::CDlgPenWidth(CProject* project, QWidget* parent) : CDlgCommon("Line Width", project, parent)
{
    auto* form = new QFormLayout;
    AddEdit(form, IdWidth, "Line width:");
    GetMainLayout()->addLayout(form);
    AddOkCancel();
}

void CDlgPenWidth::DoDataExchange(CDataExchange& dx)
{
    DDX_UnitValue(dx, IdWidth, kDrawingLength, m_dWidth, GetProjectServices());
    // The limits are inches whatever the unit system shows.
    if (!dx.HasFailed())
        DDV_DoubleRange(dx, IdWidth, m_dWidth, 0.0, MaxWidth);
}

CDlgResize::CDlgResize(CProject* project, QWidget* parent) : CDlgCommon("Resize", project, parent)
{
    auto* form = new QFormLayout;
    AddEdit(form, IdScale, "Scaling:");
    GetMainLayout()->addLayout(form);
    AddOkCancel();
}

void CDlgResize::DoDataExchange(CDataExchange& dx)
{
    DDX_UnitValue(dx, IdScale, kPercent, m_dScale, GetProjectServices(), false, true);
    if (!dx.HasFailed())
        DDV_PercentRange(dx, IdScale, m_dScale, 0.01, 100.0);
}

CDlgRoundingPrecision::CDlgRoundingPrecision(CProject* project, QWidget* parent)
    : CDlgCommon("Rounding Precision", project, parent)
{
    auto* form = new QFormLayout;
    AddEdit(form, IdPrecision, "Rounding precision:");
    GetMainLayout()->addLayout(form);
    AddOkCancel();
}

void CDlgRoundingPrecision::DoDataExchange(CDataExchange& dx)
{
    // Works on a copy so that only a successful OK changes the program's value.
    double& stored = OrvaneGlobals().m_ToolDialogs.m_dRoundingPrecision[m_bSecond ? 1 : 0];
    if (!dx.IsSaving())
        m_dValue = stored;
    DDX_UnitValue(dx, IdPrecision, kDrawingLength, m_dValue, GetProjectServices());
    if (dx.IsSaving() && !dx.HasFailed())
        stored = m_dValue;
}
