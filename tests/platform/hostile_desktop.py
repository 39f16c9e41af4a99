#!/usr/bin/env python3
"""The real program against an unfriendly environment: no display to start on,
windows destroyed by another X client, a box whose owner is hidden, a window
stretched to the X limit. Each scenario on its own Xvfb (the harness of the
end-to-end tests); no_display needs none.

Usage: hostile_desktop.py --binary PATH --destroy-helper PATH --artifacts DIR NAME
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import DEADLINE, E2EFailure, Session  # noqa: E402
from steps import (ADD_EDGE, APP_CAPTION, BLACK, CLIQUE, DFS, GRAPH_CAPTION, OUTPUT,  # noqa: E402
                   PALETTE, WEIGHT_DIALOG, WEIGHTED, add_vertices, answer_box, command, drag,
                   expect, fill, start)

ABOUT_CAPTION = "Verticello rev. 1 By Quorvani"
NO_DISPLAY = "no display: set DISPLAY or WAYLAND_DISPLAY, or run under xvfb-run"


def no_display(binary, _helper, _artifacts):
    """Every way of missing a display: status 1, one line on stderr, no abort."""
    runtime = tempfile.mkdtemp(prefix="no-compositor-")
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                         "XDG_SESSION_TYPE")}
    cases = [
        ("nothing set", {}, [], NO_DISPLAY),
        ("a display nobody serves", {"DISPLAY": ":4321"}, [], NO_DISPLAY),
        ("xcb asked for, no DISPLAY", {"QT_QPA_PLATFORM": "xcb"}, [], NO_DISPLAY),
        ("wayland with no compositor",
         {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": "wayland-7"},
         [], NO_DISPLAY),
        ("a Wayland session with neither",
         {"XDG_SESSION_TYPE": "wayland", "XDG_RUNTIME_DIR": runtime, "DISPLAY": ":4321"},
         [], NO_DISPLAY),
        ("an unknown platform", {"QT_QPA_PLATFORM": "nonesuch"}, [], 'unknown platform "nonesuch"'),
        ("an unknown -platform", {"DISPLAY": ":4321"}, ["-platform", "bogus"],
         'unknown platform "bogus"'),
    ]
    failures = []
    for name, extra, argv, wanted in cases:
        result = subprocess.run([binary] + argv, env=dict(base, **extra), capture_output=True,
                                timeout=DEADLINE, stdin=subprocess.DEVNULL)
        lines = result.stderr.decode(errors="replace").splitlines()
        if result.returncode != 1 or len(lines) != 1 or not lines[0].startswith("verticello: ") \
                or wanted not in lines[0]:
            failures.append("%s: status %d, stderr %r" % (name, result.returncode, lines))
    expect(not failures, "; ".join(failures))


def destroy(s, window):
    s.run(s.close_helper, str(window.id))


def main_window_clickable(s, main, point, first=False):
    """The main window takes input: a click in add-vertex mode draws a vertex."""
    add_vertices(s, main, [point], first_in_graph=first)


def still_running(s):
    """The end of a scenario: the program lived through it (the session stops it)."""
    s.require_alive()


def destroyed_main_window(s):
    main = start(s)
    destroy(s, main)
    code = s.wait_exit()
    expect(code == 0, "losing the main window ended the program with code %d" % code)


def destroyed_main_window_with_changes(s):
    """Lost with changes unsaved, the main window asks first, as its close box
    does: Annulla brings it back, working; No ends the program with status 0."""
    main = start(s)
    add_vertices(s, main, [(100, 120)], first_in_graph=True)
    title = s.xdotool("getwindowname", main.id).rstrip("\n")
    destroy(s, main)
    question = s.window(APP_CAPTION)
    s.keys(question, "Escape")
    s.wait_gone(APP_CAPTION)
    back = s.window(title)
    expect(back.id != main.id, "the main window kept its destroyed X window")
    back.client_top = main.client_top
    add_vertices(s, back, [(300, 120)])
    destroy(s, back)
    question = s.window(APP_CAPTION)
    s.keys(question, "Tab", "Return")  # from Si to No
    code = s.wait_exit()
    expect(code == 0, "answering No ended the program with code %d" % code)


def destroyed_output_window(s):
    main = start(s)
    a, b = (100, 120), (300, 120)
    add_vertices(s, main, [a, b], first_in_graph=True)
    command(s, main, DFS)
    output = s.window(OUTPUT)
    s.wait_for_picture("the output window's graph", lambda sh: fill(sh, output, a) == PALETTE[2])
    destroy(s, output)
    s.wait_gone(OUTPUT)
    c = (500, 120)
    main_window_clickable(s, main, c)
    command(s, main, DFS)
    again = s.window(OUTPUT)
    s.wait_for_picture("the output window back with the new search", lambda sh: all(
        fill(sh, again, p) == PALETTE[2] for p in (a, b, c)))
    still_running(s)


def destroyed_box(s):
    main = start(s)
    command(s, main, ("alt+h", "a"))
    box = s.window(ABOUT_CAPTION)
    destroy(s, box)
    s.wait_gone(ABOUT_CAPTION)
    main_window_clickable(s, main, (100, 120), first=True)
    still_running(s)


def destroyed_dialog(s):
    main = start(s)
    command(s, main, WEIGHTED)
    a, b = (100, 120), (300, 120)
    add_vertices(s, main, [a, b], first_in_graph=True)
    command(s, main, ADD_EDGE)
    drag(s, main, a, b)
    dialog = s.window(WEIGHT_DIALOG)
    destroy(s, dialog)
    s.wait_gone(WEIGHT_DIALOG)
    # Cancelled: no edge; and the main window takes the next gesture.
    drag(s, main, b, a)
    again = s.window(WEIGHT_DIALOG)
    s.keys(again, "Escape")
    s.wait_gone(WEIGHT_DIALOG)
    shot = s.shot("no edge")
    expect(not any(main.pixel(shot, x, 120) == BLACK for x in range(140, 260, 10)),
           "an edge was drawn for the destroyed dialog")
    still_running(s)


def hidden_owner_box(s):
    """The clique box belongs to the output window, never shown yet: only that
    window is blocked, the main window goes on taking clicks and menus."""
    main = start(s)
    a, b = (100, 120), (300, 120)
    add_vertices(s, main, [a, b], first_in_graph=True)
    command(s, main, CLIQUE)
    s.window(GRAPH_CAPTION)
    main_window_clickable(s, main, (500, 120))
    command(s, main, ("alt+h", "a"))
    answer_box(s, ABOUT_CAPTION)
    answer_box(s, GRAPH_CAPTION)
    still_running(s)


def peak_rss_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise E2EFailure("no VmHWM for the program")


def giant_window(s):
    """Stretched to 32767 x 32767 (the X limit) the program stays well under a
    gigabyte and goes on working; and again at an ordinary size."""
    main = start(s)
    s.xdotool("windowsize", main.id, 32767, 32767)
    s.wait_until("the window to take the size",
                 lambda: s.geometry(main.id)[2:] == (32767, 32767))
    main.refresh()
    main_window_clickable(s, main, (100, 120), first=True)
    peak = peak_rss_kib(s.app.pid)
    expect(peak < 1024 * 1024, "the program peaked at %d MiB" % (peak // 1024))
    s.xdotool("windowsize", main.id, 800, 640)
    s.wait_until("the window to shrink", lambda: s.geometry(main.id)[2:] == (800, 640))
    main.refresh()
    main_window_clickable(s, main, (300, 200))
    still_running(s)


SCENARIOS = {f.__name__: f for f in (destroyed_main_window, destroyed_main_window_with_changes,
                                       destroyed_output_window,
                                       destroyed_box, destroyed_dialog, hidden_owner_box,
                                       giant_window)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--destroy-helper", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("scenario", choices=sorted(list(SCENARIOS) + ["no_display"]))
    args = parser.parse_args()
    if args.scenario == "no_display":
        no_display(args.binary, args.destroy_helper, args.artifacts)
    else:
        with Session(args.binary, os.path.join(args.artifacts, args.scenario),
                     args.destroy_helper, name=args.scenario) as session:
            SCENARIOS[args.scenario](session)
    print("hostile desktop: %s passed" % args.scenario)


if __name__ == "__main__":
    try:
        main()
    except E2EFailure as failure:
        print("hostile desktop: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
