#!/usr/bin/env python3
"""The program installed into a folder of its own, as a user meets it: the
files land where a desktop looks for them, the program keeps its dictionaries
in the user's data folder, and the installed files are never written.

Usage: installedlayout.py BUILD_FOLDER STARTER_FOLDER APPLICATION_ID
"""

import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing lands in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xsession import (Failure, Keyboard, passed, read, report_failure, running,  # noqa: E402
                      time_limit, wait_until, x_server)

EN_ID = "Brenvik Dictionary V1.0: Inggris-Indonesia"
WORD, MEANING = "zyzzyva", "kumbang moncong"
ENTRY = f"{WORD}\t{MEANING}\r\n".encode("cp1252")
DICTIONARIES = ("en-id.kvx", "id-en.kvx")


def install(build, prefix):
    done = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                          stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise Failure(f"cmake --install failed:\n{done.stdout}{done.stderr}")


def check_layout(prefix, starters, application_id):
    """Every file where the desktop looks for it, all naming one ID."""
    share = os.path.join(prefix, "share")
    wanted = [os.path.join(prefix, "bin", "brenvik-dictionary"),
              os.path.join(share, "applications", f"{application_id}.desktop"),
              os.path.join(share, "metainfo", f"{application_id}.metainfo.xml"),
              os.path.join(share, "icons", "hicolor", "scalable", "apps", f"{application_id}.svg"),
              os.path.join(share, "man", "man1", "brenvik-dictionary.1.gz"),
              os.path.join(share, "doc", "brenvik-dictionary", "copyright"),
              os.path.join(share, "doc", "brenvik-dictionary", "changelog.gz")]
    wanted += [os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", f"{application_id}.png")
               for size in (16, 22, 24, 32, 48, 64, 128, 256)]
    missing = [os.path.relpath(path, prefix) for path in wanted if not os.path.isfile(path)]
    if missing:
        raise Failure(f"not installed: {', '.join(missing)}")
    if not os.access(wanted[0], os.X_OK):
        raise Failure("the installed program is not executable")
    for name in DICTIONARIES:
        starter = os.path.join(share, "brenvik-dictionary", name)
        if not os.path.isfile(starter) or read(starter) != read(os.path.join(starters, name)):
            raise Failure(f"the starter {name} is not installed as built")

    notice = read(os.path.join(share, "doc", "brenvik-dictionary", "copyright")).decode()
    if "FreeDict" not in notice or "CC BY-SA 3.0" not in notice:
        raise Failure("the installed copyright notice does not credit FreeDict and its licence")

    entry = read(wanted[1]).decode()
    if f"Icon={application_id}\n" not in entry:
        raise Failure(f"the desktop entry's icon is not {application_id}")
    metainfo = read(wanted[2]).decode()
    for needed in (f"<id>{application_id}</id>", f'<launchable type="desktop-id">{application_id}.desktop<'):
        if needed not in metainfo:
            raise Failure(f"the metainfo lacks {needed}")
    passed("the program, desktop entry, metainfo, icons, man page, starters and their copyright are installed "
           "under one ID")


def make_read_only(prefix):
    for folder, folders, files in os.walk(prefix):
        for name in files + folders:
            path = os.path.join(folder, name)
            os.chmod(path, os.stat(path).st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))
    os.chmod(prefix, os.stat(prefix).st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))


def snapshot(prefix):
    """Every path under prefix with its bytes (None for a folder). Root
    ignores the write bits, so this is what shows nothing was written there."""
    found = {}
    for folder, folders, files in os.walk(prefix):
        for name in folders:
            found[os.path.relpath(os.path.join(folder, name), prefix)] = None
        for name in files:
            found[os.path.relpath(os.path.join(folder, name), prefix)] = read(os.path.join(folder, name))
    return found


def without_entry(content):
    """content with the ENTRY line taken out once, or None when it holds no such line."""
    lines = content.split(b"\r\n")
    entry = ENTRY[:-2]
    if lines.count(entry) != 1:
        return None
    lines.remove(entry)
    return b"\r\n".join(lines)


def start(program, display, home, log):
    """The installed program as the user at home starts it from a launcher."""
    variables = {"HOME": home, "XDG_DATA_HOME": None, "XDG_CONFIG_HOME": None, "XDG_CACHE_HOME": None,
                 "XDG_STATE_HOME": None}
    return running(program, display, log, folder=home, variables=variables)


def first_start(user):
    window = user.wait_for_window(EN_ID, timeout=20)
    user.focus(window)
    user.key("ctrl+t")
    entry = user.wait_for_window("Tambah Kata")
    user.focus(entry)
    user.type(WORD)
    user.key("Tab")
    user.type(MEANING)
    user.key("Return")
    user.wait_until_gone("Tambah Kata")
    return window


def second_start(user):
    window = user.wait_for_window(EN_ID, timeout=20)
    user.focus(window)
    user.type(WORD)
    user.key("ctrl+h")
    question = user.wait_for_window("Hapus Data")
    user.focus(question)
    user.key("Return")  # Yes is the default button
    user.wait_until_gone("Hapus Data")
    return window


def close(user, window, program):
    user.close(window)
    try:
        code = program.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("the program is still running 10 s after its window was closed") from None
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")


def drive(build, starter_folder, application_id, folder, log):
    prefix = os.path.join(folder, "prefix")
    home = os.path.join(folder, "home")
    os.makedirs(home)
    install(build, prefix)
    check_layout(prefix, starter_folder, application_id)

    make_read_only(prefix)
    installed = snapshot(prefix)
    program = os.path.join(prefix, "bin", "brenvik-dictionary")
    starters = {name: read(os.path.join(starter_folder, name)) for name in DICTIONARIES}
    user_folder = os.path.join(home, ".local", "share", "brenvik-dictionary")
    en_id = os.path.join(user_folder, "en-id.kvx")
    window_state = os.path.join(home, ".local", "state", "brenvik-dictionary", "window.ini")

    with x_server(log) as display:
        user = Keyboard(display)
        with start(program, display, home, log) as running_program:
            window = first_start(user)
            wait_until("the new entry in the user's en-id.kvx",
                       lambda: os.path.isfile(en_id) and read(en_id) != starters["en-id.kvx"])
            if without_entry(read(en_id)) != starters["en-id.kvx"]:
                raise Failure("the user's en-id.kvx is not the starter with exactly the new line added")
            if read(os.path.join(user_folder, "id-en.kvx")) != starters["id-en.kvx"]:
                raise Failure("the user's id-en.kvx is not a copy of the starter")
            passed("the first start copies the starters to ~/.local/share/brenvik-dictionary "
                   "and an entry added with the keyboard lands there as exactly one line")
            close(user, window, running_program)
            if not os.path.isfile(window_state):
                raise Failure("the closed window kept no state in ~/.local/state/brenvik-dictionary")
            passed("the closed window keeps its geometry in ~/.local/state/brenvik-dictionary")

        with start(program, display, home, log) as running_program:
            window = second_start(user)
            wait_until("the entry deleted from the user's en-id.kvx",
                       lambda: read(en_id) == starters["en-id.kvx"])
            passed("the second start keeps the user's file: the entry is found by typing it, and deleted")
            close(user, window, running_program)

    if snapshot(prefix) != installed:
        raise Failure("the program wrote into its installation folder")
    passed("nothing in the read-only installation changed, the starters included")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    build, starter_folder, application_id = sys.argv[1:]
    time_limit(150)
    folder = tempfile.mkdtemp(prefix="brenvik-installed-")
    log_path = os.path.join(folder, "output.log")
    try:
        with open(log_path, "wb") as log:
            try:
                drive(build, starter_folder, application_id, folder, log)
            except Failure as failure:
                return report_failure(failure, log, log_path)
        signal.alarm(0)
        return 0
    finally:
        # The installation was made read-only; give the write bits back so it can go.
        for path, folders, files in os.walk(folder):
            os.chmod(path, 0o755)
        shutil.rmtree(folder, ignore_errors=True)

if __name__ == "__main__":
    sys.exit(main())
