#!/usr/bin/env python3
"""Checks the desktop integration: the menu entry validates and says what a
desktop needs, and an install into a scratch prefix holds the program, the
entry and the icon theme images, each the .ico's own image of its size.

Usage: desktop_check.py BUILD_DIR SOURCE_DIR
"""

import os
import struct
import subprocess
import sys
import tempfile

SIZES = (16, 32, 48)
WANTED = {
    "Type": "Application",
    "Name": "Verticello",
    "Exec": "verticello %f",
    "MimeType": "application/graphml+xml;",
    "Icon": "verticello",
    "Terminal": "false",
    "Categories": "Education;Math;ComputerScience;",
    "StartupNotify": "true",
}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def entry_fields(path):
    fields = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                fields[key.strip()] = value.strip()
    return fields


def png_rgba(path):
    with open(path, "rb") as image:
        head = image.read(24)
    check(head.startswith(b"\x89PNG\r\n\x1a\n"), "%s is not a PNG" % path)
    width, height = struct.unpack(">II", head[16:24])
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgba:-"],
                            capture_output=True, check=True).stdout
    return width, height, pixels


def ico_rgba(ico, size):
    """ImageMagick's decoding of the .ico entry of that size with most colours."""
    with open(ico, "rb") as source:
        data = source.read()
    count = struct.unpack_from("<H", data, 4)[0]
    best = None
    for i in range(count):
        w, h, _, _, _, bpp = struct.unpack_from("<BBBBHH", data, 6 + 16 * i)
        if (w, h) == (size, size) and (best is None or bpp > best[1]):
            best = (i, bpp)
    if best is None:
        return None
    return subprocess.run(["convert", "%s[%d]" % (ico, best[0]), "-depth", "8", "rgba:-"],
                          capture_output=True, check=True).stdout


def main(build, source):
    entry = os.path.join(source, "desktop", "verticello.desktop")
    result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    check(result.returncode == 0 and "error:" not in result.stdout,
          "desktop-file-validate: " + result.stdout + result.stderr)
    fields = entry_fields(entry)
    for key, value in WANTED.items():
        check(fields.get(key) == value, "%s is %r, not %r" % (key, fields.get(key), value))
    check(fields.get("Comment") and fields.get("Comment[it]")
          and fields["Comment"] != fields["Comment[it]"],
          "the entry needs an English Comment and an Italian Comment[it]")

    with tempfile.TemporaryDirectory(prefix="verticello-install-") as prefix:
        result = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                                capture_output=True, text=True)
        check(result.returncode == 0, "cmake --install failed: " + result.stdout + result.stderr)
        program = os.path.join(prefix, "bin", "verticello")
        check(os.path.isfile(program) and os.access(program, os.X_OK),
              "no executable bin/verticello")
        installed = os.path.join(prefix, "share", "applications", "verticello.desktop")
        check(os.path.isfile(installed) and entry_fields(installed) == fields,
              "share/applications/verticello.desktop is missing or differs")
        ico = os.path.join(source, "resources", "icon", "verticello.ico")
        for size in SIZES:
            path = os.path.join(prefix, "share", "icons", "hicolor",
                                "%dx%d" % (size, size), "apps", "verticello.png")
            if not os.path.isfile(path):
                check(False, "no %s" % path)
                continue
            width, height, pixels = png_rgba(path)
            check((width, height) == (size, size), "%s is %dx%d" % (path, width, height))
            check(pixels == ico_rgba(ico, size),
                  "the %dx%d icon differs from the .ico's image of that size" % (size, size))

    for failure in failures:
        print("desktop: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
