"""The steps of the user-path cases and the one list they register in.

A case is a function of the run's context `u` (see run.py: `u.hand`, `u.program`, `u.log`,
`u.start`), decorated with `@case` in a file `cases_<topic>.py` beside this one; run.py loads
every such file. Two cases of one name stop the run before it starts."""

import os
import re
import subprocess

from driver import (QUIET, CaseFailure, expect, extents, focused, names_match, role, showing,
                    squeeze, text_of, wait_for, walk)

CASES = []


class Case:
    def __init__(self, name, fn):
        self.name = name
        self.run = fn


def case(fn):
    """Registers `fn` as a case named as the function."""
    clash = next((c for c in CASES if c.name == fn.__name__), None)
    if clash is not None:
        raise RuntimeError(f"two cases named {fn.__name__}: in {clash.run.__module__} "
                           f"and {fn.__module__}")
    CASES.append(Case(fn.__name__, fn))
    return fn


# ---- the programs ---------------------------------------------------------------------------

MUR5_TITLE = "Tarvo MUR 5.4 - Программа для расчета воздухораспределения"
DESIGN_FORM = "Расчет воздухораспределения"
# The silencer program's main window: the title goes on with the project's file name. (Its
# boxes are captioned "Tarvo RQ" alone.)
RQ_TITLE = "Tarvo RQ - "


def start_mur5(u):
    """Mur5 started; returns its main window once it is active."""
    return u.start("Mur5").active_window(MUR5_TITLE)


def start_mur5_with(u, project):
    """Mur5 started, `project` opened through "Файл" → "Открыть", the design form shown."""
    main = start_mur5(u)
    menu(u, main, "Файл", "Открыть")
    open_file(u, "Открыть", os.path.join(u.program.dir, project))
    data = u.program.active_window("Данные о проекте")
    click(u, data, "Расчет воздухораспределения")
    return u.program.window(DESIGN_FORM)


def start_rq(u):
    """RQ started; returns its main window once it is active."""
    return u.start("RQ").active_window(RQ_TITLE, exact=False)


def start_rq_with(u, project):
    """RQ started and `project` opened through "File" → "Open..."; returns the main window once
    its title names the project."""
    main = start_rq(u)
    menu(u, main, "File", "Open...")
    open_file(u, "Open", os.path.join(u.program.dir, project))
    wait_for("the project in the title", lambda: main.title == RQ_TITLE + project)
    return main


# ---- windows, menus, files ----------------------------------------------------------------

def click(u, window, name):
    """Clicks the button of that name at a hand's pace."""
    u.log(f"click '{name}'")
    u.hand.click(window.button(name))


def close_with(u, title, button):
    """Clicks `button` on the window `title` and waits until the window is gone."""
    window = u.program.window(title)
    click(u, window, button)
    u.program.closed(window)


def close_box(u, window):
    """Clicks the close box of the window's frame; a window manager draws it (the title bar's
    rightmost button), so without one there is none."""
    expect(u.window_manager, "no window manager, so no close box")
    env = u.session.env
    ids = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(window.title)}$"],
                         env=env, capture_output=True, text=True).stdout.split()
    expect(len(ids) == 1, f"the X windows titled '{window.title}': {ids}")
    frame = subprocess.run(["xprop", "-id", ids[0], "_NET_FRAME_EXTENTS"], env=env,
                           capture_output=True, text=True).stdout
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", frame)
    expect(m, f"no frame around '{window.title}': {frame.strip()}")
    _, right, top, _ = map(int, m.groups())
    x, y, w, h = extents(window.acc)
    x, y = u.hand.screen_point(x + w, y)
    u.log(f"close box of '{window.title}'")
    u.hand.click(None, at=(x + right - top // 2, y - top // 2))


def titles(u):
    return sorted(w.title for w in u.program.windows())


def menu(u, window, *path):
    """Picks a menu entry with the mouse: the menu, then each entry as it appears."""
    for i, name in enumerate(path):
        roles = ("menu item", "menu")
        item = window.get(name, roles) if i == 0 else wait_for(
            f"menu entry '{name}'", lambda: find_menu_entry(u.program, name))
        u.log(f"menu '{name}'")
        u.hand.click(item)


def find_menu_entry(program, name):
    """An entry of an open menu (accessibility shows it under its window's menu bar)."""
    for w in program.windows():
        a = w.find(name, ("menu item",))
        if a is not None:
            return a
    return None


def open_file(u, dialog_title, path):
    """Answers a file dialog as a user does: types the whole path into its name edit."""
    dialog = u.program.active_window(dialog_title)
    wait_for("the focus in the file name edit",
             lambda: any(focused(a) for a in dialog.controls(("text",))))
    u.log(f"type '{path}' into the file dialog")
    u.hand.type(path)
    u.hand.key("Return")
    u.program.no_window(dialog_title)


# ---- message boxes --------------------------------------------------------------------------

def box_text(box):
    return " | ".join(t for t in (squeeze(x) for x in box.texts()) if t)


def one_box(u, text):
    """Waits for the box saying `text`; once the program has settled, checks that it is the
    only box on the screen (a second one shown with it or just after it is caught)."""
    box = u.program.message_box(text)
    boxes = [w for w in u.program.settle() if role(w.acc) == "alert"]
    expect(boxes == [box], "boxes at once: " + " / ".join(box_text(b) for b in boxes))
    return box


def no_box(u, quiet=QUIET):
    """Once the program has settled (for `quiet` seconds), no message box stands: none is left
    over and none comes by itself after the last click or answer."""
    boxes = [w for w in u.program.settle(quiet) if role(w.acc) == "alert"]
    expect(not boxes, "a box stands: " + " / ".join(box_text(b) for b in boxes))


def box_closed(u, box, text=None):
    """Waits until that box is gone from the screen (or its program has ended). The text is
    read before the box is answered: a box gone already has none to read."""
    if text is None:
        text = box_text(box)
    u.program.closed(box, f"the box '{text[:60]}'")


def answer(u, box, how="click", button="OK"):
    """Answers a message box (a box, or the text of the one box to wait for) with its `button`:
    how="click" at a hand's pace, "quick" at once, "Return" with the key once the box has
    the focus. Waits until the box is gone. Qt's Russian translation spells OK in Cyrillic."""
    if isinstance(box, str):
        box = one_box(u, box)
    text = box_text(box)
    u.log(f"answer '{text}': {button} with {how}")
    if how == "Return":
        wait_for("the box to have the focus", lambda: any(focused(a) for a in box.controls()))
        u.hand.key("Return")
    else:
        names = ("OK", "ОК") if button == "OK" else (button,)
        target = wait_for(f"its button '{button}'", lambda: next(
            (b for b in (box.find(n, ("push button",)) for n in names) if b), None))
        (u.hand.click if how == "click" else u.hand.quick_click)(target)
    box_closed(u, box, text)


def no_box_comes(u, quiet=QUIET):
    """After a box was answered: none comes back by itself."""
    try:
        no_box(u, quiet)
    except CaseFailure as e:
        raise CaseFailure(f"a box came back without a click: {str(e).split(': ', 1)[1]}")


def refused_then_clicks(u, form, field, text, message, first, clicks):
    """Types `text` into `field` and leaves it with Tab: its `message`, answered `first`; then
    the clicks of one_answer_per_click."""
    set_edit(u, form, field, text)
    answer(u, message, first)
    one_answer_per_click(u, form, field, message, clicks)


def one_answer_per_click(u, form, field, message, clicks):
    """The refused `field` keeps the focus: each click of a command gives its message once and
    nothing else, and the box answered stays answered."""
    before = titles(u)
    for button, how in clicks:
        click(u, form, button)
        answer(u, message, how)
        no_box_comes(u)
        expect(titles(u) == before, f"'{button}' opened a window: {titles(u)}")
        expect(focused(form.edit(field)), f"'{field}' lost the focus")


# ---- edits, tabs, lists ---------------------------------------------------------------------

def tab(u, form, name):
    u.log(f"tab '{name}'")
    u.hand.click(form.get(name, ("page tab",)))
    wait_for(f"tab '{name}' shown", lambda: form.find(name, ("page tab list",)))


def set_edit(u, form, name, text, leave="Tab"):
    """Clicks into the edit, empties it, types `text` character by character, then leaves
    with `leave` (a key) unless None."""
    edit = form.edit(name)
    u.log(f"'{squeeze(name)}' := {text!r}" + (f", {leave}" if leave else ""))
    u.hand.click(edit)
    wait_for(f"the focus in '{name}'", lambda: focused(edit))
    u.hand.select_all_and_clear()
    if text:
        u.hand.type(text)
    if leave:
        u.hand.key(leave)
    return edit


def type_without_leaving(u, window, name, text):
    """Clicks into the edit, empties it and types `text`; the focus stays in the edit."""
    edit = set_edit(u, window, name, text, leave=None)
    expect_value(window, name, text)
    return edit


def fill(u, form, *pairs):
    """Types each (edit, text) and leaves it with Tab, as a user fills a form."""
    for name, text in pairs:
        set_edit(u, form, name, text)


def choose(u, form, combo, item):
    """Opens the combo box (named by what it shows) with a click and clicks the item."""
    box = form.get(combo, ("combo box",))
    u.log(f"choose '{item}' in '{squeeze(combo)}'")
    if any(role(a) == "text" for a in box):
        # A box with an edit field opens from its arrow, at its right end.
        x, y, w, h = extents(box)
        u.hand.click(box, at=u.hand.screen_point(x + w - 6, y + h / 2))
    else:
        u.hand.click(box)

    def entry():
        for a in walk(box):
            if role(a) == "list item" and names_match(a.name, item) and showing(a):
                return a
        return None
    u.hand.click(wait_for(f"'{item}' in the open list", entry))
    wait_for(f"'{item}' chosen", lambda: names_match(box.name, item))


def room(u, form, length, width, height):
    """The room on the tab "Помещение"."""
    tab(u, form, "Помещение")
    fill(u, form, ("Длина", length), ("Ширина", width), ("Высота", height))


def round_slot_rtb_13_14(u, form):
    """The room made 10 × 6 × 3 m and the round slot tab set for one RTB-13/14 duct: X1 4,
    X2 5.5, X3 2, X4 3.2, nl 1, nb 1, H 2.6 (its diameter left to the case)."""
    room(u, form, "10", "6", "3")
    tab(u, form, "Круглые щелевые диффузоры")
    choose(u, form, "RTB-13/1", "RTB-13/14")
    fill(u, form, ("X1", "4"), ("X2", "5.5"), ("X3", "2"), ("X4", "3.2"),
         ("Количество воздуховодов : nl", "1"), ("Количество диффузоров : nb", "1"),
         ("H", "2.6"))


def value(form, name):
    return text_of(form.edit(name))


def expect_value(form, name, want, timeout=5.0):
    """Waits for the edit to show `want`; fails with what it shows."""
    edit = form.edit(name)
    try:
        wait_for(f"'{name}' = {want!r}", lambda: text_of(edit) == want, timeout)
    except CaseFailure:
        raise CaseFailure(f"'{squeeze(name)}' shows {text_of(edit)!r}, expected {want!r}")


def expect_pdf(path):
    """Waits for `path` to be a whole PDF file."""
    def written():
        if not os.path.exists(path):
            return False
        with open(path, "rb") as f:
            data = f.read()
        return data.startswith(b"%PDF") and b"%%EOF" in data[-64:]
    wait_for(f"{path} written", written)


def expect_texts(window, *lines, timeout=5.0):
    """Waits for the window to show each of `lines` in its texts; fails naming those missing."""
    def missing():
        shown = "\n".join(window.texts())
        return [line for line in lines if line not in shown]
    try:
        wait_for(f"{lines} in '{window.title}'", lambda: not missing(), timeout)
    except CaseFailure:
        raise CaseFailure(f"'{window.title}' does not show {missing()}")
