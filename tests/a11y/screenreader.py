#!/usr/bin/python3
"""The built program as a screen reader meets it: over AT-SPI, on buses of
its own, in an X server of its own, under the C locale. Each check prints
"ok" or "FAIL" with what it found and the others still run; the exit status
is 1 when any failed.

Usage: screenreader.py PROGRAM
Needs the system's Python 3, which has python3-pyatspi.
"""

import os
import signal
import sys
import time

sys.dont_write_bytecode = True  # nothing lands in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from programfolder import on_the_accessibility_bus, print_failed, program_folder  # noqa: E402
from xsession import Failure, Keyboard, passed, wait_until  # noqa: E402

MAIN_TITLE = "Brenvik Dictionary V1.0: Inggris-Indonesia"
ENTRY_TITLE = "Tambah Kata"
FINDER_TITLE = "Cari dalam Arti"

EN_ID_FILE = b"apple\tapel\r\nbook\tbuku\r\nbookcase\trak buku\r\nhouse\trumah\r\nzebra\tkuda belang\r\n"
ID_EN_FILE = b"buku\tbook\r\nrumah\thouse\r\n"
TYPED = "hou"  # selects house, and leaves the caret at the end of the search box
FOUND = ("house", "rumah")
NEXT = ("zebra", "kuda belang")

# A screen reader takes a program that has not answered within a second for
# hung; the other questions may take longer on a busy machine.
ANSWER_MS = 1000
PATIENT_MS = 5000


class Stopped(BaseException):
    """The whole test ends now; unlike a Failure, no check catches it."""


def stop_on(sig, reason):
    def handler(signum, frame):
        raise Stopped(reason)
    signal.signal(sig, handler)


def check(failed, what, probe):
    """Runs one check, printing its outcome; a failed one is added to failed."""
    try:
        probe()
    except Failure as failure:
        print(f"FAIL - {what}: {failure}", flush=True)
        failed.append(what)
    except Exception as error:  # pyatspi's, or GLib's when no answer comes
        print(f"FAIL - {what}: {type(error).__name__}: {error}", flush=True)
        failed.append(what)
    else:
        passed(what)


def tree(accessible, depth=0, limit=4):
    """Roles, names and descriptions under accessible, one line each: what
    the test saw, for a failure's message."""
    indent = "    " + "  " * depth
    try:
        accessible.clear_cache()
        line = f"{indent}{accessible.getRoleName()} name={accessible.name!r} description={accessible.description!r}"
        children = [child for child in accessible if child] if depth < limit else []
    except Exception as error:  # a hung or gone program answers nothing
        return f"{indent}(no answer: {error})"
    return "\n".join([line] + [tree(child, depth + 1, limit) for child in children])


def descendants(accessible, depth=0):
    for child in accessible:
        if child:
            yield child
            if depth < 6:
                yield from descendants(child, depth + 1)


class ProgramTree:
    """What the program shows on the accessibility bus, through pyatspi,
    which can only be imported once the test's buses are up."""

    def __init__(self, pid):
        try:
            import pyatspi
        except ImportError:
            raise Failure(f"{sys.executable} cannot import pyatspi (scripts/install-deps installs "
                          "python3-pyatspi for the system's Python 3)") from None
        self.atspi = pyatspi
        pyatspi.setTimeout(PATIENT_MS, 15000)
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            desktop.clear_cache()
            return next((a for a in desktop if a and a.get_process_id() == pid), None)
        self.application = wait_until("the program on the accessibility bus", application, timeout=20)

    def window(self, title, timeout=10.0):
        """The program's top-level window named title."""
        def probe():
            self.application.clear_cache()
            return next((w for w in self.application if w and w.name == title), None)
        try:
            return wait_until(f'a window named "{title}" on the accessibility bus', probe, timeout)
        except Failure as failure:
            raise Failure(f"{failure}; the program shows:\n{tree(self.application, limit=1)}") from None

    def has_state(self, accessible, state):
        return accessible.getState().contains(state)

    def line_edits(self, window):
        """The window's single-line editable texts, top to bottom, then left to right."""
        pyatspi = self.atspi
        edits = [a for a in descendants(window) if self.has_state(a, pyatspi.STATE_EDITABLE)
                 and not self.has_state(a, pyatspi.STATE_MULTI_LINE)]
        return sorted(edits, key=lambda a: tuple(reversed(a.queryComponent().getPosition(pyatspi.DESKTOP_COORDS))))

    def editable_texts(self, window):
        """The window's editable texts, single- or multi-line, top to bottom, then left to right."""
        pyatspi = self.atspi
        edits = [a for a in descendants(window) if self.has_state(a, pyatspi.STATE_EDITABLE)]
        return sorted(edits, key=lambda a: tuple(reversed(a.queryComponent().getPosition(pyatspi.DESKTOP_COORDS))))

    def lists(self, window):
        """The window's lists: the long ones are tables of one column."""
        roles = (self.atspi.ROLE_LIST, self.atspi.ROLE_TABLE)
        return [a for a in descendants(window) if a.getRole() in roles]

    def main_controls(self, window):
        """The search box, the word list and the meaning box, found by what
        they are rather than by their names, which are checked."""
        pyatspi = self.atspi
        texts = [a for a in descendants(window) if self.has_state(a, pyatspi.STATE_MULTI_LINE)]
        edits, lists = self.line_edits(window), self.lists(window)
        if len(edits) != 1 or len(lists) != 1 or len(texts) != 1:
            raise Failure(f"the main window should hold one single-line edit, one list and one multi-line text; "
                          f"it holds {len(edits)}, {len(lists)} and {len(texts)}:\n{tree(window)}")
        return {"search box": edits[0], "word list": lists[0], "meaning box": texts[0]}


def text_of(accessible):
    try:
        accessible.clear_cache()
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:  # pyatspi's word for an interface list that never came
        raise Failure("no answer to which interfaces it has") from None
    except Exception as error:  # GLib's, when no answer comes
        raise Failure(f"no answer ({error})") from None


def expect_name(accessible, expected):
    """expected is a name, or None for any name but an empty one."""
    accessible.clear_cache()
    name = accessible.name
    wrong = not name.strip() if expected is None else name != expected
    if wrong:
        raise Failure(f"it is named {name!r} (its description is {accessible.description!r})")


def expect_shown(accessible, words, what, timeout=10.0):
    """Waits until accessible's text holds every one of words."""
    seen = []

    def probe():
        try:
            seen[:] = [repr(text_of(accessible))]
        except Failure as failure:  # perhaps only busy: ask again
            seen[:] = [str(failure)]
            return False
        return all(word in seen[0] for word in words)
    try:
        wait_until(what, probe, timeout)
    except Failure as failure:
        raise Failure(f"{failure}; the last reading: {seen[0] if seen else None}") from None


def expect_description(accessible, words, timeout=10.0):
    seen = []

    def probe():
        accessible.clear_cache()
        seen[:] = [accessible.description]
        return all(word in seen[0] for word in words)
    try:
        wait_until("the description to name the entry", probe, timeout)
    except Failure as failure:
        raise Failure(f"{failure}; it reads {seen[0] if seen else None!r}") from None


def check_dialog(failed, program_tree, user, main_window, key, title, fields, results_list):
    """Opens a dialog by its key and checks the names of its editable texts
    (fields, top to bottom) and, with results_list, of its one list."""
    found = {}

    def opened():
        user.focus(main_window)
        user.key(key)
        user.focus(user.wait_for_window(title))
        dialog = program_tree.window(title)
        found["edits"], found["lists"] = program_tree.editable_texts(dialog), program_tree.lists(dialog)
        wanted_lists = 1 if results_list else 0
        if len(found["edits"]) != len(fields) or len(found["lists"]) != wanted_lists:
            raise Failure(f"it should hold {len(fields)} editable texts and {wanted_lists} lists; it holds "
                          f"{len(found['edits'])} and {len(found['lists'])}:\n{tree(dialog)}")
    check(failed, f'{key.title()} opens "{title}"', opened)

    def named(kind, index, expected):
        if kind not in found or len(found[kind]) <= index:
            raise Failure(f'not checked: "{title}" was not as expected')
        expect_name(found[kind][index], expected)
    for index, name in enumerate(fields):
        check(failed, f'its field {index + 1} is named "{name}"', lambda i=index, n=name: named("edits", i, n))
    if results_list:
        check(failed, "its results list has a name", lambda: named("lists", 0, None))

    def closed():
        shown = user.windows_titled(title)
        if shown:
            user.focus(shown[0])
            user.key("Escape")
        user.wait_until_gone(title)
    check(failed, f'Escape closes "{title}"', closed)


def check_word_questions(failed, program_tree, search_box):
    """The questions a screen reader asks of the word or sentence at the
    caret, with the caret at the end of the text: each answered in time."""
    pyatspi = program_tree.atspi
    pyatspi.setTimeout(ANSWER_MS, ANSWER_MS)
    for boundary in ("WORD_START", "WORD_END", "SENTENCE_START"):
        def ask(boundary=boundary):
            try:
                text = text_of(search_box)
            except Failure as failure:
                raise Failure(f"not asked: the search box no longer answers a plain question, {failure}; "
                              "an earlier question may have hung the program") from None
            if text != TYPED:
                raise Failure(f"not asked: the search box reads {text!r} instead of {TYPED!r}")
            text = search_box.queryText()
            end = text.characterCount
            if end != len(TYPED):
                raise Failure(f"not asked: the search box counts {end} characters in {TYPED!r}")
            start = time.monotonic()
            try:
                text.getTextAtOffset(end, getattr(pyatspi, f"TEXT_BOUNDARY_{boundary}"))
            except Exception as error:
                raise Failure(f"no answer within {ANSWER_MS} ms ({error})") from None
            took = time.monotonic() - start
            if took > ANSWER_MS / 1000:
                raise Failure(f"the answer took {took:.1f} s")
        check(failed, f"the search box tells the {boundary.lower().replace('_', ' ')} boundary at its end in time",
              ask)


def drive(failed, user, program_tree):
    window = user.wait_for_window(MAIN_TITLE, timeout=20)
    user.focus(window)
    main = program_tree.window(MAIN_TITLE)
    controls = program_tree.main_controls(main)

    for control, name in (("search box", "Cari Kata"), ("word list", "Daftar Kata"), ("meaning box", "Arti")):
        check(failed, f'the {control} is named "{name}"', lambda c=control, n=name: expect_name(controls[c], n))

    user.type(TYPED)
    check(failed, f'typing "{TYPED}" shows the meaning of "{FOUND[0]}" in the meaning box',
          lambda: expect_shown(controls["meaning box"], FOUND, "the meaning box to show the entry"))
    check(failed, f'the search box\'s description names the entry found ("{FOUND[0]}", "{FOUND[1]}")',
          lambda: expect_description(controls["search box"], FOUND))

    check_dialog(failed, program_tree, user, window, "ctrl+t", ENTRY_TITLE, ("Kata", "Arti"), results_list=False)
    check_dialog(failed, program_tree, user, window, "ctrl+f", FINDER_TITLE, ("Kata dalam arti",), results_list=True)

    # Last: until the program answers these, the first one hangs it.
    user.focus(window)
    check_word_questions(failed, program_tree, controls["search box"])

    def still_answers():
        user.key("Down")
        expect_shown(controls["meaning box"], NEXT, f'Down to show "{NEXT[0]}"', timeout=5)
    check(failed, "afterwards the program still takes keys and answers: Down shows the next entry", still_answers)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    # Either way, everything started is ended on the way out.
    stop_on(signal.SIGALRM, "the whole test ran out of time")
    stop_on(signal.SIGTERM, "the test was told to stop")
    signal.alarm(150)

    failed = []
    with program_folder(sys.argv[1], EN_ID_FILE, ID_EN_FILE, "brenvik-a11y-") as run:
        try:
            with on_the_accessibility_bus(run) as (display, program):
                program_tree = ProgramTree(program.pid)
                passed("the program shows itself on the accessibility bus")
                drive(failed, Keyboard(display), program_tree)
        except (Failure, Stopped) as failure:
            failed.append(f"{failure}")
            print(f"FAIL: {failure}", flush=True)
        signal.alarm(0)
        if failed:
            print_failed(failed, run)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
