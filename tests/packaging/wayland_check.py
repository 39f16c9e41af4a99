#!/usr/bin/env python3
"""Runs the program as a native Wayland client of a headless Weston: the
compositor's own scene graph must list the main window as a toplevel of our
process, and a termination request must end the program cleanly with status 0.

The compositor gets its own runtime folder and socket name, so the test
neither needs nor disturbs a desktop session; every wait has a deadline, and
the compositor and the program are stopped whatever happens.

Usage: wayland_check.py PROGRAM ARTIFACTS_DIR
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEADLINE = 30.0
MAIN_TITLE = "Verticello Editor rev. 1"


class Failure(Exception):
    pass


def die_with_parent():
    # PR_SET_PDEATHSIG: a CTest timeout that kills this script kills these too.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)


def wait_until(what, probe, deadline=DEADLINE):
    end = time.monotonic() + deadline
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("gave up after %.0f s waiting for %s" % (deadline, what))
        time.sleep(0.1)


def stop(process):
    if process is None or process.poll() is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
            process.wait(5)
            return
        except ProcessLookupError:
            return
        except subprocess.TimeoutExpired:
            continue


def start(argv, env, log):
    return subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=subprocess.STDOUT, start_new_session=True,
                            preexec_fn=die_with_parent)


def scene_graph(env):
    try:
        return subprocess.run(["weston-debug", "scene-graph"], env=env, capture_output=True,
                              text=True, timeout=10).stdout
    except subprocess.TimeoutExpired:
        return ""


def check(program, artifacts, runtime):
    socket = "verticello-test-%d" % os.getpid()
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket)
    weston = app = None
    try:
        weston = start(["weston", "--backend=headless-backend.so", "--socket=" + socket,
                        "--width=1280", "--height=1024", "--idle-time=0", "--no-config",
                        "--debug"], env, open(os.path.join(artifacts, "weston.log"), "wb"))

        def weston_ready():
            if weston.poll() is not None:
                raise Failure("weston ended at start with status %d" % weston.returncode)
            return os.path.exists(os.path.join(runtime, socket))
        wait_until("the compositor's socket", weston_ready)

        app = start([program], dict(env, QT_QPA_PLATFORM="wayland"),
                    open(os.path.join(artifacts, "program.log"), "wb"))
        toplevel = "top-level window '%s' of verticello" % MAIN_TITLE

        def window_listed():
            if app.poll() is not None:
                raise Failure("the program ended at start with status %d" % app.returncode)
            graph = scene_graph(env)
            return any(toplevel in line and "PID %d," % app.pid in line
                       for line in graph.splitlines())
        wait_until("the compositor to list the main window", window_listed)

        app.send_signal(signal.SIGTERM)
        try:
            code = app.wait(DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %.0f s of SIGTERM" % DEADLINE)
        if code != 0:
            raise Failure("the program ended with status %d after SIGTERM" % code)
    finally:
        stop(app)
        stop(weston)


def main(program, artifacts):
    shutil.rmtree(artifacts, ignore_errors=True)
    os.makedirs(artifacts)
    runtime = tempfile.mkdtemp(prefix="verticello-wayland-")  # mode 0700, as Wayland wants
    try:
        check(program, artifacts, runtime)
    except Failure as failure:
        print("wayland: %s; logs in %s" % (failure, artifacts), file=sys.stderr)
        for name in sorted(os.listdir(artifacts)):
            with open(os.path.join(artifacts, name), errors="replace") as log:
                print("--- %s\n%s" % (name, log.read()[-3000:]), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    shutil.rmtree(artifacts, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
