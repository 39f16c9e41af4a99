// The program's module: every resource table, as the platform looks them up
// through the instance handle. It sits with the program because the menu bar
// takes its algorithm commands from the program's table.
#include "app/menu_bar.h"
#include "platform/resource_types.h"
#include "resources/resources.h"

namespace {

// Copied when the program starts, before the platform looks anything up.
const platform::DialogTemplateEx kDialogs[] = {
    kWeightDialogTemplate,
    kEdgeListDialogTemplate,
    kGenerateDialogTemplate,
};

}  // namespace

const platform::ModuleResources g_moduleResources = {
    &kVerticelloMenu,
    1,
    kDialogs,
    sizeof kDialogs / sizeof kDialogs[0],
    &kVerticelloIcon,
    1,
    &kVerticelloAccelerators,
    1,
};
