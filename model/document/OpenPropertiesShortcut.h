// Open-properties shortcut files: an empty file beside a project, named
// "<title>(OpenProperties#<identification>).ors", whose name asks the program
// to open the project and show the properties of the equipment with that
// identification (an empty identification: the project's own properties).
// The desktop opens it with the program like any project.
#pragma once

#include "platform/CString.h"

struct COpenPropertiesRequest {
    CString projectPath;     // folder + title + ".orp"
    CString verb;            // "OpenProperties" in the files the program writes
    CString identification;  // the equipment's identification, may be empty
};

// The shortcut's name for a project path and an identification: the folder
// and title of the project, "(OpenProperties#", the identification, ").ors".
CString OpenPropertiesShortcutName(const CString& projectPath, const CString& identification);
// Reads a shortcut's name by its last "(", "#" and ")"; false unless all
// three exist in that order.
bool ParseOpenPropertiesShortcut(const CString& name, COpenPropertiesRequest& request);
// Creates (or empties) the shortcut file; a failure is ignored.
void CreateOpenPropertiesShortcut(const CString& projectPath, const CString& identification);
// Deletes every shortcut of the project (its folder, title and any
// identification); stops at the first file that cannot be deleted.
void DeleteOpenPropertiesShortcuts(const CString& projectPath);
