"""Cases of typed values as a user enters them: a value typed and saved from the question of
closing, decimals written with a comma, a refused room height, and a flow the user typed on
the nozzle tab."""

import os

from driver import expect, text_of, wait_for
from steps import (answer, case, expect_value, menu, no_box, set_edit, start_mur5_with,
                   start_rq_with, tab, type_without_leaving)

RQ_FLOW = "Air volume flow rate - V [m3/h]"


def file_flow(path):
    """The air flow a silencer project file holds (the eighth number of its input line)."""
    with open(path, encoding="cp1251") as f:
        lines = f.read().splitlines()
    return lines[5].split()[7]


@case
def rq_save_from_the_question_takes_the_typed_flow(u):
    """A flow typed and not left, then File → Exit (under a window manager Alt+F4) and Save:
    the file holds the flow on the screen. After Cancel, File → Save writes it too."""
    main = start_rq_with(u, "sample_silencer.pro")
    path = os.path.join(u.program.dir, "sample_silencer.pro")
    type_without_leaving(u, main, RQ_FLOW, "6666")
    menu(u, main, "File", "Exit")
    answer(u, "Save changes to sample_silencer.pro?", button="Cancel")
    expect_value(main, RQ_FLOW, "6666")
    menu(u, main, "File", "Save")
    wait_for("the flow in the file", lambda: file_flow(path) == "6666.00", timeout=5)

    type_without_leaving(u, main, RQ_FLOW, "7777")
    if u.window_manager:
        u.log("Alt+F4")
        u.hand.key("alt+F4")
    else:
        menu(u, main, "File", "Exit")
    answer(u, "Save changes to sample_silencer.pro?", button="Save")
    wait_for("RQ to end", lambda: not u.program.alive())
    expect(file_flow(path) == "7777.00", f"the file holds {file_flow(path)}, not 7777.00")


@case
def comma_decimals_are_read_as_points(u):
    """The room's height typed as 2,5 on the office of 6 × 5 m: 75 m³, not 60."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Помещение")
    set_edit(u, form, "Высота", "2,5")
    expect_value(form, "Объем", "75.0")
    no_box(u)


@case
def a_refused_room_height_derives_nothing(u):
    """A height of −5 m: its message, and no area or volume derived from it."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Помещение")
    edit = set_edit(u, form, "Высота", "-5", leave=None)
    wait_for("'-5' in the height", lambda: text_of(edit) == "-5")
    u.hand.key("Tab")
    answer(u, "Минимальная высота помещения 2м !", "Return")
    no_box(u)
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
        no_box(u)
        expect_value(form, "Воздухообмен", flow)
