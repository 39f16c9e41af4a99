// Dialog template 107, "Peso dell'arco": a small tool-window box whose group
// box "Peso" frames the one edit field the edge weight is typed into, a line
// saying what to type, the line under the field that says why a text was
// refused (empty until then), and the two push buttons. Enter and OK confirm;
// Escape, Annulla and the close box cancel. The box is as wide as that reason
// needs on one line.
#include "resources/resource.h"
#include "resources/resources.h"

namespace {

const platform::DialogItemTemplateEx kWeightDialogItems[] = {
    {0, 0, 0x50810001, 93, 57, 50, 14, IDC_WEIGHT_EDIT, 0x0081, "", 0},
    {0, 0, 0x50000007, 89, 44, 59, 31, 0xFFFFFFFF, 0x0080, "Peso", 0},
    {0, 0, 0x50000000, 8, 8, 220, 28, 0xFFFFFFFF, 0x0082,
     "Un numero intero, anche negativo.\nInvio conferma, Esc annulla.", 0},
    // SS_CENTER, one line under the frame.
    {0, 0, 0x50000001, 4, 79, 228, 10, IDC_WEIGHT_REASON, 0x0082, "", 0},
    // BS_DEFPUSHBUTTON and BS_PUSHBUTTON, both tab stops after the field.
    {0, 0, 0x50010001, 64, 94, 48, 14, IDOK, 0x0080, "OK", 0},
    {0, 0, 0x50010000, 124, 94, 48, 14, IDCANCEL, 0x0080, "Annulla", 0},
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
    236,
    112,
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
