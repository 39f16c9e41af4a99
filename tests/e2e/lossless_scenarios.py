#!/usr/bin/env python3
"""Nothing lost: the real program asked to end by signals in every state it can
be in, killed outright and started again, saving while another copy saves
the same file, and killed in the middle of its own saves.

Usage: lossless_scenarios.py --binary PATH --close-helper PATH --artifacts DIR NAME
"""

import fcntl
import os
import random
import signal
import subprocess
import sys
import tempfile
import termios
import time
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import E2EFailure, Session, Window, _die_with_parent, run_scenarios  # noqa: E402
from steps import *  # noqa: E402,F401,F403

NS = "{http://graphml.graphdrawing.org/xmlns}"
SAVE_DIALOG = "Salva il grafo"
QUESTION = APP_CAPTION  # the caption of every question the program asks
A, B, C = (150, 150), (400, 150), (275, 330)


def titled(name, changed=False):
    return "%s%s \u2014 %s" % (name, "*" if changed else "", MAIN)


# The title of changes that have no file yet.
UNSAVED = titled("Senza nome", changed=True)


class LosslessSession(Session):
    """A session whose program is started again and again, with arguments, a
    terminal of its own if asked, and a state folder that may be replaced."""

    argv = ()
    starts = 0
    terminal = None
    state_home = None

    extra_env = {}

    def state_env(self):
        env = dict(self.extra_env)
        if self.state_home:
            env["XDG_STATE_HOME"] = self.state_home
        return env

    def _start_app(self):
        pass  # each scenario starts the program itself, as often as it needs

    def _launch(self):
        self.starts += 1
        log = open(os.path.join(self.artifacts, "program-%d.log" % self.starts), "wb")
        terminal = self.terminal[1] if self.terminal is not None else None

        def setup():
            _die_with_parent()
            # Whatever the runner ignores, the program starts with the defaults.
            for sig in (signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGTERM):
                signal.signal(sig, signal.SIG_DFL)
            if terminal is not None:
                os.setsid()
                fcntl.ioctl(terminal, termios.TIOCSCTTY, 0)
        stdin = terminal if terminal is not None else subprocess.DEVNULL
        self.app = subprocess.Popen(
            [self.binary, *self.argv], env=self.env(QT_QPA_PLATFORM="xcb", **self.state_env()),
            stdout=log, stderr=subprocess.STDOUT, stdin=stdin,
            start_new_session=self.terminal is None, preexec_fn=setup)

    def start_again(self, *argv, terminal=False):
        if self.terminal is not None:
            for fd in self.terminal:
                os.close(fd)
            self.terminal = None
        if terminal:
            self.terminal = os.openpty()
        self.argv = argv
        self.exit_code = None
        self._launch()

    def signal(self, sig):
        self.app.send_signal(sig)

    def state_folder(self):
        return os.path.join(self.state_home or os.path.join(self.artifacts, "state"), "verticello")

    def copies(self):
        try:
            names = os.listdir(self.state_folder())
        except (FileNotFoundError, NotADirectoryError):
            return []
        return sorted(os.path.join(self.state_folder(), n) for n in names
                      if n.endswith(".graphml"))


def read_graph(path):
    """What a file of ours holds: the nodes with positions, the edges with weights."""
    root = ET.parse(path).getroot()
    graph = root.find(NS + "graph")
    keys = {k.get("id"): k.get("attr.name") for k in root.findall(NS + "key")}

    def data(element):
        return {keys.get(d.get("key")): d.text for d in element.findall(NS + "data")}
    nodes = tuple((n.get("id"), data(n).get("x"), data(n).get("y"))
                  for n in graph.findall(NS + "node"))
    edges = tuple(sorted((e.get("source"), e.get("target"), data(e).get("weight"))
                         for e in graph.findall(NS + "edge")))
    return (graph.get("edgedefault"), data(graph).get("weighted"), nodes, edges)


def lesson_source(path):
    root = ET.parse(path).getroot()
    ids = [k.get("id") for k in root.findall(NS + "key")
           if k.get("attr.name") == "verticello.source"]
    return next((d.text for d in root.find(NS + "graph").findall(NS + "data")
                 if d.get("key") in ids), None)


def node_count(path):
    try:
        return len(read_graph(path)[2])
    except (ET.ParseError, OSError):
        return None


def wait_copy(s, vertices):
    """The session's one recovery copy, once it holds that many vertices."""
    def found():
        copies = s.copies()
        return copies[0] if len(copies) == 1 and node_count(copies[0]) == vertices else None
    return s.wait_until("a recovery copy with %d vertices (have %s)" % (vertices, s.copies()),
                        found, while_alive=False)


def write_weighted_pair(path, source=None):
    """A saved weighted graph of two vertices, A and B, and no edge; with a
    source, a lesson that starts there."""
    lesson = ('<key id="s" for="graph" attr.name="verticello.source" attr.type="string"/>'
              if source else '')
    with open(path, "w") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>'
                  '<graphml xmlns="http://graphml.graphdrawing.org/xmlns">' + lesson +
                  '<key id="weighted" for="graph" attr.name="weighted" attr.type="boolean"/>'
                  '<key id="x" for="node" attr.name="x" attr.type="int"/>'
                  '<key id="y" for="node" attr.name="y" attr.type="int"/>'
                  '<key id="w" for="edge" attr.name="weight" attr.type="int"/>'
                  '<graph id="G" edgedefault="directed"><data key="weighted">true</data>' +
                  ('<data key="s">%s</data>' % source if source else '') +
                  '<node id="A"><data key="x">%d</data><data key="y">%d</data></node>'
                  '<node id="B"><data key="x">%d</data><data key="y">%d</data></node>'
                  '</graph></graphml>' % (A + B))


def wait_main(s, title=MAIN):
    window = s.window(title)

    def painted(shot):
        window.refresh()
        window.measure_client_top(shot)
        return any(window.pixel(shot, x, y) == BLACK for x in range(0, 110) for y in range(2, 14))
    s.wait_for_picture("the first paint of %r" % title, painted)
    return window


# -- the signal table ---------------------------------------------------------

def setup_unsaved(s, folder):
    s.start_again(terminal=s.case_terminal)
    main = wait_main(s)
    add_vertices(s, main, [A], first_in_graph=True)
    return 1


def setup_weight_dialog(s, folder):
    path = os.path.join(folder, "g.graphml")
    write_weighted_pair(path)
    s.start_again(path, terminal=s.case_terminal)
    main = wait_main(s, titled("g.graphml"))
    add_vertices(s, main, [C])
    s.window(titled("g.graphml", changed=True))
    command(s, main, ADD_EDGE)
    drag(s, main, A, B)
    s.window(WEIGHT_DIALOG)
    return 3


def setup_file_dialog(s, folder):
    vertices = setup_unsaved(s, folder)
    s.keys(s.window(UNSAVED), "ctrl+s")
    s.window(SAVE_DIALOG)
    return vertices


def prompt(s):
    return s.window(QUESTION)


def expect_end(s, code, what):
    got = s.wait_exit()
    expect(got == code, "%s: status %d, wanted %d" % (what, got, code))


def expect_no_copy(s, what):
    expect(not s.copies(), "%s: a recovery copy was left: %s" % (what, s.copies()))


def signals(s):
    """Each termination signal in each state. Where an answer can come, the
    save question is asked (again after an Annulla); where none can (a second
    signal while it is asked, a hang-up with no terminal), the work is in the
    recovery copy; answered, the work is saved or deliberately dropped."""
    folder = tempfile.mkdtemp(prefix="verticello-signals-")
    table = []
    kinds = [("HUP", signal.SIGHUP, False), ("HUP on a terminal", signal.SIGHUP, True),
             ("TERM", signal.SIGTERM, False), ("INT", signal.SIGINT, False),
             ("QUIT", signal.SIGQUIT, False)]
    for name, sig, terminal in kinds:
        s.case_terminal = terminal
        # No terminal left: a hang-up means nobody is there to answer.
        nobody = sig == signal.SIGHUP and not terminal
        forced = 128 + sig
        for state in ("no changes", "unsaved", "unsaved after one Annulla", "weight dialog up",
                      "file dialog up"):
            what = "%s, %s" % (name, state)
            shutil_clear(s.state_folder())
            if state == "no changes":
                s.start_again(terminal=terminal)
                wait_main(s)
                s.signal(sig)
                expect_end(s, forced if nobody else 0, what)
                expect_no_copy(s, what)
                table.append((what, "no question", s.exit_code, "nothing to keep"))
                continue
            setup = {"unsaved": setup_unsaved, "unsaved after one Annulla": setup_unsaved,
                     "weight dialog up": setup_weight_dialog,
                     "file dialog up": setup_file_dialog}[state]
            vertices = setup(s, folder)
            s.signal(sig)
            if nobody:
                expect_end(s, forced, what)
                expect(node_count(wait_copy(s, vertices)) == vertices, what)
                table.append((what, "no question", s.exit_code, "in the recovery copy"))
                continue
            box = prompt(s)
            if state == "unsaved after one Annulla":
                s.keys(box, "Escape")
                s.wait_gone(QUESTION)
                main = wait_main(s, UNSAVED)
                add_vertices(s, main, [B])
                s.signal(sig)
                box = prompt(s)
                s.keys(box, "Tab", "Return")  # No
                expect_end(s, 0, what)
                expect_no_copy(s, what)
                table.append((what, "asked twice", s.exit_code, "discarded by No"))
            elif state == "weight dialog up":
                s.keys(box, "Return")  # Si: saved to its file, the pending edge cancelled
                expect_end(s, 0, what)
                saved = read_graph(os.path.join(folder, "g.graphml"))
                expect(len(saved[2]) == 3 and not saved[3],
                       "%s: the file holds %s" % (what, saved))
                expect_no_copy(s, what)
                table.append((what, "asked", s.exit_code, "saved, the edge cancelled"))
            else:
                # No answer comes, and the session insists.
                s.signal(sig)
                expect_end(s, forced, what)
                wait_copy(s, vertices)
                table.append((what, "asked, unanswered", s.exit_code, "in the recovery copy"))
    for row in table:
        print("  %-42s %-18s status %-4d %s" % row)


def shutil_clear(folder):
    if os.path.isdir(folder):
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))


# -- recovery -----------------------------------------------------------------

def offer(s):
    return s.window(QUESTION)


def stays_quiet(s, what, seconds=3.0):
    """For a while (longer than the quiet time before a copy is written) the
    program runs on and shows no box."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        expect(s.alive() and not s.visible_windows(QUESTION), "%s: a box came up" % what)
        time.sleep(0.2)


def recovery(s):
    """kill -9 after an edit: the next start offers the copy; Si brings the
    same graph back, unsaved, known by its file and with its lesson; No
    deletes the copy."""
    folder = tempfile.mkdtemp(prefix="verticello-recovery-")
    path = os.path.join(folder, "g.graphml")
    write_weighted_pair(path, source="B")
    s.start_again(path)
    main = wait_main(s, titled("g.graphml"))
    add_vertices(s, main, [C])
    command(s, main, ADD_EDGE)
    add_edge(s, main, A, C, weight=7)
    copy = s.wait_until("the copy with the edge", lambda: next(
        (c for c in s.copies() if node_count(c) == 3 and read_graph(c)[3]), None))
    kept = read_graph(copy)
    s.app.kill()
    s.wait_exit()

    s.start_again()
    box = offer(s)
    s.shot("recovery-offer")
    s.keys(box, "Return")  # Si
    s.wait_gone(QUESTION)
    again = wait_main(s, titled("g.graphml", changed=True))
    s.wait_until("the old copy to go, this run's to come",
                 lambda: s.copies() and copy not in s.copies())
    s.keys(again, "ctrl+s")
    s.window(titled("g.graphml"))
    expect(read_graph(path) == kept, "recovered %s, the copy held %s" % (read_graph(path), kept))
    expect(lesson_source(path) == "B", "the lesson's source came back as %r" % lesson_source(path))
    expect_no_copy(s, "after the save")
    s.close_request(again)
    s.wait_exit()

    # No deletes it.
    s.start_again()
    main = wait_main(s)
    add_vertices(s, main, [A], first_in_graph=True)
    wait_copy(s, 1)
    s.app.kill()
    s.wait_exit()
    s.start_again()
    s.keys(offer(s), "Tab", "Return")  # No
    s.wait_gone(QUESTION)
    wait_main(s)
    expect_no_copy(s, "after No")
    s.close_request(s.window(MAIN))
    s.wait_exit()


def two_copies(s):
    """Two programs at once keep a copy each; the second start does not offer
    the first one's copy while the first one runs."""
    s.start_again()
    main = wait_main(s)
    add_vertices(s, main, [A], first_in_graph=True)
    wait_copy(s, 1)
    first = s.app
    s.start_again()
    # The first one's title says it has changes; the second one's is the plain one.
    windows = s.wait_until("a second main window", lambda: [
        w for w in s.visible_windows(MAIN) if w != main.id] or None)
    second_main = wait_main_window(s, Window(s, windows[0], MAIN))
    stays_quiet(s, "the second copy's start")
    add_vertices(s, second_main, [A, B], first_in_graph=True)
    s.wait_until("two copies, with 1 and 2 vertices",
                 lambda: sorted(node_count(c) or 0 for c in s.copies()) == [1, 2])
    first.kill()
    first.wait()
    s.app.kill()
    s.wait_exit()


def wait_main_window(s, window):
    def painted(shot):
        window.refresh()
        window.measure_client_top(shot)
        return any(window.pixel(shot, x, y) == BLACK for x in range(0, 110) for y in range(2, 14))
    s.wait_for_picture("the paint of window %d" % window.id, painted)
    return window


def unusable_state_folder(s):
    """A state folder that cannot be made (or, for a user, is read-only) keeps
    no copy and shows nothing: the program edits and ends as ever."""
    base = tempfile.mkdtemp(prefix="verticello-state-")
    blocker = os.path.join(base, "file")
    open(blocker, "w").close()
    cases = [("under a file", os.path.join(blocker, "state"))]
    if os.geteuid() != 0:
        readonly = os.path.join(base, "readonly")
        os.makedirs(os.path.join(readonly, "verticello"))
        os.chmod(os.path.join(readonly, "verticello"), 0o500)
        cases.append(("read-only", readonly))
    for name, home in cases:
        s.state_home = home
        s.start_again()
        main = wait_main(s)
        add_vertices(s, main, [A], first_in_graph=True)
        stays_quiet(s, "%s, past the time a copy is due" % name)
        s.close_request(main)
        s.keys(s.window(QUESTION), "Tab", "Return")
        expect_end(s, 0, name)
        expect(sorted(os.listdir(base)) == sorted(["file"] + (["readonly"] if len(cases) > 1 else []))
               and not s.copies(), "%s: something was written" % name)
    s.state_home = None


# -- modality -----------------------------------------------------------------

def close_during_weight_dialog(s):
    """The main window's close box does nothing while the weight dialog is up."""
    s.start_again()
    main = wait_main(s)
    command(s, main, WEIGHTED)
    add_vertices(s, main, [A, B], first_in_graph=True)
    command(s, main, ADD_EDGE)
    drag(s, main, A, B)
    dialog = s.window(WEIGHT_DIALOG)
    for _ in range(3):
        s.close_request(main)
    s.keys(main, "alt+F4")
    # The close requests are handled (or not) long before these are.
    answer = s.window(WEIGHT_DIALOG)
    expect(answer.id == dialog.id and s.alive(), "the weight dialog went")
    expect(not s.visible_windows(QUESTION), "the save question came up over the dialog")
    s.type_text(answer, "5")
    s.keys(answer, "Return")
    s.wait_gone(WEIGHT_DIALOG)
    s.wait_for_picture("the edge", lambda sh: edge_drawn(sh, main, A, B, BLACK))
    s.close_request(main)
    s.keys(s.window(QUESTION), "Tab", "Return")
    expect_end(s, 0, "closing after the dialog")


# -- saves ----------------------------------------------------------------------

def stale_temp_and_changed_file(s):
    """A whole temporary file of ours beside the file goes with the next save,
    and nothing else does; a file another copy saved meanwhile is asked about,
    and No leaves it as the other copy wrote it."""
    folder = tempfile.mkdtemp(prefix="verticello-saves-")
    path = os.path.join(folder, "g.graphml")
    write_weighted_pair(path)
    with open(path) as by_hand:
        not_ours = by_hand.read()
    s.start_again(path)
    main = wait_main(s, titled("g.graphml"))
    add_vertices(s, main, [C])
    s.keys(main, "ctrl+s")
    s.window(titled("g.graphml"))
    with open(path) as ours:
        whole = ours.read()
    bystanders = {
        "g.graphml.Ab12Cd": whole,                     # ours: removed
        "g.graphml.Zz99zz": whole[: len(whole) // 2],  # cut short: kept
        "g.graphml.abcdefg": whole,                    # not the pattern: kept
        "h.graphml.Ab12Cd": whole,                     # another file's: kept
        "g.graphml.Qq11qq": not_ours,                  # another tool's: kept
        "notes.txt": "mine",
    }
    for name, text in bystanders.items():
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    add_vertices(s, main, [(400, 400)])
    s.window(titled("g.graphml", changed=True))
    s.keys(main, "ctrl+s")
    s.window(titled("g.graphml"))
    left = sorted(os.listdir(folder))
    expect(left == sorted(set(bystanders) - {"g.graphml.Ab12Cd"} | {"g.graphml"}),
           "after the save the folder holds %s" % left)
    for name, text in bystanders.items():
        if name != "g.graphml.Ab12Cd":
            with open(os.path.join(folder, name)) as kept:
                expect(kept.read() == text, "%s was changed" % name)

    # Another copy saves the file meanwhile.
    add_vertices(s, main, [(150, 400)])
    s.window(titled("g.graphml", changed=True))
    time.sleep(0.01)  # a different modification time on coarse clocks, not a wait for state
    write_weighted_pair(path + ".other")
    os.replace(path + ".other", path)
    with open(path) as other:
        theirs = other.read()
    s.keys(main, "ctrl+s")
    question = s.window(QUESTION)
    s.shot("changed-by-another-program")
    s.keys(question, "Tab", "Return")  # No
    s.wait_gone(QUESTION)
    with open(path) as after:
        expect(after.read() == theirs, "No overwrote the other copy's file")
    s.window(titled("g.graphml", changed=True))
    # Asked again, Si overwrites.
    s.keys(main, "ctrl+s")
    s.keys(s.window(QUESTION), "Return")
    s.window(titled("g.graphml"))
    expect(len(read_graph(path)[2]) == 5, "Si did not save the program's graph")
    s.close_request(main)
    expect_end(s, 0, "the end")


def kill_during_save(s):
    """SIGKILL at random moments of a save: the file is always the old graph or
    the new one, parsed whole. Rounds are counted, not timed."""
    rounds = int(os.environ.get("VERTICELLO_SAVE_KILLS", "200"))
    folder = tempfile.mkdtemp(prefix="verticello-kills-")
    path = os.path.join(folder, "g.graphml")
    write_weighted_pair(path)
    # A kill soon after a change leaves no copy to offer; none is kept anyway.
    s.state_home = os.path.join(path, "no-state")
    s.start_again(path)
    client_top = wait_main(s, titled("g.graphml")).client_top
    s.close_request(s.window(titled("g.graphml")))
    s.wait_exit()
    rng = random.Random(36)
    outcomes = {"old": 0, "new": 0}
    spots = [(x, y) for y in range(100, 500, 60) for x in range(80, 700, 60)]
    for round_ in range(rounds):
        before = read_graph(path)
        n = len(before[2])
        if n >= 20:  # start again from two vertices
            write_weighted_pair(path)
            before, n = read_graph(path), 2
        s.start_again(path)
        main = s.window(titled("g.graphml"))
        main.client_top = client_top
        s.wait_until("the window to be viewable", lambda: s.mapped(main.id))
        taken = {(int(x), int(y)) for _, x, y in before[2]}
        spot = next(p for p in spots if all(abs(p[0] - x) > 60 or abs(p[1] - y) > 60
                                            for x, y in taken))
        changed = titled("g.graphml", changed=True)
        # A click that comes before the window takes input is lost: once more.
        for attempt in range(10):
            s.click(main, *spot)
            try:
                s.window(changed, deadline=2)
                break
            except E2EFailure:
                if attempt == 9:
                    raise
        s.focus(main)
        # The kill is timed from the start of xdotool, not its end: by then
        # the key has long been handled.
        key = subprocess.Popen(["xdotool", "key", "--clearmodifiers", "ctrl+s"], env=s.env())
        time.sleep(rng.uniform(0.0, 0.030))
        s.app.kill()
        s.wait_exit()
        key.wait()
        try:
            after = read_graph(path)
        except ET.ParseError as error:
            raise E2EFailure("round %d: the file does not parse: %s" % (round_, error))
        if after == before:
            outcomes["old"] += 1
        elif len(after[2]) == n + 1 and after[2][:n] == before[2]:
            outcomes["new"] += 1
        else:
            raise E2EFailure("round %d: the file holds neither graph: %s" % (round_, after))
    leftovers = [f for f in os.listdir(folder) if f != "g.graphml"]
    print("  %d kills: %d old, %d new; temporary files left: %d"
          % (rounds, outcomes["old"], outcomes["new"], len(leftovers)))
    # One more save, uninterrupted, takes the leftovers away.
    write_weighted_pair(path)
    s.start_again(path)
    main = wait_main(s, titled("g.graphml"))
    add_vertices(s, main, [C])
    s.window(titled("g.graphml", changed=True))
    s.keys(main, "ctrl+s")
    s.window(titled("g.graphml"))
    left = [f for f in os.listdir(folder) if f != "g.graphml"]
    expect(not left, "the next save left %s" % left)
    s.close_request(main)
    s.wait_exit()
    s.state_home = None


# -- Qt's dialog settings ------------------------------------------------------

def dialog_settings_written_once(s):
    """QtProject.conf is written by the first file dialog, and not again by
    dialogs that change nothing in it; a dialog that does change it (another
    folder visited) writes it."""
    config = tempfile.mkdtemp(prefix="verticello-config-")
    conf = os.path.join(config, "QtProject.conf")
    s.extra_env = {"XDG_CONFIG_HOME": config}
    s.start_again()
    main = wait_main(s)

    def open_and_cancel(folder=None):
        s.keys(main, "ctrl+o")
        dialog = s.window("Apri un grafo")
        if folder is not None:
            s.type_text(dialog, folder + "/")
            s.keys(dialog, "Return")

        def cancelled():
            # The first Escape may only close the name completer's list.
            if s.visible_windows("Apri un grafo"):
                s.keys(dialog, "Escape")
                return False
            return True
        s.wait_until("the open dialog to be cancelled", cancelled)

    def stamp():
        info = os.stat(conf)
        return (info.st_ino, info.st_mtime_ns, info.st_size)
    open_and_cancel()
    first = s.wait_until("the settings file", lambda: os.path.exists(conf) and stamp())
    for _ in range(3):
        open_and_cancel()
    expect(stamp() == first, "a dialog that changed nothing rewrote QtProject.conf")
    elsewhere = tempfile.mkdtemp(prefix="verticello-elsewhere-")
    open_and_cancel(elsewhere)
    s.wait_until("the settings to be written for the new folder", lambda: stamp() != first)
    with open(conf) as text:
        expect(os.path.basename(elsewhere) in text.read(), "the new folder is not in the settings")
    s.close_request(main)
    expect_end(s, 0, "the end")
    s.extra_env = {}


SCENARIOS = {f.__name__: f for f in (signals, recovery, two_copies, unusable_state_folder,
                                       close_during_weight_dialog, stale_temp_and_changed_file,
                                       kill_during_save, dialog_settings_written_once)}


if __name__ == "__main__":
    run_scenarios(SCENARIOS, LosslessSession)
