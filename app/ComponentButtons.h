// The component buttons shared by the Component toolbar, the Insert menu, the
// component insertion tree and the schematic view: one table of rows and its
// look-ups, plus the data tables of the toolbar pages and of the insertion
// tree's categories that the main frame and the tree are built from. Qt-free.
#pragma once

#include "platform/CString.h"

#include <vector>

struct ComponentButtonRow {
    int buttonId;        // even ids 34000-34552
    int currentCommand;  // what the button's main part executes; 0 = not chosen yet
    int menuCommandId;   // button id + 1: the item in the Insert menu and the tree
    int menuResourceId;  // popup of variants; 0 = the button has no menu
};

// The rows with their preset current commands.
std::vector<ComponentButtonRow> MakeComponentButtonRows();

// The program's table, written by the view's insert commands while the program
// runs; the presets return with ResetComponentButtons (tests, each start).
std::vector<ComponentButtonRow>& ComponentButtons();
void ResetComponentButtons();

// The menu resource of the first row whose button id or menu command id is id;
// 0 when none or the row has no menu.
int FindComponentButtonMenu(int id);
// The current command of the first row whose button id is id, or whose menu
// command id is id while the row has no menu; a current command of 0 is first
// set to the menu command id. Null when no row matches.
int* GetComponentButtonCommand(int id);

// The kind name that a button stands for ("Pump", "Boiler" ...); empty for ids
// outside the table.
CString GetComponentButtonName(int id);

// A page of the tabbed Component toolbar.
struct ComponentPageRow {
    int tabId;
    const char* caption;
    int receiverId;       // control id of the tabbed toolbar that receives the page
    int toolbarResource;
    int firstButton;      // the page's buttons: firstButton .. lastButton, even ids
    int lastButton;
};
// The sixteen pages in creation order.
const std::vector<ComponentPageRow>& ComponentPages();

// An item of a menu: a command (id > 0), a popup (children, id -1) or a
// separator (empty text).
struct ShellMenuItem {
    CString text;
    int id = 0;
    std::vector<ShellMenuItem> children;
    bool IsPopup() const { return id == -1; }
};

// The menu of the insertion tree: one popup per category with the menu
// command ids of the component buttons.
const ShellMenuItem& ComponentInsertMenu();
// A button's popup menu of variants; null when the resource does not exist.
const ShellMenuItem* LoadComponentMenu(int menuResourceId);
