#!/usr/bin/env python3
"""End-to-end scenarios of watching the searches work: a breadth-first search
from A, a depth-first search played back step by step with the keyboard in the
output window, the same search with Prevedi answered by clicks, a negative
cycle named and shown, and the colouring's backtracking played back.

Usage: playback_scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import E2EFailure, Session, run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403

BFS = ("alt+a", "b")
STEP_BY_STEP = ("alt+a", "p")
PREDICT = ("alt+a", "v")
GREY = PALETTE[1]


def leave(s, main):
    """E&xit; a question about unsaved changes is answered No."""
    command(s, main, EXIT)
    s.wait_until("the program to end or ask", lambda: not s.alive() or s.visible_windows(
        APP_CAPTION))
    if s.alive():
        s.keys(s.window(APP_CAPTION), "Tab", "Return")
    code = s.wait_exit()
    expect(code == 0, "E&xit ended the program with code %d" % code)


PANEL_BACK, PANEL_BORDER, MARK = (0xF4, 0xF4, 0xF4), (0x80, 0x80, 0x80), (0xFF, 0xE0, 0x80)


def marked_band(shot, output):
    """The top row of the band that marks the playback strip's pseudocode
    line, read in the pixels: the strip is the grey band at the client's
    right, left of which a one-pixel border runs. None when no strip shows
    or no line is marked."""
    output.refresh()
    border = next((x for x in range(output.width - 4, output.width // 3, -1)
                   if output.pixel(shot, x, 40) == PANEL_BORDER
                   and output.pixel(shot, x + 3, 40) == PANEL_BACK), None)
    if border is None:
        return None
    return next((y for y in range(0, output.height - output.client_top)
                 if output.pixel(shot, border + 4, y) == MARK), None)


def bfs_then_playback(s):
    main = start(s)
    draw_dfs_graph(s, main)
    v = DFS_VERTICES

    # From A: B and C at level 1, D at 2; nothing leads to E.
    command(s, main, BFS)
    box = s.window(GRAPH_CAPTION)
    output = s.window(OUTPUT)
    s.keys(box, "Return")
    s.wait_gone(GRAPH_CAPTION)
    s.wait_for_picture("the breadth-first tree from A", lambda sh: all(
        edge_drawn(sh, output, v[t], v[h], colour) for t, h, colour in
        (("A", "B", TREE), ("A", "C", TREE), ("C", "D", TREE), ("B", "C", BLACK),
         ("D", "A", BLACK))) and fill(sh, output, v["A"]) == BLACK
        and fill(sh, output, v["E"]) == WHITE)

    # Step by step: the depth-first search starts with every vertex white and
    # every edge unclassified, then takes one event per key.
    make_room(s, output, 480, 1100)
    command(s, main, STEP_BY_STEP)
    command(s, main, DFS)
    s.wait_for_picture("step 0 of the depth-first search", lambda sh: all(
        fill(sh, output, v[k]) == WHITE for k in "ABCDE") and edge_drawn(
        sh, output, v["A"], v["B"], BLACK))
    # The strip beside the picture marks the pseudocode line of each step:
    # VISITA(u) as A turns grey, the tree edge's line for A->B.
    s.keys(output, "Right")  # A discovered
    shot = s.wait_for_picture("A grey, VISITA marked", lambda sh: fill(sh, output, v["A"]) == GREY
                              and fill(sh, output, v["B"]) == WHITE
                              and marked_band(sh, output) is not None)
    visit = marked_band(shot, output)
    s.keys(output, "space")  # A->B Tree
    s.wait_for_picture("A->B a tree edge, its line marked lower", lambda sh: edge_drawn(
        sh, output, v["A"], v["B"], TREE) and fill(sh, output, v["B"]) == WHITE
        and (marked_band(sh, output) or 0) > visit)
    s.keys(output, "Right")  # B discovered
    shot = s.wait_for_picture("B grey", lambda sh: fill(sh, output, v["B"]) == GREY)
    expect(edge_drawn(shot, output, v["B"], v["C"], BLACK), "B->C classified too soon")
    s.keys(output, "Left", "Left")
    s.wait_for_picture("two steps back", lambda sh: fill(sh, output, v["B"]) == WHITE
                       and edge_drawn(sh, output, v["A"], v["B"], BLACK)
                       and fill(sh, output, v["A"]) == GREY)
    s.keys(output, "End")
    s.wait_for_picture("the last step: every class", lambda sh: all(
        edge_drawn(sh, output, v[t], v[h], colour) for t, h, colour in DFS_EDGES)
        and all(fill(sh, output, v[k]) == BLACK for k in "ABCDE"))
    s.keys(output, "Home")
    s.wait_for_picture("back to step 0", lambda sh: all(
        fill(sh, output, v[k]) == WHITE for k in "ABCDE"))
    s.keys(output, "Escape")  # the result at once
    s.wait_for_picture("the result", lambda sh: all(
        edge_drawn(sh, output, v[t], v[h], colour) for t, h, colour in DFS_EDGES))
    leave(s, main)


def step_line_ink(shot, output):
    """The dark pixels of the step line, left to right: what it says, as a
    fingerprint."""
    return tuple(x for x in range(4, 600) for y in range(3, 15)
                 if sum(output.pixel(shot, x, y)) < 200)


def prevedi_by_clicks(s):
    """With Prevedi each discovery waits for a click: the picture holds still
    under the question, a click on the right vertex or on a wrong one shows the
    step, and the end is the search's own result."""
    main = start(s)
    draw_dfs_graph(s, main)
    v = DFS_VERTICES
    command(s, main, STEP_BY_STEP)
    command(s, main, PREDICT)
    command(s, main, DFS)
    output = s.window(OUTPUT)
    start_shot = s.wait_for_picture("step 0", lambda sh: all(
        fill(sh, output, v[k]) == WHITE for k in "ABCDE"))
    s.keys(output, "Right")  # which vertex is discovered first?
    asked = s.wait_for_picture("the first question", lambda sh: step_line_ink(
        sh, output) != step_line_ink(start_shot, output))
    expect(fill(asked, output, v["A"]) == WHITE, "the question showed its step")
    s.click(output, *v["A"])
    s.wait_for_picture("A grey after the right click", lambda sh: fill(sh, output, v["A"]) == GREY)
    s.keys(output, "Right")  # which vertex from A?
    s.wait_for_picture("the second question", lambda sh: fill(sh, output, v["A"]) == GREY)
    s.click(output, *v["B"])
    s.wait_for_picture("A->B a tree edge", lambda sh: edge_drawn(sh, output, v["A"], v["B"], TREE))
    s.keys(output, "Right")  # B discovered: no question
    s.wait_for_picture("B grey", lambda sh: fill(sh, output, v["B"]) == GREY)
    before = s.shot("before-the-third-question")
    s.keys(output, "Right")  # which vertex from B? C is; D is clicked
    question = s.wait_for_picture("the third question", lambda sh: step_line_ink(
        sh, output) != step_line_ink(before, output))
    expect(edge_drawn(question, output, v["B"], v["C"], BLACK), "B->C shown before the answer")
    s.click(output, *v["D"])
    wrong = s.wait_for_picture("B->C a tree edge after the wrong click", lambda sh: edge_drawn(
        sh, output, v["B"], v["C"], TREE))
    expect(fill(wrong, output, v["D"]) == WHITE, "the wrong answer changed the picture")
    s.keys(output, "End")
    s.wait_for_picture("the last step: every class", lambda sh: all(
        edge_drawn(sh, output, v[t], v[h], colour) for t, h, colour in DFS_EDGES)
        and all(fill(sh, output, v[k]) == BLACK for k in "ABCDE"))
    leave(s, main)


def negative_cycle(s):
    main = start(s)
    command(s, main, WEIGHTED)
    a, b, c, d = (100, 120), (320, 120), (320, 340), (100, 340)
    add_vertices(s, main, [a, b, c, d], first_in_graph=True)
    command(s, main, ADD_EDGE)
    for tail, head, weight in ((a, b, 1), (b, c, 2), (c, d, -4), (d, b, 1)):
        add_edge(s, main, tail, head, weight)
    command(s, main, BELLMAN_FORD)
    s.window("")
    s.shot("cycle-named")
    answer_box(s, "")  # "Ciclo negativo !" with the cycle named
    answer_box(s, GRAPH_CAPTION)
    output = s.window(OUTPUT)
    s.wait_for_picture("the cycle B -> C -> D -> B in its own pen", lambda sh: all(
        edge_drawn(sh, output, t, h, CYCLE) for t, h in ((b, c), (c, d), (d, b)))
        and edge_drawn(sh, output, a, b, BLACK))  # B's parent is D by now
    leave(s, main)


# Four colours, and the plain backtracking goes back once: G rejects colour 3
# because of D at step 17 and gives up at step 18.
COLOURED = [(110, 130), (280, 110), (170, 300), (330, 280), (420, 150), (130, 480), (310, 450)]
COLOURED_EDGES = [(0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (1, 4), (1, 6), (2, 3), (2, 6), (3, 4),
                  (3, 6), (5, 6)]
COLOURS = [0, 1, 2, 3, 0, 1, 0]  # the command's result


UNCOLOURED = (0xD7, 0xE6, 0xFF)


def colouring_backtrack(s):
    main = start(s)
    command(s, main, UNDIRECTED)
    add_vertices(s, main, COLOURED, first_in_graph=True)
    command(s, main, ADD_EDGE)
    for p, q in COLOURED_EDGES:
        add_edge(s, main, COLOURED[p], COLOURED[q])
    s.wait_for_picture("the graph", lambda sh: edge_drawn(
        sh, main, COLOURED[5], COLOURED[6], BLACK))
    command(s, main, STEP_BY_STEP)
    command(s, main, COLOURING)
    output = s.window(OUTPUT)
    v = COLOURED
    s.keys(output, *["Right"] * 17)
    s.wait_for_picture("G tried with D's colour", lambda sh: fill(sh, output, v[6]) == PALETTE[3]
                       and fill(sh, output, v[3]) == PALETTE[3])
    s.keys(output, "Right")
    # Without a colour G is pale blue, not the white of the first colour.
    s.wait_for_picture("G given up", lambda sh: fill(sh, output, v[6]) == UNCOLOURED
                       and fill(sh, output, v[2]) == PALETTE[2])
    s.keys(output, "End")
    s.wait_for_picture("the command's colouring", lambda sh: all(
        fill(sh, output, v[i]) == PALETTE[c] for i, c in enumerate(COLOURS)))
    leave(s, main)


SCENARIOS = {f.__name__: f for f in (bfs_then_playback, prevedi_by_clicks, negative_cycle,
                                     colouring_backtrack)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS)
