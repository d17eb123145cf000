"""A folder of its own for one run of the program under a script: a copy of
the program beside the two dictionaries the script gives, a private runtime
folder, and the log that every process started writes to. It is removed
when the `with` block is left.
"""

import contextlib
import os
import tempfile
from dataclasses import dataclass
from typing import BinaryIO

from a11ybus import accessibility_buses, accessible_program
from xsession import copy_program, read, running, x_server


@dataclass
class ProgramFolder:
    folder: str
    program: str
    runtime: str
    log: BinaryIO
    log_path: str


@contextlib.contextmanager
def program_folder(program, en_id, id_en, prefix):
    """en_id and id_en are the dictionaries' bytes."""
    with tempfile.TemporaryDirectory(prefix=prefix) as folder:
        copy = copy_program(program, folder)
        for name, contents in (("en-id.kvx", en_id), ("id-en.kvx", id_en)):
            with open(os.path.join(folder, name), "wb") as file:
                file.write(contents)
        runtime = os.path.join(folder, ".runtime")
        os.makedirs(runtime, mode=0o700)
        log_path = os.path.join(folder, "output.log")
        with open(log_path, "wb") as log:
            yield ProgramFolder(folder, copy, runtime, log, log_path)


def print_failed(failed, run):
    """Says how many checks failed, then what every process of the run wrote."""
    run.log.flush()
    print(f"{len(failed)} failed")
    print("--- Xvfb, bus and program output ---")
    print(read(run.log_path).decode(errors="replace"))


@contextlib.contextmanager
def on_the_accessibility_bus(run):
    """The run's program in an X server of its own, on private buses, a
    screen reader's client in this process pointed at them; yields the X
    display and the program's process."""
    with (x_server(run.log) as display, accessibility_buses(display, run.runtime, run.log) as bus,
          running(run.program, display, run.log, variables=accessible_program(bus)) as program):
        # pyatspi finds its bus through these when it first talks.
        os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus["address"], AT_SPI_BUS_ADDRESS=bus["a11y"])
        yield display, program
