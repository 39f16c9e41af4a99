#!/usr/bin/env python3
"""Random input to the real program on a private Xvfb for a while, with its
resident memory sampled at a fixed interval; writes
"seconds,actions,rss_kib,anon_kib,file_kib" lines: the whole resident set, its
anonymous part (heap, stacks: what the program keeps) and its file-backed part
(library code and fonts, paged in as they are first used). For showing that
memory levels off after warm-up, not a CTest test.

  rss_storm.py --binary build/verticello --minutes 30 --out rss.csv

For a heap profile, give as --binary a script that runs
"exec heaptrack -o PROFILE build/verticello"; heaptrack_print --diff between
a short and a long run shows what grows with the run.
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402

MAIN_TITLE = "Verticello Editor rev. 1"
# Alt+popup, then the item's letters; never File > Exit.
MENU_PATHS = ["fc", "fnn", "fno", "fnp", "fp", "fs", "ev", "ea", "ai", "ab", "ad", "hh", "ha"]


class StormSession(harness.Session):
    """The program gets a home and working folder of its own, and runs as
    nobody when the storm runs as root: the storm types names and presses
    Return in the file dialogs, which otherwise saves files (and the dialogs'
    settings) wherever the dialog had wandered, /boot and /usr included."""

    def _start_app(self):
        self.home = tempfile.mkdtemp(prefix="rss-storm-")
        os.chmod(self.home, 0o777)
        as_root = os.geteuid() == 0
        log = open(os.path.join(self.artifacts, "program.log"), "wb")
        self.app = subprocess.Popen(
            [self.binary], cwd=self.home, user="nobody" if as_root else None,
            env=self.env(QT_QPA_PLATFORM="xcb", HOME=self.home,
                         XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                         XDG_STATE_HOME=os.path.join(self.home, ".local", "state"),
                         XDG_RUNTIME_DIR=self.home),
            stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=harness._die_with_parent)

    def _stop(self):
        super()._stop()
        if getattr(self, "home", None):
            shutil.rmtree(self.home, ignore_errors=True)


def resident_kib(pid):
    """VmRSS, RssAnon and RssFile of the process, in KiB."""
    fields = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "RssAnon", "RssFile"):
                fields[name] = int(value.split()[0])
    return [fields.get(name, 0) for name in ("VmRSS", "RssAnon", "RssFile")]


def one_action(session, rng, origin, size):
    x0, y0 = origin
    width, height = size
    roll = rng.random()
    point = lambda: (x0 + rng.randrange(width), y0 + rng.randrange(height))
    if roll < 0.45:
        x, y = point()
        session.xdotool("mousemove", x, y, "click", 1)
    elif roll < 0.7:
        (x, y), (u, v) = point(), point()
        session.xdotool("mousemove", x, y, "mousedown", 1, "mousemove", (x + u) // 2,
                        (y + v) // 2, "mousemove", u, v, "mouseup", 1)
    elif roll < 0.85:
        path = rng.choice(MENU_PATHS)
        session.xdotool("key", "alt+" + path[0], *list(path[1:]))
    elif roll < 0.93:
        session.xdotool("type", "--", str(rng.randrange(-20, 100)))
        session.xdotool("key", "Return")
    else:
        session.xdotool("key", rng.choice(["Return", "Escape"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--interval", type=float, default=15)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", required=True)
    parser.add_argument("--artifacts", default="/tmp/rss_storm")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    with StormSession(args.binary, args.artifacts, name="rss storm") as session, \
            open(args.out, "w") as out:
        main_window = session.window(MAIN_TITLE)
        x, y, width, height = session.geometry(main_window.id)
        start = time.monotonic()
        next_sample, actions = start, 0
        while True:
            now = time.monotonic()
            if now >= next_sample:
                out.write("%d,%d,%d,%d,%d\n" % (now - start, actions,
                                                *resident_kib(session.app.pid)))
                out.flush()
                next_sample += args.interval
            if now - start > args.minutes * 60:
                break
            session.require_alive()
            one_action(session, rng, (x + 2, y + 30), (width - 4, height - 34))
            actions += 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
