// CProject: units and value formatting through the project's formatter, the
// glycol callout prefix, motor speeds at the supply frequency and the two
// drawing scalings with the rescaling of the objects drawn at them.
#include "model/project/CProject.h"

#include "model/connectors/CConnector.h"
#include "model/display/CAnnotation.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/values/CFluid.h"
#include "platform/numeric/Numeric.h"

#include <cstring>

double CProject::ConvertToDisplay(int quantity, double value, bool fine) const
{
    return m_UnitFormatter.ConvertToDisplay(quantity, value, fine);
}

double CProject::ConvertFromDisplay(int quantity, double value, bool fine) const
{
    return m_UnitFormatter.ConvertFromDisplay(quantity, value, fine);
}

int CProject::FormatValue(char* buffer, int size, int quantity, double value, bool fine) const
{
    return m_UnitFormatter.FormatValue(buffer, size, quantity, value, fine);
}

CString CProject::FormatNumberString(int quantity, double value, bool fine) const
{
    char buffer[100];
    FormatValue(buffer, sizeof buffer, quantity, value, fine);
    return CString(buffer);
}

CString CProject::FormatValueString(int quantity, double value, bool fine, bool marks) const
{
    return m_UnitFormatter.FormatValueString(quantity, value, fine, marks);
}

int CProject::FormatValueWithUnits(char* buffer, int size, int quantity, bool fine, double value, bool marks) const
{
    return m_UnitFormatter.FormatValueWithUnits(buffer, size, quantity, value, fine, marks);
}

CString CProject::FormatValueDual(int quantity, double value, bool fine, bool marks) const
{
    return m_UnitFormatter.FormatValueDual(quantity, value, fine, marks);
}

CString CProject::GetUnitLabelString(int quantity, bool fine, bool marks) const
{
    return m_UnitFormatter.FormatUnits(quantity, false, marks);
}

int CProject::GetUnitLabel(char* buffer, int size, int quantity, bool fine, bool marks, bool keepLeadingSpace) const
{
    return m_UnitFormatter.FormatUnits(buffer, size, quantity, keepLeadingSpace, marks);
}

CString CProject::ApplyFluidPrefix(int fluidKind, const CString& text) const
{
    // Kinds outside a byte are no glycol (a wrapped value could look like one).
    const bool glycol = fluidKind >= 0 && fluidKind <= 255 && CFluid(static_cast<BYTE>(fluidKind), 0.0).IsGlycol();
    return glycol ? m_strGlycolPrefix + text : text;
}

void CProject::ConvertMotorSpeed(double& speed) const
{
    // Synchronous-speed classes of induction motors at 60 Hz and at 50 Hz.
    static constexpr double kSpeeds60[] = {1150.0, 1750.0, 3500.0};
    static constexpr double kSpeeds50[] = {950.0, 1450.0, 2900.0};
    const bool toFifty = (m_dwFlags & ProjectFlag_Motor50Hz) != 0;
    const double* from = toFifty ? kSpeeds60 : kSpeeds50;
    const double* to = toFifty ? kSpeeds50 : kSpeeds60;
    for (int i = 0; i < 3; ++i)
        if (IsEqual(speed, from[i], 1e-6)) {
            speed = to[i];
            return;
        }
    speed = RoundNearest(toFifty ? speed / 1.2 : speed * 1.2, 50.0);
}

namespace {

// An annotation drawn at the floor-plan scaling. Project annotations stay on
// the schematic whatever they answer.
enum class AnnotationScaling { Schematic, FloorPlan, Neither };

AnnotationScaling ScalingOf(CProjectDispObj* obj)
{
    auto* a = dynamic_cast<CAnnotation*>(obj);
    if (!a || dynamic_cast<CAnnotationProject*>(a))
        return AnnotationScaling::Neither;
    return a->UsesAlternateStyles() ? AnnotationScaling::FloorPlan : AnnotationScaling::Schematic;
}

}  // namespace

void CProject::SetSchematicScaling(double factor, BOOL fromCopy)
{
    // A zero or negative factor would collapse every drawing onto the origin
    // and make the next ratio infinite.
    if (!(factor > 0.0) || !(m_dSchematicScaling > 0.0))
        return;
    const double ratio = factor / m_dSchematicScaling;
    m_dSchematicScaling = factor;
    if (!fromCopy)
        for (size_t i = 1; i <= 7; ++i)
            m_Fonts[i].Scale(ratio);
    for (CComponent* c : m_ComponentArray)
        if (c && !c->IsFloorPlanSymbol() && !c->GetOwner())  // parts follow their owner's arrangement
            c->ScalePosition(ratio, ratio);
    for (CProjectDispObj* obj : m_ConnectorArray)
        if (auto* c = dynamic_cast<CConnector*>(obj); c && !c->IsAlternateSize())
            c->ScaleXY(ratio, ratio);
    for (CProjectDispObj* obj : m_AnnotationArray)
        if (ScalingOf(obj) == AnnotationScaling::Schematic) {
            auto* a = static_cast<CAnnotation*>(obj);
            a->Scale(ratio, ratio);
            a->RecalcExtent();
        }
    for (CProjectShape* s : m_ProjectShapeArray)
        if (s)
            s->Scale(ratio, ratio);
    for (CControlsViewport* v : m_ControlsViewportArray)
        if (v)
            v->ScaleBy(ratio, ratio);
    BumpConnectorLayout();
    UpdatePageLayout(FALSE);
    if (!fromCopy)
        SetModifiedFlag();
}

void CProject::SetFloorPlanScaling(double factor, BOOL fromCopy)
{
    if (!(factor > 0.0) || !(m_dFloorPlanScaling > 0.0))
        return;
    const double ratio = factor / m_dFloorPlanScaling;
    m_dFloorPlanScaling = factor;
    if (!fromCopy)
        for (size_t i = 8; i <= 16; ++i)
            m_Fonts[i].Scale(ratio);
    for (CComponent* c : m_ComponentArray)
        if (c && c->IsFloorPlanSymbol() && !c->GetOwner())
            c->ScalePosition(ratio, ratio);
    for (CProjectDispObj* obj : m_ConnectorArray)
        if (auto* c = dynamic_cast<CConnector*>(obj); c && c->IsAlternateSize())
            c->ScaleXY(ratio, ratio);
    for (CProjectDispObj* obj : m_AnnotationArray)
        if (ScalingOf(obj) == AnnotationScaling::FloorPlan) {
            auto* a = static_cast<CAnnotation*>(obj);
            a->Scale(ratio, ratio);
            a->RecalcExtent();
        }
    BumpConnectorLayout();
    UpdatePageLayout(FALSE);
    if (!fromCopy)
        SetModifiedFlag();
}
