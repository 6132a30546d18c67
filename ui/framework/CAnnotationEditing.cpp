#include "ui/framework/CAnnotationEditing.h"

#include "model/annotations/AnnotationFieldNames.h"
#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CConnector.h"
#include "model/project/CProject.h"
#include "ui/framework/CDlgAnnotationFields.h"
#include "ui/framework/core/CUndoEditedObject.h"

#include <QDialog>

#include <memory>

namespace {

// The project callout offers the project's name and location.
constexpr WORD kProjectFields[] = {0, 1, 0xFFFF};

CMyArray<WORD>* FieldsOf(CAnnotation* a)
{
    if (auto* c = dynamic_cast<CAnnotationConnector*>(a))
        return &c->m_Fields;
    if (auto* p = dynamic_cast<CAnnotationProject*>(a))
        return &p->m_Fields;
    return nullptr;
}

const WORD* OfferedBy(CAnnotation* a)
{
    if (auto* c = dynamic_cast<CAnnotationConnector*>(a))
        return c->m_pConnector ? c->m_pConnector->GetAnnotationFields() : nullptr;
    if (dynamic_cast<CAnnotationProject*>(a))
        return kProjectFields;
    return nullptr;
}

CString ProjectFieldName(WORD code) { return code == 0 ? "Name" : code == 1 ? "Location" : ""; }

}  // namespace

bool EditAnnotationFields(CProject* project, const std::vector<CAnnotation*>& annotations, QWidget* parent,
                          const std::function<int(CDlgAnnotationFields&)>& run)
{
    std::vector<CAnnotation*> edited;
    for (CAnnotation* a : annotations)
        if (a && FieldsOf(a))
            edited.push_back(a);
    if (edited.empty())
        return false;
    const bool projectCallout = dynamic_cast<CAnnotationProject*>(edited.front()) != nullptr;

    std::vector<std::vector<WORD>> included;
    std::vector<BYTE> anchors;
    for (CAnnotation* a : edited) {
        const CMyArray<WORD>& fields = *FieldsOf(a);
        included.emplace_back(fields.GetData(), fields.GetData() + fields.GetSize());
        anchors.push_back(a->GetAlignment());
    }
    std::vector<WORD> offered;
    // A list without its end mark stops at the last field code there is.
    const WORD* codes = OfferedBy(edited.front());
    for (int i = 0; codes && i <= ANNOTATION_FIELD_LAST && codes[i] != 0xFFFF; ++i)
        offered.push_back(codes[i]);

    CDlgAnnotationFields dlg(project, projectCallout ? ProjectFieldName : GetAnnotationFieldName, parent);
    dlg.Load(included, offered, anchors);
    const int result = run ? run(dlg) : dlg.exec();
    if (result != QDialog::Accepted)
        return false;

    const bool fieldsChanged = dlg.GetLists().IsChanged();
    const bool anchorChanged = dlg.IsAnchorChanged() && dlg.GetAnchor() >= 0;
    if (!fieldsChanged && !anchorChanged)
        return true;
    if (project)
        project->StartNewUndoLevel();
    CMyArray<WORD> fields;
    for (WORD code : dlg.GetLists().GetIncluded())
        fields.Add(code);
    for (CAnnotation* a : edited) {
        // The undo item keeps the callout as it was and swaps it back.
        if (project) {
            std::shared_ptr<CAnnotation> saved(a->Clone());
            project->AddUndoItem(new CUndoEditedObject(a, [a, saved] {
                std::unique_ptr<CAnnotation> now(a->Clone());
                a->CopyFrom(*saved);
                saved->CopyFrom(*now);
                a->RebuildText();
                a->Invalidate();
            }));
        }
        if (fieldsChanged) {
            if (auto* c = dynamic_cast<CAnnotationConnector*>(a))
                c->SetFields(fields);
            else if (auto* p = dynamic_cast<CAnnotationProject*>(a))
                p->SetFields(fields);
        }
        if (anchorChanged)
            a->SetAlignment(static_cast<BYTE>(dlg.GetAnchor()));
        a->RebuildText();
        a->Invalidate();
        a->SetModified();
    }
    return true;
}
