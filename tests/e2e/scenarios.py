#!/usr/bin/env python3
"""End-to-end scenarios: each starts the real program on its own X server,
uses it through the mouse and keyboard only, checks what the screen shows and
ends the program, which must exit with code 0.

Usage: scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import E2EFailure, Session, WHITE, run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403


def startup(s):
    main = start(s)
    shot = s.shot("start")
    expect(15 <= main.client_top <= 30,
           "no menu bar above the client area (%d px)" % main.client_top)
    # Below the status line the client area is white.
    client_height = main.height - main.client_top
    stray = [(x, y) for x in range(0, main.width, 37) for y in range(30, client_height, 41)
             if main.pixel(shot, x, y) != WHITE]
    expect(not stray, "non-white pixels in the empty client area at %s" % stray[:5])
    expect(not s.visible_windows(OUTPUT), "the output window is visible at start-up")
    # Check marks: add-vertex mode (not add-edge, not snapping); directed, unweighted.
    marks = {"Edit": checked_items(s, main, ("alt+e",), items=11),
             "Nuovo Grafo": checked_items(s, main, ("alt+f", "n"), items=4, popups=2)}
    expect(marks == {"Edit": [0], "Nuovo Grafo": [1, 2]}, "check marks at start-up: %s" % marks)
    exit_by_close_box(s, main)


def vertices(s):
    main = start(s)
    a = (100, 100)
    add_vertices(s, main, [a], first_in_graph=True)
    # 49 pixels from A is refused; exactly 50 (offset 30, 40) is accepted.
    refused = (51, 100)
    accepted = (130, 140)
    s.click(main, *refused)
    shot = add_vertices(s, main, [accepted])
    expect(not near(shot, main, refused[0] - 25, refused[1], BLACK),
           "a vertex was added 49 pixels from another")

    command(s, main, SNAP_TO_GRID)
    s.click(main, 331, 209)  # snaps to (360, 180): the remainder 31 rounds up, 29 down
    s.click(main, 390, 270)  # snaps to (360, 240): a remainder of exactly 30 rounds down
    shot = s.wait_for_picture("snapped vertices", lambda sh: outline_at(sh, main, (360, 180), BLACK)
                              and outline_at(sh, main, (360, 240), BLACK))
    expect(not near(shot, main, 331, 209 - 25, BLACK, radius=1),
           "a vertex was drawn at the raw press point with snapping on")

    # 22 more on the grid make 26; the 27th is refused with a warning.
    rest = [(x, 360) for x in range(60, 780, 60)] + [(x, 420) for x in range(60, 660, 60)]
    add_vertices(s, main, rest)
    s.click(main, 720, 480)
    answer_box(s, APP_CAPTION)
    s.click(main, 60, 540)  # still refused: the box comes again
    answer_box(s, APP_CAPTION)
    shot = s.shot("after-27th")
    for p in ((720, 480), (60, 540)):
        expect(not outline_at(shot, main, p, BLACK), "a 27th vertex was drawn at %s" % (p,))
    exit_by_menu(s, main)


def weighted_edges(s):
    main = start(s)
    command(s, main, WEIGHTED)
    a, b, c = (100, 150), (400, 150), (400, 420)
    add_vertices(s, main, [a, b, c], first_in_graph=True)
    command(s, main, ADD_EDGE)

    # While the button is held a green band 2 pixels wide follows the pointer;
    # each move wipes the band before it.
    s.press(main, *a)
    s.move(main, 160, 190)
    s.move(main, 250, 250)
    s.wait_for_picture("the rubber band towards 250,250",
                       lambda sh: near(sh, main, 175, 200, RUBBER_BAND))
    for x in (220, 280, 330):
        s.move(main, x, 150)
    s.wait_for_picture("the rubber band along the line A-B", lambda sh: (
        run_length(sh, main, 300, 150, RUBBER_BAND, True) == 2
        and not near(sh, main, 175, 200, RUBBER_BAND)))
    s.release(main, *b)

    dialog = s.window(WEIGHT_DIALOG)
    main.refresh()
    centre = main.screen((main.width) // 2, (main.height - main.client_top) // 2)
    expect(abs(dialog.x + dialog.width // 2 - centre[0]) <= 2
           and abs(dialog.y + dialog.height // 2 - centre[1]) <= 2,
           "the weight dialog at %d,%d %dx%d is not centred over the client area's centre %s"
           % (dialog.x, dialog.y, dialog.width, dialog.height, centre))
    answer_weight(s, "12")

    # The label sits half-way along, 3 degrees to the right of the direction of
    # travel: its text lies under the line, inside (234, 147)-(264, 167).
    def labelled_edge(sh):
        label = sum(main.pixel(sh, x, y) == BLACK for x in range(234, 265) for y in range(153, 167))
        return (edge_drawn(sh, main, a, b, UNCLASSIFIED, ts=(0.3, 0.7))
                and run_length(sh, main, 330, 150, RUBBER_BAND, True) == 0
                and near(sh, main, 364, 144, BLACK, 1) and near(sh, main, 364, 156, BLACK, 1)
                and label >= 6)
    s.wait_for_picture("edge A-B with its arrowhead and weight label", labelled_edge)

    # Escape cancels the dialog and the edge with it. The next edge's picture
    # comes after any repaint that the cancelled one could have caused.
    add_edge(s, main, b, c)
    answer_weight(s, "99", key="Escape")
    add_edge(s, main, c, a, weight=5)
    shot = s.wait_for_picture("edge C-A after a cancelled weight",
                              lambda sh: edge_drawn(sh, main, c, a, UNCLASSIFIED, ts=(0.3, 0.8)))
    expect(not edge_drawn(shot, main, b, c, UNCLASSIFIED, ts=(0.3, 0.8)),
           "a cancelled weight added the edge B-C")
    exit_by_menu(s, main)


def complete_graph(s):
    main = start(s)
    a, b, c = (150, 150), (450, 150), (300, 400)
    add_vertices(s, main, [a, b, c], first_in_graph=True)
    command(s, main, COMPLETE_GRAPH)
    pairs = [(p, q) for p in (a, b, c) for q in (a, b, c) if p != q]
    # Both directions of every pair exist, so every edge is drawn bent, and
    # the straight line between two vertices stays empty.
    s.wait_for_picture("six bent directed edges", lambda sh: all(
        edge_drawn(sh, main, p, q, BLACK, bent=True) for p, q in pairs)
        and main.pixel(sh, 300, 150) == WHITE)

    # Undirected, the same edges are straight lines at the next repaint; a new
    # vertex is joined to all three by one more completion.
    command(s, main, UNDIRECTED)
    d = (600, 400)
    add_vertices(s, main, [d])
    command(s, main, COMPLETE_GRAPH)
    s.wait_for_picture("straight undirected edges", lambda sh: all(
        edge_drawn(sh, main, p, q, BLACK) for p in (a, b, c, d) for q in (a, b, c, d) if p != q)
        and main.pixel(sh, 300, 150) == BLACK)
    exit_by_menu(s, main)


def dfs(s):
    main = start(s)
    draw_dfs_graph(s, main)
    command(s, main, DFS)
    output = s.window(OUTPUT)
    v = DFS_VERTICES

    def classified(sh):
        return (all(fill(sh, output, p) == PALETTE[2] for p in v.values())
                and all(edge_drawn(sh, output, v[t], v[h], colour) for t, h, colour in DFS_EDGES))
    shot = s.wait_for_picture("every vertex finished and every edge classified", classified)
    widths = {"tree A-B": (run_length(shot, output, 200, 120, TREE, True), 4),
              "tree C-D": (run_length(shot, output, 200, 320, TREE, True), 4),
              "back D-A": (run_length(shot, output, 100, 220, BACK, False), 2),
              "cross E-C": (run_length(shot, output, 420, 320, CROSS, True), 2)}
    wrong = {k: got for k, (got, want) in widths.items() if got != want}
    expect(not wrong, "edge widths in the output window: %s" % wrong)
    exit_by_menu(s, main)


BF_A, BF_B, BF_C = (100, 120), (400, 370), (100, 370)


def bellman_ford(s):
    main = start(s)
    command(s, main, WEIGHTED)
    add_vertices(s, main, [BF_A, BF_B, BF_C], first_in_graph=True)
    command(s, main, ADD_EDGE)
    for tail, head, weight in ((BF_A, BF_B, 12), (BF_A, BF_C, 3), (BF_C, BF_B, 4)):
        add_edge(s, main, tail, head, weight)
    s.wait_for_picture("the weighted edges", lambda sh: edge_drawn(sh, main, BF_C, BF_B, BLACK))

    # The path through C (3 + 4) beats the direct edge (12): only A-C and C-B
    # are tree edges, which they could not be had the typed weights been lost.
    command(s, main, BELLMAN_FORD)
    output = s.window(OUTPUT)
    shot = s.wait_for_picture("the shortest-path tree in the output window", lambda sh: (
        edge_drawn(sh, output, BF_A, BF_C, TREE) and edge_drawn(sh, output, BF_C, BF_B, TREE)
        and edge_drawn(sh, output, BF_A, BF_B, UNCLASSIFIED)))
    expect(run_length(shot, output, 180, 370, TREE, True) == 4,
           "the tree edge C-B is not 4 pixels wide")

    # A negative edge B-A: two boxes, the first with an empty caption, then the
    # graph's; then the output window shows the cycle walked back from A-B, the
    # first violated edge: A-B-A, both edges in the cycle's pen (A-B with
    # them, being on the cycle), the tree through C kept.
    hide_output(s, output)
    add_edge(s, main, BF_B, BF_A, -20)
    command(s, main, BELLMAN_FORD)
    answer_box(s, "")
    answer_box(s, GRAPH_CAPTION)
    s.wait_until("the output window to show the cycle", lambda: s.mapped(output.id))
    s.wait_for_picture("the cycle A-B-A in its own pen", lambda sh: (
        edge_drawn(sh, output, BF_A, BF_B, CYCLE, bent=True)
        and edge_drawn(sh, output, BF_B, BF_A, CYCLE, bent=True)
        and edge_drawn(sh, output, BF_A, BF_C, TREE) and edge_drawn(sh, output, BF_C, BF_B, TREE)))
    # Clear wipes the results: the editor shows the plain graph again.
    hide_output(s, output)
    command(s, main, CLEAR)
    s.wait_for_picture("the results wiped by Clear", lambda sh: (
        edge_drawn(sh, main, BF_A, BF_C, UNCLASSIFIED)
        and edge_drawn(sh, main, BF_B, BF_A, UNCLASSIFIED, bent=True)))
    exit_by_menu(s, main)


def colouring(s):
    main = start(s)
    command(s, main, UNDIRECTED)
    a, b, c, d = (150, 150), (450, 150), (300, 400), (600, 400)
    add_vertices(s, main, [a, b, c, d], first_in_graph=True)
    command(s, main, ADD_EDGE)
    for p, q in ((a, b), (b, c), (c, a), (c, d)):
        add_edge(s, main, p, q)
    s.wait_for_picture("the triangle with a tail", lambda sh: edge_drawn(sh, main, c, d, BLACK))
    command(s, main, COLOURING)
    answer_box(s, GRAPH_CAPTION)
    # The first proper colouring in vertex order: A 0, B 1, C 2, D 0.
    want = {a: PALETTE[0], b: PALETTE[1], c: PALETTE[2], d: PALETTE[0]}
    s.wait_for_picture("the 3-colouring", lambda sh: all(
        fill(sh, main, p) == colour for p, colour in want.items()))
    exit_by_menu(s, main)


def colouring_complete_graph(s):
    # Twenty-six vertices all joined: every attempt up to eleven colours fails,
    # promptly, and the last one leaves the first twelve vertices at its last
    # colour (dark green) and the rest untouched (white).
    main = start(s)
    points = [(70 + 110 * (i % 7), 80 + 140 * (i // 7)) for i in range(26)]
    add_vertices(s, main, points, first_in_graph=True)
    command(s, main, COMPLETE_GRAPH)
    s.wait_for_picture("the complete graph", lambda sh: edge_drawn(
        sh, main, points[0], points[1], BLACK, bent=True))
    command(s, main, COLOURING)
    answer_box(s, GRAPH_CAPTION)
    s.wait_for_picture("twelve dark green vertices, fourteen white", lambda sh: all(
        fill(sh, main, p) == (PALETTE[10] if i < 12 else WHITE) for i, p in enumerate(points)))
    exit_by_menu(s, main)


def clique(s):
    main = start(s)
    command(s, main, UNDIRECTED)
    a, b, c, d, e = (100, 150), (300, 150), (200, 320), (450, 320), (650, 320)
    add_vertices(s, main, [a, b, c, d, e], first_in_graph=True)
    command(s, main, ADD_EDGE)
    for p, q in ((a, b), (b, c), (a, c), (c, d), (d, e)):
        add_edge(s, main, p, q)
    s.wait_for_picture("the graph", lambda sh: edge_drawn(sh, main, d, e, BLACK))
    command(s, main, CLIQUE)
    answer_box(s, GRAPH_CAPTION)
    want = {a: PALETTE[2], b: PALETTE[2], c: PALETTE[2], d: PALETTE[0], e: PALETTE[0]}
    s.wait_for_picture("the triangle A, B, C in black", lambda sh: all(
        fill(sh, main, p) == colour for p, colour in want.items()))
    exit_by_menu(s, main)


def output_window_hides(s):
    main = start(s)
    a, b = (100, 120), (300, 120)
    add_vertices(s, main, [a, b], first_in_graph=True)
    command(s, main, DFS)
    output = s.window(OUTPUT)
    s.wait_for_picture("the output window's graph", lambda sh: fill(sh, output, a) == PALETTE[2])
    place = (output.x, output.y, output.width, output.height)

    hide_output(s, output)
    s.require_alive()
    c = (500, 120)  # the main window is still in use
    add_vertices(s, main, [c])
    command(s, main, DFS)
    again = s.window(OUTPUT)
    expect(again.id == output.id and (again.x, again.y, again.width, again.height) == place,
           "the output window came back as another window or elsewhere: %s then %s"
           % (place, (again.x, again.y, again.width, again.height)))
    s.wait_for_picture("the new vertex searched too", lambda sh: all(
        fill(sh, again, p) == PALETTE[2] for p in (a, b, c)))
    exit_by_close_box(s, main)


SCENARIOS = {f.__name__: f for f in (startup, vertices, weighted_edges, complete_graph, dfs,
                                       bellman_ford, colouring, colouring_complete_graph, clique,
                                       output_window_hides)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS)
