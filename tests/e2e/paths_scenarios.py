#!/usr/bin/env python3
"""End-to-end scenarios of the shortest paths and spanning trees: Dijkstra to a
target picked in Scegli Destinazione, its path drawn alone and given in a box;
and Kruskal played back step by step, the edges it leaves out dimmed.

Usage: paths_scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403

CHOOSE_TARGET = ("alt+e", "d")
DIJKSTRA = ("alt+a", "c", "j")
KRUSKAL = ("alt+a", "a", "k")
STEP_BY_STEP = ("alt+a", "p")
DIMMED = rgb(0xC8C8C8)
TARGET_RING = rgb(0x800080)
A, B, C, D = (100, 120), (340, 120), (100, 360), (340, 360)


def leave(s, main):
    """E&xit; the question about unsaved changes is answered No."""
    command(s, main, EXIT)
    s.wait_until("the program to end or ask", lambda: not s.alive() or s.visible_windows(
        APP_CAPTION))
    if s.alive():
        s.keys(s.window(APP_CAPTION), "Tab", "Return")
    code = s.wait_exit()
    expect(code == 0, "E&xit ended the program with code %d" % code)


def square(s, main, edges):
    add_vertices(s, main, [A, B, C, D], first_in_graph=True)
    command(s, main, ADD_EDGE)
    for tail, head, weight in edges:
        add_edge(s, main, tail, head, weight)


def dijkstra_target(s):
    main = start(s)
    command(s, main, WEIGHTED)
    square(s, main, ((A, B, 1), (B, D, 1), (A, C, 5), (C, D, 1), (A, D, 9)))
    command(s, main, CHOOSE_TARGET)
    s.click(main, *D)
    s.wait_for_picture("the target ring around D", lambda sh: near(
        sh, main, D[0] + 31, D[1], TARGET_RING))
    command(s, main, DIJKSTRA)
    s.window(GRAPH_CAPTION)
    s.shot("dijkstra-path-box")
    answer_box(s, GRAPH_CAPTION)  # "Cammino minimo da A a D: A -> B -> D, lunghezza 2"
    output = s.window(OUTPUT)
    s.wait_for_picture("only the path A -> B -> D in the tree", lambda sh: all(
        edge_drawn(sh, output, t, h, colour) for t, h, colour in
        ((A, B, TREE), (B, D, TREE), (A, C, BLACK), (C, D, BLACK), (A, D, BLACK)))
        and near(sh, output, D[0] + 31, D[1], TARGET_RING))
    s.shot("dijkstra-path")
    leave(s, main)


def kruskal_playback(s):
    main = start(s)
    command(s, main, UNDIRECTED)
    command(s, main, WEIGHTED)
    square(s, main, ((A, B, 1), (B, D, 2), (A, C, 5), (C, D, 3), (A, D, 4)))
    command(s, main, STEP_BY_STEP)
    command(s, main, KRUSKAL)
    output = s.window(OUTPUT)
    s.wait_for_picture("step 0: nothing taken", lambda sh: all(
        edge_drawn(sh, output, t, h, BLACK) for t, h in ((A, B), (B, D), (C, D))))
    # A-B, B-D and C-D taken; A-D would close a cycle.
    s.keys(output, "Right", "Right", "Right", "Right")
    s.wait_for_picture("three taken, A-D dimmed", lambda sh: all(
        edge_drawn(sh, output, t, h, colour) for t, h, colour in
        ((A, B, TREE), (B, D, TREE), (C, D, TREE), (A, D, DIMMED), (A, C, BLACK))))
    s.shot("kruskal-playback")
    s.keys(output, "End")
    s.wait_for_picture("the last step: A-C dimmed too", lambda sh: edge_drawn(
        sh, output, A, C, DIMMED) and edge_drawn(sh, output, A, B, TREE))
    leave(s, main)


SCENARIOS = {f.__name__: f for f in (dijkstra_target, kruskal_playback)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS)
