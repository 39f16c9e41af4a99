#!/usr/bin/env python3
"""End-to-end scenario of seeing the whole graph on a small screen: a 1920 x
1080 screen at a scale factor of 2 (960 x 540 logical pixels, a projector or a
laptop), with a window manager. Both windows fit the screen, the output window
leaves the editor's menu bar uncovered, after a depth-first search every vertex
shows whole inside the output window, and the guide's window fits the screen.

Usage: view_scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Session, Window, _die_with_parent, run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403

SCALE = 2
SCREEN = (1920, 1080)
HELP = "Guida di Verticello"

# Spread over the editor's whole client area, as a user fills a window.
VERTICES = [(60, 80), (380, 80), (700, 80), (60, 400), (380, 400), (700, 400)]
EDGES = [(0, 1), (1, 2), (2, 5), (0, 3), (3, 4), (4, 5)]


class ScaledWindow(Window):
    """Client points in logical pixels, the screen in device pixels."""

    def screen(self, cx, cy):
        return (self.x + SCALE * cx, self.y + self.client_top + SCALE * cy)


class ScaledSession(Session):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.screen_size = SCREEN
        self.wm = None

    def _start_app(self):
        self.wm = subprocess.Popen(["openbox"], env=self.env(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True,
                                   preexec_fn=_die_with_parent)
        self.wait_until("the window manager", lambda: "window id" in self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False), while_alive=False)
        log = open(os.path.join(self.artifacts, "program.log"), "wb")
        self.app = subprocess.Popen(
            [self.binary], env=self.env(QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(SCALE)),
            stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=_die_with_parent)

    def _stop(self):
        self._end(self.app)
        self._end(self.wm)
        self._end(self.xvfb)

    def window(self, title, deadline=None):
        found = super().window(title) if deadline is None else super().window(title, deadline)
        found.__class__ = ScaledWindow
        return found

    def frame(self, window):
        """The window's outer box on the screen, the manager's frame included."""
        text = self.run("xprop", "-id", str(window.id), "_NET_FRAME_EXTENTS", check=False)
        left = right = top = bottom = 0
        if "=" in text:
            left, right, top, bottom = (int(v) for v in text.split("=")[1].split(","))
        window.refresh()
        return (window.x - left, window.y - top, window.x + window.width + right,
                window.y + window.height + bottom)


def inside_screen(box):
    return box[0] >= 0 and box[1] >= 0 and box[2] <= SCREEN[0] and box[3] <= SCREEN[1]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def black_disks(shot, window):
    """The black regions of the window's client area large enough to be vertex
    disks, each as (pixel count, touches the client's edge)."""
    x0, y0 = window.x, window.y + window.client_top
    width, height = window.width, window.height - window.client_top
    seen = bytearray(width * height)
    disks = []
    for start in range(width * height):
        if seen[start] or shot.pixel(x0 + start % width, y0 + start // width) != BLACK:
            continue
        seen[start] = 1
        stack, count, edge = [start], 0, False
        while stack:
            i = stack.pop()
            count += 1
            x, y = i % width, i // width
            edge = edge or x in (0, width - 1) or y in (0, height - 1)
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                j = ny * width + nx
                if 0 <= nx < width and 0 <= ny < height and not seen[j] and \
                        shot.pixel(x0 + nx, y0 + ny) == BLACK:
                    seen[j] = 1
                    stack.append(j)
        if count >= 800:
            disks.append((count, edge))
    return disks


def fit_side_by_side(s):
    main = s.window(MAIN)

    def painted(shot):
        main.refresh()
        main.measure_client_top(shot, fallback=19 * SCALE)
        return any(main.pixel(shot, x, y) == BLACK for x in range(0, 55) for y in range(2, 8))
    s.wait_for_picture("the first paint of the main window", painted)
    expect(inside_screen(s.frame(main)), "the main window %s overflows the screen" % (
        s.frame(main),))

    add_vertices(s, main, VERTICES, first_in_graph=True)
    command(s, main, ADD_EDGE)
    for tail, head in EDGES:
        add_edge(s, main, VERTICES[tail], VERTICES[head])
    s.wait_for_picture("the edges", lambda sh: all(
        edge_drawn(sh, main, VERTICES[t], VERTICES[h], BLACK) for t, h in EDGES))

    command(s, main, DFS)
    output = s.window(OUTPUT)
    s.wait_for_picture("the search in the output window", lambda sh: (
        output.refresh() and output.measure_client_top(sh, fallback=0) is not None
        and any(output.pixel(sh, x, y) == TREE for x in range(0, output.width // SCALE, 2)
                for y in range(0, (output.height - output.client_top) // SCALE, 2))))
    output.client_top = 0
    main_frame, output_frame = s.frame(main), s.frame(output)
    expect(inside_screen(main_frame), "the main window %s overflows the screen" % (main_frame,))
    expect(inside_screen(output_frame),
           "the output window %s overflows the screen" % (output_frame,))
    main.refresh()
    menu_bar = (main.x, main.y, main.x + main.width, main.y + main.client_top)
    expect(not overlap(output_frame, menu_bar),
           "the output window %s covers the editor's menu bar %s" % (output_frame, menu_bar))
    shot = s.shot("both-windows-after-dfs")
    disks = black_disks(shot, output)
    expect(len(disks) == len(VERTICES) and not any(edge for _, edge in disks),
           "the output window shows %d whole disks of %d vertices: %s"
           % (sum(1 for _, edge in disks if not edge), len(VERTICES), disks))

    s.keys(main, "F1")
    guide = s.window(HELP)
    s.wait_until("the guide placed on the screen", lambda: inside_screen(s.frame(guide)))
    s.wait_for_picture("the guide's first heading", lambda sh: any(
        guide.pixel(sh, x, y) == rgb(0x900000) for x in range(12, 120) for y in range(12, 24)))
    s.keys(guide, "Escape")
    s.wait_gone(HELP)
    exit_by_menu(s, main)


SCENARIOS = {f.__name__: f for f in (fit_side_by_side,)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS, ScaledSession)
