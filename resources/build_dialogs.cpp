// Dialog templates of the Grafo menu: the graph as text ("Modifica come
// testo"), a field of many lines with the reasons of a refused text under it,
// and the parameters of a generated graph, whose fields the chosen family
// labels or greys out. Enter in the text's field starts a new line; Tab
// reaches OK. Escape and Annulla cancel both.
#include "resources/resource.h"
#include "resources/resources.h"

namespace {

// WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
// ES_AUTOVSCROLL | ES_WANTRETURN
constexpr DWORD kLinesStyle = 0x50A11044;
constexpr DWORD kFieldStyle = 0x50810080;  // a tab stop with a border, scrolling sideways
constexpr DWORD kLabelStyle = 0x50000000;
constexpr DWORD kDefaultButton = 0x50010001;
constexpr DWORD kButton = 0x50010000;
constexpr DWORD kDialogStyle = 0x90C800C0;  // popup, caption, close box, modal frame, font
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;
constexpr WORD kPush = 0x0080;
constexpr DWORD kNoId = 0xFFFFFFFF;

const platform::DialogItemTemplateEx kEdgeListItems[] = {
    {0, 0, kLabelStyle, 8, 6, 304, 30, kNoId, kStatic,
     "Un arco per riga: \"A B 5\", \"A-B\", \"A->B 3\"; una lettera sola \xE8 un vertice; # "
     "commenta.\nIl tipo: righe \"orientato\", \"non orientato\", \"pesato\", \"non "
     "pesato\". Invio va a capo, Tab porta a OK.",
     0},
    {0, 0, kLinesStyle, 8, 38, 304, 116, IDC_EDGE_LIST_TEXT, kEdit, "", 0},
    {0, 0, kLabelStyle, 8, 158, 304, 42, IDC_EDGE_LIST_ERRORS, kStatic, "", 0},
    {0, 0, kDefaultButton, 200, 204, 54, 14, IDOK, kPush, "OK", 0},
    {0, 0, kButton, 258, 204, 54, 14, IDCANCEL, kPush, "Annulla", 0},
};

const platform::DialogItemTemplateEx kGenerateItems[] = {
    {0, 0, kLabelStyle, 8, 6, 164, 10, IDC_GENERATE_TITLE, kStatic, "", 0},
    {0, 0, kLabelStyle, 8, 24, 90, 10, IDC_GENERATE_N_LABEL, kStatic, "n (vertici):", 0},
    {0, 0, kFieldStyle, 104, 22, 60, 13, IDC_GENERATE_N, kEdit, "", 0},
    {0, 0, kLabelStyle, 8, 42, 90, 10, IDC_GENERATE_M_LABEL, kStatic, "m:", 0},
    {0, 0, kFieldStyle, 104, 40, 60, 13, IDC_GENERATE_M, kEdit, "", 0},
    {0, 0, kLabelStyle, 8, 60, 90, 10, kNoId, kStatic, "p (percentuale):", 0},
    {0, 0, kFieldStyle, 104, 58, 60, 13, IDC_GENERATE_PERCENT, kEdit, "", 0},
    {0, 0, kLabelStyle, 8, 78, 90, 10, kNoId, kStatic, "Seme:", 0},
    {0, 0, kFieldStyle, 104, 76, 60, 13, IDC_GENERATE_SEED, kEdit, "", 0},
    {0, 0, kLabelStyle, 8, 96, 94, 10, kNoId, kStatic, "Pesi casuali da ... a:", 0},
    {0, 0, kFieldStyle, 104, 94, 28, 13, IDC_GENERATE_LOWEST, kEdit, "", 0},
    {0, 0, kFieldStyle, 136, 94, 28, 13, IDC_GENERATE_HIGHEST, kEdit, "", 0},
    {0, 0, kLabelStyle, 8, 112, 164, 26, IDC_GENERATE_REASON, kStatic,
     "Senza pesi, lasciare vuoti i due campi.", 0},
    {0, 0, kDefaultButton, 60, 142, 54, 14, IDOK, kPush, "OK", 0},
    {0, 0, kButton, 118, 142, 54, 14, IDCANCEL, kPush, "Annulla", 0},
};

}  // namespace

const platform::DialogTemplateEx kEdgeListDialogTemplate = {
    MAKEINTRESOURCEA(IDD_EDGE_LIST),
    MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN),
    1,
    0xFFFF,
    0,
    0,
    kDialogStyle,
    sizeof kEdgeListItems / sizeof kEdgeListItems[0],
    0,
    0,
    320,
    224,
    nullptr,
    nullptr,
    "Modifica come testo",
    8,
    0,
    0,
    1,
    "MS Sans Serif",
    kEdgeListItems,
};

const platform::DialogTemplateEx kGenerateDialogTemplate = {
    MAKEINTRESOURCEA(IDD_GENERATE),
    MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN),
    1,
    0xFFFF,
    0,
    0,
    kDialogStyle,
    sizeof kGenerateItems / sizeof kGenerateItems[0],
    0,
    0,
    180,
    162,
    nullptr,
    nullptr,
    "Genera un grafo",
    8,
    0,
    0,
    1,
    "MS Sans Serif",
    kGenerateItems,
};
