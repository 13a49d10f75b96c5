#!/usr/bin/env python3
"""Writes the headless tutorial scripts of exactchange, fibonacci, riddle1 and safe.

Each script starts the game's tutorial from the landing screen (the data folder holds a
configuration with only that game) and answers every question. The answers depend on the
draws of the run, so the scripts are written by playing: the program runs the script so far,
prints what the next answer needs, and the answer is appended. Run it again, with the path of
a built quorvel program, whenever the draws before or inside a tutorial change:

    tests/minigames/support/make_tutorial_scripts.py build/dev/app/quorvel
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
SEED = 1
PLAY = "/UI Root/GamesController/miniGamesParent/MG_"
START = [
    "wait 2",
    "tap /UI Root/LandingPanel/startButton",
    "wait 6",
    "tap /UI Root/RandomGamePanel/tutorialButton",
    "wait 3",
]


def data_dir(key):
    folder = tempfile.mkdtemp(prefix="quorvel-" + key + "-")
    with open(os.path.join(ROOT, "assets", "text", "defaultConfig")) as f:
        config = json.load(f)
    record = next(g for g in config["miniGameList"] if g["key"] == key)
    record["pickOrder"] = 1
    config["miniGameList"] = [record]
    with open(os.path.join(folder, "config"), "w") as f:
        json.dump(config, f)
    return folder


def run(program, key, lines):
    """The printed lines of the script so far."""
    result = subprocess.run(
        [program, "--headless", "--data-dir", data_dir(key), "--config-url", "https://127.0.0.1:9/config",
         "--seed", str(SEED), "--script", "-"],
        input="\n".join(lines) + "\n", capture_output=True, text=True,
        env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    if result.returncode != 0:
        sys.exit("the script failed:\n" + result.stdout + result.stderr)
    return result.stdout.splitlines()


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def exactchange(program):
    c = PLAY + "exactchange/container"
    tray = [(1000, "10€"), (500, "5€"), (200, "2€"), (100, "1€"), (50, "50c"), (20, "20c"), (10, "10c"),
            (5, "5c"), (2, "2c"), (1, "1c")]
    lines = list(START)
    for _ in range(4):
        price = run(program, "exactchange", lines + ["print label " + c + "/priceLBL"])[-1]
        lines.append("expect label %s/priceLBL %s" % (c, quote(price)))
        change = 200 - round(float(price.rstrip("€")) * 100)
        for cents, name in tray:
            while cents <= change:
                lines.append("tap %s/initialCoinsGrid/coin %s" % (c, name))
                change -= cents
        lines += ["tap %s/confirmBT" % c, "wait 1"]
    return lines


def buttons(program, key, lines):
    p = PLAY + key
    out = run(program, key, lines + ["print label %s/answerBT%d" % (p, j) for j in range(4)])
    return [int(v) for v in out[-4:]]


def fibonacci(program):
    p = PLAY + "fibonacci"
    lines = list(START)
    a, b = 0, 1
    for _ in range(4):
        shown = buttons(program, "fibonacci", lines)
        lines.append("expect label %s/questionLBL %s" % (p, quote("%d + %d = ?" % (a, b))))
        lines += ["tap %s/answerBT%d" % (p, shown.index(a + b)), "wait 2.5"]
        a, b = b, a + b
    return lines


def riddle1(program):
    p = PLAY + "riddle1"
    lines = list(START)
    for _ in range(4):
        text = run(program, "riddle1", lines + ["print label %s/questionLBL" % p])[-2:]
        plain = [re.sub(r"\[[0-9a-fA-F]{6}\]", "", t) for t in text]
        c0, total = map(int, re.match(r"(\d+)×\S+ = (\d+)", plain[0]).groups())
        c1 = int(re.match(r"(\d+)×", plain[1]).group(1))
        answer = c1 * total // c0
        shown = buttons(program, "riddle1", lines)
        lines += ["tap %s/answerBT%d" % (p, shown.index(answer)), "wait 1.5"]
    return lines


def safe(program):
    p = PLAY + "safe"
    code = p + "/codeLBL"
    rim = p + "/lockpadTF/wheels/gestureCollider/rimRight"
    angles = [0, 0, 0]  # the tutorial is the controller's first play

    def turn(degrees):
        # A straight drag from the rim point on the right turns the first wheel by its angle.
        dy = 150 * math.tan(math.radians(degrees))
        angles[0] += degrees
        if angles[0] < angles[1]:
            angles[1] = angles[0]
        if angles[0] > angles[1] + 360:
            angles[1] = angles[0] - 360
        if angles[1] < angles[2]:
            angles[2] = angles[1]
        if angles[1] > angles[2] + 360:
            angles[2] = angles[1] - 360
        return "drag %s 0 %.3f" % (rim, dy)

    def digits(label):
        return len(re.findall(r"\d", label))

    def advance(lines, steps, want):
        """Takes the turns until the code label shows want digits (or the lock opens); its label."""
        saved = list(angles)
        trial = list(lines)
        for step in steps:
            trial += [turn(step), "print label " + code]
        out = run(program, "safe", trial)[-len(steps):] if steps else []
        angles[:] = saved
        label = None
        for step, label in zip(steps, out):
            lines.append(turn(step))
            if digits(label) >= want:
                break
        return label

    lines = list(START)
    for _ in range(4):
        lines.append("wait 0.5")
        # Push every wheel round until the third one's dot is up.
        label = advance(lines, [-36] * (int((angles[0] - angles[2]) / 36) + 10), 1)
        # All three together there (a push that leaves the third wheel where it is).
        label = advance(lines, [-36] * int((angles[0] - angles[2]) / 36), 3) or label
        if digits(label) == 1:
            # A full turn of slack, then the second wheel is pulled round a notch at a time.
            label = advance(lines, [36] * 19, 2)
        if digits(label) == 2:
            # The first wheel onto its notch, within a turn of the second.
            label = advance(lines, [-36 if angles[0] > angles[1] else 36] * 9, 3)
        assert digits(label) == 3, label
        lines += ["expect label %s %s" % (code, quote(label)), "wait 2"]
    return lines


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    for key, make in (("exactchange", exactchange), ("fibonacci", fibonacci), ("riddle1", riddle1),
                      ("safe", safe)):
        lines = make(program)
        lines += ["wait 3", "expect pref MiniTutorialCompleted:%s 1" % key]
        header = ["# The tutorial of %s played to its end with --seed %d; written by" % (key, SEED),
                  "# tests/minigames/support/make_tutorial_scripts.py."]
        path = os.path.join(ROOT, "tests", "minigames", "numbers", key, "HeadlessTutorial.txt")
        with open(path, "w") as f:
            f.write("\n".join(header + lines) + "\n")
        run(program, key, lines)
        print("wrote", path)


if __name__ == "__main__":
    main()
