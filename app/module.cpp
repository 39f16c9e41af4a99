// The program's module: every resource table, as the platform looks them up
// through the instance handle. It sits with the program because the menu bar
// takes its algorithm commands from the program's table.
#include "app/menu_bar.h"
#include "platform/resource_types.h"
#include "resources/resources.h"

const platform::ModuleResources g_moduleResources = {
    &kVerticelloMenu, 1, &kWeightDialogTemplate,   1,
    &kVerticelloIcon, 1, &kVerticelloAccelerators, 1,
};
