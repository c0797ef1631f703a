"""What a screen reader hears of Zygora, read over the AT-SPI accessibility bus.

Starts the program with a start-value file, as a file manager does, and reads its windows as
an assistive technology would: the names, roles and descriptions of the controls, before and
after a chart is drawn, the start-value dialog, the menus, a message box, a table, the
Versuchsreihe and the chart style dialog. Works the program with the keyboard alone where a
user without a mouse would. Prints what it heard and ends with 1 when something is missing or
wrong.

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

KEYED_MENU_ITEMS = [
    "Startwerte Laden ..., F3",
    "Startwerte Speichern ..., F2",
    "Ende, Esc",
    "Eingabe ..., F10",
]

# X key symbols
TAB, RETURN, ESCAPE, UP, MENU, F11 = 0xFF09, 0xFF0D, 0xFF1B, 0xFF52, 0xFF67, 0xFFC8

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


def key(symbol):
    """A key pressed and released on the keyboard, for the window that has the focus."""
    Atspi.generate_keyboard_event(symbol, None, Atspi.KeySynthType.SYM)


def give_focus(window):
    """Without a window manager nothing makes the program's window the active one, as a desktop
    does when the window opens or the user chooses it, and it stops being active when a dialog
    over it closes. A click on its status bar makes it active, with the focus on the window."""
    bar = find(window, "status bar", "Startwerte").get_extents(Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(bar.x + bar.width // 2, bar.y + bar.height // 2, "b1c")
    wait_for("the window to be active",
             lambda: window.get_state_set().contains(Atspi.StateType.ACTIVE), 10)


def tab_to_picture(window):
    chart = find(window, "chart", "Schaubild")
    give_focus(window)
    key(TAB)
    return wait_for("the picture to take the focus", lambda: focused(chart) and chart, 10)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def focused(node):
    return node is not None and node.get_state_set().contains(Atspi.StateType.FOCUSED)


def open_context_menu(app):
    """The context menu that the application shows among its windows, if one is open."""
    return next((window for window in (app.get_child_at_index(i)
                                       for i in range(app.get_child_count()))
                 if window is not None and window.get_role_name() == "popup menu"
                 and showing(window)), None)


def entries(menu):
    return [node.get_name() for node in nodes(menu) if node.get_role_name() == "menu item"]


def blank_labels(root):
    """Shown labels without words, which a screen reader would read as blank."""
    return [node for node in nodes(root)
            if node.get_role_name() == "label" and showing(node) and not (node.get_name() or "").strip()]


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


def hear_menus(app, window):
    """The menu items by their words and keys; the picture's menu opened from the keyboard."""
    items = entries(window)
    for name in KEYED_MENU_ITEMS:
        check(name in items, f"menu item \"{name}\"")
    check(not any("<" in item or "  " in item for item in items),
          "no menu item is heard with its padding or its key's brackets")

    chart = tab_to_picture(window)
    check(True, "Tab gives the picture the focus")
    key(MENU)
    menu = wait_for("the picture's menu among the windows", lambda: open_context_menu(app))
    heard_entries = entries(menu)
    check(heard_entries[:1] == ["Grafik kopieren"] and heard_entries[-1:] == ["Versuchsreihe ..."],
          "the Menu key opens the picture's menu, heard from \"Grafik kopieren\" to "
          "\"Versuchsreihe ...\"")
    print("\nThe picture's menu, opened with the Menu key:")
    print(heard(menu))
    key(ESCAPE)
    wait_for("the picture's menu to close", lambda: open_context_menu(app) is None)
    check(focused(chart), "Esc closes the menu and the picture keeps the focus")


def hear_message_box(app):
    """F11's question, with its icon named."""
    key(F11)
    box = wait_for("the question of F11", lambda: find(app, "alert", "Bestätigung"))
    check(find(box, "image", "Frage") is not None, "the question's icon is called \"Frage\"")
    print("\nThe question of F11:")
    print(heard(box))
    press(find(box, "push button", "Nein"))
    wait_for("the question to close", lambda: not showing(box))


def hear_table(app, window):
    """The allele table: lines with their column names, its menu and Return on \"Schließen\"."""
    press_opening_a_dialog(find(window, "push button", "Tabelle rel. Allelfrequenzen"))
    table = wait_for("the allele table", lambda: find(app, "dialog", "Allelfrequenzen"))
    lines = [node.get_name() for node in nodes(table) if node.get_role_name() == "list item"]
    check(len(lines) == 50 and all(
        re.fullmatch(rf"Generation {g}, p \d\.\d{{3}}, q \d\.\d{{3}}", line)
        for g, line in enumerate(lines, start=1)),
          "the 50 lines are heard with their columns, \"Generation 1, p 0.500, q 0.500\"")
    print(f"\nThe allele table's first lines: {lines[:2]}")

    lines_list = find(table, "list", "Allelfrequenzen")
    key(TAB)
    check(wait_for("the list to take the focus", lambda: focused(lines_list), 10),
          "Tab gives the list the focus")
    key(MENU)
    menu = wait_for("the table's menu among the windows", lambda: open_context_menu(app))
    check(entries(menu)[:1] == ["Tabelle kopieren"], "the Menu key opens the table's menu")
    key(ESCAPE)
    wait_for("the table's menu to close", lambda: open_context_menu(app) is None)
    key(TAB)
    close = find(table, "push button", "Schließen")
    check(wait_for("\"Schließen\" to take the focus", lambda: focused(close), 10),
          "Tab takes the focus back to \"Schließen\"")
    key(RETURN)
    wait_for("Return to close the table", lambda: not showing(table))
    check(True, "Return on \"Schließen\" closes the table")


def hear_experiment(app, window):
    """The Versuchsreihe, opened from the picture's menu with the keys: no blank labels, and
    its histogram in words after a run."""
    tab_to_picture(window)
    key(MENU)
    wait_for("the picture's menu", lambda: open_context_menu(app))
    key(UP)
    key(RETURN)
    experiment = wait_for("the Versuchsreihe", lambda: find(app, "dialog", "Versuchsreihe"))
    check(not blank_labels(experiment), "before a run, the Versuchsreihe shows no blank label")
    press(find(experiment, "push button", "Start"))
    histogram = find(experiment, "image", "Endwerte von p: Anzahl der Populationen")
    description = wait_for("the histogram's description", lambda: re.fullmatch(
        r"0\.0 bis unter 0\.1: \d+, (0\.\d bis unter \d\.\d: \d+, ){8}0\.9 bis 1\.0: \d+\.",
        histogram.get_description() or ""))
    check(sum(int(n) for n in re.findall(r": (\d+)", description.group(0))) == 20,
          "the histogram is described class by class, 20 populations in all")
    check(not blank_labels(experiment), "after a run, the Versuchsreihe shows no blank label")
    print("\nThe Versuchsreihe after a run, as a screen reader hears it:")
    print(heard(experiment))
    press(find(experiment, "push button", "Schließen"))
    wait_for("the Versuchsreihe to close", lambda: not showing(experiment))


def hear_chart_style(app, window):
    """The chart style dialog's previews say their colours."""
    press_opening_a_dialog(find(window, "menu item", "Schaubilder Farbe, Strichbreite ..."))
    dialog = wait_for("the chart style dialog", lambda: find(app, "dialog", "Einstellungen"))
    previews = {node.get_name(): node.get_description() for node in nodes(dialog)
                if (node.get_name() or "").startswith("Vorschau")}
    for name, colour in [("Vorschau Farbe h(A)", "Blau"), ("Vorschau Farbe h(a)", "Rot"),
                         ("Vorschau Farbe h(Aa)", "Magenta"), ("Vorschau Hintergrund", "Weiß"),
                         ("Vorschau Beschriftung", "Schwarz")]:
        check(previews.get(name) == colour, f"\"{name}\" - {colour}")
    press(find(dialog, "push button", "Abbrechen"))
    wait_for("the chart style dialog to close", lambda: not showing(dialog))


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

        hear_menus(app, window)
        hear_message_box(app)
        hear_table(app, window)
        hear_experiment(app, window)
        hear_chart_style(app, window)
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
