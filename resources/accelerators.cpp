// The main window's keyboard accelerators "VERTICELLO": the File commands,
// whose menu items show the same keys after a tab.
#include "platform/resource_types.h"
#include "resources/resource.h"
#include "resources/resources.h"

namespace {

const ACCEL kEntries[] = {
    {FVIRTKEY | FCONTROL, 'N', IDM_NEW},   {FVIRTKEY | FCONTROL, 'O', IDM_OPEN},
    {FVIRTKEY | FCONTROL, 'S', IDM_SAVE},  {FVIRTKEY | FCONTROL | FSHIFT, 'S', IDM_SAVE_AS},
    {FVIRTKEY | FCONTROL, 'P', IDM_PRINT},
};

}  // namespace

const platform::AcceleratorTable kVerticelloAccelerators = {
    "VERTICELLO",
    MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN),
    kEntries,
    sizeof kEntries / sizeof kEntries[0],
};
