"""The cases of the user-path suite. A case is a function of the run's Context; it starts its
program, drives it as a user would and checks what the screen and the files show."""

import os

from driver import CaseFailure, expect, focused, squeeze, text_of, wait_for

CASES = []


class Case:
    def __init__(self, name, fn):
        self.name = name
        self.run = fn


def case(fn):
    CASES.append(Case(fn.__name__, fn))
    return fn


# ---- steps of the design program ------------------------------------------------------------

MUR5_TITLE = "Tarvo MUR 5.4 - Программа для расчета воздухораспределения"
DESIGN_FORM = "Расчет воздухораспределения"


def menu(u, window, *path):
    """Picks a menu entry with the mouse: the menu, then each entry as it appears."""
    for i, name in enumerate(path):
        roles = ("menu item", "menu")
        item = window.get(name, roles) if i == 0 else wait_for(
            f"menu entry '{name}'", lambda: find_menu_entry(u.program, name))
        u.log(f"menu '{name}'")
        u.hand.click(item)


def find_menu_entry(program, name):
    for w in program.windows():
        a = w.find(name, ("menu item",))
        if a is not None:
            return a
    # An open popup menu is a window of its own for accessibility only through its menu.
    for w in program.windows():
        for a in w.controls(("menu item",)):
            pass
    return None


def open_file(u, dialog_title, path):
    """Answers a file dialog as a user does: types the whole path into its name edit."""
    dialog = u.program.window(dialog_title)
    name = wait_for("the file name edit", lambda: next(
        (a for a in dialog.controls(("text",)) if focused(a)), None))
    u.log(f"type '{path}' into the file dialog")
    u.hand.type(path)
    u.hand.key("Return")
    u.program.no_window(dialog_title)
    del name


def start_mur5_with(u, project):
    """Mur5 started, `project` opened through "Файл" → "Открыть", the design form shown."""
    p = u.start("Mur5")
    u.program = p
    main = p.window(MUR5_TITLE)
    menu(u, main, "Файл", "Открыть")
    open_file(u, "Открыть", os.path.join(p.dir, project))
    data = p.window("Данные о проекте")
    u.hand.click(data.button("Расчет воздухораспределения"))
    return p.window(DESIGN_FORM)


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
    u.log("clicked")
    wait_for(f"the focus in '{name}'", lambda: focused(edit))
    u.log("focused")
    u.hand.select_all_and_clear()
    u.log("cleared")
    if text:
        u.hand.type(text)
    if leave:
        u.hand.key(leave)
    return edit


def value(form, name):
    return text_of(form.edit(name))


def expect_value(form, name, want, timeout=5.0):
    """Waits for the edit to show `want`; fails with what it shows."""
    edit = form.edit(name)
    try:
        wait_for(f"'{name}' = {want!r}", lambda: text_of(edit) == want, timeout)
    except CaseFailure:
        raise CaseFailure(f"'{squeeze(name)}' shows {text_of(edit)!r}, expected {want!r}")


# ---- the cases -------------------------------------------------------------------------------

def m3h_round(u, form, m3h, want_flow, want_rate, want_changes, click):
    """Empties the rate, clicks "Расход воздуха в м3/час" at once, gives the flow in m³/h and
    leaves the flow edit with Tab: the rate and the air changes follow from the new flow."""
    set_edit(u, form, "Норма воздухообмена", "", leave=None)
    u.log("click 'Расход воздуха в м3/час'")
    click(form.button("Расход воздуха в м3/час"))
    dialog = u.program.window("Расход воздуха в м3/час")
    u.log(f"type {m3h}, OK")
    u.hand.type(m3h)
    click(dialog.button("OK"))
    u.program.no_window("Расход воздуха в м3/час")
    expect_value(form, "Воздухообмен", want_flow)
    flow = form.edit("Воздухообмен")
    wait_for("the focus back in the flow edit", lambda: focused(flow), timeout=5)
    u.log("Tab")
    u.hand.key("Tab")
    expect_value(form, "Норма воздухообмена", want_rate)
    expect_value(form, "Кратность воздухообмена", want_changes)


@case
def flow_after_m3h_dialog(u):
    """Every tab with the m³/h button, at a hand's pace and quick: the first leave of the
    flow edit after the dialog derives the rate and the air changes. (30 m², 90 m³.)"""
    form = start_mur5_with(u, "sample_office.mur")
    for name in ("Решетки", "Диффузоры", "Переменные диффузоры"):
        tab(u, form, name)
        set_edit(u, form, "Норма воздухообмена", "4")
        expect_value(form, "Воздухообмен", "120.0")
        m3h_round(u, form, "720", "200.0", "6.7", "8.0", u.hand.click)
        m3h_round(u, form, "1080", "300.0", "10.0", "12.0", u.hand.quick_click)


# The cases of the other files register themselves on import.
import entries  # noqa: E402,F401
import walkthroughs  # noqa: E402,F401
