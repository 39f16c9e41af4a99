"""Times networkx's equivalents of a benchmark program's searches and prints
them beside ours: one line per search with both medians in microseconds and
their ratio (ours over networkx's; below 1 is faster).

Our times come from the program's Google Benchmark JSON (--benchmark_out);
without it only networkx's are printed.
"""
import argparse
import json
import statistics
import timeit


def median_us(call, repeat=7):
    """The median of `repeat` runs of about 0.2 s each, per call."""
    timer = timeit.Timer(call)
    number, _ = timer.autorange()
    times = timer.repeat(repeat=repeat, number=number)
    return statistics.median(times) / number * 1e6


_PER_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def ours_us(path):
    """Each benchmark's real time per iteration in microseconds, by name."""
    with open(path) as file:
        runs = json.load(file)["benchmarks"]
    return {run["name"]: run["real_time"] * _PER_US[run["time_unit"]]
            for run in runs if run.get("run_type", "iteration") == "iteration"}


def arguments(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--ours", metavar="JSON",
                        help="the benchmark program's --benchmark_out file")
    return parser.parse_args()


def report(title, searches, ours_path):
    """searches: (label, our benchmark's name, networkx's call)."""
    ours = ours_us(ours_path) if ours_path else {}
    print(title)
    print("  %-34s %10s %12s %8s" % ("search", "ours us", "networkx us", "ratio"))
    for label, name, call in searches:
        theirs = median_us(call)
        mine = ours.get(name)
        if mine is None:
            print("  %-34s %10s %12.1f %8s" % (label, "-", theirs, "-"))
        else:
            print("  %-34s %10.2f %12.1f %8.3f" % (label, mine, theirs, mine / theirs))
