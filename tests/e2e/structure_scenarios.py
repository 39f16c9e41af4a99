#!/usr/bin/env python3
"""End-to-end scenarios of the structure searches: the strong components of a
drawn graph, each in its own colour, and then played back step by step with
the keyboard in the output window; the maximum flow of a drawn network, with
its minimum cut.

Usage: structure_scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403

STRONG_COMPONENTS = ("alt+a", "s", "f")
STEP_BY_STEP = ("alt+a", "p")
GREY = PALETTE[1]
# The components' colours: the colouring's, from the first.
COMPONENT = PALETTE[3:6]

VERTICES = {"A": (100, 110), "B": (300, 110), "C": (200, 280), "D": (420, 280),
            "E": (620, 150), "F": (620, 420)}
EDGES = ("AB", "BC", "CA", "CD", "DE", "EF", "FE")
# {A, B, C}, {D}, {E, F}, numbered by their lowest vertex.
COMPONENT_OF = {"A": 0, "B": 0, "C": 0, "D": 1, "E": 2, "F": 2}


def strong_components(s):
    main = start(s)
    v = VERTICES
    add_vertices(s, main, [v[k] for k in "ABCDEF"], first_in_graph=True)
    command(s, main, ADD_EDGE)
    for tail, head in EDGES:
        add_edge(s, main, v[tail], v[head])
    s.wait_for_picture("the graph's edges", lambda sh: all(
        edge_drawn(sh, main, v[t], v[h], BLACK, bent=(h + t) in EDGES) for t, h in EDGES))

    command(s, main, STRONG_COMPONENTS)
    answer_box(s, GRAPH_CAPTION)  # "Il grafo ha 3 componenti fortemente connesse: ..."
    output = s.window(OUTPUT)
    s.wait_for_picture("each component in its colour", lambda sh: all(
        fill(sh, output, v[k]) == COMPONENT[COMPONENT_OF[k]] for k in "ABCDEF"))

    # Step by step: every vertex white, then A discovered (grey, "0/0").
    make_room(s, output, 270, 1320)
    command(s, main, STEP_BY_STEP)
    command(s, main, STRONG_COMPONENTS)
    s.wait_for_picture("step 0: every vertex white", lambda sh: all(
        fill(sh, output, v[k]) == WHITE for k in "ABCDEF"))
    s.keys(output, "Right")
    s.wait_for_picture("A discovered", lambda sh: fill(sh, output, v["A"]) == GREY
                       and fill(sh, output, v["B"]) == WHITE)
    # A, B, C and D discovered, C's low-link from A, E and F discovered, F's
    # low-link from E, E found a root: F taken into the third component.
    s.keys(output, *["Right"] * 9)
    s.wait_for_picture("F taken into {E, F}", lambda sh: fill(sh, output, v["F"]) == COMPONENT[2]
                       and fill(sh, output, v["E"]) == GREY
                       and fill(sh, output, v["A"]) == GREY)
    s.keys(output, "End")
    s.wait_for_picture("the last step: every component", lambda sh: all(
        fill(sh, output, v[k]) == COMPONENT[COMPONENT_OF[k]] for k in "ABCDEF"))
    s.keys(output, "Escape")
    exit_by_menu(s, main)


MAX_FLOW = ("alt+a", "f", "l")
CUT = (255, 0, 255)
SATURATED = (255, 165, 0)
NETWORK = {"A": (100, 250), "B": (330, 110), "C": (330, 390), "D": (580, 250)}
# A-B 3, A-C 2, B-D 2, C-D 3, B-C 1: 5 from A to D, the cut {A} | {B, C, D}.
PIPES = (("A", "B", 3), ("A", "C", 2), ("B", "D", 2), ("C", "D", 3), ("B", "C", 1))


def max_flow(s):
    main = start(s)
    command(s, main, WEIGHTED)
    v = NETWORK
    add_vertices(s, main, [v[k] for k in "ABCD"], first_in_graph=True)
    command(s, main, ADD_EDGE)
    for tail, head, capacity in PIPES:
        add_edge(s, main, v[tail], v[head], capacity)
    command(s, main, MAX_FLOW)
    answer_box(s, GRAPH_CAPTION)  # "Flusso massimo da A a D: 5; taglio minimo: {A} | {B, C, D}"
    output = s.window(OUTPUT)
    s.wait_for_picture("the cut from A and the source's side grey", lambda sh: all(
        edge_drawn(sh, output, v["A"], v[h], CUT) for h in "BC")
        and fill(sh, output, v["A"]) == GREY and fill(sh, output, v["D"]) == WHITE
        and edge_drawn(sh, output, v["B"], v["D"], SATURATED))
    exit_by_menu(s, main)


SCENARIOS = {f.__name__: f for f in (strong_components, max_flow)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS)
