#!/usr/bin/env python3
"""GraphML both ways with networkx: a file the program writes is read by
networkx with the same vertices, positions, edges, weights and type; files that
networkx writes (its own ids, integer and floating-point weights, both types)
open in the program with the same edges.

Usage: networkx_check.py GRAPHML_TOOL
"""

import os
import subprocess
import sys
import tempfile

import networkx as nx


def listing(text):
    graph = {"vertices": {}, "edges": [], "skipped": 0}
    for line in text.splitlines():
        kind, *rest = line.split()
        if kind in ("directed", "weighted", "skipped"):
            graph[kind] = int(rest[0])
        elif kind == "vertex":
            graph["vertices"][rest[0]] = (int(rest[1]), int(rest[2]))
        elif kind == "edge":
            graph["edges"].append((rest[0], rest[1], int(rest[2])))
        else:
            raise AssertionError("unexpected line: " + line)
    return graph


def ours_read_by_networkx(tool, folder, failures):
    path = os.path.join(folder, "ours.graphml")
    ours = listing(subprocess.run([tool, "write", path], capture_output=True, text=True,
                                  check=True).stdout)
    theirs = nx.read_graphml(path)
    if theirs.is_directed() != bool(ours["directed"]):
        failures.append("networkx reads directed=%s" % theirs.is_directed())
    if theirs.graph.get("weighted") != bool(ours["weighted"]):
        failures.append("networkx reads weighted=%r" % theirs.graph.get("weighted"))
    positions = {n: (d.get("x"), d.get("y")) for n, d in theirs.nodes(data=True)}
    if positions != ours["vertices"]:
        failures.append("vertices: ours %s, networkx %s" % (ours["vertices"], positions))
    edges = sorted((u, v, d.get("weight")) for u, v, d in theirs.edges(data=True))
    if edges != sorted(ours["edges"]):
        failures.append("edges: ours %s, networkx %s" % (sorted(ours["edges"]), edges))


def theirs_opened_by_us(tool, folder, failures):
    undirected = nx.Graph()
    undirected.add_weighted_edges_from([("casa", "n1", 3), ("n1", "x y", -7), ("x y", "casa", 12)])
    undirected.add_node("solo")
    directed = nx.DiGraph()
    directed.add_weighted_edges_from([(0, 1, 2.0), (1, 0, 4.0), (1, 2, 1.0)])
    plain = nx.path_graph(4)  # no weights: each edge weighs 1
    for name, graph, weighted in (("undirected", undirected, True),
                                  ("directed", directed, True), ("plain", plain, False)):
        path = os.path.join(folder, name + ".graphml")
        nx.write_graphml(graph, path)
        run = subprocess.run([tool, "read", path], capture_output=True, text=True)
        if run.returncode != 0:
            failures.append("%s: %s" % (name, run.stdout.strip() or run.stderr.strip()))
            continue
        ours = listing(run.stdout)
        letters = {node: chr(ord("A") + i) for i, node in enumerate(graph.nodes)}
        wanted = sorted((letters[u], letters[v], int(d.get("weight", 1)))
                        for u, v, d in graph.edges(data=True))
        got = sorted(ours["edges"])
        if not graph.is_directed():
            wanted = sorted(tuple(sorted(e[:2])) + (e[2],) for e in wanted)
            got = sorted(tuple(sorted(e[:2])) + (e[2],) for e in got)
        checks = {
            "vertices": (len(ours["vertices"]), graph.number_of_nodes()),
            "directed": (ours["directed"], int(graph.is_directed())),
            "weighted": (ours["weighted"], int(weighted)),
            "edges": (got, wanted),
            "skipped": (ours["skipped"], 0),
        }
        for what, (have, want) in checks.items():
            if have != want:
                failures.append("%s: %s is %s, networkx wrote %s" % (name, what, have, want))


def main():
    tool = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="verticello-networkx-") as folder:
        ours_read_by_networkx(tool, folder, failures)
        theirs_opened_by_us(tool, folder, failures)
    if failures:
        print("networkx check failed:\n  " + "\n  ".join(failures))
        return 1
    print("networkx check: networkx %s reads our files and we read its own" % nx.__version__)
    return 0


if __name__ == "__main__":
    sys.exit(main())
