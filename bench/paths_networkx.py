#!/usr/bin/env python3
"""networkx's equivalents of bench_paths_trees on the same graphs, beside ours.

Usage: paths_networkx.py [--ours bench_paths_trees.json]
"""
import os
import sys

import networkx as nx

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from networkx_ratio import arguments, report  # noqa: E402

N = 26


def weight(u, v):
    return 1 + (u * 7 + v * 13) % 97


def complete(directed, acyclic):
    graph = nx.DiGraph() if directed else nx.Graph()
    graph.add_nodes_from(range(N))
    for u in range(N):
        for v in range(N):
            if u != v and not (acyclic and u > v) and (directed or u < v):
                graph.add_edge(u, v, weight=weight(u, v))
    return graph


def main():
    ours = arguments(__doc__).ours
    directed = complete(True, False)
    undirected = complete(False, False)
    dag = complete(True, True)
    searches = [
        ("Dijkstra", "BM_DijkstraComplete26", lambda: nx.single_source_dijkstra(directed, 0)),
        ("FloydWarshall", "BM_FloydWarshallComplete26",
         lambda: nx.floyd_warshall_predecessor_and_distance(directed)),
        ("Prim", "BM_PrimComplete26",
         lambda: nx.minimum_spanning_tree(undirected, algorithm="prim")),
        ("Kruskal", "BM_KruskalComplete26",
         lambda: nx.minimum_spanning_tree(undirected, algorithm="kruskal")),
        ("TopologicalDfs", "BM_TopologicalDfsComplete26",
         lambda: list(reversed(list(nx.dfs_postorder_nodes(dag))))),
        ("Kahn", "BM_KahnComplete26", lambda: list(nx.lexicographical_topological_sort(dag))),
    ]
    report("bench_paths_trees beside networkx %s (complete graphs of 26 vertices)"
           % nx.__version__, searches, ours)


if __name__ == "__main__":
    main()
