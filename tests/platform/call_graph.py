#!/usr/bin/env python3
"""Fails when the object files of a static library call each other in a circle.

Reads `nm -A` of the archive: a member that leaves a symbol undefined which
another member defines calls that member. Prints each circle found.
"""
import collections
import re
import subprocess
import sys


def call_graph(archive):
    listing = subprocess.run(["nm", "-A", archive], check=True, capture_output=True,
                             text=True).stdout
    defined = collections.defaultdict(set)
    wanted = collections.defaultdict(set)
    for line in listing.splitlines():
        match = re.match(r"^[^:]*:([^:]+):(.*)$", line)
        if not match:
            continue
        member, fields = match.group(1), match.group(2).split()
        if len(fields) == 2 and fields[0] == "U":
            wanted[member].add(fields[1])
        elif len(fields) == 3 and fields[1] in "TDBR":
            defined[fields[2]].add(member)
    graph = collections.defaultdict(set)
    for member, symbols in wanted.items():
        for symbol in symbols:
            graph[member].update(d for d in defined.get(symbol, ()) if d != member)
    return graph


def circles(graph):
    """Strongly connected components of more than one member (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in graph[node]:
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in list(graph):
        if node not in index:
            visit(node)
    return found


def main():
    graph = call_graph(sys.argv[1])
    if not graph:
        print("no calls between members found: is this the right archive?")
        return 1
    found = circles(graph)
    for component in found:
        print("files calling each other in a circle:", " ".join(component))
        for member in component:
            print("  ", member, "->", " ".join(sorted(graph[member] & set(component))))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
