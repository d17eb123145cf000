#!/usr/bin/env python3
"""How often the real program, through --lookup and --suggest, reaches the
entry a word as it stands in a text is meant for, over the starter
dictionaries and the word lists in tests/data/wordforms.

reach.py PROGRAM STARTER_FOLDER LIST_FOLDER

Only words whose meant head word is in the dictionary count; a word that is
a head word itself reaches its own entry. Fails below the
targets: 98% of the Indonesian words and 97% of the English ones reach an
acceptable head word, head words typed exactly all reach themselves, and for
80% of the misspellings the meant word is among the first three suggestions.
"""
import os
import subprocess
import sys

PROGRAM, STARTERS, LISTS = sys.argv[1:4]


def pairs(name):
    with open(os.path.join(LISTS, name), encoding="utf-8") as lines:
        for line in lines:
            if line.strip():
                word, wanted = line.rstrip("\n").split("\t")
                yield word, wanted.split()


def head_words(direction):
    with open(os.path.join(STARTERS, direction + ".kvx"), encoding="cp1252", newline="") as lines:
        return {line.split("\t")[0].lower() for line in lines.read().split("\r\n") if line}


def run(option, word, direction):
    done = subprocess.run(
        [PROGRAM, option, word, "--direction", direction, "--dictionary", os.path.join(STARTERS, direction + ".kvx")],
        capture_output=True, env={k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")})
    return done.returncode, done.stdout.decode("utf-8").split("\n")


def share(name, hits, counted, misses, target):
    percent = 100.0 * hits / counted if counted else 0.0
    print(f"{name}: {hits} of {counted} ({percent:.1f}%), target {target}%")
    if misses:
        print("  missed: " + ", ".join(misses))
    return counted > 0 and percent >= target


def reach(direction, list_name, target):
    known = head_words(direction)
    hits, counted, misses = 0, 0, []
    for word, wanted in pairs(list_name):
        if not any(w.lower() in known for w in wanted):
            continue
        counted += 1
        code, printed = run("--lookup", word, direction)
        # A word that is itself a head word reaches itself, as it should.
        if code == 0 and printed[0].lower() in [w.lower() for w in wanted + [word]]:
            hits += 1
        else:
            misses.append(f"{word}->{printed[0] if code == 0 else '(none)'}")
    return share(f"{direction} {list_name} --lookup", hits, counted, misses, target)


def exact(direction, sample):
    words = sorted(head_words(direction))[:: max(1, len(head_words(direction)) // sample)]
    misses = [w for w in words if (lambda r: r[0] != 0 or r[1][0].lower() != w)(run("--lookup", w, direction))]
    return share(f"{direction} head words typed exactly", len(words) - len(misses), len(words), misses, 100)


def spelled(direction, list_name, target):
    known = head_words(direction)
    hits, counted, misses = 0, 0, []
    for typo, wanted in pairs(list_name):
        if typo.lower() in known or not any(w.lower() in known for w in wanted):
            continue
        counted += 1
        _, printed = run("--suggest", typo, direction)
        if any(w.lower() in [p.lower() for p in printed[:3]] for w in wanted):
            hits += 1
        else:
            misses.append(f"{typo}->{'/'.join(p for p in printed[:3] if p)}")
    return share(f"{direction} {list_name} --suggest top 3", hits, counted, misses, target)


results = [
    reach("id-en", "reach-id.txt", 98),
    reach("en-id", "reach-en.txt", 97),
    exact("id-en", 200),
    exact("en-id", 200),
    spelled("id-en", "misspellings-id.txt", 80),
    spelled("en-id", "misspellings-en.txt", 80),
]
sys.exit(0 if all(results) else 1)
