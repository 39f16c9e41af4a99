#!/usr/bin/env python3
"""Builds the Debian package from a configured build folder and checks it as a
packager would: its fields and file list, lintian (when installed), the
metadata validators on the files it carries, and the program itself, unpacked
into a throw-away root and started on a private Xvfb until its window appears
and a close request ends it with status 0.

Usage: package_check.py BUILD_DIR CLOSE_HELPER
"""

import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

from harness import E2EFailure, Session  # noqa: E402

MAIN_TITLE = "Verticello Editor rev. 1"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
WANTED_FILES = [
    "usr/bin/verticello",
    "usr/share/applications/verticello.desktop",
    "usr/share/icons/hicolor/scalable/apps/verticello.svg",
    "usr/share/man/man1/verticello.1.gz",
    "usr/share/mime/packages/verticello-graphml.xml",
    "usr/share/doc/verticello/copyright",
    "usr/share/doc/verticello/changelog.gz",
] + ["usr/share/icons/hicolor/%dx%d/apps/verticello.png" % (s, s) for s in ICON_SIZES]
# dpkg-shlibdeps finds these from the binary's own needs; the fonts and the
# translations of Qt's dialogs are ours.
WANTED_DEPENDS = ("libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "fonts-dejavu-core",
                  "qt6-translations-l10n")

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def run(*argv, **kwargs):
    return subprocess.run(list(argv), capture_output=True, text=True, timeout=120, **kwargs)


def build_package(build, out):
    result = run("cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                 "-B", out)
    debs = glob.glob(os.path.join(out, "*.deb"))
    if not check(result.returncode == 0 and len(debs) == 1,
                 "cpack failed: " + result.stdout + result.stderr):
        return None
    return debs[0]


def check_control(deb, version):
    name = os.path.basename(deb)
    check(name == "verticello_%s_amd64.deb" % version, "the package file is named %s" % name)
    fields = run("dpkg-deb", "--field", deb, "Package", "Version", "Architecture",
                 "Depends").stdout
    for wanted in ("Package: verticello", "Version: " + version, "Architecture: amd64"):
        check(wanted in fields.splitlines(), "the control fields lack %r:\n%s" % (wanted, fields))
    depends = [d.split()[0] for d in fields.partition("Depends:")[2].split(",") if d.strip()]
    for package in WANTED_DEPENDS:
        check(package in depends, "Depends lacks %s: %s" % (package, depends))


def check_contents(deb):
    listing = run("dpkg-deb", "--contents", deb).stdout.splitlines()
    paths = [line.split()[-1].lstrip("./") for line in listing if line.strip()]
    for path in WANTED_FILES + ["usr/share/metainfo/"]:
        check(any(p == path or (path.endswith("/") and p.startswith(path) and len(p) > len(path))
                  for p in paths), "the package lacks %s" % path)
    for line in listing:
        owner = line.split()[1]
        check(owner == "root/root", "not owned by root: " + line)


def check_lintian(deb):
    if shutil.which("lintian") is None:
        print("package: lintian is not installed, skipped")
        return
    result = run("lintian", "--fail-on", "error,warning", deb)
    complaints = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    check(result.returncode == 0 and not complaints, "lintian:\n" + result.stdout + result.stderr)


def check_unpacked(root):
    program = os.path.join(root, "usr", "bin", "verticello")
    sections = run("readelf", "-S", "-W", program).stdout
    check(".text" in sections and ".symtab" not in sections, "the program is not stripped")

    desktop = os.path.join(root, "usr", "share", "applications", "verticello.desktop")
    result = run("desktop-file-validate", desktop)
    check(result.returncode == 0 and not (result.stdout + result.stderr).strip(),
          "desktop-file-validate: " + result.stdout + result.stderr)

    metainfo = glob.glob(os.path.join(root, "usr", "share", "metainfo", "*.metainfo.xml"))
    if check(len(metainfo) == 1, "no single metainfo file: %s" % metainfo):
        result = run("appstreamcli", "validate", "--no-net", "--strict", "--pedantic", metainfo[0])
        check(result.returncode == 0, "appstreamcli validate: " + result.stdout + result.stderr)
        check("verticello.desktop" in open(metainfo[0], encoding="utf-8").read(),
              "the metainfo does not name the desktop entry as its launchable")

    man = os.path.join(root, "usr", "share", "man", "man1", "verticello.1.gz")
    result = run("man", "--warnings", "-l", man, env=dict(os.environ, MANWIDTH="80"))
    check(result.returncode == 0 and not result.stderr.strip() and "FILE.graphml" in result.stdout,
          "man: " + result.stderr)

    check_mime(root)
    for size in ICON_SIZES:
        path = os.path.join(root, "usr", "share", "icons", "hicolor", "%dx%d" % (size, size),
                            "apps", "verticello.png")
        with open(path, "rb") as image:
            head = image.read(26)
        check(head.startswith(b"\x89PNG\r\n\x1a\n")
              and struct.unpack(">II", head[16:24]) == (size, size) and head[25] == 6,
              "%s is not a %dx%d RGBA PNG" % (path, size, size))


def check_mime(root):
    """The shared MIME database built from our package alone maps *.graphml."""
    with tempfile.TemporaryDirectory(prefix="verticello-mime-") as share:
        mime = os.path.join(share, "mime")
        os.makedirs(os.path.join(mime, "packages"))
        shutil.copy(os.path.join(root, "usr", "share", "mime", "packages",
                                 "verticello-graphml.xml"), os.path.join(mime, "packages"))
        # A database outside the data folders would draw a warning of its own.
        result = run("update-mime-database", mime, env=dict(os.environ, XDG_DATA_DIRS=share))
        check(result.returncode == 0 and not result.stderr.strip(),
              "update-mime-database: " + result.stdout + result.stderr)
        globs = os.path.join(mime, "globs2")
        text = open(globs).read() if os.path.exists(globs) else ""
        check("application/graphml+xml:*.graphml" in text, "globs2 lacks *.graphml: " + text)


def check_runs(root, close_helper, artifacts):
    program = os.path.join(root, "usr", "bin", "verticello")
    try:
        with Session(program, artifacts, close_helper, name="unpacked package") as session:
            main = session.window(MAIN_TITLE)
            session.close_request(main)
            code = session.wait_exit()
            check(code == 0, "the unpacked program ended with status %d" % code)
    except E2EFailure as failure:
        check(False, "the unpacked program: %s" % failure)


def main(build, close_helper):
    version = None
    with open(os.path.join(build, "CPackConfig.cmake")) as config:
        for line in config:
            if line.startswith("set(CPACK_PACKAGE_VERSION "):
                version = line.split('"')[1]
    with tempfile.TemporaryDirectory(prefix="verticello-package-") as work:
        deb = build_package(build, os.path.join(work, "out"))
        if deb:
            check_control(deb, version)
            check_contents(deb)
            check_lintian(deb)
            root = os.path.join(work, "root")
            result = run("dpkg", "-x", deb, root)
            if check(result.returncode == 0, "dpkg -x failed: " + result.stderr):
                check_unpacked(root)
                check_runs(root, close_helper, os.path.join(build, "tests", "packaging",
                                                            "artifacts"))
    for failure in failures:
        print("package: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
