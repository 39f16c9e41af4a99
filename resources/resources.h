// The program's resource tables. g_moduleResources (platform/resource_types.h)
// gathers them for the platform.
#pragma once

#include "platform/resource_types.h"

// The menu bar "VERTICELLO" but the algorithm commands, which the program
// puts at the top of the Applicationi popup (app/menu_bar.h).
extern const platform::MenuItemTemplate kMenuBarItems[];
extern const size_t kMenuBarItemCount;
extern const platform::DialogTemplateEx kWeightDialogTemplate;    // dialog 107
extern const platform::DialogTemplateEx kEdgeListDialogTemplate;  // dialog IDD_EDGE_LIST
extern const platform::DialogTemplateEx kGenerateDialogTemplate;  // dialog IDD_GENERATE
extern const platform::IconResource kVerticelloIcon;              // icon "VERTICELLO"
extern const platform::AcceleratorTable kVerticelloAccelerators;  // accelerators "VERTICELLO"

// The guide that the Help command shows in a box, in the pieces that go around
// what the program says of its algorithm commands (app/guide.h).
extern const char kHelpCaption[];
extern const char kHelpEditing[];
extern const char kHelpAlgorithms[];
extern const char kHelpStepByStep[];
extern const char kHelpStepByStepEnd[];
extern const char kHelpClosing[];
