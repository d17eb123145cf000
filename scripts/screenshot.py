#!/usr/bin/env python3
"""Takes a picture of the main window on the shipped dictionaries, with a
word typed into the search box, in English to Indonesian or, with
--indonesian, in Indonesian to English.

Usage: screenshot.py [--indonesian] PROGRAM DATA_FOLDER WORD PICTURE.png
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing lands in the source tree
from xsession import Failure, Keyboard, copy_program, running, x_server  # noqa: E402

TITLE = "Brenvik Dictionary V1.0: Inggris-Indonesia"
INDONESIAN_TITLE = "Brenvik Dictionary V1.0: Indonesia-Inggris"


def take(program, data, word, picture, indonesian):
    with tempfile.TemporaryDirectory(prefix="brenvik-screenshot-") as folder:
        program_copy = copy_program(program, folder)
        for dictionary in glob.glob(os.path.join(data, "*.kvx")):
            shutil.copy2(dictionary, folder)

        with open(os.path.join(folder, "output.log"), "wb") as log, \
                x_server(log) as display, running(program_copy, display, log):
            user = Keyboard(display)
            window = user.wait_for_window(TITLE, timeout=20)
            user.focus(window)
            if indonesian:
                user.key("F2")
                user.wait_for_title(window, INDONESIAN_TITLE)
            user.type(word)
            time.sleep(1)  # the list scrolls and repaints after the last key
            try:
                subprocess.run(["import", "-display", display, "-window", window, picture],
                               stdin=subprocess.DEVNULL, capture_output=True, timeout=20, check=True)
            except FileNotFoundError:
                raise Failure("ImageMagick's import is not installed (scripts/install-deps installs it)") from None
            except subprocess.CalledProcessError as failed:
                raise Failure(f"import failed: {failed.stderr.decode(errors='replace').strip()}") from None


def main():
    arguments = sys.argv[1:]
    indonesian = arguments[:1] == ["--indonesian"]
    if indonesian:
        arguments = arguments[1:]
    if len(arguments) != 4:
        sys.exit(__doc__.strip())
    program, data, word, picture = arguments
    os.makedirs(os.path.dirname(os.path.abspath(picture)), exist_ok=True)
    try:
        take(os.path.abspath(program), data, word, os.path.abspath(picture), indonesian)
    except Failure as failure:
        sys.exit(f"screenshot: {failure}")
    print(f"screenshot: {picture}")


if __name__ == "__main__":
    main()
