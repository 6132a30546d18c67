// The three display texts shared by the whole program, and the rule by which
// names and values are joined into one text.
//
// They never change, so one constant each serves every source file.
#pragma once

#include "platform/CString.h"

// Shown instead of a value that does not apply to the object, option or
// candidate. Only shown: no value is ever set to it or parsed from it.
inline const CString g_strNotApplicable("n/a");
// Shown in a schedule cell whose text went into a footnote of the page.
inline const CString g_strNote("(Note)");
// Placed between the parts of a joined text.
inline const CString g_strSeparator(", ");

// Appends item to target, preceded by separator only when target already holds
// text; an empty item changes nothing. A joined text therefore never begins or
// ends with the separator and never holds two separators in a row.
void AppendDelimited(CString& target, const CString& item, const CString& separator);
