// Names of the annotation field codes shared by every annotated object.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// The highest field code that exists; every code above it has no name.
constexpr WORD ANNOTATION_FIELD_LAST = 684;

// The name shown for a field code in the field pickers and hidden-field lists,
// or an empty string for a code without a name. Never fails.
CString GetAnnotationFieldName(WORD code);
