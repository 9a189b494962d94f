#!/usr/bin/env python3
"""Refuses circles of folders: folder A includes a header of folder B and B, directly or through
other folders, includes one of A. A folder counts with the files directly in it, not with its
subfolders, so a layer's top folder that includes its subfolders while they include it is a
circle too. Prints each circle with one include per edge ("file:line: header") and exits with 1
when there is one.
    python3 scripts/check-folder-cycles.py [ROOT] [--only PREFIX...]
--only reports just the circles that hold a folder under one of the prefixes (for work on one
layer at a time)."""
import argparse
import os
import re
import sys

SOURCE_ROOTS = ["proto", "util", "platform", "cmd", "data", "migration", "sipstack", "service", "engine", "ui",
                "desktop-app", "tools", "yealink-adapter"]
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def source_files(root):
    files = set()
    for top in SOURCE_ROOTS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    files.add(os.path.relpath(os.path.join(folder, name), root))
    return files


def folder_graph(root, files):
    """Edges between folders, each with the includes that make it."""
    edges = {}
    for path in sorted(files):
        here = os.path.dirname(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                beside = os.path.normpath(os.path.join(here, header))
                target = header if header in files else beside if beside in files else None
                if target is None or os.path.dirname(target) == here:
                    continue
                edges.setdefault(here, {}).setdefault(os.path.dirname(target), []).append(
                    f"{path}:{number}: {header}")
    return edges


def circles(edges):
    """The strongly connected groups of more than one folder (Tarjan, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    nodes = sorted(set(edges) | {b for a in edges for b in edges[a]})
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for nxt in successors:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(edges.get(nxt, {})))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--only", nargs="*", default=[])
    arguments = parser.parse_args()
    root = os.path.abspath(arguments.root)
    edges = folder_graph(root, source_files(root))
    faults = 0
    for group in circles(edges):
        if arguments.only and not any(f == p or f.startswith(p.rstrip("/") + "/")
                                      for f in group for p in arguments.only):
            continue
        faults += 1
        print(f"folder circle: {', '.join(group)}")
        members = set(group)
        for source in group:
            for target, includes in sorted(edges.get(source, {}).items()):
                if target in members:
                    more = f" (and {len(includes) - 1} more)" if len(includes) > 1 else ""
                    print(f"  {source} -> {target}: {includes[0]}{more}")
    if faults:
        return 1
    print("check-folder-cycles: no folder includes its way back to itself")
    return 0


if __name__ == "__main__":
    sys.exit(main())
