// The program's module: every resource table, as the platform looks them up
// through the instance handle.
#include "platform/resource_types.h"
#include "resources/resources.h"

const platform::ModuleResources g_moduleResources = {
    &kVerticelloMenu, 1, &kWeightDialogTemplate,   1,
    &kVerticelloIcon, 1, &kVerticelloAccelerators, 1,
};
