#!/usr/bin/env python3
"""Shows that a level can be won, is fair, and springs its trap, by playing its scripts in levels/.

    prove_level.py RUNNER N [runner options]
"""

import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent / "levels"
COMPLETED = "Level complete signal received"
DIED = "Player has died"
TWO_FRAMES = "wait 0.0333\n"


class Level:
    def __init__(self, runner, number, options):
        self.command = [runner, *options]
        self.name = f"Level_{number}"
        self.failures = 0

    def script(self, kind):
        return (SCRIPTS / f"{self.name}.{kind}").read_text() + "\n"

    def check(self, case, steps, verdict, *options):
        """Plays `steps` from the level's start; `verdict` is given the log, and says whether all went as it should."""
        with tempfile.TemporaryDirectory() as data:
            # A player who has rated the game is not prompted to.
            Path(data, "save.json").write_text(json.dumps({"HasRatedApp": True}))
            run = subprocess.run([*self.command, "--data-dir", data, *options, "-"], capture_output=True, text=True,
                                 input=f"scene {self.name}_Data\n{steps}")
        if run.returncode != 0 or not verdict(run.stdout):
            self.failures += 1
            last_lines = "\n".join(run.stdout.splitlines()[-5:])
            print(f"FAILED {self.name}, {case}\n{last_lines}\n{run.stderr}")


def won(log):
    return COMPLETED in log and DIED not in log


def lost(log):
    return DIED in log and COMPLETED not in log


def undisturbed(log):
    before, after = (json.loads(state)["position"] for state in re.findall(r"^state: (.*)", log, re.MULTILINE))
    return DIED not in log and all(abs(a - b) < 0.05 for a, b in zip(before, after))


def prove(level):
    solution = level.script("solve")
    for screen in ("1280x720", "2400x1080"):
        for rate in ("30", "60", "144"):
            level.check(f"solution at {screen}, {rate} fps", solution, won, "--screen", screen, "--fps", rate)
    for seconds in (0.1, 1.7, 30):
        level.check(f"solution after standing for {seconds} s", f"wait {seconds}\n{solution}", won)
    late = re.sub(r"^(?=\s*(tap|down) Space)", TWO_FRAMES, solution, flags=re.MULTILINE)
    level.check("solution with its jumps two frames late", late, won)

    trap = level.script("trap")
    for rate in ("30", "60", "144"):
        level.check(f"trap at {rate} fps", trap, lost, "--fps", rate)
    level.check("standing still", "print Player\nwait 30\nprint Player\n", undisturbed)
    level.check("holding right", "down D\nwait 25\n", lambda log: COMPLETED not in log)
    if (SCRIPTS / f"{level.name}.gift").exists():
        level.check("gift", level.script("gift") + "until shown GiftboxPopup\nwait 5\n", lambda log: DIED not in log)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    proved = Level(sys.argv[1], sys.argv[2], sys.argv[3:])
    prove(proved)
    print(f"{proved.name}: {proved.failures or 'no'} checks failed")
    sys.exit(1 if proved.failures else 0)
