"""Cases of typed values as a user enters them: a value typed and saved from the question of
closing, New or Open, decimals written with a comma, a refused room height, and a flow the
user typed on the nozzle tab."""

import os

from driver import CaseFailure, expect, text_of, wait_for
from steps import (RQ_TITLE, answer, case, click, close_box, close_with, expect_value, menu,
                   no_box, open_file, set_edit, start_mur5_with, start_rq_with, tab, titles,
                   type_without_leaving)

RQ_FLOW = "Air volume flow rate - V [m3/h]"


def file_flow(path):
    """The air flow a silencer project file holds (the eighth number of its input line)."""
    with open(path, encoding="cp1251") as f:
        lines = f.read().splitlines()
    return lines[5].split()[7]


RQ_SAMPLE = "sample_silencer.pro"
RQ_QUESTION = f"Save changes to {RQ_SAMPLE}?"

# The ways out of RQ that ask first, and whether they need a window manager.
RQ_WAYS_OUT = (
    ("File → Exit", lambda u, main: menu(u, main, "File", "Exit"), False),
    ("Close", lambda u, main: click(u, main, "Close"), False),
    ("the close box", lambda u, main: close_box(u, main), True),
    ("Alt+F4", lambda u, main: u.hand.key("alt+F4"), True),
)


def expect_file_flow(path, want):
    """Waits briefly for the file to hold the flow `want` (as the file writes it)."""
    try:
        wait_for(f"the flow {want} in the file", lambda: file_flow(path) == want, timeout=5)
    except CaseFailure:
        raise CaseFailure(f"the file holds the flow {file_flow(path)}, not {want}")


@case
def rq_save_from_the_question_takes_the_typed_flow(u):
    """A flow typed and not left, then each way out of RQ (File → Exit, Close, and under a
    window manager the close box and Alt+F4) and Save: RQ ends and the file holds the flow
    on the screen."""
    for n, (way, leave, needs_wm) in enumerate(RQ_WAYS_OUT):
        if needs_wm and not u.window_manager:
            continue
        main = start_rq_with(u, RQ_SAMPLE)
        path = os.path.join(u.program.dir, RQ_SAMPLE)
        flow = str(6001 + n)
        type_without_leaving(u, main, RQ_FLOW, flow)
        u.log(f"leave with {way}")
        leave(u, main)
        answer(u, RQ_QUESTION, button="Save")
        wait_for(f"RQ to end after {way} and Save", lambda: not u.program.alive())
        expect_file_flow(path, flow + ".00")


@case
def rq_save_from_the_question_before_new_or_open(u):
    """A flow typed and not left: Cancel on the question of File → Exit keeps RQ and the
    flow, unsaved, and File → Save then writes it; Save on the question of File → New and of
    File → Open... writes the flow before the new project or the file dialog comes."""
    main = start_rq_with(u, RQ_SAMPLE)
    path = os.path.join(u.program.dir, RQ_SAMPLE)
    type_without_leaving(u, main, RQ_FLOW, "7001")
    menu(u, main, "File", "Exit")
    answer(u, RQ_QUESTION, button="Cancel")
    no_box(u)
    expect(u.program.alive() and main.title == RQ_TITLE + RQ_SAMPLE, f"after Cancel: {titles(u)}")
    expect_value(main, RQ_FLOW, "7001")
    expect_file_flow(path, "8000.00")
    menu(u, main, "File", "Save")
    expect_file_flow(path, "7001.00")

    type_without_leaving(u, main, RQ_FLOW, "7002")
    menu(u, main, "File", "New")
    answer(u, RQ_QUESTION, button="Save")
    expect_file_flow(path, "7002.00")
    close_with(u, "Project Data", "Close")
    expect(main.title == RQ_TITLE + "project.pro", f"after New: '{main.title}'")
    expect_value(main, RQ_FLOW, "")

    menu(u, main, "File", "Open...")
    open_file(u, "Open", path)
    expect_value(main, RQ_FLOW, "7002.0")
    type_without_leaving(u, main, RQ_FLOW, "7003")
    menu(u, main, "File", "Open...")
    answer(u, RQ_QUESTION, button="Save")
    expect_file_flow(path, "7003.00")
    dialog = u.program.active_window("Open")
    u.hand.key("Escape")
    u.program.closed(dialog)
    expect(main.title == RQ_TITLE + RQ_SAMPLE, f"after the dialog's Escape: '{main.title}'")
    expect_value(main, RQ_FLOW, "7003")


@case
def rq_comma_decimals_are_read_as_points(u):
    """A flow typed as 6666,5 and left: no message, and File → Save writes 6666.50."""
    main = start_rq_with(u, RQ_SAMPLE)
    set_edit(u, main, RQ_FLOW, "6666,5")
    no_box(u)
    menu(u, main, "File", "Save")
    expect_file_flow(os.path.join(u.program.dir, RQ_SAMPLE), "6666.50")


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
