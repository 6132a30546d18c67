#include "ui/framework/CAnnotationEditing.h"

#include "model/annotations/AnnotationFieldNames.h"
#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CConnector.h"
#include "model/project/CProject.h"
#include "ui/framework/CDlgAnnotationFields.h"
#include "ui/framework/CDlgAnnotationText.h"
#include "ui/framework/core/CUndoEditedObject.h"

#include <QDialog>

#include <memory>
#include <typeinfo>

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

std::vector<CAnnotationStyleEdit::CStyle> StylesOf(const std::vector<CAnnotation*>& edited)
{
    std::vector<CAnnotationStyleEdit::CStyle> styles;
    for (CAnnotation* a : edited)
        styles.push_back(CAnnotationStyleEdit::StyleOf(*a));
    return styles;
}

// Writes the user's changes into each edited annotation in one new undo
// level; change writes what only some kinds carry. The undo item keeps the
// annotation as it was and swaps it back.
void WriteBack(CProject* project, const std::vector<CAnnotation*>& edited,
               const std::function<void(CAnnotation&)>& change)
{
    if (project)
        project->StartNewUndoLevel();
    for (CAnnotation* a : edited) {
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
        change(*a);
        a->RebuildText();
        a->Invalidate();
        a->SetModified();
    }
}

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
    for (CAnnotation* a : edited) {
        const CMyArray<WORD>& fields = *FieldsOf(a);
        included.emplace_back(fields.GetData(), fields.GetData() + fields.GetSize());
    }
    std::vector<WORD> offered;
    // A list without its end mark stops at the last field code there is.
    const WORD* codes = OfferedBy(edited.front());
    for (int i = 0; codes && i <= ANNOTATION_FIELD_LAST && codes[i] != 0xFFFF; ++i)
        offered.push_back(codes[i]);

    CDlgAnnotationFields dlg(project, projectCallout ? ProjectFieldName : GetAnnotationFieldName, parent);
    dlg.LoadWithStyles(included, offered, StylesOf(edited));
    const int result = run ? run(dlg) : dlg.exec();
    if (result != QDialog::Accepted)
        return false;

    const bool fieldsChanged = dlg.GetLists().IsChanged();
    if (!fieldsChanged && !dlg.GetStyle().HasChanges())
        return true;
    CMyArray<WORD> fields;
    for (WORD code : dlg.GetLists().GetIncluded())
        fields.Add(code);
    WriteBack(project, edited, [&](CAnnotation& a) {
        if (fieldsChanged) {
            if (auto* c = dynamic_cast<CAnnotationConnector*>(&a))
                c->SetFields(fields);
            else if (auto* p = dynamic_cast<CAnnotationProject*>(&a))
                p->SetFields(fields);
        }
        dlg.GetStyle().WriteBack(a);
    });
    return true;
}

bool EditAnnotationText(CProject* project, const std::vector<CAnnotation*>& annotations, QWidget* parent,
                        const std::function<int(CDlgAnnotationText&)>& run)
{
    std::vector<CAnnotation*> edited;
    for (CAnnotation* a : annotations)
        if (dynamic_cast<CAnnotationText*>(a))
            edited.push_back(a);
    if (edited.empty())
        return false;
    CDlgAnnotationText dlg(project, parent);
    dlg.Load(StylesOf(edited));
    const int result = run ? run(dlg) : dlg.exec();
    if (result != QDialog::Accepted)
        return false;
    if (dlg.GetStyle().HasChanges())
        WriteBack(project, edited, [&](CAnnotation& a) { dlg.GetStyle().WriteBack(a); });
    return true;
}

namespace {

BOOL OpenAnnotationEditor(CAnnotation& annotation, CProjectDispObjArray* selection, DWORD /*flags*/)
{
    // The annotations of the same kind as the one asked for, that one first.
    std::vector<CAnnotation*> edited{&annotation};
    for (INT_PTR i = 0; selection && i < selection->GetSize(); ++i) {
        auto* a = dynamic_cast<CAnnotation*>(selection->GetAt(i));
        if (a && a != &annotation && typeid(*a) == typeid(annotation))
            edited.push_back(a);
    }
    auto* project = dynamic_cast<CProject*>(annotation.GetProject());
    if (dynamic_cast<CAnnotationText*>(&annotation))
        return EditAnnotationText(project, edited) ? TRUE : FALSE;
    return EditAnnotationFields(project, edited) ? TRUE : FALSE;
}

}  // namespace

void InstallAnnotationEditors() { SetAnnotationEditor(&OpenAnnotationEditor); }
