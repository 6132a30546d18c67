#include "ui/framework/CDlgProjectEdits.h"

#include "model/units/DataExchange.h"
#include "ui/framework/CQtDataExchange.h"
#include "ui/framework/core/FlagSetters.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// A whole number in an edit, as the plain integer exchange reads it:
// spaces around it allowed, nothing else.
bool ExchangeInteger(CDataExchange& dx, int id, int& value)
{
    if (!dx.IsSaving()) {
        CString text;
        text.Format("%d", value);
        dx.SetText(id, text);
        return true;
    }
    const CString text = dx.GetText(id);
    const char* p = text;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (end == p || !end || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
        dx.Warn("Enter an integer.");
        return dx.Fail(id);
    }
    value = static_cast<int>(v);
    return true;
}

bool ValidateIntRange(CDataExchange& dx, int id, int value, int minimum, int maximum)
{
    if (!dx.IsSaving() || (value >= minimum && value <= maximum))
        return true;
    CString text(DDX_MsgIntegerRange), a, b;
    a.Format("%d", minimum);
    b.Format("%d", maximum);
    text.Replace("%1", a);
    text.Replace("%2", b);
    dx.Warn(text);
    return dx.Fail(id);
}

}  // namespace

CDlgObjectOrder::CDlgObjectOrder(QWidget* parent) : CDlgCommon("Object Order", nullptr, parent)
{
    auto* form = new QFormLayout;
    AddEdit(form, IdCurrent, "Current object number:")->setReadOnly(true);
    AddEdit(form, IdNew, "New object number:");
    GetMainLayout()->addLayout(form);
    AddOkCancel();
}

void CDlgObjectOrder::DoDataExchange(CDataExchange& dx)
{
    if (!dx.IsSaving())
        ExchangeInteger(dx, IdCurrent, m_nCurrentNumber);
    if (ExchangeInteger(dx, IdNew, m_nNewNumber))
        ValidateIntRange(dx, IdNew, m_nNewNumber, 1, m_nObjectCount);
}

CDlgPDFBackgroundScaling::CDlgPDFBackgroundScaling(CProject* project, QWidget* parent)
    : CDlgCommon("PDF Background", project, parent)
{
    auto* form = new QFormLayout;
    AddEdit(form, IdScale, "Scaling:");
    GetMainLayout()->addLayout(form);
    AddOkCancel();
}

void CDlgPDFBackgroundScaling::DoDataExchange(CDataExchange& dx)
{
    DDX_UnitValue(dx, IdScale, 200, m_dScale, GetProjectServices());
}

const CDlgMergeProjectProperties::CPart CDlgMergeProjectProperties::Parts[5] = {
    {6854, "Electrical, additional", MergeElectrical},
    {6856, "Control points", MergeControlPoints},
    {6857, "Cost data", MergeCosts},
    {6918, "Domestic fixture units to flow conversion data", MergeFixtureUnits},
    {6853, "Notes", MergeNotes},
};

CDlgMergeProjectProperties::CDlgMergeProjectProperties(QWidget* parent)
    : CDlgCommon("Merge Project Properties", nullptr, parent)
{
    auto* box = new QGroupBox("Project properties", this);
    auto* col = new QVBoxLayout(box);
    for (const CPart& part : Parts) {
        auto* check = new QCheckBox(QString::fromUtf8(part.m_pszText), this);
        check->setObjectName(CQtDataExchange::ControlName(part.m_nControl));
        col->addWidget(check);
    }
    GetMainLayout()->addWidget(box);
    AddOkCancel();
}

void CDlgMergeProjectProperties::DoDataExchange(CDataExchange& dx)
{
    for (const CPart& part : Parts) {
        if (dx.IsSaving())
            SetDwordFlag(dx.GetCheck(part.m_nControl) == Check_Checked, m_dwParts, part.m_dwMask);
        else
            dx.SetCheck(part.m_nControl, (m_dwParts & part.m_dwMask) ? Check_Checked : Check_Unchecked);
    }
}
