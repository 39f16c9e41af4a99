// The main window's menu bar "VERTICELLO". A popup's entries follow it; MF_END
// marks the last entry of each level, the last popup of the bar included. The
// algorithm commands come from their table (app/algorithm_table.h), which puts
// them first in the Applicationi popup, above its separator.
#include "platform/resource_types.h"
#include "resources/resource.h"
#include "resources/resources.h"

namespace {

// Ends a level of the menu. It belongs on exactly one entry of each level: without it the entries
// that follow would be read as part of the same popup, and set too early it would push the rest of
// the popup out to the level above.
constexpr UINT kLast = MF_END;

}  // namespace

// The nesting lies only in the order and the flags. "&Nuovo Grafo" is not the last of File, so
// after "&Pesato" closes it the separator continues File. "&Disponi" carries kLast itself, so when
// "A &forze" closes it Grafo is closed too, and "&Applicationi" is back on the bar. Popups and
// separators have identifier 0, as they send no command. The text after a tab only shows a key;
// the accelerator table makes it work. No ampersand letter repeats within a level here, which
// keeps each letter bound to one entry.
const platform::MenuItemTemplate kMenuBarItems[] = {
    {MF_POPUP, 0, "&File"},
    {0, IDM_CLEAR, "&Clear"},
    {MF_POPUP, 0, "&Nuovo Grafo"},
    {0, IDM_UNDIRECTED, "&Non Orientato"},
    {0, IDM_DIRECTED, "&Orientato"},
    {0, IDM_UNWEIGHTED, "NonPesato"},
    {kLast, IDM_WEIGHTED, "&Pesato"},
    {MF_SEPARATOR, 0, ""},
    {0, IDM_NEW, "N&uovo\tCtrl+N"},
    {0, IDM_OPEN, "&Apri...\tCtrl+O"},
    {0, IDM_SAVE, "Sa&lva\tCtrl+S"},
    {0, IDM_SAVE_AS, "&Save As...\tCtrl+Maiusc+S"},
    {MF_SEPARATOR, 0, ""},
    {0, IDM_PRINT, "&Print\tCtrl+P"},
    {0, IDM_EXPORT, "&Esporta immagine..."},
    {0, IDM_EXPORT_TIKZ, "Esporta Tik&Z..."},
    {0, IDM_EXPORT_DOT, "Esporta &DOT..."},
    {0, IDM_EXPORT_STEPS, "Esporta pass&i..."},
    {MF_SEPARATOR, 0, ""},
    {kLast, IDM_EXIT, "E&xit\tCtrl+Q"},

    {MF_POPUP, 0, "&Edit"},
    {0, IDM_ADD_VERTEX, "Aggiungi &Vertice"},
    {0, IDM_ADD_EDGE, "Aggiungi &Arco"},
    {0, IDM_MOVE_VERTEX, "S&posta Vertice"},
    {0, IDM_DELETE, "&Elimina\tCanc"},
    {0, IDM_REWEIGH, "&Modifica Peso"},
    {0, IDM_CHOOSE_SOURCE, "Scegli S&orgente"},
    {0, IDM_CHOOSE_TARGET, "Scegli &Destinazione"},
    {MF_SEPARATOR, 0, ""},
    {0, IDM_UNDO, "A&nnulla\tCtrl+Z"},
    {0, IDM_REDO, "&Ripeti\tCtrl+Y"},
    {MF_SEPARATOR, 0, ""},
    {0, IDM_COMPLETE_GRAPH, "Completa il Grafo"},
    {kLast, IDM_SNAP_TO_GRID, "Snap To Grid"},

    {MF_POPUP, 0, "&Grafo"},
    {0, IDM_ADJACENCY_MATRIX, "&Matrice di Adiacenza"},
    {0, IDM_EDIT_AS_TEXT, "Modifica come &Testo..."},
    {0, IDM_PASTE_GRAPH, "&Incolla grafo\tCtrl+Maiusc+V"},
    {MF_SEPARATOR, 0, ""},
    {MF_POPUP, 0, "&Genera"},
    {0, IDM_GENERATE_COMPLETE, "&Completo K_n..."},
    {0, IDM_GENERATE_CYCLE, "C&iclo C_n..."},
    {0, IDM_GENERATE_PATH, "Ca&mmino P_n..."},
    {0, IDM_GENERATE_STAR, "&Stella..."},
    {0, IDM_GENERATE_WHEEL, "&Ruota..."},
    {0, IDM_GENERATE_GRID, "&Griglia m \xD7 n..."},
    {0, IDM_GENERATE_BIPARTITE, "&Bipartito completo K_m,n..."},
    {0, IDM_GENERATE_PETERSEN, "&Petersen..."},
    {MF_SEPARATOR, 0, ""},
    {0, IDM_GENERATE_RANDOM, "Cas&uale G(n, p)..."},
    {0, IDM_GENERATE_TREE, "&Albero casuale..."},
    {kLast, IDM_GENERATE_DAG, "&DAG casuale..."},
    {MF_POPUP | kLast, 0, "&Disponi"},
    {0, IDM_LAYOUT_CIRCLE, "In &cerchio"},
    {0, IDM_LAYOUT_GRID, "A &griglia"},
    {0, IDM_LAYOUT_LAYERED, "A &livelli (DAG)"},
    {kLast, IDM_LAYOUT_FORCES, "A &forze"},

    {MF_POPUP, 0, "&Applicationi"},
    {MF_SEPARATOR, 0, ""},
    {0, IDM_STEP_BY_STEP, "Passo a &Passo"},
    {kLast, IDM_PREDICT, "Pre&vedi"},

    {MF_POPUP, 0, "&Visualizza"},
    {0, IDM_ZOOM_IN, "&Ingrandisci\tCtrl++"},
    {0, IDM_ZOOM_OUT, "&Riduci\tCtrl+-"},
    {0, IDM_FIT_WINDOW, "&Adatta alla finestra\tCtrl+0"},
    {kLast, IDM_ACTUAL_SIZE, "&Dimensione reale\tCtrl+1"},

    {MF_POPUP | kLast, 0, "&Help"},
    {0, IDM_HELP, "&Help...\tF1"},
    {kLast, IDM_ABOUT, "&About Verticello ...Lucevolo..."},
};

// Counts every entry of the flat table, popups and separators included, not just the bar's popups.
// It is computed here because the header declares the array without a size, so sizeof cannot be
// applied to it elsewhere.
const size_t kMenuBarItemCount = sizeof kMenuBarItems / sizeof kMenuBarItems[0];
