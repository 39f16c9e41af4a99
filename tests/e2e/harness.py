"""Drives the real verticello binary on a private X server.

A Session starts Xvfb on a free display and the program under the xcb platform,
then offers what a person does: click, drag with the button held, type, press
keys, look at the screen. Every wait polls for the state it needs until a
generous deadline; nothing sleeps a fixed time. Leaving the session, by success
or by failure, stops the program and the server; on failure (or with E2E_KEEP
set) the screenshots taken on the way stay in the artifacts folder and their
paths are printed.
"""

import ctypes
import argparse
import os
import sys
import re
import select
import shutil
import signal
import struct
import subprocess
import time
import zlib

DEADLINE = 30.0
SCREEN_SIZE = (1600, 1200)
WHITE = (255, 255, 255)


class E2EFailure(AssertionError):
    pass


def _die_with_parent():
    # PR_SET_PDEATHSIG: if the runner is killed (a CTest timeout), so is the child.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)


def rgb(colorref):
    """A COLORREF (0x00BBGGRR) as an (r, g, b) tuple."""
    return (colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF)


def write_png(path, width, height, data):
    """Writes packed 8-bit RGB rows as a PNG (used for crops)."""
    stride = width * 3
    raw = b"".join(b"\x00" + data[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


class Shot:
    """One screenshot of the whole screen, read as packed RGB bytes."""

    def __init__(self, width, height, data, path):
        self.width, self.height, self.data, self.path = width, height, data, path

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = (y * self.width + x) * 3
        return (self.data[i], self.data[i + 1], self.data[i + 2])

    def crop(self, x, y, width, height):
        rows = []
        for row in range(y, y + height):
            start = (row * self.width + x) * 3
            rows.append(self.data[start:start + width * 3])
        return b"".join(rows)


class Window:
    """A visible top-level window: its X id, outer geometry and client offset."""

    def __init__(self, session, wid, title):
        self.session, self.id, self.title = session, wid, title
        self.client_top = 0
        self.refresh()

    def refresh(self):
        self.x, self.y, self.width, self.height = self.session.geometry(self.id)
        return self

    def screen(self, cx, cy):
        """Screen position of a client-area point."""
        return (self.x + cx, self.y + self.client_top + cy)

    def pixel(self, shot, cx, cy):
        return shot.pixel(*self.screen(cx, cy))

    def measure_client_top(self, shot, fallback=19):
        """The height of what sits above the client area (the menu bar): the
        first row, below a non-white band at the top, that is white across the
        right half of the window (the status line keeps to the left)."""
        def white_row(y):
            return all(shot.pixel(self.x + x, self.y + y) == WHITE
                       for x in range(self.width // 2, self.width, 3))
        top = None
        if not white_row(0):
            for y in range(1, min(80, self.height)):
                if white_row(y):
                    top = y
                    break
        self.client_top = top if top is not None else fallback
        return self.client_top


class Session:
    def __init__(self, binary, artifacts, close_helper=None, name="session"):
        self.binary = binary
        self.artifacts = artifacts
        self.close_helper = close_helper
        self.name = name
        self.xvfb = None
        self.app = None
        self.display = None
        self.shots = 0
        self.exit_code = None
        self.screen_size = SCREEN_SIZE

    # -- life cycle -------------------------------------------------------
    def __enter__(self):
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts, exist_ok=True)
        try:
            self._start_xvfb()
            self._start_app()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, kind, value, trace):
        failed = kind is not None
        if failed and self.display is not None:
            try:
                self.shot("failure")
            except Exception:
                pass
        self._stop()
        if failed:
            print("e2e: %s failed; screenshots and program output kept in %s:"
                  % (self.name, self.artifacts))
            for entry in sorted(os.listdir(self.artifacts)):
                print("  " + os.path.join(self.artifacts, entry))
        elif not os.environ.get("E2E_KEEP"):
            shutil.rmtree(self.artifacts, ignore_errors=True)
        return False

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        width, height = self.screen_size
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 "%dx%dx24" % (width, height), "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                stderr=open(os.path.join(self.artifacts, "xvfb.log"), "wb"),
                start_new_session=True, preexec_fn=_die_with_parent)
        finally:
            os.close(write_end)
        text = b""
        deadline = time.monotonic() + DEADLINE
        try:
            while not text.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or self.xvfb.poll() is not None:
                    raise E2EFailure("Xvfb did not report a display")
                ready, _, _ = select.select([read_end], [], [], left)
                if ready:
                    part = os.read(read_end, 64)
                    if not part:
                        raise E2EFailure("Xvfb closed its display pipe")
                    text += part
        finally:
            os.close(read_end)
        self.display = ":" + text.decode().strip()

    def env(self, **extra):
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env["DISPLAY"] = self.display
        # Recovery copies stay with the session, never in the runner's home.
        env["XDG_STATE_HOME"] = os.path.join(self.artifacts, "state")
        env.update(extra)
        return env

    def _start_app(self):
        log = open(os.path.join(self.artifacts, "program.log"), "wb")
        self.app = subprocess.Popen(
            [self.binary], env=self.env(QT_QPA_PLATFORM="xcb"),
            stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=_die_with_parent)

    @staticmethod
    def _end(process):
        if process is None or process.poll() is not None:
            return
        for sig, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(grace)
                return
            except subprocess.TimeoutExpired:
                continue

    def _stop(self):
        self._end(self.app)
        self._end(self.xvfb)

    # -- tools ------------------------------------------------------------
    def run(self, *argv, check=True):
        result = subprocess.run(list(argv), env=self.env(), capture_output=True,
                                timeout=DEADLINE)
        if check and result.returncode != 0:
            raise E2EFailure("%s failed (%d): %s" % (
                " ".join(argv), result.returncode, result.stderr.decode(errors="replace")))
        return result.stdout.decode(errors="replace")

    def xdotool(self, *args):
        return self.run("xdotool", *[str(a) for a in args])

    def alive(self):
        return self.app.poll() is None

    def require_alive(self):
        if not self.alive():
            raise E2EFailure("the program ended unexpectedly with code %s"
                             % self.app.returncode)

    def wait_until(self, what, probe, deadline=DEADLINE, interval=0.05, while_alive=True):
        """Calls probe until it returns something other than None or False and
        returns that; fails with what was awaited once the deadline passes, or
        as soon as the program ends unless while_alive is False."""
        end = time.monotonic() + deadline
        while True:
            if while_alive:
                self.require_alive()
            value = probe()
            if value is not None and value is not False:
                return value
            if time.monotonic() > end:
                raise E2EFailure("timed out waiting for " + what)
            time.sleep(interval)
            interval = min(interval * 1.5, 0.5)

    # -- windows ----------------------------------------------------------
    def visible_windows(self, title):
        """Ids of the mapped windows whose name matches the exact title."""
        pattern = "^" + re.escape(title) + "$"
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                env=self.env(), capture_output=True, timeout=DEADLINE)
        return [int(w) for w in result.stdout.split() if int(w) != self.root()]

    def root(self):
        if getattr(self, "_root", None) is None:
            match = re.search(r"Window id: (0x[0-9a-f]+)", self.run("xwininfo", "-root"))
            self._root = int(match.group(1), 16)
        return self._root

    def visible_titles(self):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""],
                                env=self.env(), capture_output=True, timeout=DEADLINE)
        titles = []
        for wid in result.stdout.split():
            name = subprocess.run(["xdotool", "getwindowname", wid], env=self.env(),
                                  capture_output=True, timeout=DEADLINE).stdout
            titles.append(name.decode(errors="replace").rstrip("\n"))
        return titles

    def window(self, title, deadline=DEADLINE):
        try:
            wid = self.wait_until("a visible window titled %r" % title,
                                  lambda: (self.visible_windows(title) or [None])[0],
                                  deadline)
        except E2EFailure as failure:
            raise E2EFailure("%s (visible: %s)" % (failure, self.visible_titles())) from None
        return Window(self, wid, title)

    def wait_gone(self, title, deadline=DEADLINE):
        self.wait_until("the window %r to go away" % title,
                        lambda: not self.visible_windows(title), deadline)

    def geometry(self, wid):
        text = self.run("xwininfo", "-id", str(wid))
        def field(name):
            match = re.search(r"^\s*%s:\s*(-?\d+)" % re.escape(name), text, re.M)
            if not match:
                raise E2EFailure("xwininfo gave no %s for window %d" % (name, wid))
            return int(match.group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def mapped(self, wid):
        return "IsViewable" in self.run("xwininfo", "-id", str(wid), check=False)

    # -- looking ----------------------------------------------------------
    def shot(self, label="shot"):
        self.shots += 1
        return self._capture("%03d-%s" % (self.shots, label))

    def _capture(self, label):
        path = os.path.join(self.artifacts, label + ".png")
        self.run("import", "-window", "root", path)
        data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"],
                              capture_output=True, check=True, timeout=DEADLINE).stdout
        width, height = self.screen_size
        if len(data) != width * height * 3:
            raise E2EFailure("screenshot %s has %d bytes" % (path, len(data)))
        return Shot(width, height, data, path)

    def wait_for_picture(self, what, check, deadline=DEADLINE):
        """Takes screenshots until check(shot) holds and returns that shot; the
        polls of one wait share one file, so the last one is what was seen."""
        self.shots += 1
        label = "%03d-%s" % (self.shots, re.sub(r"[^a-z0-9]+", "-", what.lower())[:40])

        def probe():
            shot = self._capture(label)
            return shot if check(shot) else None
        return self.wait_until(what, probe, deadline)

    # -- acting -----------------------------------------------------------
    def focus(self, window):
        self.xdotool("windowfocus", window.id)

    def keys(self, window, *keys):
        """Presses keys (xdotool names such as alt+e, Down, Return) in order,
        with the keyboard focus on the window."""
        self.focus(window)
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)

    def type_text(self, window, text):
        self.focus(window)
        self.xdotool("type", "--delay", "20", "--", text)

    def click(self, window, cx, cy):
        x, y = window.screen(cx, cy)
        self.xdotool("mousemove", x, y, "click", "1")

    def clicks(self, window, points):
        args = []
        for cx, cy in points:
            x, y = window.screen(cx, cy)
            args += ["mousemove", x, y, "click", "1"]
        self.xdotool(*args)

    def press(self, window, cx, cy):
        x, y = window.screen(cx, cy)
        self.xdotool("mousemove", x, y, "mousedown", "1")

    def move(self, window, cx, cy):
        x, y = window.screen(cx, cy)
        self.xdotool("mousemove", x, y)

    def release(self, window, cx, cy):
        x, y = window.screen(cx, cy)
        self.xdotool("mousemove", x, y, "mouseup", "1")

    def close_request(self, window):
        """What a window manager's close box sends: WM_DELETE_WINDOW."""
        if not self.close_helper:
            raise E2EFailure("no close helper given")
        self.run(self.close_helper, str(window.id))

    def wait_exit(self, deadline=DEADLINE):
        try:
            self.exit_code = self.app.wait(deadline)
        except subprocess.TimeoutExpired:
            raise E2EFailure("the program did not end within %.0f s" % deadline)
        return self.exit_code


def run_scenarios(scenarios, session_class=None):
    """The command line of every scenario file: runs the named scenario in a
    session of its own and exits 1 with the reason when it fails."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--close-helper", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("scenario", choices=sorted(scenarios))
    args = parser.parse_args()
    try:
        with (session_class or Session)(args.binary, os.path.join(args.artifacts, args.scenario),
                                        args.close_helper, name=args.scenario) as session:
            scenarios[args.scenario](session)
    except E2EFailure as failure:
        print("e2e: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
    print("e2e: %s passed" % args.scenario)
