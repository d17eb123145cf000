#!/usr/bin/env python3
"""`brenvik-dictionary --selection` in a real X server: the text another X
client holds as the primary selection, else as the clipboard, is read, its
first word taken and handed to the running program, played here by this
script on a socket in a runtime folder of its own.

Usage: selection.py PROGRAM
"""

import contextlib
import os
import signal
import socket
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing lands in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xsession import Failure, passed, report_failure, stop, time_limit, wait_until, x_server  # noqa: E402


@contextlib.contextmanager
def holding(display, selection, text, log):
    """Another X client owning selection ("primary" or "clipboard") with text."""
    try:
        # -quiet keeps it in the foreground, so it can be ended.
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection], env=dict(os.environ, DISPLAY=display),
                                 stdin=subprocess.PIPE, stdout=log, stderr=log)
    except FileNotFoundError:
        raise Failure("xclip is not installed (scripts/install-deps installs it)") from None
    owner.stdin.write(text.encode())
    owner.stdin.close()
    try:
        wait_until(f"xclip to own the {selection} selection", lambda: subprocess.run(
            ["xclip", "-o", "-selection", selection], env=dict(os.environ, DISPLAY=display), stdin=subprocess.DEVNULL,
            capture_output=True, timeout=10).stdout == text.encode())
        yield
    finally:
        stop(owner)


def handed_word(program, display, runtime, listener, log):
    """Runs program --selection; returns the word it handed over."""
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    starter = subprocess.Popen([program, "--selection"], env=environment, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=log)
    try:
        try:
            connection, _ = listener.accept()
        except socket.timeout:
            raise Failure("the program handed nothing over within 20 s") from None
        with connection:
            connection.settimeout(10)
            request = b""
            while not request.endswith(b"\n"):
                received = connection.recv(4096)
                if not received:
                    break
                request += received
            connection.sendall(b"ok\n")
        code = starter.wait(20)
    finally:
        stop(starter)
    if code != 0:
        raise Failure(f"the program ended with exit code {code} after handing over {request!r}")
    if request != b"look\n" and not request.startswith(b"look "):
        raise Failure(f"the request is malformed: {request!r}")
    return request[5:-1].decode()


def expect(program, display, runtime, listener, log, expected, what):
    word = handed_word(program, display, runtime, listener, log)
    if word != expected:
        raise Failure(f"{what}: handed over {word!r}, not {expected!r}")
    passed(f"{what}: {expected!r} is handed over")


def check(program, display, runtime, listener, log):
    # A fresh X server: nobody owns either selection.
    expect(program, display, runtime, listener, log, "", "nothing selected brings the window up without a word")
    with holding(display, "clipboard", "Kucing\n", log):
        expect(program, display, runtime, listener, log, "kucing", "no primary selection, the clipboard")
        with holding(display, "primary", "  Houses, and the rest\nof the line", log):
            expect(program, display, runtime, listener, log, "houses", "the primary selection's first word")
        with holding(display, "primary", "(rumah).", log):
            expect(program, display, runtime, listener, log, "rumah", "a selected word in punctuation")

    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    environment["XDG_RUNTIME_DIR"] = runtime
    done = subprocess.run([program, "--selection"], env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=20)
    if done.returncode != 1 or b"display" not in done.stderr:
        raise Failure(f"without a display: exit code {done.returncode}, {done.stderr!r}")
    passed("without a display it says so and ends with exit code 1")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    time_limit(120)
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="brenvik-selection-") as folder:
        runtime = os.path.join(folder, "runtime")
        os.makedirs(os.path.join(runtime, "brenvik-dictionary"), mode=0o700)
        log_path = os.path.join(folder, "output.log")
        with open(log_path, "wb") as log, \
                socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as listener:
            listener.bind(os.path.join(runtime, "brenvik-dictionary", "instance"))
            listener.listen(4)
            listener.settimeout(20)
            try:
                with x_server(log) as display:
                    check(program, display, runtime, listener, log)
            except Failure as failure:
                return report_failure(failure, log, log_path)
    signal.alarm(0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
