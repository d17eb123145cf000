#!/usr/bin/env python3
"""The built program in a real X server, driven by key presses and checked by
its window titles and by the bytes of its dictionary files.

Usage: realwindow.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing lands in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xsession import (Failure, Keyboard, copy_program, passed, read, report_failure, running,  # noqa: E402
                      time_limit, wait_until, x_server)

EN_ID = "Brenvik Dictionary V1.0: Inggris-Indonesia"
ID_EN = "Brenvik Dictionary V1.0: Indonesia-Inggris"

# Windows-1252 on disk: 0xE9 is e-acute, 0x80 the euro sign.
APPLE = b"apple\tapel"
BOOK = b"book\tbuku"
BOOKCASE = b"bookcase\trak buku"
CAFE = b"caf\xe9\tkedai kopi; kafe"
EURO = b"euro\tmata uang \x80"
ZEBRA = b"zebra\tkuda belang"
DURIAN_ADDED = b"durian\tbuah berduri"
DURIAN_EDITED = b"durian\tbuah berduri; harum"

ID_EN_FILE = b"buku\tbook\r\nkafe\tcaf\xe9\r\nkopi\tcoffee\r\n"


def dictionary(*lines):
    return b"".join(line + b"\r\n" for line in lines)


def wait_for_bytes(path, expected, what, timeout=10.0):
    try:
        wait_until(what, lambda: read(path) == expected, timeout)
    except Failure:
        expected_lines, found_lines = expected.split(b"\r\n"), read(path).split(b"\r\n")
        raise Failure(f"{what}: {os.path.basename(path)} does not hold the expected bytes\n"
                      f"  expected: {expected_lines}\n"
                      f"  found:    {found_lines}") from None


def drive(user, program, folder):
    en_id = os.path.join(folder, "en-id.kvx")
    id_en = os.path.join(folder, "id-en.kvx")

    window = user.wait_for_window(EN_ID, timeout=20)
    user.focus(window)
    passed(f'the window appears titled "{EN_ID}"')

    # The strip between the word list (x 8 to 148) and the meaning box (from
    # x 160), well below the menu bar: the picture shows there, pale but
    # never the plain white of a window without it.
    strip = user.pixels(window, 151, 90, 7, 200)
    white = strip.count("#FFFFFF")
    if not strip or white > len(strip) // 20:
        raise Failure(f"the background picture is missing: {white} of {len(strip)} pixels between "
                      "the word list and the meaning box are plain white")
    icon = user.property(window, "_NET_WM_ICON")
    if "_NET_WM_ICON(CARDINAL) =" not in icon:
        raise Failure(f"the window has no icon: {icon.strip()}")
    passed("the picture shows between the word list and the meaning box, and the window has an icon")

    user.key("F2")
    user.wait_for_title(window, ID_EN)
    user.key("F1")
    user.wait_for_title(window, EN_ID)
    passed("F2 turns the direction round and F1 brings it back")

    # "boo" lands on book, not on the first entry and not on bookcase.
    user.type("boo")
    user.key("ctrl+h")
    question = user.wait_for_window("Hapus Data")
    user.focus(question)
    user.key("Return")  # Yes is the default button
    user.wait_until_gone("Hapus Data")
    wait_for_bytes(en_id, dictionary(APPLE, BOOKCASE, CAFE, EURO, ZEBRA), "deleting the searched entry")
    passed("a search, Ctrl+H and Yes delete exactly the entry found")

    user.focus(window)
    user.key("ctrl+z")
    wait_for_bytes(en_id, dictionary(APPLE, BOOK, BOOKCASE, CAFE, EURO, ZEBRA), "undoing the delete")
    user.key("ctrl+y")
    wait_for_bytes(en_id, dictionary(APPLE, BOOKCASE, CAFE, EURO, ZEBRA), "redoing the delete")
    passed("Ctrl+Z puts the deleted entry back byte for byte, and Ctrl+Y deletes it again")

    # "kopi" is only in the meaning of café: Enter chooses it in the list.
    user.key("ctrl+f")
    finder = user.wait_for_window("Cari dalam Arti")
    user.focus(finder)
    user.type("kopi")
    user.key("Return")
    user.wait_until_gone("Cari dalam Arti")
    user.focus(window)
    user.key("ctrl+h")
    question = user.wait_for_window("Hapus Data")
    user.focus(question)
    user.key("Return")
    user.wait_until_gone("Hapus Data")
    wait_for_bytes(en_id, dictionary(APPLE, BOOKCASE, EURO, ZEBRA), "deleting the entry found by its meaning")
    user.focus(window)
    user.key("ctrl+z")
    wait_for_bytes(en_id, dictionary(APPLE, BOOKCASE, CAFE, EURO, ZEBRA), "undoing that delete")
    passed("Ctrl+F, a word of a meaning and Enter select that entry in the list")

    # "Zebras," as it stands in a text is no head word: the hint offers
    # zebra, and Enter selects it, so Ctrl+H deletes zebra.
    user.focus(window)
    user.key("ctrl+a")
    user.type("Zebras,")
    user.key("Return")
    user.key("ctrl+h")
    question = user.wait_for_window("Hapus Data")
    user.focus(question)
    user.key("Return")
    user.wait_until_gone("Hapus Data")
    wait_for_bytes(en_id, dictionary(APPLE, BOOKCASE, CAFE, EURO), "deleting the entry the hint offered")
    user.focus(window)
    user.key("ctrl+z")
    wait_for_bytes(en_id, dictionary(APPLE, BOOKCASE, CAFE, EURO, ZEBRA), "undoing that delete")
    passed("a word as it stands in a text and Enter select the head word the hint offers")

    user.focus(window)
    user.key("ctrl+t")
    entry = user.wait_for_window("Tambah Kata")
    user.focus(entry)
    user.type("DuRiAn")
    user.key("Tab")
    user.type("buah berduri")
    user.key("Return")
    user.wait_until_gone("Tambah Kata")
    wait_for_bytes(en_id, dictionary(APPLE, BOOKCASE, CAFE, DURIAN_ADDED, EURO, ZEBRA), "adding a word")
    passed("Ctrl+T adds a mixed-case word lower-cased in its ordered place")

    # The word just added is the one selected.
    user.focus(window)
    user.key("ctrl+p")
    entry = user.wait_for_window("Perbaiki Kata")
    user.focus(entry)
    user.key("Tab", "End")
    user.type("; harum")
    user.key("Return")
    user.wait_until_gone("Perbaiki Kata")
    wait_for_bytes(en_id, dictionary(APPLE, BOOKCASE, CAFE, DURIAN_EDITED, EURO, ZEBRA), "editing the meaning")
    passed("Ctrl+P rewrites the selected entry with its new meaning")

    # About has no shortcut: its access letter reaches it from the menu bar.
    user.focus(window)
    user.key("alt+a")
    about = user.wait_for_window("About")
    user.focus(window)
    user.key("F2")
    user.wait_for_title(window, ID_EN)
    user.key("F1")
    user.wait_for_title(window, EN_ID)
    if not user.windows_titled("About"):
        raise Failure("the About window went away when the main window was used")
    passed('About opens a window titled "About" and the main window still takes keys')

    if read(id_en) != ID_EN_FILE:
        raise Failure("id-en.kvx changed although only en-id.kvx was edited")
    if program.poll() is not None:
        raise Failure(f"the program ended by itself with exit code {program.returncode}")
    passed("the program is still running and the other dictionary is untouched")

    user.close(about)
    user.wait_until_gone("About")
    user.close(window)
    try:
        code = program.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("the program is still running 10 s after its windows were closed") from None
    if code != 0:
        raise Failure(f"the program ended with exit code {code} when its window was closed")
    if read(en_id) != dictionary(APPLE, BOOKCASE, CAFE, DURIAN_EDITED, EURO, ZEBRA) or read(id_en) != ID_EN_FILE:
        raise Failure("closing the program changed a dictionary file")
    passed("closing the window ends the program cleanly")


FAILURE_PICTURE = os.path.abspath("realwindow-failure.png")


def keep_screen(user):
    """A picture of the screen at the moment of failure, beside the test's output."""
    picture = FAILURE_PICTURE
    try:
        subprocess.run(["import", "-display", user.display, "-window", "root", picture],
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=10, check=True)
        print(f"the screen at the failure: {picture}")
    except (OSError, subprocess.SubprocessError):
        pass


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    time_limit(120)
    if os.path.exists(FAILURE_PICTURE):
        os.remove(FAILURE_PICTURE)

    with tempfile.TemporaryDirectory(prefix="brenvik-e2e-") as folder:
        program_path = copy_program(sys.argv[1], folder)
        with open(os.path.join(folder, "en-id.kvx"), "wb") as file:
            file.write(dictionary(APPLE, BOOK, BOOKCASE, CAFE, EURO, ZEBRA))
        with open(os.path.join(folder, "id-en.kvx"), "wb") as file:
            file.write(ID_EN_FILE)

        log_path = os.path.join(folder, "output.log")
        with open(log_path, "wb") as log:
            try:
                with x_server(log) as display, running(program_path, display, log) as program:
                    user = Keyboard(display)
                    try:
                        drive(user, program, folder)
                    except Failure as failure:
                        keep_screen(user)
                        if program.poll() is not None:
                            raise Failure(f"{failure}; the program had ended with exit code {program.returncode}")
                        raise
            except Failure as failure:
                return report_failure(failure, log, log_path)
    signal.alarm(0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
