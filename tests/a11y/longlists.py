#!/usr/bin/python3
"""The word list and the find results at 100,000 entries, as a screen reader
enters them: it asks every child's role, then looks for the focused child
from the first. Each entry must cost as little as at ten entries, and the
row it finds must be the entry in view, its meaning as its description.

Usage: longlists.py PROGRAM
Needs the system's Python 3, which has python3-pyatspi.
"""

import os
import signal
import sys
import time

sys.dont_write_bytecode = True  # nothing lands in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
sys.path.insert(0, HERE)
from programfolder import on_the_accessibility_bus, print_failed, program_folder  # noqa: E402
from screenreader import MAIN_TITLE, FINDER_TITLE, ProgramTree, Stopped, check, stop_on  # noqa: E402
from xsession import Failure, Keyboard, wait_until  # noqa: E402

ENTRIES = 100_000
ENTER_MS = 1000


def word(n):
    return f"w{n:06d}"


def meaning(n):
    return f"arti {n}; makna lain"


def en_id_file():
    return b"".join(f"{word(n)}\t{meaning(n)}\r\n".encode() for n in range(ENTRIES))


def focused_child(program_tree, accessible):
    """The first child with the focus, looked for from the first child."""
    focused = program_tree.atspi.STATE_FOCUSED
    return next((child for child in accessible if child and child.getState().contains(focused)), None)


def enter_as_a_reader(program_tree, accessible):
    """The focused child of accessible, found as a screen reader finds it,
    and how long that took."""
    pyatspi = program_tree.atspi
    start = time.monotonic()
    accessible.clear_cache()
    roles = [child.getRole() for child in accessible]
    focused = focused_child(program_tree, accessible)
    took = time.monotonic() - start
    if not roles or any(role != pyatspi.ROLE_TABLE_CELL for role in roles):
        raise Failure(f"its {len(roles)} children are not all cells")
    return focused, took


def expect_entered(program_tree, accessible, name, description, position):
    """Waits for the row named name to have the focus, then enters the list
    as a reader: in time, reaching that row, told at position of them all."""
    pyatspi = program_tree.atspi

    def focused_row():
        accessible.clear_cache()
        row = focused_child(program_tree, accessible)
        return row if row and row.name == name else None
    try:
        wait_until(f'the row "{name}" to have the focus', focused_row, timeout=10)
    except Failure as failure:
        accessible.clear_cache()
        shown = [(row.name, row.getState().contains(pyatspi.STATE_FOCUSED)) for row in accessible]
        raise Failure(f"{failure}; the list is {'' if accessible.getState().contains(pyatspi.STATE_FOCUSED) else 'not '}"
                      f"focused, its rows (name, focused): {shown}") from None
    row, took = enter_as_a_reader(program_tree, accessible)
    if took > ENTER_MS / 1000:
        raise Failure(f"entering took {took:.2f} s")
    if (row.name, row.description) != (name, description):
        raise Failure(f"the reader reached {row.name!r}, {row.description!r}")
    parent_index, parent_count = row.getIndexInParent(), accessible.childCount
    if not 0 <= parent_index < parent_count or accessible[parent_index] != row:
        raise Failure(f"the row says it is child {parent_index} of {parent_count}, which it is not")
    # Where a reader says the row is, and how many there are.
    table = accessible.queryTable()
    if (table.nRows, table.nColumns, table.getRowAtIndex(parent_index)) != (ENTRIES, 1, position):
        raise Failure(f"the table says row {table.getRowAtIndex(parent_index)} of {table.nRows}, "
                      f"{table.nColumns} columns")


def drive(failed, user, program_tree):
    window = user.wait_for_window(MAIN_TITLE, timeout=30)
    user.focus(window)
    main = program_tree.window(MAIN_TITLE)
    word_list = program_tree.main_controls(main)["word list"]

    middle = ENTRIES // 2
    user.type(word(middle))

    def tab_into_the_list():
        user.key("shift+Tab")  # the list follows the meaning box, last in the window
        expect_entered(program_tree, word_list, word(middle), "arti %d" % middle, middle)
    check(failed, f"Shift+Tab into the word list at {ENTRIES} entries: a reader's walk within {ENTER_MS} ms",
          tab_into_the_list)

    def down():
        user.key("Down")
        expect_entered(program_tree, word_list, word(middle + 1), "arti %d" % (middle + 1), middle + 1)
    check(failed, "Down near the middle: the same walk in time, on the next row", down)

    def end():
        user.key("End")
        expect_entered(program_tree, word_list, word(ENTRIES - 1), "arti %d" % (ENTRIES - 1), ENTRIES - 1)
    check(failed, "End: the same walk in time, on the last row", end)

    def home():
        user.key("Home")
        expect_entered(program_tree, word_list, word(0), "arti 0", 0)
    check(failed, "Home: the same walk in time, on the first row", home)

    def find_results():
        user.key("ctrl+f")
        user.wait_for_window(FINDER_TITLE)
        finder = program_tree.window(FINDER_TITLE)
        results = program_tree.lists(finder)[0]
        user.type("makna")

        def counted():
            results.clear_cache()
            return results.description.startswith(f"{ENTRIES} ") and not results.description.endswith("\u2026")
        wait_until("every match to be found", counted, timeout=20)
        user.key("Tab")
        expect_entered(program_tree, results, f"{word(0)} \u2014 {meaning(0)}", "", 0)
        user.key("End")
        expect_entered(program_tree, results, f"{word(ENTRIES - 1)} \u2014 {meaning(ENTRIES - 1)}", "", ENTRIES - 1)
        user.key("Escape")
        user.wait_until_gone(FINDER_TITLE)
    check(failed, f"the find results, {ENTRIES} of them: Tab into them and End, each walk in time", find_results)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    stop_on(signal.SIGALRM, "the whole test ran out of time")
    stop_on(signal.SIGTERM, "the test was told to stop")
    signal.alarm(150)

    failed = []
    with program_folder(sys.argv[1], en_id_file(), b"buku\tbook\r\n", "brenvik-a11y-") as run:
        try:
            with on_the_accessibility_bus(run) as (display, program):
                drive(failed, Keyboard(display), ProgramTree(program.pid))
        except (Failure, Stopped) as failure:
            failed.append(f"{failure}")
            print(f"FAIL: {failure}", flush=True)
        signal.alarm(0)
        if failed:
            print_failed(failed, run)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
