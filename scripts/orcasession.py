"""Orca, the screen reader, run for a script: its speech going to
speech-dispatcher's dummy output, what it said read back from its debug log.
Needs `scripts/install-deps --screen-reader`.
"""

import contextlib
import os
import re
import subprocess
import time

from a11ybus import accessibility_buses, accessible_program, end_group
from xsession import Failure, read, running, wait_until, x_server

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'( voice=\S+)?\s*(\{.*\})?$", re.MULTILINE)


def settled(path, quiet=1.5, timeout=15.0):
    """Waits until the file at path has stopped growing for quiet seconds:
    Orca has said what it had to say."""
    last = [-1, time.monotonic()]

    def probe():
        size = os.path.getsize(path) if os.path.exists(path) else 0
        if size != last[0]:
            last[:] = [size, time.monotonic()]
        return time.monotonic() - last[1] >= quiet
    try:
        wait_until("Orca to fall silent", probe, timeout, interval=0.1)
    except Failure:
        pass  # still talking, or busy with a hung program: take what it said so far
    return os.path.getsize(path) if os.path.exists(path) else 0


def spoken(log_path, start, end):
    with open(log_path, "rb") as file:
        file.seek(start)
        text = file.read(end - start).decode(errors="replace")
    return [match.group(1) + (f" [{match.group(2).strip()}]" if match.group(2) else "")
            for match in SPOKEN.finditer(text)]


def start_speech(runtime, home, folder, log):
    """speech-dispatcher on the socket Orca looks for, with only its dummy
    output module playing into libao's null driver: nothing is heard, and no
    sound server is needed."""
    config = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "w") as file:
        file.write('AudioOutputMethod "libao"\nAddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    with open(os.path.join(home, ".libao"), "w") as file:
        file.write("default_driver=null\n")
    socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
    os.makedirs(os.path.dirname(socket), mode=0o700, exist_ok=True)
    try:
        server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
             "--socket-path", socket, "--log-dir", folder],
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config")),
            stdin=subprocess.DEVNULL, stdout=log, stderr=log, process_group=0)
    except FileNotFoundError:
        raise Failure("speech-dispatcher is not installed (scripts/install-deps --screen-reader installs it)") from None
    wait_until("speech-dispatcher's socket", lambda: os.path.exists(socket) or server.poll() is not None, 15)
    if server.poll() is not None:
        raise Failure(f"speech-dispatcher ended with exit code {server.returncode} (its output is in the log)")
    return server


ORCA = "/usr/bin/orca"

# Orca, its debug log written a line at a time: as it comes, a script can wait
# for what Orca says, and tell which key it followed.
LINE_BY_LINE = """
import builtins, sys
log = sys.argv.pop(1)
opened = builtins.open
def open_by_line(file, mode="r", *rest, **named):
    return opened(file, mode, 1) if file == log else opened(file, mode, *rest, **named)
builtins.open = open_by_line
sys.argv[0] = sys.argv.pop(1)
exec(compile(opened(sys.argv[0]).read(), sys.argv[0], "exec"))
"""


def start_orca(display, bus, runtime, home, debug_log, log):
    environment = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus["address"],
                       XDG_RUNTIME_DIR=runtime, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="memory",
                       LANG="C.UTF-8", LC_ALL="C.UTF-8")
    environment.pop("AT_SPI_BUS_ADDRESS", None)
    if not os.path.exists(ORCA):
        raise Failure("orca is not installed (scripts/install-deps --screen-reader installs it)")
    # Not "--disable braille", which would quiet the log of its failed
    # attempts to find a display: Orca 43.1 never starts with it.
    return subprocess.Popen(["/usr/bin/python3", "-c", LINE_BY_LINE, debug_log, ORCA,
                             "--debug-file", debug_log, "--user-prefs", os.path.join(home, "orca")],
                            env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log, process_group=0)


@contextlib.contextmanager
def orca_over(run, debug_log):
    """Orca and its speech server over the run's program (a ProgramFolder of
    scripts/programfolder.py), in an X server of its own, once Orca has
    started speaking; yields the X display. Orca, its speech server and the
    program are ended on the way out."""
    home = os.path.join(run.folder, "home")
    os.makedirs(home, exist_ok=True)
    started = []
    with x_server(run.log) as display, accessibility_buses(display, run.runtime, run.log) as bus:
        try:
            started.append(start_speech(run.runtime, home, run.folder, run.log))
            started.append(start_orca(display, bus, run.runtime, home, debug_log, run.log))
            wait_until("Orca to start speaking",
                       lambda: os.path.exists(debug_log) and b"SPEECH OUTPUT" in read(debug_log), 30)
            if started[-1].poll() is not None:
                raise Failure(f"Orca ended with exit code {started[-1].returncode}")
            with running(run.program, display, run.log, variables=accessible_program(bus)):
                yield display
        finally:
            for process in reversed(started):
                end_group(process.pid)
                process.wait()
