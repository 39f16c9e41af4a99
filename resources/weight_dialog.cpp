// Dialog template 107, "Peso dell'arco": a small tool-window box whose group
// box "Peso" frames the one edit field the edge weight is typed into, a line
// saying what to type, and the two push buttons under the field. Enter and OK
// confirm; Escape, Annulla and the close box cancel.
#include "resources/resource.h"
#include "resources/resources.h"

namespace {

const platform::DialogItemTemplateEx kWeightDialogItems[] = {
    {0, 0, 0x50810001, 32, 57, 50, 14, IDC_WEIGHT_EDIT, 0x0081, "", 0},
    {0, 0, 0x50000007, 28, 44, 59, 31, 0xFFFFFFFF, 0x0080, "Peso", 0},
    {0, 0, 0x50000000, 8, 8, 128, 28, 0xFFFFFFFF, 0x0082,
     "Un numero intero, anche negativo.\nInvio conferma, Esc annulla.", 0},
    // BS_DEFPUSHBUTTON and BS_PUSHBUTTON, both tab stops after the field.
    {0, 0, 0x50010001, 18, 80, 48, 14, IDOK, 0x0080, "OK", 0},
    {0, 0, 0x50010000, 75, 80, 48, 14, IDCANCEL, 0x0080, "Annulla", 0},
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
    sizeof kWeightDialogItems / sizeof kWeightDialogItems[0],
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
