// Open-properties shortcut files: an empty file beside a project, named
// "<title>(OpenProperties#<identification>).ors", whose name asks the program
// to open the project and show the properties of the equipment with that
// identification (an empty identification: the project's own properties).
// The desktop opens it with the program like any project. The equipment
// writes them while a project is stored under a file path
// (CreateOpenPropertiesMarker); these are the reading and the clean-up.
#pragma once

#include "platform/CString.h"

struct COpenPropertiesRequest {
    CString projectPath;     // folder + title + ".orp"
    CString verb;            // "OpenProperties" in the files the program writes
    CString identification;  // the equipment's identification, may be empty
};

// Reads a shortcut's name by its last "(", "#" and ")"; false unless all
// three exist in that order.
bool ParseOpenPropertiesShortcut(const CString& name, COpenPropertiesRequest& request);
// Deletes every shortcut of the project (its folder, title and any
// identification); stops at the first file that cannot be deleted.
void DeleteOpenPropertiesShortcuts(const CString& projectPath);
