"""The buses a screen reader talks to the program over, private to one run: a
D-Bus session bus, and on it the accessibility bus with its registry, the
way a desktop session starts them.

Every process started here runs in one process group, which is ended when
the `with` block is left, whether the block succeeded or not.
"""

import contextlib
import os
import select
import signal
import subprocess
import time

from xsession import Failure, wait_until

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"


def accessible_program(bus):
    """What the program's environment needs to show itself to a screen
    reader on bus, under the C locale."""
    return {
        "DBUS_SESSION_BUS_ADDRESS": bus["address"],
        "AT_SPI_BUS_ADDRESS": None,
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "NO_AT_BRIDGE": "0",
        "LANG": "C",
        "LC_ALL": "C",
        "LANGUAGE": None,
    }


def _read_line(stream, timeout):
    """A line from stream within timeout seconds, or b"" without one."""
    line = b""
    deadline = time.monotonic() + timeout
    while not line.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            return b""
        byte = os.read(stream.fileno(), 1)
        if not byte:
            return b""
        line += byte
    return line


def end_group(group, grace=5.0):
    """Ends every process of the group: politely first, then for sure."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(group, sig)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            try:
                os.killpg(group, 0)
            except ProcessLookupError:
                return
            time.sleep(0.05)


def _dbus_send(address, destination, path, method, *arguments):
    """The reply's text, or "" when the call failed or took over 10 s."""
    try:
        done = subprocess.run(["dbus-send", f"--bus={address}", "--print-reply=literal", f"--dest={destination}",
                               path, method, *arguments],
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
    except FileNotFoundError:
        raise Failure("dbus-send is not installed (scripts/install-deps installs dbus-daemon, which brings it)") \
            from None
    except subprocess.TimeoutExpired:
        return ""
    return done.stdout.strip() if done.returncode == 0 else ""


def _owner_of(name, address):
    """Whether name has an owner on the bus at address."""
    return _dbus_send(address, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                      f"string:{name}") == "boolean true"


def _a11y_address(session_address):
    return _dbus_send(session_address, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")


@contextlib.contextmanager
def accessibility_buses(display, runtime, log):
    """Starts a session bus, the accessibility bus launcher and the registry
    for display, keeping their sockets in runtime; yields the buses'
    addresses as {"address": session, "a11y": accessibility}."""
    for tool in (BUS_LAUNCHER, REGISTRY):
        if not os.access(tool, os.X_OK):
            raise Failure(f"{tool} is missing (scripts/install-deps installs at-spi2-core)")
    # Nothing here reads or writes the user's own settings or sockets.
    environment = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory")
    environment.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        session = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
             f"--address=unix:dir={runtime}"],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=log,
            process_group=0)
    except FileNotFoundError:
        raise Failure("dbus-daemon is not installed (scripts/install-deps installs it)") from None
    group = session.pid
    launcher = registry = None
    try:
        address = _read_line(session.stdout, 10).decode().strip()
        if not address:
            raise Failure("the session bus did not start (dbus-daemon's output is in the log)")
        environment["DBUS_SESSION_BUS_ADDRESS"] = address

        launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately", "--a11y=1", "--screen-reader=1"],
                                    env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                    process_group=group)
        # Asked before the launcher owns its name, the bus would start a
        # second launcher of its own.
        wait_until("the accessibility bus launcher to start", lambda: _owner_of("org.a11y.Bus", address),
                   timeout=15)
        a11y = wait_until("the accessibility bus to start", lambda: _a11y_address(address), timeout=15)
        environment["AT_SPI_BUS_ADDRESS"] = a11y

        registry = subprocess.Popen([REGISTRY], env=environment, stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=log, process_group=group)
        wait_until("the accessibility registry to start",
                   lambda: _owner_of("org.a11y.atspi.Registry", a11y), timeout=15)
        yield {"address": address, "a11y": a11y}
    finally:
        end_group(group)
        session.stdout.close()
        for process in (session, launcher, registry):
            if process:
                process.wait()
