#!/usr/bin/env python3
"""Building a graph from the keyboard alone: no pointer event at all. Four
vertices by Enter, four weighted edges by their letters, a circle layout and
the source D from the menus, then Bellmann Ford, whose tree is checked in the
output window's pixels.

Usage: build_scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403

LAYOUT_CIRCLE = ("alt+g", "d", "c")
CHOOSE_SOURCE = ("alt+e", "o")
STATUS_LINE = 20
MARGIN = 25 + 8


def circle_centres(main, count):
    """Where the circle layout puts `count` vertices in the main window: on the
    largest circle inside the client area less the status line and a margin,
    clockwise from the top."""
    left, top = MARGIN, STATUS_LINE + MARGIN
    right, bottom = main.width - MARGIN, main.height - main.client_top - MARGIN
    radius = min(right - left, bottom - top) / 2
    cx, cy = left + (right - left) / 2, top + (bottom - top) / 2
    return [(math.floor(cx + radius * math.cos(-math.pi / 2 + 2 * math.pi * i / count) + 0.5),
             math.floor(cy + radius * math.sin(-math.pi / 2 + 2 * math.pi * i / count) + 0.5))
            for i in range(count)]


def keyboard_only(s):
    main = start(s)
    command(s, main, WEIGHTED)
    s.keys(main, "Return", "Return", "Return", "Return")  # A, B, C, D on free grid points
    pens = [FIRST_VERTEX_PEN, BLACK, BLACK, BLACK]
    s.wait_for_picture("four vertices placed by Enter", lambda sh: all(
        outline_at(sh, main, (60 * i, 60), pens[i - 1]) for i in range(1, 5)))
    command(s, main, ADD_EDGE)
    for tail, head, weight in (("d", "a", 2), ("a", "b", 1), ("d", "c", 5), ("c", "b", 7)):
        s.keys(main, tail, head)
        answer_weight(s, str(weight))
    command(s, main, LAYOUT_CIRCLE)
    a, b, c, d = circle_centres(main, 4)
    s.wait_for_picture("the graph on a circle", lambda sh: all(
        outline_at(sh, main, p, pen) for p, pen in zip((a, b, c, d), pens))
        and edge_drawn(sh, main, d, a, BLACK) and edge_drawn(sh, main, c, b, BLACK))
    command(s, main, CHOOSE_SOURCE)
    s.keys(main, "d")
    # From D: A at 2, B at 3 through A, C at 5; C->B (7) is no tree edge.
    command(s, main, BELLMAN_FORD)
    output = s.window(OUTPUT)
    s.wait_for_picture("the shortest-path tree from D", lambda sh: (
        edge_drawn(sh, output, d, a, TREE) and edge_drawn(sh, output, a, b, TREE)
        and edge_drawn(sh, output, d, c, TREE) and edge_drawn(sh, output, c, b, UNCLASSIFIED)))
    hide_output(s, output)
    exit_by_menu(s, main)


SCENARIOS = {f.__name__: f for f in (keyboard_only,)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS)
