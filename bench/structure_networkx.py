#!/usr/bin/env python3
"""networkx's equivalents of bench_structure on the same graphs, beside ours.

Usage: structure_networkx.py [--ours bench_structure.json]
"""
import os
import sys

import networkx as nx
from networkx.algorithms.flow import edmonds_karp

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from networkx_ratio import arguments, report  # noqa: E402

N = 26


def complete(directed, n=N):
    graph = nx.complete_graph(n, create_using=nx.DiGraph() if directed else nx.Graph())
    return graph


def complete_bipartite():
    """Even vertices on one side, odd on the other, as bench_structure builds it."""
    graph = nx.Graph()
    graph.add_nodes_from(range(N))
    graph.add_edges_from((i, j) for i in range(0, N, 2) for j in range(1, N, 2))
    return graph


def flow_network():
    """Capacities 1 to 50 by the pair, as bench_structure gives them."""
    graph = nx.DiGraph()
    graph.add_nodes_from(range(N))
    for i in range(N):
        for j in range(N):
            if i != j:
                graph.add_edge(i, j, capacity=1 + (7 * i + 3 * j) % 50)
    return graph


def main():
    ours = arguments(__doc__).ours
    undirected = complete(False)
    directed = complete(True)
    k25 = complete(False, N - 1)
    k13_13 = complete_bipartite()
    network = flow_network()
    searches = [
        ("Components: connected_components", "BM_ComponentsCompleteGraph",
         lambda: list(nx.connected_components(undirected))),
        ("Strong: strongly_connected_comp.", "BM_StrongComponentsCompleteGraph",
         lambda: list(nx.strongly_connected_components(directed))),
        # Ours finds both in one search.
        ("Bridges: bridges + articulation_p.", "BM_BridgesCompleteGraph",
         lambda: (list(nx.bridges(undirected)), list(nx.articulation_points(undirected)))),
        ("Bipartite K26: is_bipartite", "BM_BipartiteCompleteGraph",
         lambda: nx.is_bipartite(undirected)),
        ("Bipartite K13,13: is_bipartite", "BM_BipartiteCompleteBipartiteGraph",
         lambda: nx.is_bipartite(k13_13)),
        ("Euler directed K26: eulerian_path", "BM_EulerCompleteDirectedGraph",
         lambda: list(nx.eulerian_path(directed, source=0))),
        ("Euler K25: eulerian_path", "BM_EulerComplete25Graph",
         lambda: list(nx.eulerian_path(k25, source=0))),
        ("Euler K26 (none): has_eulerian_path", "BM_EulerCompleteGraph",
         lambda: nx.has_eulerian_path(undirected)),
        # One Edmonds-Karp run with its residual search for the cut, as ours.
        ("MaxFlow: minimum_cut(edmonds_karp)", "BM_MaxFlowCompleteDirectedGraph",
         lambda: nx.minimum_cut(network, 0, N - 1, flow_func=edmonds_karp)),
        ("MaxFlow: maximum_flow (preflow)", "BM_MaxFlowCompleteDirectedGraph",
         lambda: nx.maximum_flow(network, 0, N - 1)),
    ]
    report("bench_structure beside networkx %s (complete graphs of 26 vertices)"
           % nx.__version__, searches, ours)


if __name__ == "__main__":
    main()
