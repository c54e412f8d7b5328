#!/usr/bin/env python3
"""Measures the game's window beside a bare one, turn and turn about, on the display that it is given.

    xvfb-run -a -s "-screen 0 1280x720x24" bench/window/compare.py build/release/bin
"""

import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

MENU_LINE = "Returned to a non-level scene"
LEVEL_LINE = "Scene loaded. Resuming the game"
# A frame that comes this many seconds after the one before has missed its turn.
LATE = 1.5 / 60


class Run:
    """One launch of a program, with the probe that reports its frames."""

    def __init__(self, folder, command):
        self.log = tempfile.NamedTemporaryFile()
        environment = {**os.environ, "LD_PRELOAD": str(folder / "frame-probe.so")}
        self.start = time.monotonic()
        self.process = subprocess.Popen([folder / command[0], *command[1:]], env=environment, stdout=self.log)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def frames_after(self, line):
        """The times of the frames shown since the log said `line`; waits for the first."""
        for _ in range(600):
            text = Path(self.log.name).read_text(errors="replace")
            if line in text and (found := re.findall(r"^frame (\S+)\n", text[text.index(line):], re.MULTILINE)):
                return [float(each) for each in found]
            time.sleep(0.1)
        raise SystemExit(f"{self.process.args[0]} showed no frame after '{line}'")

    def figures(self, ready_line, steady_line):
        frames = self.frames_after(steady_line)
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return {
            "first picture, ms": (self.frames_after(ready_line)[0] - self.start) * 1000,
            "peak memory, MiB": int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024,
            "frames a second": (len(frames) - 1) / (frames[-1] - frames[0]),
            "late frames, %": 100 * statistics.mean(b - a > LATE for a, b in zip(frames, frames[1:])),
        }


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def measure_bare(folder, seconds):
    with Run(folder, ["bare-window"]) as run:
        run.frames_after("")
        time.sleep(seconds)
        return run.figures("", "")


def measure_game(folder, seconds):
    """Its first picture is that of the menu. Its frames are those of the first level: running, dying, trying again."""
    with tempfile.TemporaryDirectory() as data, Run(folder, ["quillane", "--data-dir", data]) as run:
        run.frames_after(MENU_LINE)
        xdotool("mousemove", "5", "5", "sleep", "0.5", "key", "Return")
        run.frames_after(LEVEL_LINE)
        for _ in range(seconds):
            xdotool("keydown", "d", "sleep", "0.9", "keyup", "d", "key", "Return")
        return run.figures(MENU_LINE, LEVEL_LINE)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", type=Path, help="the programs of a release build")
    parser.add_argument("--runs", type=int, default=5, help="launches of each; the median is printed")
    parser.add_argument("--seconds", type=int, default=8, help="of play in each launch")
    options = parser.parse_args()
    folder = options.folder.resolve()

    runs = [(measure_game(folder, options.seconds), measure_bare(folder, options.seconds)) for _ in range(options.runs)]
    print(f"{'':20}{'game':>10}{'bare':>10}{'ratio':>10}")
    for name in runs[0][0]:
        game, bare = (statistics.median(each[name] for each in side) for side in zip(*runs))
        print(f"{name:20}{game:10.1f}{bare:10.1f}" + (f"{game / bare:10.2f}" if bare else ""))


if __name__ == "__main__":
    main()
