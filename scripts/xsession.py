"""Runs the program in an X server of its own and drives it the way a user
does: real key presses sent through the X server, windows found by title.

Every wait is bounded; every process started here is ended when its `with`
block is left, whether the block succeeded or not.
"""

import contextlib
import ctypes
import glob
import os
import select
import shutil
import signal
import subprocess
import time


class Failure(Exception):
    """A check failed or a wait ran out; the message says which."""


def read(path):
    with open(path, "rb") as file:
        return file.read()


def copy_program(program, folder):
    """A copy of the program in folder, as a portable copy is made: with the
    window's module that lies beside it. Gives the copy's path."""
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy2(program, copy)
    for module in glob.glob(os.path.join(os.path.dirname(program), "libbrenvik-window*")):
        shutil.copy2(module, folder)
    return copy


def passed(check):
    print(f"ok - {check}", flush=True)


def time_limit(seconds):
    """Ends the whole test with a Failure after seconds."""
    def on_alarm(signum, frame):
        raise Failure("the whole test ran out of time")
    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(seconds)


def report_failure(failure, log, log_path):
    """Prints the failure and what Xvfb and the program wrote; returns the exit status."""
    signal.alarm(0)
    log.flush()
    print(f"FAIL: {failure}")
    print("--- Xvfb and program output ---")
    print(read(log_path).decode(errors="replace"))
    return 1


def wait_until(what, probe, timeout=10.0, interval=0.05):
    """Returns probe()'s first true value; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def stop(process, grace=5.0):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@contextlib.contextmanager
def x_server(log, width=1024, height=768):
    """Starts Xvfb on the first free display; yields its name, such as ":3"."""
    read_end, write_end = os.pipe()
    try:
        # -noreset: without it the server resets when its last client goes,
        # and a program started just then cannot connect.
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    except FileNotFoundError:
        os.close(read_end)
        raise Failure("Xvfb is not installed (scripts/install-deps installs it)") from None
    finally:
        os.close(write_end)
    try:
        with os.fdopen(read_end, "rb") as numbers:
            # Xvfb writes the display number once it accepts clients.
            ready, _, _ = select.select([numbers], [], [], 15)
            number = numbers.readline().strip() if ready else b""
        if not number.isdigit():
            raise Failure("Xvfb did not start (its output is in the log)")
        yield ":" + number.decode()
    finally:
        stop(server)


@contextlib.contextmanager
def running(executable, display, log, folder=None, variables=None):
    """Starts the program on display, on the xcb platform whatever the caller's
    environment says (ctest runs everything else offscreen). It runs in folder,
    by default the program's own, which also holds its runtime folder;
    variables are set in its environment, and removed where None."""
    folder = folder or os.path.dirname(executable)
    runtime = os.path.join(folder, ".runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    for name, value in (variables or {}).items():
        if value is None:
            environment.pop(name, None)
        else:
            environment[name] = value
    program = subprocess.Popen([executable], cwd=folder, env=environment,
                               stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    try:
        yield program
    finally:
        stop(program)


class Keyboard:
    """The user at display: finds windows and looks at them, gives them focus,
    presses keys.
    With no window manager nothing hands out focus, so focus() must."""

    def __init__(self, display):
        self.display = display

    def xdotool(self, *arguments, timeout=10.0, check=True):
        try:
            done = subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=self.display),
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=timeout)
        except FileNotFoundError:
            raise Failure("xdotool is not installed (scripts/install-deps installs it)") from None
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(arguments)} did not finish within {timeout:g} s") from None
        if check and done.returncode != 0:
            raise Failure(f"xdotool {' '.join(arguments)} failed: {done.stderr.strip()}")
        return done

    def title(self, window):
        done = self.xdotool("getwindowname", window, check=False)
        return done.stdout.rstrip("\n") if done.returncode == 0 else None

    def windows_titled(self, title):
        """The shown windows whose title is exactly title."""
        pattern = "^" + "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in title) + "$"
        found = self.xdotool("search", "--onlyvisible", "--name", pattern, check=False)
        # The search ignores case; a window may also vanish after it was found.
        return [w for w in found.stdout.split() if self.title(w) == title]

    def wait_for_window(self, title, timeout=10.0):
        return wait_until(f'a window titled "{title}"', lambda: self.windows_titled(title)[0:1], timeout)[0]

    def wait_until_gone(self, title, timeout=10.0):
        wait_until(f'the window "{title}" to close', lambda: not self.windows_titled(title), timeout)

    def wait_for_title(self, window, title, timeout=10.0):
        try:
            wait_until(f'the title "{title}"', lambda: self.title(window) == title, timeout)
        except Failure as failure:
            raise Failure(f'{failure}; the window is titled "{self.title(window)}"') from None

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window)

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def pixels(self, window, x, y, width, height):
        """The colours of a rectangle of the window as it is on the screen,
        as "#RRGGBB" strings row by row."""
        try:
            done = subprocess.run(["import", "-display", self.display, "-window", window,
                                   "-crop", f"{width}x{height}+{x}+{y}", "+repage", "txt:-"],
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
        except FileNotFoundError:
            raise Failure("ImageMagick's import is not installed (scripts/install-deps installs it)") from None
        except subprocess.TimeoutExpired:
            raise Failure("import did not take the window's picture within 10 s") from None
        if done.returncode != 0:
            raise Failure(f"import could not take the window's picture: {done.stderr.strip()}")
        # Lines read "x,y: (r,g,b)  #RRGGBB  srgb(r,g,b)" after a header.
        return [line.split()[2][:7].upper() for line in done.stdout.splitlines() if not line.startswith("#")]

    def property(self, window, name):
        """xprop's account of the window's property: "NAME(TYPE) = ..." or
        "NAME:  not found."."""
        try:
            done = subprocess.run(["xprop", "-display", self.display, "-id", window, name],
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
        except FileNotFoundError:
            raise Failure("xprop is not installed (scripts/install-deps installs x11-utils)") from None
        except subprocess.TimeoutExpired:
            raise Failure(f"xprop did not read {name} within 10 s") from None
        return done.stdout

    def close(self, window):
        """Asks the window to close, as a title bar's close button does."""
        close_window(self.display, int(window))


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def close_window(display, window):
    """Sends WM_DELETE_WINDOW. xdotool can only destroy a window, which a
    program cannot answer; this is the message a window manager sends."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    connection = xlib.XOpenDisplay(display.encode())
    if not connection:
        raise Failure(f"cannot open display {display}")
    try:
        event = _Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(connection, window, 0, 0, ctypes.byref(event)):
            raise Failure(f"cannot send the close request to window {window}")
        xlib.XFlush(connection)
    finally:
        xlib.XCloseDisplay(connection)
