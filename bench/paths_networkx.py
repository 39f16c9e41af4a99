#!/usr/bin/env python3
"""networkx's equivalents of bench_paths_trees on the same graphs, for the ratio.

Prints one line per search with the median time of one call in microseconds.
"""
import statistics
import timeit

import networkx as nx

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


def median_us(call, number=200, repeat=15):
    times = timeit.repeat(call, number=number, repeat=repeat)
    return statistics.median(times) / number * 1e6


def main():
    directed = complete(True, False)
    undirected = complete(False, False)
    dag = complete(True, True)
    searches = [
        ("Dijkstra", lambda: nx.single_source_dijkstra(directed, 0)),
        ("FloydWarshall", lambda: nx.floyd_warshall_predecessor_and_distance(directed)),
        ("Prim", lambda: nx.minimum_spanning_tree(undirected, algorithm="prim")),
        ("Kruskal", lambda: nx.minimum_spanning_tree(undirected, algorithm="kruskal")),
        ("TopologicalDfs", lambda: list(reversed(list(nx.dfs_postorder_nodes(dag))))),
        ("Kahn", lambda: list(nx.lexicographical_topological_sort(dag))),
    ]
    for name, call in searches:
        print("%-16s %9.1f us" % (name, median_us(call)))


if __name__ == "__main__":
    main()
