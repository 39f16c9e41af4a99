#!/usr/bin/env python3
"""GraphML both ways with networkx, and with igraph: every file the program
writes (each graph of the round-trip table, and a file of edges against the
graph's direction opened and saved again) is read by networkx with the same
vertices, positions, edges, weights and type, and by igraph with the same
edges; files that networkx and igraph write (their own ids, integer and
floating-point weights, both types) open in the program with the same edges.

Usage: networkx_check.py GRAPHML_TOOL
"""

import os
import subprocess
import sys
import tempfile

import igraph
import networkx as nx

SAMPLES = ("sample", "empty", "triangle", "complete", "mixed", "mixed-directed")

# Edges against the graph's direction, as a colleague's file may have them.
CONTRARY = """<?xml version='1.0'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
<key id="w" for="edge" attr.name="weight" attr.type="long"/>
<graph edgedefault="undirected"><node id="a"/><node id="b"/><node id="c"/>
<edge source="a" target="b" directed="true"><data key="w">4</data></edge>
<edge source="b" target="c"><data key="w">6</data></edge></graph></graphml>
"""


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


def edge_set(edges, directed):
    """Edges as (u, v, weight), each undirected one with its ends in order."""
    if directed:
        return sorted(edges)
    return sorted(tuple(sorted(e[:2])) + (e[2],) for e in edges)


def check_read_by_others(name, path, ours, failures):
    theirs = nx.read_graphml(path)
    if theirs.is_directed() != bool(ours["directed"]):
        failures.append("%s: networkx reads directed=%s" % (name, theirs.is_directed()))
    if theirs.graph.get("weighted") != bool(ours["weighted"]):
        failures.append("%s: networkx reads weighted=%r" % (name, theirs.graph.get("weighted")))
    positions = {n: (d.get("x"), d.get("y")) for n, d in theirs.nodes(data=True)}
    if positions != ours["vertices"]:
        failures.append("%s: vertices: ours %s, networkx %s" % (name, ours["vertices"], positions))
    directed = bool(ours["directed"])
    edges = edge_set([(u, v, d.get("weight")) for u, v, d in theirs.edges(data=True)], directed)
    if edges != edge_set(ours["edges"], directed):
        failures.append("%s: edges: ours %s, networkx %s" % (name, ours["edges"], edges))

    other = igraph.Graph.Read_GraphML(path)
    ids = other.vs["id"] if other.vcount() else []
    found = edge_set([(ids[e.source], ids[e.target], int(e["weight"])) for e in other.es],
                     directed)
    if other.is_directed() != directed or sorted(ids) != sorted(ours["vertices"]):
        failures.append("%s: igraph reads directed=%s, vertices %s"
                        % (name, other.is_directed(), ids))
    if found != edge_set(ours["edges"], directed):
        failures.append("%s: edges: ours %s, igraph %s" % (name, ours["edges"], found))


def ours_read_by_others(tool, folder, failures):
    for name in SAMPLES:
        path = os.path.join(folder, name + ".graphml")
        ours = listing(subprocess.run([tool, "write", name, path], capture_output=True,
                                      text=True, check=True).stdout)
        check_read_by_others(name, path, ours, failures)
    contrary = os.path.join(folder, "contrary.graphml")
    with open(contrary, "w") as out:
        out.write(CONTRARY)
    resaved = os.path.join(folder, "resaved.graphml")
    run = subprocess.run([tool, "resave", contrary, resaved], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append("contrary: %s" % (run.stdout.strip() or run.stderr.strip()))
        return
    ours = listing(run.stdout)
    if edge_set(ours["edges"], False) != [("A", "B", 4), ("B", "C", 6)]:
        failures.append("contrary: read as %s" % ours["edges"])
    check_read_by_others("contrary, saved again", resaved, ours, failures)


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
        got = edge_set(ours["edges"], graph.is_directed())
        wanted = edge_set(wanted, graph.is_directed())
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


def igraphs_opened_by_us(tool, folder, failures):
    for directed in (False, True):
        graph = igraph.Graph([(0, 1), (1, 2), (2, 0), (2, 3)], directed=directed)
        graph.es["weight"] = [5.0, -2.0, 7.0, 1.0]
        path = os.path.join(folder, "igraph-%d.graphml" % directed)
        graph.write_graphml(path)
        run = subprocess.run([tool, "read", path], capture_output=True, text=True)
        if run.returncode != 0:
            failures.append("igraph %d: %s" % (directed, run.stdout.strip() or run.stderr.strip()))
            continue
        ours = listing(run.stdout)
        wanted = edge_set([("A", "B", 5), ("B", "C", -2), ("C", "A", 7), ("C", "D", 1)], directed)
        if edge_set(ours["edges"], directed) != wanted or ours["directed"] != int(directed):
            failures.append("igraph %d: read as %s" % (directed, ours))


def main():
    tool = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="verticello-networkx-") as folder:
        ours_read_by_others(tool, folder, failures)
        theirs_opened_by_us(tool, folder, failures)
        igraphs_opened_by_us(tool, folder, failures)
    if failures:
        print("networkx check failed:\n  " + "\n  ".join(failures))
        return 1
    print("networkx check: networkx %s and igraph %s read our files, and we read theirs"
          % (nx.__version__, igraph.__version__))
    return 0


if __name__ == "__main__":
    sys.exit(main())
