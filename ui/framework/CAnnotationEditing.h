// Editing annotations through their dialogs: connector callouts and the
// project callout through the field-list editor, free text through the text
// editor. The annotations' fields, anchors, fonts and texts go into the
// dialog, and after OK what the user changed goes back to every annotation,
// each with an undo item that restores it as it was, and the annotation's
// text is built again.
#pragma once

#include <functional>
#include <vector>

class CAnnotation;
class CDlgAnnotationFields;
class CDlgAnnotationText;
class CProject;
class QWidget;

// Runs the dialog modally (tests answer it through run); true after OK.
bool EditAnnotationFields(CProject* project, const std::vector<CAnnotation*>& annotations, QWidget* parent = nullptr,
                          const std::function<int(CDlgAnnotationFields&)>& run = {});

// The free-text annotations among annotations, in the text editor.
bool EditAnnotationText(CProject* project, const std::vector<CAnnotation*>& annotations, QWidget* parent = nullptr,
                        const std::function<int(CDlgAnnotationText&)>& run = {});

// Makes the annotations' EditProperties open these editors: free text the
// text editor, connector and project callouts the field-list editor.
void InstallAnnotationEditors();
