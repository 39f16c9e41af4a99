#!/usr/bin/env python3
"""End-to-end scenario of editing what is drawn: an edge added, a weight dialog
left with Escape (no edge), a vertex moved with its edge following, a vertex
deleted and brought back with Ctrl+Z, all checked in the screen's pixels.

Usage: editing_scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import E2EFailure, Session, run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403

MOVE_VERTEX = ("alt+e", "p")
DELETE = ("alt+e", "e")


def add_move_delete_undo(s):
    main = start(s)
    command(s, main, WEIGHTED)
    a, b, c = (150, 160), (500, 160), (330, 420)
    add_vertices(s, main, [a, b, c], first_in_graph=True)
    command(s, main, ADD_EDGE)
    add_edge(s, main, a, b, weight=7)
    s.wait_for_picture("edge A-B", lambda sh: edge_drawn(sh, main, a, b, UNCLASSIFIED))

    # Escape in the weight dialog cancels the edge.
    drag(s, main, b, c)
    answer_weight(s, "5", key="Escape")
    shot = s.wait_for_picture("the prompt gone after Escape", lambda sh: near(
        sh, main, 5, 8, BLACK, 4))
    expect(not edge_drawn(shot, main, b, c, UNCLASSIFIED), "Escape in the dialog added B-C")

    # Sposta Vertice: A goes down by 200 pixels, and A-B follows it.
    command(s, main, MOVE_VERTEX)
    a2 = (a[0], a[1] + 200)
    drag(s, main, a, a2, steps=6)
    s.wait_for_picture("A moved with its edge", lambda sh: (
        outline_at(sh, main, a2, FIRST_VERTEX_PEN) and not outline_at(sh, main, a, FIRST_VERTEX_PEN)
        and edge_drawn(sh, main, a2, b, UNCLASSIFIED) and not edge_drawn(sh, main, a, b, UNCLASSIFIED)))

    # Elimina: a click on C deletes it; Ctrl+Z brings it back.
    command(s, main, DELETE)
    s.click(main, *c)
    s.wait_for_picture("C deleted", lambda sh: not outline_at(sh, main, c, BLACK))
    s.keys(main, "ctrl+z")
    s.wait_for_picture("C back after Ctrl+Z", lambda sh: outline_at(sh, main, c, BLACK)
                       and edge_drawn(sh, main, a2, b, UNCLASSIFIED))
    # And once more: the move is undone too.
    s.keys(main, "ctrl+z")
    s.wait_for_picture("A back in its place", lambda sh: outline_at(sh, main, a, FIRST_VERTEX_PEN)
                       and edge_drawn(sh, main, a, b, UNCLASSIFIED))
    exit_by_menu(s, main)


SCENARIOS = {f.__name__: f for f in (add_move_delete_undo,)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS)
