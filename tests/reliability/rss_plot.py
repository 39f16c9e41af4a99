#!/usr/bin/env python3
"""Draws the "seconds,actions,rss_kib" lines of rss_storm.py runs as one small
SVG chart of resident memory against time, a line per run.

  rss_plot.py [--low MIB] chart.svg "before=before.csv" "after=after.csv"

--low puts that many MiB at the bottom of the chart instead of 0, so that a
growth of a megabyte or two over a base of fifty shows.
"""
import sys

COLOURS = ["#c0392b", "#1f5fbf", "#2e8b57", "#8e44ad", "#d68910"]


def main():
    args = sys.argv[1:]
    low = 0
    if args[0] == "--low":
        low = float(args[1])
        args = args[2:]
    runs = []
    for arg in args[1:]:
        label, path = arg.split("=", 1)
        # The first three columns (seconds, actions, resident KiB); later
        # storms add the anonymous and file-backed parts after them.
        rows = [tuple(int(v) for v in line.split(",")[:3]) for line in open(path) if line.strip()]
        runs.append((label, rows))
    width, height, left, bottom, top = 600, 260, 60, 40, 20
    t_max = max(r[0] for _, rows in runs for r in rows) or 1
    top_mib = max(r[2] for _, rows in runs for r in rows) / 1024
    high = low + (top_mib - low) * 1.15
    grid = 10 if high - low > 30 else 2
    x = lambda t: left + (width - left - 10) * t / t_max
    y = lambda mib: height - bottom - (height - bottom - top) * (max(mib, low) - low) / (high - low)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
           'font-family="DejaVu Sans" font-size="11">' % (width, height),
           '<rect width="100%" height="100%" fill="white"/>']
    for mib in range(int(low + grid - 1) // grid * grid, int(high) + 1, grid):
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#ddd"/>'
                   % (left, y(mib), width - 10, y(mib)))
        out.append('<text x="%d" y="%.1f" text-anchor="end">%d MiB</text>' % (left - 4, y(mib) + 4, mib))
    for minute in range(0, t_max // 60 + 1, 5):
        out.append('<text x="%.1f" y="%d" text-anchor="middle">%d min</text>'
                   % (x(minute * 60), height - bottom + 14, minute))
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="black"/>'
               % (left, height - bottom, width - 10, height - bottom))
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="black"/>'
               % (left, top, left, height - bottom))
    spacing = (width - left - 10) // len(runs)
    for i, (label, rows) in enumerate(runs):
        colour = COLOURS[i % len(COLOURS)]
        points = " ".join("%.1f,%.1f" % (x(t), y(kib / 1024)) for t, _, kib in rows)
        out.append('<polyline fill="none" stroke="%s" stroke-width="2" points="%s"/>' % (colour, points))
        out.append('<text x="%d" y="%d" fill="%s">%s</text>'
                   % (left + 10 + spacing * i, height - 6, colour, label))
    out.append("</svg>")
    open(args[0], "w").write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
