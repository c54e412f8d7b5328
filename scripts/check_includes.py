#!/usr/bin/env python3
"""Checks that includes point the way that the architecture says: check_includes.py [ROOT]"""

import graphlib
import re
import sys
from collections import defaultdict
from pathlib import Path

# Each layer, and the other layers that it may include.
LAYERS = {
    "engine": set(),
    "platform": {"engine"},
    "kit": {"engine"},
    "game": {"engine", "kit"},
    "app": {"engine", "platform", "kit", "game"},
    "samples": {"engine", "platform", "kit"},
    "tools": {"engine", "platform", "kit", "game"},
    "bench": {"engine", "platform", "kit", "game"},
}

# The layers whose folders may not include each other in a circle.
ACYCLIC = ("engine", "game")

# The start of a library's header names, and the only folder that may see it.
CONFINED = {
    "SDL": "platform/",
    "AL/": "platform/",
    "curl/": "platform/",
    "box2d/": "engine/physics/",
    "yaml-cpp/": "engine/content/",
}

# What the game is measured against uses a library directly.
YARDSTICKS = ("bench/bare_crowd_bench.cpp", "bench/window/")

INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')


def read_includes(root):
    """Maps each source file, named as an include names it, to its (place, included name) pairs."""
    files = {}
    for folder in ("src", "samples", "tools", "bench"):
        for path in sorted((root / folder).rglob("*.[ch]pp")):
            name = path.relative_to(root).as_posix()
            lines = enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
            files[name.removeprefix("src/")] = [
                (f"{name}:{number}", match[1]) for number, line in lines if (match := INCLUDE.match(line))
            ]
    return files


def layer_of(name):
    return name.split("/")[0]


def check_layers(files):
    for name, includes in files.items():
        layer = layer_of(name)
        for place, included in includes:
            other = layer_of(included)
            if ".." in included.split("/"):
                yield f"{place}: name {included} from its layer down"
            elif other in LAYERS and other != layer and other not in LAYERS.get(layer, ()):
                yield f"{place}: {layer} may not include {other}"


def check_circles(files):
    edges = defaultdict(dict)
    for name, includes in files.items():
        for place, included in includes:
            if layer_of(name) in ACYCLIC and layer_of(included) == layer_of(name):
                source, target = ("/".join(path.split("/")[:-1][:2]) for path in (name, included))
                if source != target:
                    edges[source].setdefault(target, place)
    try:
        graphlib.TopologicalSorter(edges).prepare()
    except graphlib.CycleError as error:
        circle = error.args[1][::-1]
        steps = (f"\n  {edges[source][target]} includes {target}" for source, target in zip(circle, circle[1:]))
        yield "folders include each other in a circle:" + "".join(steps)


def check_libraries(files):
    """A library stays in its folder: no file elsewhere includes it, not even by way of other headers."""
    for prefix, home in CONFINED.items():
        exposing = set()

        def shows_library(included):
            return included.startswith(prefix) or included in exposing

        while more := {
            name
            for name, includes in files.items()
            if name.startswith(home) and name not in exposing and any(shows_library(each) for _, each in includes)
        }:
            exposing |= more
        for name, includes in files.items():
            for place, included in includes:
                if not name.startswith((home, *YARDSTICKS)) and shows_library(included):
                    yield f"{place}: {included} brings {prefix.rstrip('/')} outside {home}"


def main():
    files = read_includes(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    faults = [*check_layers(files), *check_circles(files), *check_libraries(files)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
