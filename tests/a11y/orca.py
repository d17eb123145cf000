#!/usr/bin/python3
"""What Orca says, and how soon, on a dictionary of 100,000 entries: each
step's keys are pressed and Orca's speech awaited in its debug log. Each
check prints "ok" or "FAIL" with what Orca said; the exit status is 1 when
any failed.

Usage: orca.py PROGRAM
Needs `scripts/install-deps --screen-reader` and the system's Python 3.
"""

import os
import shutil
import signal
import sys
import time

sys.dont_write_bytecode = True  # nothing lands in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
sys.path.insert(0, HERE)
from orcasession import orca_over, settled, spoken  # noqa: E402
from programfolder import print_failed, program_folder  # noqa: E402
from screenreader import check  # noqa: E402
from xsession import Failure, Keyboard, wait_until  # noqa: E402

MAIN_TITLE = "Brenvik Dictionary V1.0: Inggris-Indonesia"
ENTRIES = 100_000
# From the key to Orca's first word about it.
SPEECH_MS = 500


def word(n):
    return f"w{n:06d}"


def en_id_file():
    lines = [f"{word(n)}\tarti {n}\r\n".encode() for n in range(ENTRIES)]
    # Head words sort before the generated ones.
    return b"house\trumah\r\nhouse arrest\ttahanan rumah\r\n" + b"".join(lines)


class Listener:
    """Orca's speech as it lands in its debug log."""

    def __init__(self, debug_log):
        self.debug_log = debug_log
        self.offset = settled(debug_log)

    def after(self, press, wanted, what):
        """Presses, then waits until every one of wanted has been said, in
        one utterance or several; returns how long it took and all that was
        said."""
        start = time.monotonic()
        press()
        heard = []

        def probe():
            heard[:] = spoken(self.debug_log, self.offset, os.path.getsize(self.debug_log))
            return all(any(w in utterance for utterance in heard) for w in wanted)
        try:
            wait_until(what, probe, timeout=20, interval=0.01)
        except Failure:
            raise Failure(f"Orca never said {' + '.join(map(repr, wanted))}; it said {heard}") from None
        took = time.monotonic() - start
        self.offset = settled(self.debug_log, quiet=1.0)
        return took, heard


def in_time(listener, press, wanted, what):
    took, heard = listener.after(press, wanted, what)
    if took > SPEECH_MS / 1000:
        raise Failure(f"Orca spoke after {took:.2f} s; it said {heard}")


def drive(failed, user, window, listener):
    user.focus(window)
    listener.offset = settled(listener.debug_log)

    check(failed, 'typing "house arrest" says that entry',
          lambda: listener.after(lambda: user.type("house arrest"), ["house arrest", "tahanan rumah"],
                                 "the entry typed"))
    check(failed, "F2 says the direction and the hint after it",
          lambda: listener.after(lambda: user.key("F2"), ["Indonesia - Inggris", "ada di"], "the direction"))
    check(failed, "F1 says the direction back",
          lambda: listener.after(lambda: user.key("F1"), ["Inggris - Indonesia"], "the direction"))

    middle = ENTRIES // 2
    user.key("ctrl+a")
    listener.after(lambda: user.type(word(middle)), [word(middle)], "the middle entry")
    steps = [
        ("Shift+Tab into the word list", "shift+Tab", [word(middle), f"arti {middle}"]),
        ("Down", "Down", [word(middle + 1)]),
        ("End", "End", [word(ENTRIES - 1)]),
        ('"where am I"', "KP_Enter", [word(ENTRIES - 1)]),
        ("Home", "Home", ["house"]),
    ]
    for what, key, wanted in steps:
        check(failed, f"{what} at {ENTRIES} entries is said within {SPEECH_MS} ms",
              lambda key=key, wanted=wanted, what=what: in_time(listener, lambda: user.key(key), wanted, what))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())

    def out_of_time(signum, frame):
        raise Failure("the whole test ran out of time")
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(240)

    failed = []
    with program_folder(sys.argv[1], en_id_file(), b"buku\tbook\r\nrumah\thouse\r\n", "brenvik-orca-") as run:
        debug_log = os.path.join(run.folder, "orca-debug.log")
        try:
            with orca_over(run, debug_log) as display:
                user = Keyboard(display)
                window = user.wait_for_window(MAIN_TITLE, timeout=30)
                drive(failed, user, window, Listener(debug_log))
        except Failure as failure:
            failed.append(f"{failure}")
            print(f"FAIL: {failure}", flush=True)
        signal.alarm(0)
        kept = os.path.join(os.getcwd(), "orca-test-debug.log")
        if os.path.exists(debug_log):
            shutil.copy(debug_log, kept)
            print(f"Orca's debug log: {kept}")
        if failed:
            print_failed(failed, run)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
