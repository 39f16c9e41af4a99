// Identifiers of the program's resources: menu commands, dialog templates and
// their controls. Each menu command's identifier is also what WM_COMMAND carries.
#pragma once

// File
#define IDM_CLEAR 18
#define IDM_PRINT 19
#define IDM_SAVE_AS 20
#define IDM_EXIT 21
// File: keeping the graph
#define IDM_NEW 40100
#define IDM_OPEN 40101
#define IDM_SAVE 40102
#define IDM_EXPORT 40103
#define IDM_EXPORT_TIKZ 40104
#define IDM_EXPORT_DOT 40105
#define IDM_EXPORT_STEPS 40106
// File > Nuovo Grafo: the graph's type
#define IDM_DIRECTED 1
#define IDM_WEIGHTED 2
#define IDM_UNWEIGHTED 257
#define IDM_UNDIRECTED 258
// Edit: the first two are also edit modes
#define IDM_ADD_VERTEX 33
#define IDM_ADD_EDGE 34
#define IDM_COMPLETE_GRAPH 40005
#define IDM_SNAP_TO_GRID 40008
// Edit: three more editing modes, each equal to its command, and the undo history
#define IDM_MOVE_VERTEX 40200
#define IDM_DELETE 40201
#define IDM_REWEIGH 40202
#define IDM_UNDO 40203
#define IDM_REDO 40204
// Escape: leaves a drag. A key only, in no menu.
#define IDM_LEAVE_DRAG 40205
// Applicationi: the first six algorithm commands. Their table
// (app/algorithm_table.cpp) gives every later one an identifier of
// 40400-40499, a range no test uses as "an identifier no item carries".
#define IDM_GRAPH_INFO 49
#define IDM_DFS 50
#define IDM_BFS 51
#define IDM_BELLMAN_FORD 40009
#define IDM_COLORING 40010
#define IDM_CLIQUE 40011
// Applicationi: the search commands play their traces back step by step
#define IDM_STEP_BY_STEP 40300
// Edit: a mode whose clicks pick the source of BFS and Bellmann Ford
#define IDM_CHOOSE_SOURCE 40301
// Edit: a mode whose clicks pick the target of the shortest paths
#define IDM_CHOOSE_TARGET 40302
// Applicationi: during a playback, the search's choices are asked before shown
#define IDM_PREDICT 40303
// Visualizza: zoom and pan of the window that has the focus; 40500-40549 are
// this menu's
#define IDM_ZOOM_IN 40500
#define IDM_ZOOM_OUT 40501
#define IDM_FIT_WINDOW 40502
#define IDM_ACTUAL_SIZE 40503
// Grafo: building a graph without drawing it. Its commands take 40550-40599:
// the window and the text (4055x), Genera in GeneratorKind's order (4056x),
// Disponi (4058x); 40590-40599 are free.
#define IDM_ADJACENCY_MATRIX 40550
#define IDM_EDIT_AS_TEXT 40551
#define IDM_PASTE_GRAPH 40552
#define IDM_GENERATE_FIRST 40560
#define IDM_GENERATE_COMPLETE 40560
#define IDM_GENERATE_CYCLE 40561
#define IDM_GENERATE_PATH 40562
#define IDM_GENERATE_STAR 40563
#define IDM_GENERATE_WHEEL 40564
#define IDM_GENERATE_GRID 40565
#define IDM_GENERATE_BIPARTITE 40566
#define IDM_GENERATE_PETERSEN 40567
#define IDM_GENERATE_RANDOM 40568
#define IDM_GENERATE_TREE 40569
#define IDM_GENERATE_DAG 40570
#define IDM_GENERATE_LAST 40570
#define IDM_LAYOUT_CIRCLE 40580
#define IDM_LAYOUT_GRID 40581
#define IDM_LAYOUT_LAYERED 40582
#define IDM_LAYOUT_FORCES 40583
// Help
#define IDM_HELP 241
#define IDM_ABOUT 242

// The edge-weight dialog, its field and the line under it that says why a
// text was refused
#define IDD_WEIGHT 107
#define IDC_WEIGHT_EDIT 1001
#define IDC_WEIGHT_REASON 1002
// The graph as text, and the generators' parameters
#define IDD_EDGE_LIST 1550
#define IDC_EDGE_LIST_TEXT 1551
#define IDC_EDGE_LIST_ERRORS 1552
#define IDD_GENERATE 1560
#define IDC_GENERATE_TITLE 1561
#define IDC_GENERATE_N_LABEL 1562
#define IDC_GENERATE_N 1563
#define IDC_GENERATE_M_LABEL 1564
#define IDC_GENERATE_M 1565
#define IDC_GENERATE_PERCENT 1566
#define IDC_GENERATE_SEED 1567
#define IDC_GENERATE_LOWEST 1568
#define IDC_GENERATE_HIGHEST 1569
#define IDC_GENERATE_REASON 1570
