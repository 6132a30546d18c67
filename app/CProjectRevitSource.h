// The open project as the Revit link sees it: the components that take part
// in the link (in project order), their Revit ids, which the link maps and
// clears with undo, and the data each writes of itself.
#pragma once

#include "app/CRevitLink.h"

#include <vector>

class CProject;

class CProjectRevitSource : public IRevitLinkSource {
public:
    explicit CProjectRevitSource(CProject& project);

    // A component takes part unless it is a part of another, a free shape,
    // without identification, off the equipment schedule or a group of units.
    static bool TakesPart(CComponent& component);

    void AttachLink(CRevitLink* link) override;
    int GetComponentCount() const override { return static_cast<int>(m_Components.size()); }
    const void* GetComponentKey(int index) const override;
    CString GetFullTypeName(int index) const override;
    CString GetIdentification(int index) const override;
    CString GetRevitUniqueId(int index) const override;
    void SetRevitUniqueId(int index, const CString& id) override;
    void WriteRevitData(int index, pugi::xml_node& parent) const override;
    bool ShowsDualUnits() const override;
    std::vector<CString> GetExportPaths(int kind) const override { return {}; }
    CString GetPathName() const override;
    bool ConsolidatesRelatedComponents() const override;
    CRevitHostPairs GetHostPairs() const override;
    bool WriteAssociatedRevitData(const void* key, pugi::xml_node& parent) const override;
    bool Uses50Hz() const override;

private:
    CComponent* At(int index) const;

    CProject& m_Project;
    std::vector<CComponent*> m_Components;  // not owned
    CRevitLink* m_pLink = nullptr;
};
