#!/usr/bin/python3
"""What a blind user hears: runs the Orca screen reader, its debug log on and
its speech going to speech-dispatcher's dummy output, against the program in
an X server of its own; presses the keys of a short session and prints what
Orca said after each (the "SPEECH OUTPUT" lines of its log).

Usage: orca-transcript.py PROGRAM [OUTPUT-FOLDER]

The folder (by default orca-transcript/ beside the program) receives Orca's whole debug log,
orca-debug.log, and the transcript, transcript.txt. Needs
`scripts/install-deps --screen-reader` and the system's Python 3. Not a test:
it fails only when something could not be started. There is no window
manager: the script gives the focus as one would, and what Orca says of a
newly focused field can land in the step after.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing lands in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orcasession import orca_over, settled, spoken  # noqa: E402
from programfolder import program_folder  # noqa: E402
from xsession import Failure, Keyboard, report_failure, time_limit  # noqa: E402

MAIN_TITLE = "Brenvik Dictionary V1.0: Inggris-Indonesia"
EN_ID_FILE = (b"apple\tapel\r\nbook\tbuku\r\nhouse\trumah; wisma\r\nhouse arrest\ttahanan rumah\r\n"
              b"housework\tpekerjaan rumah tangga\r\nzebra\tkuda belang\r\n")
ID_EN_FILE = b"buku\tbook\r\nrumah\thouse\r\n"

# Each step: what it is, the keys as xdotool names them ("type:" types text),
# and the title of the dialog they open; Escape closes the dialog open.
SESSION = [
    ("start-up: the window gets the focus", [], None),
    ('typing "house arrest"', ["type:house arrest"], None),
    ("Shift+Tab (into the word list)", ["shift+Tab"], None),
    ("Down", ["Down"], None),
    ("End", ["End"], None),
    ("Tab (back to the search box)", ["Tab"], None),
    ("F2 (Indonesian to English)", ["F2"], None),
    ("F1 (English to Indonesian)", ["F1"], None),
    ("Ctrl+T (add a word)", ["ctrl+t"], "Tambah Kata"),
    ("Escape", ["Escape"], None),
    ("Ctrl+F (find in meanings)", ["ctrl+f"], "Cari dalam Arti"),
    ('typing "rumah"', ["type:rumah"], None),
    ("Down (into the results)", ["Down"], None),
    ("Escape", ["Escape"], None),
    ('typing "housse" over the text', ["ctrl+a", "type:housse"], None),
    ("Tab (into the hint's offers)", ["Tab"], None),
    ("Right (the next offer)", ["Right"], None),
    ("Escape (back to the search box)", ["Escape"], None),
    ("Alt+D (the Dictionary menu)", ["alt+d"], None),
    ("Escape", ["Escape"], None),
]

def give_focus(user, window):
    """What a window manager does for a window shown or left: without one,
    nobody else does. Only when needed, since Orca announces every change."""
    if user.xdotool("getwindowfocus", check=False).stdout.strip() != window:
        user.focus(window)


def press(user, keys):
    for key in keys:
        if key.startswith("type:"):
            user.type(key[len("type:"):])
        else:
            user.key(key)


def drive(user, main_window, debug_log, offset, transcript):
    """Presses the session's keys, giving the focus as a window manager
    would; adds what Orca said after each step to transcript."""
    dialog = None
    for what, keys, opens in SESSION:
        give_focus(user, dialog[1] if dialog else main_window)
        press(user, keys)
        notes = []
        try:
            if opens:
                dialog = (opens, user.wait_for_window(opens))
                give_focus(user, dialog[1])
            elif dialog and keys == ["Escape"]:
                user.wait_until_gone(dialog[0])
                dialog = None
                give_focus(user, main_window)
        except Failure as failure:  # a hung program opens and closes nothing
            notes.append(f"({failure})")
        end = settled(debug_log)
        transcript.append((what, spoken(debug_log, offset, end) + notes))
        offset = end


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip())
    program = os.path.abspath(sys.argv[1])
    output = os.path.abspath(sys.argv[2] if len(sys.argv) == 3 else
                             os.path.join(os.path.dirname(program), "orca-transcript"))
    os.makedirs(output, exist_ok=True)
    debug_log = os.path.join(output, "orca-debug.log")
    if os.path.exists(debug_log):
        os.remove(debug_log)
    time_limit(300)

    transcript = []
    with program_folder(program, EN_ID_FILE, ID_EN_FILE, "brenvik-orca-") as run:
        try:
            with orca_over(run, debug_log) as display:
                offset = settled(debug_log)
                transcript.append(("Orca starts", spoken(debug_log, 0, offset)))
                user = Keyboard(display)
                window = user.wait_for_window(MAIN_TITLE, timeout=20)
                drive(user, window, debug_log, offset, transcript)
        except Failure as failure:
            return report_failure(failure, run.log, run.log_path)

    lines = []
    for what, said in transcript:
        lines.append(f"== {what}")
        lines.extend(f"   {utterance}" for utterance in said or ["(nothing)"])
    text = "\n".join(lines) + "\n"
    with open(os.path.join(output, "transcript.txt"), "w") as file:
        file.write(text)
    print(text, end="")
    print(f"Orca's whole debug log: {debug_log}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
