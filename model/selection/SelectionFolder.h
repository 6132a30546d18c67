// The program's selection folder: "<program folder>/Selection/", under which
// every plug-in lies as "<maker>/<type display name> <interface version>.so".
// Plug-in file names on Linux end in ".so" where the original's end in ".dll".
#pragma once

#include "platform/CString.h"

// Ends in '/'. Unless set, the folder "Selection" beside the running program.
CString GetSelectionFolder();
// Set by the application at start-up and by tests; an empty text returns to
// the default. A missing trailing '/' is added.
void SetSelectionFolder(const CString& folder);

// Full path of a plug-in file from its path under the selection folder
// ("Kavo/Pump 7.so").
CString GetSelectionPluginPath(const char* relativePath);
