#include "ui/framework/core/CProjectAnnotationSettings.h"

#include "model/component/CComponent.h"
#include "model/annotations/AnnotationFieldNames.h"
#include "model/project/CProject.h"
#include "model/project/CProjectObjectFactory.h"
#include "model/project/ComponentKinds.h"

#include <algorithm>
#include <memory>

namespace {

using S = CProjectAnnotationSettings;

// The eight annotation check boxes: the bits of the project's flag word
// (the minor-component bits are the second byte's).
constexpr DWORD kGeneralBits = 0x3F;
constexpr DWORD kMinorBits = 0x300;

CFieldDescriptor<S> Box(int id, const char* label, const char* group, BYTE S::*member, BYTE mask)
{
    CFieldDescriptor<S> f = CheckFlagField<S>(id, label, member, mask);
    f.m_pszGroup = group;
    return f;
}

}  // namespace

CProjectAnnotationSettings CProjectAnnotationSettings::From(const CProject& project)
{
    S s;
    const DWORD v = project.m_dwAnnotationVisibility;
    s.m_nGeneral = static_cast<BYTE>(v & kGeneralBits);
    s.m_nMinor = static_cast<BYTE>((v & kMinorBits) >> 8);
    s.m_dwOtherVisibility = v & ~(kGeneralBits | kMinorBits);
    s.m_bShowColours = project.m_bShowAnnotationColors;
    s.m_crHeating = project.m_crAnnotationHeating;
    s.m_crCooling = project.m_crAnnotationCooling;
    s.m_crHeatingCooling = project.m_crAnnotationHeatingCooling;
    s.m_Hidden = project.m_AnnotationTypeHiddenArray;
    s.m_bWiringAsReference = project.m_bControlsWiringAsReference;
    s.m_bIDInReference = project.m_bIDInControlsReference;
    s.m_bPointTypeDeviceRelative = project.m_bControlPointTypeDeviceRelative;
    return s;
}

DWORD CProjectAnnotationSettings::GetVisibility() const
{
    return m_dwOtherVisibility | (DWORD(m_nGeneral) & kGeneralBits) | ((DWORD(m_nMinor) << 8) & kMinorBits);
}

void CProjectAnnotationSettings::ApplyTo(CProject& project) const
{
    project.m_dwAnnotationVisibility = GetVisibility();
    project.m_bShowAnnotationColors = m_bShowColours ? 1 : 0;
    project.m_crAnnotationHeating = m_crHeating;
    project.m_crAnnotationCooling = m_crCooling;
    project.m_crAnnotationHeatingCooling = m_crHeatingCooling;
    project.m_AnnotationTypeHiddenArray = m_Hidden;
    if (project.m_bIDInControlsReference != m_bIDInReference)
        project.SetIDInControlsReference(m_bIDInReference);
    if (project.m_bControlPointTypeDeviceRelative != m_bPointTypeDeviceRelative)
        project.SetControlPointTypeDeviceRelative(m_bPointTypeDeviceRelative);
    // Last: it measures the texts again and lays the pages out anew, with
    // every other setting already in place.
    project.SetControlsWiringAsReference(m_bWiringAsReference);
}

bool CProjectAnnotationSettings::IsFieldHidden(WORD kind, WORD field) const
{
    for (const auto& [k, fields] : m_Hidden)
        if (k == kind)
            return std::find(fields.begin(), fields.end(), field) != fields.end();
    return false;
}

void CProjectAnnotationSettings::SetFieldHidden(WORD kind, WORD field, bool hidden)
{
    // The last record of the kind counts, as the project reads them.
    for (auto it = m_Hidden.rbegin(); it != m_Hidden.rend(); ++it) {
        if (it->first != kind)
            continue;
        auto& fields = it->second;
        const auto at = std::find(fields.begin(), fields.end(), field);
        if (hidden && at == fields.end())
            fields.push_back(field);
        else if (!hidden && at != fields.end())
            fields.erase(at);
        if (fields.empty())
            m_Hidden.erase(std::next(it).base());
        return;
    }
    if (hidden)
        m_Hidden.push_back({kind, {field}});
}

std::vector<CPageDescriptor<CProjectAnnotationSettings>> GetProjectAnnotationPages()
{
    std::vector<CPageDescriptor<S>> pages(4);
    pages[0].m_pszCaption = "Annotations";
    pages[0].m_Fields = {
        Box(5118, "Project", "General", &S::m_nGeneral, 0x10),
        Box(5310, "Text", "General", &S::m_nGeneral, 0x20),
        Box(7169, "Name", "Component, major", &S::m_nGeneral, 0x1),
        Box(7170, "Information", "Component, major", &S::m_nGeneral, 0x2),
        Box(7180, "Name", "Component, minor", &S::m_nMinor, 0x1),
        Box(7182, "Information", "Component, minor", &S::m_nMinor, 0x2),
        Box(5116, "Name", "Pipe/Duct", &S::m_nGeneral, 0x4),
        Box(5117, "Information", "Pipe/Duct", &S::m_nGeneral, 0x8),
    };
    pages[1].m_pszCaption = "Annotations::Colors";
    pages[1].m_Fields = {Box(AnnotationSettingsIdShowColours, "Show colors in annotations", "Colors",
                             &S::m_bShowColours, 0x1)};
    pages[2].m_pszCaption = "Annotations::Hidden";
    pages[3].m_pszCaption = "Controls";
    pages[3].m_Fields = {
        Box(7526, "Display controls wiring as a reference", "Options", &S::m_bWiringAsReference, 0x1),
        Box(7528, "Display equipment ID in reference", "Options", &S::m_bIDInReference, 0x1),
        Box(7543, "Display control point type as device relative", "Options", &S::m_bPointTypeDeviceRelative, 0x1),
    };
    return pages;
}

std::vector<std::pair<WORD, CString>> GetAnnotationKinds()
{
    std::vector<std::pair<WORD, CString>> kinds;
    for (WORD kind = 0; kind < kComponentKindCount; ++kind)
        if (GetComponentKindClass(kind) != 0)
            kinds.emplace_back(kind, GetComponentKindName(kind));
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.second.Compare(b.second) < 0; });
    return kinds;
}

std::vector<WORD> GetAnnotationFieldsOfKind(CProjectServices* project, WORD kind)
{
    std::vector<WORD> codes;
    const WORD classCode = GetComponentKindClass(kind);
    if (classCode == 0)
        return codes;
    std::unique_ptr<CComponent> sample(ProjectObjectFactory::CreateComponent(project, classCode));
    if (!sample)
        return codes;
    // A list without its end mark stops at the last field code there is.
    const WORD* fields = sample->GetAnnotationFields();
    for (int i = 0; fields && i <= ANNOTATION_FIELD_LAST && fields[i] != 0xFFFF; ++i)
        codes.push_back(fields[i]);
    return codes;
}
