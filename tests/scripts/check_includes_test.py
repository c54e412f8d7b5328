"""Shows that scripts/check_includes.py finds each kind of fault, and passes a sound tree."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "scripts/check_includes.py"

SOUND_TREE = {
    "engine/physics/detail.hpp": "<box2d/box2d.h>",
    "engine/physics/world.hpp": '"engine/physics/detail.hpp"',
    "engine/ui/button.cpp": '"engine/scene/object.hpp"',
    "engine/scene/object.hpp": '"engine/core/ref.hpp"',
    "game/ui/hud/hud.cpp": '"game/ui/popups/pause.hpp"',
    "game/ui/popups/pause.cpp": '"game/ui/hud/hud.hpp"',
    "platform/window.cpp": "<SDL.h>",
}

FAULTS = [
    ("kit/bus.cpp", '"game/log.hpp"', "src/kit/bus.cpp:1: kit may not include game"),
    ("game/a/b.cpp", '"platform/window.hpp"', "game may not include platform"),
    ("game/a/b.cpp", '"../../app/main.hpp"', "from its layer down"),
    ("engine/core/log.cpp", '"engine/ui/button.hpp"', "src/engine/ui/button.cpp:1 includes engine/scene"),
    ("app/main.cpp", "<SDL_main.h>", "brings SDL outside platform/"),
    ("game/a/b.cpp", '"engine/physics/world.hpp"', "brings box2d outside engine/physics/"),
]


def check(tree):
    with tempfile.TemporaryDirectory() as root:
        for name, included in tree.items():
            path = Path(root, "src", name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f"#include {included}\n")
        return subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True, check=False)


class CheckIncludesTest(unittest.TestCase):
    def test_passes_a_sound_tree(self):
        self.assertEqual(check(SOUND_TREE).returncode, 0)

    def test_names_each_fault(self):
        for name, included, message in FAULTS:
            with self.subTest(message):
                result = check({**SOUND_TREE, name: included})
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
