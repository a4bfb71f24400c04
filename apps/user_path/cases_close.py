"""Cases of the ways a window closes: its close box does what the form's own close does (a value
typed and not left is kept, a refused one keeps the window open), the main window asks before
a changed project goes, every value the user changes counts as a change, and the save dialog
of the question proposes the project's own file."""

import ctypes
import os
import subprocess

from driver import expect, focused, role, text_of, wait_for
from steps import (DESIGN_FORM, MUR5_TITLE, answer, case, click, expect_value, fill, menu,
                   no_box_comes, one_answer_per_click, round_slot_rtb_13_14, set_edit,
                   start_mur5_with, start_rq_with, tab, titles, type_without_leaving)

SAVE_QUESTION = "Сохранить изменения в расчете ?"
DATA_DIALOG = "Данные о проекте"


# ---- the close box ---------------------------------------------------------------------------

class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def x_window_of(u, title):
    """The X window of the program's shown window titled `title`."""
    def probe():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(u.program.proc.pid)], env=u.session.env,
                               capture_output=True, text=True).stdout.split()
        for wid in found:
            name = subprocess.run(["xdotool", "getwindowname", wid], env=u.session.env,
                                  capture_output=True, text=True).stdout.strip()
            if name == title:
                return int(wid)
        return None
    return wait_for(f"the X window of '{title}'", probe)


def send_close_request(u, title):
    """What a window manager sends when its close box is clicked: WM_DELETE_WINDOW."""
    wid = x_window_of(u, title)
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(u.session.display.encode())
    expect(display, f"cannot open the display {u.session.display}")
    try:
        event = _Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = wid
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        xlib.XSendEvent(display, wid, 0, 0, ctypes.byref(event))
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


def close_box(u, title):
    """Closes the window as its close box does: Alt+F4 under a window manager; without one the
    request a window manager would send."""
    u.program.active_window(title)
    if u.window_manager:
        u.log(f"Alt+F4 on '{title}'")
        u.hand.key("alt+F4")
    else:
        u.log(f"close request to '{title}'")
        send_close_request(u, title)


def close_box_refuses(u, form, name, message):
    """The refused value's message answered, the close box gives it once more: every window
    stays and the focus stays in the edit."""
    answer(u, message)
    shown = titles(u)
    close_box(u, DESIGN_FORM)
    answer(u, message)
    no_box_comes(u)
    expect(titles(u) == shown, f"the close box closed a window: {titles(u)}")
    expect(focused(form.edit(name)), f"'{name}' lost the focus")


def reopen_design_form(u):
    """From the project data dialog the design form came from: the design form again."""
    click(u, u.program.active_window(DATA_DIALOG), "Расчет воздухораспределения")
    return u.program.active_window(DESIGN_FORM)


def close_to_main(u, form):
    """"Закрыть" on the design form, then on the project data dialog: the main window."""
    click(u, form, "Закрыть")
    u.program.no_window(DESIGN_FORM)
    click(u, u.program.active_window(DATA_DIALOG), "Закрыть")
    u.program.no_window(DATA_DIALOG)
    return u.program.active_window(MUR5_TITLE)


def room_line(path):
    """Length and width as the project file holds them (line 12)."""
    with open(path, encoding="cp1251") as f:
        return f.read().splitlines()[11].split()[:2]


# ---- the cases -------------------------------------------------------------------------------

@case
def close_box_keeps_a_typed_height(u):
    """A height typed and not left, then the design form's close box: the form closes without
    a box, the reopened form shows the height, and "Выход" asks about the change."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Помещение")
    type_without_leaving(u, form, "Высота", "3,7")
    close_box(u, DESIGN_FORM)
    u.program.no_window(DESIGN_FORM)
    no_box_comes(u)
    form = reopen_design_form(u)
    tab(u, form, "Помещение")
    expect_value(form, "Высота", "3.7")
    expect_value(form, "Объем", "111.0")
    main = close_to_main(u, form)
    menu(u, main, "Файл", "Выход")
    answer(u, SAVE_QUESTION, button="Отмена")
    expect(u.program.alive(), "Mur5 ended after Cancel")


# (tab, the fill before, the edit, the refused text, its message, a value it takes)
REFUSED = (
    ("Помещение", (), "Высота", "-5", "Минимальная высота помещения 2м !", "3"),
    ("Решетки", (), "H", "2,95", "Минимальное расстояние от потолка до решетки - 0,1м !", "2"),
    ("Диффузоры", (("X1", "1.5"), ("X2", "1.5"), ("X3", "1.25"), ("X4", "1.25"),
                   ("по длине - nl", "2"), ("по ширине - nb", "2")),
     "по ширине - nb", "10", "Минимальное расстояние между диффузорами", "2"),
)


@case
def close_box_refuses_what_close_refuses(u):
    """A refused value on the design form: the close box gives its message again and the form
    stays open with the focus in the edit, as "Закрыть" does. Once the value is taken the close
    box closes the form without a box."""
    form = start_mur5_with(u, "sample_office.mur")
    for page, before, name, text, message, good in REFUSED:
        tab(u, form, page)
        fill(u, form, *before)
        set_edit(u, form, name, text)
        close_box_refuses(u, form, name, message)
        set_edit(u, form, name, good)
        no_box_comes(u)
    close_box(u, DESIGN_FORM)
    u.program.no_window(DESIGN_FORM)
    no_box_comes(u)


ROUND_SLOT_RANGE = "Диаметр воздуховода выходит за допустимый диапазон [ 0.500 - 0.900 ] !"


@case
def refused_diameter_does_not_outlive_the_form(u):
    """Round slot tab, RTB-13/14: a diameter out of its range, then the close box: its message
    again and the form stays; "Вычислить" refuses it too and opens nothing. Mended, the close
    box closes the form, and the form reopened shows the diameter taken."""
    form = start_mur5_with(u, "sample_office.mur")
    round_slot_rtb_13_14(u, form)
    for refused in ("0.3", "0.9001"):
        set_edit(u, form, "Диаметр", refused)
        close_box_refuses(u, form, "Диаметр", ROUND_SLOT_RANGE)
        expect_value(form, "Диаметр", refused)
        one_answer_per_click(u, form, "Диаметр", ROUND_SLOT_RANGE, (("Вычислить", "click"),))
    set_edit(u, form, "Диаметр", "0.6")
    close_box(u, DESIGN_FORM)
    u.program.no_window(DESIGN_FORM)
    form = reopen_design_form(u)
    tab(u, form, "Круглые щелевые диффузоры")
    expect_value(form, "Диаметр", "0.6")


@case
def main_close_box_asks_about_changes(u):
    """A changed project (the height left with Tab): the main window's close box asks as
    "Выход" does; Cancel keeps the program, No ends it. RQ asks the same for a typed flow."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Помещение")
    set_edit(u, form, "Высота", "3,5")
    close_to_main(u, form)
    close_box(u, MUR5_TITLE)
    answer(u, SAVE_QUESTION, button="Отмена")
    no_box_comes(u)
    expect(titles(u) == [MUR5_TITLE], f"Cancel did not keep the main window: {titles(u)}")
    close_box(u, MUR5_TITLE)
    answer(u, SAVE_QUESTION, button="Нет")
    wait_for("Mur5 to end", lambda: not u.program.alive())

    main = start_rq_with(u, "sample_silencer.pro")
    type_without_leaving(u, main, "Air volume flow rate - V", "6666")
    close_box(u, main.title)
    answer(u, "Save changes to sample_silencer.pro?", button="Cancel")
    no_box_comes(u)
    expect_value(main, "Air volume flow rate - V", "6666")
    expect(u.program.alive(), "RQ ended after Cancel")


@case
def room_length_and_width_count_as_changes(u):
    """A new room length alone makes "Выход" ask; "Да" proposes the project's own file, and
    saving it writes the length and keeps the program. A new width alone asks again."""
    form = start_mur5_with(u, "sample_office.mur")
    path = os.path.join(u.program.dir, "sample_office.mur")
    tab(u, form, "Помещение")
    set_edit(u, form, "Длина", "7")
    main = close_to_main(u, form)
    menu(u, main, "Файл", "Выход")
    answer(u, SAVE_QUESTION, button="Да")
    dialog = wait_for("the save dialog", lambda: next(
        (w for w in u.program.windows() if w.title != MUR5_TITLE and role(w.acc) == "dialog"),
        None))
    name = wait_for("the focus in the file name edit", lambda: next(
        (a for a in dialog.controls(("text",)) if focused(a)), None))
    expect(text_of(name) == "sample_office.mur",
           f"the save dialog proposes {text_of(name)!r}, not 'sample_office.mur'")
    u.log("Return")
    u.hand.key("Return")
    u.program.no_window(dialog.title)
    wait_for("the length in the file", lambda: room_line(path)[0] == "7.00", timeout=5)
    u.program.active_window(MUR5_TITLE)
    expect(u.program.alive(), "Mur5 ended after saving")

    menu(u, main, "Расчет", "Расчет воздухораспределения")
    form = u.program.active_window(DESIGN_FORM)
    set_edit(u, form, "Ширина", "4")
    click(u, form, "Закрыть")
    u.program.no_window(DESIGN_FORM)
    menu(u, main, "Файл", "Выход")
    answer(u, SAVE_QUESTION, button="Нет")
    wait_for("Mur5 to end", lambda: not u.program.alive())
    expect(room_line(path) == ["7.00", "5.00"], f"the file holds {room_line(path)}")


@case
def rq_close_box_keeps_the_project_data(u):
    """RQ's "Project Data": a name typed, then the close box: the project keeps it as after
    "Close" and asks to save it."""
    main = start_rq_with(u, "sample_silencer.pro")
    menu(u, main, "Project", "Project Data")
    data = u.program.active_window("Project Data")
    type_without_leaving(u, data, "Project", "Hall B")
    close_box(u, "Project Data")
    u.program.no_window("Project Data")
    menu(u, main, "Project", "Project Data")
    data = u.program.active_window("Project Data")
    expect_value(data, "Project", "Hall B")
    click(u, data, "Close")
    u.program.no_window("Project Data")
    menu(u, main, "File", "Exit")
    answer(u, "Save changes to sample_silencer.pro?", button="Cancel")
    expect(u.program.alive(), "RQ ended after Cancel")
