"""Cases of typed values as a user enters them: a value typed and saved from the question of
closing, decimals written with a comma, a refused room height, and a flow the user typed on
the nozzle tab."""

import os

from cases import case, expect_value, menu, open_file, set_edit, start_mur5_with, tab
from driver import CaseFailure, expect, focused, text_of, wait_for

RQ_TITLE = "Tarvo RQ"
RQ_FLOW = "Air volume flow rate - V [m3/h]"


def start_rq_with(u, project):
    """RQ started and `project` opened through "File" → "Open..."."""
    p = u.start("RQ")
    u.program = p
    main = p.window(RQ_TITLE, exact=False)
    menu(u, main, "File", "Open...")
    open_file(u, "Open", os.path.join(p.dir, project))
    wait_for("the project in the title", lambda: project in main.title)
    return main


def type_without_leaving(u, window, name, text):
    """Clicks into the edit, empties it and types `text`; the focus stays in the edit."""
    edit = window.edit(name)
    u.log(f"'{name}' := {text!r}, not left")
    u.hand.click(edit)
    wait_for(f"the focus in '{name}'", lambda: focused(edit))
    u.hand.select_all_and_clear()
    u.hand.type(text)
    expect_value(window, name, text)
    return edit


def file_flow(path):
    """The air flow a silencer project file holds (the eighth number of its input line)."""
    with open(path, encoding="cp1251") as f:
        lines = f.read().splitlines()
    return lines[5].split()[7]


def answer(u, text, button):
    box = u.program.message_box(text)
    u.log(f"message '{text}': {button}")
    u.hand.click(box.button(button))


@case
def rq_save_from_the_question_takes_the_typed_flow(u):
    """A flow typed and not left, then File → Exit (under a window manager Alt+F4) and Save:
    the file holds the flow on the screen. After Cancel, File → Save writes it too."""
    main = start_rq_with(u, "sample_silencer.pro")
    path = os.path.join(u.program.dir, "sample_silencer.pro")
    type_without_leaving(u, main, RQ_FLOW, "6666")
    menu(u, main, "File", "Exit")
    answer(u, "Save changes to sample_silencer.pro?", "Cancel")
    expect_value(main, RQ_FLOW, "6666")
    menu(u, main, "File", "Save")
    wait_for("the flow in the file", lambda: file_flow(path) == "6666.00", timeout=5)

    type_without_leaving(u, main, RQ_FLOW, "7777")
    if u.window_manager:
        u.log("Alt+F4")
        u.hand.key("alt+F4")
    else:
        menu(u, main, "File", "Exit")
    answer(u, "Save changes to sample_silencer.pro?", "Save")
    wait_for("RQ to end", lambda: not u.program.alive())
    expect(file_flow(path) == "7777.00", f"the file holds {file_flow(path)}, not 7777.00")


@case
def comma_decimals_are_read_as_points(u):
    """The room's height typed as 2,5 on the office of 6 × 5 m: 75 m³, not 60."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Помещение")
    set_edit(u, form, "Высота", "2,5")
    expect_value(form, "Объем", "75.0")
    if u.program.message_boxes():
        raise CaseFailure("a message box for a height of 2,5 m")


@case
def a_refused_room_height_derives_nothing(u):
    """A height of −5 m: its message, and no area or volume derived from it."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Помещение")
    edit = set_edit(u, form, "Высота", "", leave=None)
    u.log("type '-5', Tab")
    u.hand.key("minus")  # xdotool would read "-5" typed at once as an option of its own
    u.hand.type("5")
    wait_for("'-5' in the height", lambda: text_of(edit) == "-5")
    u.hand.key("Tab")
    box = u.program.message_box("Минимальная высота помещения 2м !")
    u.log("Return")
    u.hand.key("Return")
    wait_for("the box to close", lambda: box not in u.program.message_boxes())
    expect_value(form, "Объем", "")
    expect_value(form, "Площадь", "")


@case
def a_typed_flow_stays_the_users_on_the_nozzle_tab(u):
    """Nozzle tab, the rate emptied: a flow of 1000000 l/s derives the rate, and every flow
    typed after it derives again, without a message."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Сопла")
    set_edit(u, form, "Норма воздухообмена", "")
    set_edit(u, form, "Воздухообмен", "1000000")
    expect_value(form, "Норма воздухообмена", "33333.3")
    for flow, rate in (("44", "1.5"), ("222", "7.4"), ("0", "0.0")):
        set_edit(u, form, "Воздухообмен", flow)
        expect_value(form, "Норма воздухообмена", rate)
        expect(not u.program.message_boxes(), f"a message box for a flow of {flow}")
        expect_value(form, "Воздухообмен", flow)
