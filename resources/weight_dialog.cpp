// Dialog template 107, "Peso dell'arco": a small tool-window box whose group
// box "Peso" frames the one edit field the edge weight is typed into. There are
// no push buttons: Enter confirms and Escape cancels through the dialog's own
// keyboard handling.
#include "resources/resource.h"
#include "resources/resources.h"

namespace {

const platform::DialogItemTemplateEx kWeightDialogItems[] = {
    {0, 0, 0x50810001, 32, 57, 50, 14, IDC_WEIGHT_EDIT, 0x0081, "", 0},
    {0, 0, 0x50000007, 28, 44, 59, 31, 0xFFFFFFFF, 0x0080, "Peso", 0},
};

}  // namespace

const platform::DialogTemplateEx kWeightDialogTemplate = {
    MAKEINTRESOURCEA(IDD_WEIGHT),
    MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN),
    1,
    0xFFFF,
    0,
    0x00020280,
    0x90C81AC0,
    2,
    0,
    0,
    141,
    97,
    nullptr,
    nullptr,
    "Peso dell'arco",
    8,
    0,
    0,
    1,
    "MS Sans Serif",
    kWeightDialogItems,
};
