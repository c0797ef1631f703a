"""What a screen reader hears of Zygora, read over the AT-SPI accessibility bus.

Starts the program with a start-value file, as a file manager does, and reads its windows as
an assistive technology would: the names, roles and descriptions of the controls, before and
after a chart is drawn, and the start-value dialog. Prints what it heard and ends with 1 when
something is missing or wrong.

Usage: screen_reader_view.py PROGRAM
"""

import os
import re
import struct
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TOOL_BUTTONS = [
    "Startwerte laden",
    "Startwerte speichern",
    "Startwerte eingeben",
    "Tabelle rel. Allelfrequenzen",
    "Tabelle Genotypfrequenzen",
    "Grafik rel. Allelfrequenzen",
    "Grafik rel. Genotypfrequenzen",
    "Neue Berechnung",
]

results = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    results.append(bool(condition))


def wait_for(what, find, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except gi.repository.GLib.Error:
            found = None  # the tree changed while it was read
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError(f"not within {seconds} s: {what}")


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from nodes(child)


def find(root, role, name=None):
    for node in nodes(root):
        if node.get_role_name() == role and (name is None or node.get_name() == name):
            return node
    return None


class NoDisplay(Exception):
    """The X display that the wrapper checked refused the program: the machine, not the program."""


def application(process, log):
    """The program's node on the accessibility bus; fails at once when the program has ended."""
    if process.poll() is not None:
        said = open(log, encoding="utf-8", errors="replace").read()
        if "could not connect to display" in said:
            raise NoDisplay(said)
        raise AssertionError(f"the program ended with exit code {process.returncode}:\n{said}")
    pid = process.pid
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def heard(root):
    """What a screen reader can say of each node: role, name and description."""
    lines = []

    def walk(node, depth):
        name = node.get_name() or ""
        description = node.get_description() or ""
        if name or description:
            line = "  " * depth + f"{node.get_role_name()}: \"{name}\""
            if description:
                line += f" - {description}"
            lines.append(line)
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                walk(child, depth + 1)

    walk(root, 0)
    return "\n".join(lines)


def press(button):
    button.do_action(0)


def press_opening_a_dialog(button):
    """Presses a tool button that opens a modal dialog: Qt answers the press only once the
    dialog is closed again, so the answer is not waited for."""
    Atspi.set_timeout(500, -1)
    try:
        press(button)
    except gi.repository.GLib.Error:
        pass
    finally:
        Atspi.set_timeout(25000, -1)


def start_value_file(path):
    # mark, dominant-recessive, 1000 individuals, p = 0.50, 50 generations, no mutation,
    # fitness 100 %, 100 %, 70 %, selection from generation 1
    records = [0x012A0447, 0, 1000, 50, 50, 0, 0, 100, 100, 70, 1]
    with open(path, "wb") as file:
        file.write(struct.pack("<11i", *records))


def main(program):
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "Lauf.zgp")
    start_value_file(path)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = os.path.join(folder, "zygora.log")
    with open(log, "wb") as said:
        zygora = subprocess.Popen([program, path], env=environment, stderr=said)
    try:
        try:
            app = wait_for("the program on the accessibility bus",
                           lambda: application(zygora, log))
        except NoDisplay as refused:
            print(f"skipped: the X display refused the program\n{refused}")
            return 77
        window = wait_for(
            "the main window named after the file",
            lambda: find(app, "frame", "  Lauf.zgp  -  Zygora"),
        )
        check(True, "the file given on the command line is loaded: \"  Lauf.zgp  -  Zygora\"")

        names = [node.get_name() for node in nodes(window) if node.get_role_name() == "push button"]
        for hint in TOOL_BUTTONS:
            check(hint in names, f"tool button \"{hint}\"")

        chart = find(window, "chart", "Schaubild")
        check(chart is not None, "the picture is a chart named \"Schaubild\"")
        check(chart is not None and chart.get_description() == "Leer",
              "after loading, the picture is described as empty")

        press(find(window, "push button", "Grafik rel. Allelfrequenzen"))
        description = wait_for(
            "the description of the allele chart",
            lambda: re.fullmatch(
                r"Relative Allelfrequenzen über 50 Generationen, von Generation 0 an\. "
                r"Allel A von 0\.500 auf \d\.\d{3}\. Allel a von 0\.500 auf \d\.\d{3}\.",
                chart.get_description() or "",
            ),
        )
        check(bool(description), "the drawn allele chart is described in words")

        panels = [node.get_name() for node in nodes(window) if node.get_role_name() == "label"]
        for panel in ["Mutationsrate A nach a: 0.0 %", "Fitness aa: 70 %",
                      "Selektion ab Generation 1", "Gendrift: Ja"]:
            check(panel in panels, f"status panel \"{panel}\"")

        print("\nThe main window after a run, as a screen reader hears it:")
        print(heard(window))

        press_opening_a_dialog(find(window, "push button", "Startwerte eingeben"))
        dialog = wait_for("the start-value dialog", lambda: find(app, "dialog", "Startwerte"))
        bars = {node.get_name(): node.get_description()
                for node in nodes(dialog) if node.get_role_name() == "scroll bar"}
        for name, value in [("Größe der Population", "1000"),
                            ("Rel. Allelfrequenzen", "p = 0.500, q = 0.500"),
                            ("Anzahl Generationen", "50"),
                            ("Mutationsrate A nach a", "0.0 %"),
                            ("Rel. reproduktive Fitness aa", "70 %"),
                            ("Selektion beginnt ab Generation", "1 Gen.")]:
            check(bars.get(name) == value, f"scroll bar \"{name}\" - {value}")
        print("\nThe start-value dialog, as a screen reader hears it:")
        print(heard(dialog))
        press(find(dialog, "push button", "Abbrechen"))
        wait_for("the start-value dialog to close",
                 lambda: not dialog.get_state_set().contains(Atspi.StateType.SHOWING))
    finally:
        zygora.kill()
        zygora.wait()
    failed = results.count(False)
    if failed:
        print("\nThe program said:\n" + open(log, encoding="utf-8", errors="replace").read())
    print(f"\n{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
