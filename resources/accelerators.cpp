// The main window's keyboard accelerators "VERTICELLO": the File and Edit
// commands and Help, whose menu items show the same keys after a tab, and
// Escape, which leaves a drag and is in no menu; the zooms of Visualizza.
#include "platform/resource_types.h"
#include "resources/resource.h"
#include "resources/resources.h"

namespace {

// Plus is shifted on some keyboards and not on others, so both are taken; the
// keypad's keys too.
const ACCEL kEntries[] = {
    {FVIRTKEY | FCONTROL, 'N', IDM_NEW},
    {FVIRTKEY | FCONTROL, 'O', IDM_OPEN},
    {FVIRTKEY | FCONTROL, 'S', IDM_SAVE},
    {FVIRTKEY | FCONTROL | FSHIFT, 'S', IDM_SAVE_AS},
    {FVIRTKEY | FCONTROL, 'P', IDM_PRINT},
    {FVIRTKEY | FCONTROL, 'Q', IDM_EXIT},
    {FVIRTKEY | FCONTROL, 'Z', IDM_UNDO},
    {FVIRTKEY | FCONTROL, 'Y', IDM_REDO},
    {FVIRTKEY | FCONTROL | FSHIFT, 'Z', IDM_REDO},
    {FVIRTKEY, VK_DELETE, IDM_DELETE},
    {FVIRTKEY, VK_ESCAPE, IDM_LEAVE_DRAG},
    {FVIRTKEY, VK_F1, IDM_HELP},
    {FVIRTKEY | FCONTROL, VK_OEM_PLUS, IDM_ZOOM_IN},
    {FVIRTKEY | FCONTROL | FSHIFT, VK_OEM_PLUS, IDM_ZOOM_IN},
    {FVIRTKEY | FCONTROL, VK_ADD, IDM_ZOOM_IN},
    {FVIRTKEY | FCONTROL, VK_OEM_MINUS, IDM_ZOOM_OUT},
    {FVIRTKEY | FCONTROL, VK_SUBTRACT, IDM_ZOOM_OUT},
    {FVIRTKEY | FCONTROL, '0', IDM_FIT_WINDOW},
    {FVIRTKEY | FCONTROL, VK_NUMPAD0, IDM_FIT_WINDOW},
    {FVIRTKEY | FCONTROL, '1', IDM_ACTUAL_SIZE},
    {FVIRTKEY | FCONTROL, VK_NUMPAD1, IDM_ACTUAL_SIZE},
    {FVIRTKEY | FCONTROL | FSHIFT, 'V', IDM_PASTE_GRAPH},
};

}  // namespace

const platform::AcceleratorTable kVerticelloAccelerators = {
    "VERTICELLO",
    MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN),
    kEntries,
    sizeof kEntries / sizeof kEntries[0],
};
