#!/usr/bin/env python3
"""End-to-end scenarios of keeping a graph in a file: the real program saves
through its real file dialog, ends, and is started again with the file on its
command line; a damaged file given at start is refused; a FIFO given at start
is refused at once, and names that are no Windows-1252 (an emoji, a raw
Latin-1 byte) open the file they name.

Usage: files_scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import E2EFailure, Session, _die_with_parent, run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403

SAVE_DIALOG = "Salva il grafo"
QUESTION_BOX = APP_CAPTION


def titled(name):
    return "%s \u2014 %s" % (name, MAIN)


class FilesSession(Session):
    """A session whose program can be started again, with arguments."""

    argv = ()
    starts = 0

    def _start_app(self):
        self.starts += 1
        log = open(os.path.join(self.artifacts, "program-%d.log" % self.starts), "wb")
        self.app = subprocess.Popen(
            [self.binary, *self.argv], env=self.env(QT_QPA_PLATFORM="xcb"),
            stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=_die_with_parent)

    def start_again(self, *argv):
        self.argv = argv
        self.exit_code = None
        self._start_app()


def client_pixels(shot, window, top, size):
    """The client area's pixels from `top` down, as one bytes value."""
    x, y = window.screen(0, top)
    return shot.crop(x, y, size[0], size[1] - top)


def wait_painted(s, title, vertices):
    window = s.window(title)

    def painted(shot):
        window.refresh()
        window.measure_client_top(shot)
        return all(outline_at(shot, window, p, pen) for p, pen in vertices)
    return window, s.wait_for_picture("the graph in %r" % title, painted)


def save_and_reopen(s):
    folder = tempfile.mkdtemp(prefix="verticello-e2e-")
    try:
        path = os.path.join(folder, "grafo.graphml")
        main = start(s)
        a, b, c = (150, 150), (350, 200), (250, 330)
        add_vertices(s, main, [a, b, c], first_in_graph=True)
        command(s, main, ADD_EDGE)
        add_edge(s, main, a, b)
        add_edge(s, main, b, c)
        s.wait_for_picture("two edges", lambda sh: edge_drawn(sh, main, a, b, BLACK)
                           and edge_drawn(sh, main, b, c, BLACK))

        # Unsaved changes: E&xit asks first, and Annulla keeps the program.
        command(s, main, EXIT)
        box = s.window(QUESTION_BOX)
        s.shot("save-question")
        s.keys(box, "Escape")
        s.wait_gone(QUESTION_BOX)
        s.require_alive()

        # Ctrl+S asks a name the first time: typed into the real dialog.
        s.keys(main, "ctrl+s")
        dialog = s.window(SAVE_DIALOG)
        s.type_text(dialog, path)
        s.keys(dialog, "Return")
        saved, shot = wait_painted(s, titled("grafo.graphml"),
                                   [(a, FIRST_VERTEX_PEN), (b, BLACK), (c, BLACK)])
        expect(os.path.exists(path), "no file at %s" % path)
        size = (main.width, main.height - main.client_top)
        before = client_pixels(shot, saved, 30, size)
        exit_by_menu(s, saved)  # saved: no question

        s.start_again(path)
        again, shot = wait_painted(s, titled("grafo.graphml"),
                                   [(a, FIRST_VERTEX_PEN), (b, BLACK), (c, BLACK)])
        after = client_pixels(shot, again, 30, size)
        differing = sum(1 for i in range(0, len(before), 3) if before[i:i + 3] != after[i:i + 3])
        expect(differing == 0, "the reopened graph differs in %d pixels" % differing)
        exit_by_close_box(s, again)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def bad_file_argument(s):
    # The session's first start had no file; this one is given a damaged one.
    start(s)
    s.close_request(s.window(MAIN))
    s.wait_exit()
    folder = tempfile.mkdtemp(prefix="verticello-e2e-")
    try:
        path = os.path.join(folder, "rotto.graphml")
        with open(path, "w") as damaged:
            damaged.write("<graphml><graph edgedefault='directed'><node id='a'>")
        s.start_again(path)
        answer_box(s, APP_CAPTION)
        main = start(s)  # the plain title: no file
        shot = s.shot("empty")
        expect(not near(shot, main, 100, 200, BLACK, radius=50), "the graph is not empty")
        exit_by_close_box(s, main)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def odd_arguments(s):
    start(s)
    s.close_request(s.window(MAIN))
    s.wait_exit()
    folder = tempfile.mkdtemp(prefix="verticello-e2e-")
    try:
        # A FIFO with no writer: a box at once, then the empty graph.
        fifo = os.path.join(folder, "p.graphml")
        os.mkfifo(fifo)
        s.start_again(fifo)
        answer_box(s, APP_CAPTION)
        exit_by_close_box(s, start(s))
        graph = ("<graphml><graph edgedefault='undirected'><node id='a'/><node id='b'/>"
                 "<edge source='a' target='b'/></graph></graphml>")
        for name in (b"\xf0\x9f\x98\x80.graphml", b"\xe9.graphml"):
            path = os.path.join(os.fsencode(folder), name)
            with open(path, "w") as out:
                out.write(graph)
            s.start_again(path)
            exit_by_close_box(s, s.window(titled("?.graphml")))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


SCENARIOS = {f.__name__: f for f in (save_and_reopen, bad_file_argument, odd_arguments)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS, FilesSession)
