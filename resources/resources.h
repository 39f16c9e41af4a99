// The program's resource tables. g_moduleResources (platform/resource_types.h)
// gathers them for the platform.
#pragma once

#include "platform/resource_types.h"

extern const platform::MenuTemplate kVerticelloMenu;              // menu "VERTICELLO"
extern const platform::DialogTemplateEx kWeightDialogTemplate;    // dialog 107
extern const platform::DialogTemplateEx kEdgeListDialogTemplate;  // dialog IDD_EDGE_LIST
extern const platform::DialogTemplateEx kGenerateDialogTemplate;  // dialog IDD_GENERATE
extern const platform::IconResource kVerticelloIcon;              // icon "VERTICELLO"
extern const platform::AcceleratorTable kVerticelloAccelerators;  // accelerators "VERTICELLO"

// The guide that the Help command shows in a box.
extern const char kHelpCaption[];
extern const char kHelpText[];
