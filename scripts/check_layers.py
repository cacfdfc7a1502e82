#!/usr/bin/env python3
"""The layers of the build: no library reaches up past its floor.

Reads the targets of a configured build folder from CMake's file API (codemodel v2) and fails
when
  - a library's source includes a header of a library it does not stand on (that is not in its
    link closure): a header of a library above it, or of one beside it;
  - two libraries stand on each other (a cycle in the link graph);
  - a library of a lower folder tier stands on one of a higher tier: common/ is below libs/,
    libs/ is below app/ and tools/.
Test and benchmark programs (tests/, bench/) stand on top and are not checked.

    scripts/check_layers.py BUILD_DIR

The build folder must have asked CMake for the code model before it was configured (the Makefile
and the top CMakeLists.txt ask for it); the check never configures the folder it reads. The link
edges the link graph could not follow (cmake/KvLinkGraph.cmake) are named, not checked.
"""

import json
import os
import re
import sys

TIERS = {"common": 0, "libs": 1, "app": 2, "tools": 2}
CHECKED_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY", "EXECUTABLE"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def load_codemodel(build):
    api = os.path.join(build, ".cmake", "api", "v1")
    query = os.path.join(api, "query", "codemodel-v2")
    reply = os.path.join(api, "reply")
    if not os.path.isdir(reply):
        state = "asked for" if os.path.exists(query) else "not asked for"
        sys.exit(f"check_layers: {build} holds no code model (it was {state} when the folder was last "
                 f"configured): configure it again, e.g. `cmake {build}`")
    indexes = sorted(f for f in os.listdir(reply) if f.startswith("index-") and f.endswith(".json"))
    if not indexes:
        sys.exit(f"check_layers: CMake wrote no code model in {reply}")
    with open(os.path.join(reply, indexes[-1])) as f:
        index = json.load(f)
    codemodel = None
    for obj in index["objects"]:
        if obj["kind"] == "codemodel":
            with open(os.path.join(reply, obj["jsonFile"])) as f:
                codemodel = json.load(f)
    if codemodel is None:
        sys.exit("check_layers: the reply holds no code model")
    source = codemodel["paths"]["source"]
    targets = {}
    for entry in codemodel["configurations"][0]["targets"]:
        with open(os.path.join(reply, entry["jsonFile"])) as f:
            targets[entry["id"]] = json.load(f)
    graph, unseen = None, []
    path = os.path.join(build, "kv-link-graph.txt")
    if os.path.isfile(path):
        with open(path) as f:
            graph = [line.split() for line in f if line.strip()]
    if os.path.isfile(path + "-unseen"):
        with open(path + "-unseen") as f:
            unseen = [line.split(None, 1) for line in f if line.strip()]
    return source, targets, graph, unseen


def top_folder(path):
    return path.replace("\\", "/").split("/", 1)[0]


def check(source, targets, edges=None):
    """The list of findings; empty when the layers hold. edges: the link graph as pairs of target
    names (cmake/KvLinkGraph.cmake); without it the code model's dependencies, in which CMake has
    broken any cycle."""
    source = os.path.realpath(source)
    name = {tid: t["name"] for tid, t in targets.items()}
    folder = {tid: t["paths"]["source"] for tid, t in targets.items()}
    tier = {tid: TIERS.get(top_folder(folder[tid])) for tid in targets}
    if edges is None:
        graph = {tid: [d["id"] for d in t.get("dependencies", []) if d["id"] in targets and
                       targets[d["id"]]["type"] in CHECKED_TYPES]
                 for tid, t in targets.items()}
    else:
        by_name = {t["name"]: tid for tid, t in targets.items()}
        graph = {tid: [] for tid in targets}
        for a, b in edges:
            if a in by_name and b in by_name and targets[by_name[b]]["type"] in CHECKED_TYPES:
                graph[by_name[a]].append(by_name[b])

    closure = {}

    def stands_on(tid):
        if tid not in closure:
            seen, todo = set(), list(graph[tid])
            while todo:
                d = todo.pop()
                if d not in seen:
                    seen.add(d)
                    todo.extend(graph[d])
            closure[tid] = seen
        return closure[tid]

    checked = [tid for tid, t in targets.items() if t["type"] in CHECKED_TYPES and tier[tid] is not None]
    findings = []

    # The link graph: no cycle, no tier standing on a higher one.
    for tid in sorted(checked, key=name.get):
        for d in sorted(stands_on(tid), key=name.get):
            if d == tid:
                findings.append(f"{name[tid]} ({folder[tid]}) stands on itself through its libraries")
            elif tier[d] is not None and tier[d] > tier[tid]:
                findings.append(f"{name[tid]} ({folder[tid]}) stands on {name[d]} ({folder[d]}), a higher folder")
            elif tid in stands_on(d) and name[tid] < name[d]:
                findings.append(f"{name[tid]} ({folder[tid]}) and {name[d]} ({folder[d]}) stand on each other")

    # Which libraries a file of the source tree belongs to: those that list it, else those that
    # list a file of its folder.
    owners, by_dir = {}, {}
    for tid in checked:
        for s in targets[tid].get("sources", []):
            p = os.path.realpath(os.path.join(source, s["path"]))
            if not p.startswith(source + os.sep):
                continue
            owners.setdefault(p, set()).add(tid)
            by_dir.setdefault(os.path.dirname(p), set()).add(tid)

    def owners_of(path):
        return owners.get(path) or by_dir.get(os.path.dirname(path), set())

    # The includes: each header a library's file includes belongs to the library or to one it stands on.
    for tid in sorted(checked, key=name.get):
        t = targets[tid]
        dirs = []
        for group in t.get("compileGroups", []):
            for inc in group.get("includes", []):
                d = os.path.realpath(inc["path"])
                if d.startswith(source + os.sep) or d == source:
                    if d not in dirs:
                        dirs.append(d)
        allowed = stands_on(tid) | {tid}
        for s in t.get("sources", []):
            if s.get("isGenerated"):
                continue
            path = os.path.realpath(os.path.join(source, s["path"]))
            if not path.startswith(source + os.sep) or not os.path.isfile(path):
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                kind, header = m.group(1), m.group(2)
                search = ([os.path.dirname(path)] if kind == '"' else []) + dirs
                found = None
                for d in search:
                    candidate = os.path.realpath(os.path.join(d, header))
                    if os.path.isfile(candidate):
                        found = candidate
                        break
                if found is None or not found.startswith(source + os.sep):
                    continue
                own = owners_of(found)
                if not own or own & allowed:
                    continue
                line = text.count("\n", 0, m.start()) + 1
                rel = os.path.relpath(path, source)
                above = sorted(name[o] for o in own if tid in stands_on(o))
                which = ", ".join(sorted(name[o] for o in own))
                why = f"a library above it ({', '.join(above)})" if above else f"{which}, which it does not stand on"
                findings.append(f"{rel}:{line}: {name[tid]} includes {os.path.relpath(found, source)} of {why}")
    return findings


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    source, targets, edges, unseen = load_codemodel(argv[1])
    if edges is None:
        sys.exit(f"check_layers: no kv-link-graph.txt in {argv[1]}: configure it again")
    for target, item in unseen:
        print(f"check_layers: not followed: {target} links {item.strip()} (an outside library or a "
              f"generator expression, not a target the link graph sees)")
    findings = check(source, targets, edges)
    for f in findings:
        print(f)
    if findings:
        print(f"check_layers: {len(findings)} finding(s): a library reaches past its floor", file=sys.stderr)
        return 1
    checked = sum(1 for t in targets.values() if t["type"] in CHECKED_TYPES and top_folder(t["paths"]["source"]) in TIERS)
    print(f"check_layers: {checked} libraries and programs, the layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
