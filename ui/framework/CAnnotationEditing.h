// Editing connector callouts and the project callout through the field-list
// editor: the callouts' fields and anchors go into the dialog, and after OK
// what the user changed goes back to every callout, each with an undo item
// that restores it as it was, and the callout's text is built again.
#pragma once

#include <functional>
#include <vector>

class CAnnotation;
class CDlgAnnotationFields;
class CProject;
class QWidget;

// Runs the dialog modally (tests answer it through run); true after OK.
bool EditAnnotationFields(CProject* project, const std::vector<CAnnotation*>& annotations, QWidget* parent = nullptr,
                          const std::function<int(CDlgAnnotationFields&)>& run = {});
