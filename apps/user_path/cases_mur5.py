"""Cases of the design program: a refused edit keeps the focus and each click gives its message
once; the m³/h dialog; the VA-8 limit; the question before a changed project is dropped;
printing to a file."""

import os

from driver import expect, focused, text_of, wait_for
from steps import (DESIGN_FORM, MUR5_TITLE, answer, case, choose, click, close_with, expect_pdf,
                   expect_value, fill, menu, no_box_comes, one_answer_per_click, open_file,
                   refused_then_clicks, room, round_slot_rtb_13_14, set_edit, start_mur5,
                   start_mur5_with, tab, titles, value)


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


@case
def refused_count_stops_the_next_click(u):
    """A count whose spacing is refused keeps the focus: neither the click that tried to leave
    nor the next ones run their command, and each gives the message once. (The short spacing
    stays stored, and the flow per diffuser follows the count: that is the tab's rule.)"""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Диффузоры")
    fill(u, form, ("X1", "1.5"), ("X2", "1.5"), ("X3", "1.25"), ("X4", "1.25"),
         ("по длине - nl", "2"), ("по ширине - nb", "2"))
    set_edit(u, form, "по длине - nl", "10", leave=None)
    one_answer_per_click(u, form, "по длине - nl", "Минимальное расстояние между диффузорами",
                         (("Вычислить", "Return"), ("Вид размещения", "click"),
                          ("Вычислить", "quick")))


@case
def refused_diameter_stops_the_results(u):
    """A diameter out of its range keeps the focus after its message: "Вычислить" gives the
    message again and opens nothing."""
    form = start_mur5_with(u, "sample_office.mur")
    round_slot_rtb_13_14(u, form)
    refused_then_clicks(
        u, form, "Диаметр", "0.9001",
        "Диаметр воздуховода выходит за допустимый диапазон [ 0.500 - 0.900 ] !", "click",
        (("Вычислить", "quick"), ("Вычислить", "Return")))


@case
def one_box_per_click(u):
    """A refused edit answers each click with its own message once; no second box stands
    over it and none comes back after Return."""
    form = start_mur5_with(u, "sample_office.mur")
    room(u, form, "10", "6", "3")
    tab(u, form, "Щелевые диффузоры")
    fill(u, form, ("Длина", "2"), ("X1", "4"), ("X2", "4"), ("X3", "3"), ("X4", "3"),
         ("по длине - nl", "1"))
    refused_then_clicks(u, form, "по ширине - nb", "2",
                        "Минимальное расстояние между диффузорами 0.1м !", "click",
                        (("Вычислить", "Return"), ("Вычислить", "Return"), ("Вычислить", "quick")))
    set_edit(u, form, "по ширине - nb", "1")
    answer(u, "Tarvo MUR разместила один диффузор.")
    tab(u, form, "Круглые щелевые диффузоры")
    refused_then_clicks(u, form, "X1", "", "Определите расстояние от левой стены !", "Return",
                        (("Вычислить", "Return"), ("Вычислить", "click")))


@case
def va8_flow_limit_once(u):
    """A VA-8 over its flow limit: the limit's message once for one click, then the results
    window, painted, with a line saying why the velocities and the sound are left out."""
    form = start_mur5_with(u, "sample_office.mur")
    room(u, form, "10", "6", "3")
    tab(u, form, "Переменные диффузоры")
    choose(u, form, "DE-11   ПЕРЕМЕННЫЙ ВИХРЕВОЙ ДИФФУЗОР", "VA-8   ПЕРЕМЕННЫЙ ВИХРЕВОЙ ДИФФУЗОР")
    form.get("425", ("combo box",))
    fill(u, form, ("Норма воздухообмена", "4"), ("Высота установки", "3"), ("X1", "2.5"),
         ("X2", "2.5"), ("X3", "1.5"), ("X4", "1.5"), ("по длине - nl", "2"),
         ("по ширине - nb", "2"))
    expect_value(form, "Vol", "60.0")
    click(u, form, "Вычислить")
    answer(u, "Ограничение по расходу воздуха через воздухораспределитель.")
    no_box_comes(u)
    results = u.program.active_window("Переменные диффузоры VA-8")
    text = "\n".join(results.texts())
    expect("Угол поворота лопаток : Угол = 30°" in text, "no results text")
    expect("vH1, vL не вычисляются" in text, "no line says why the velocities are left out")
    expect("Уровень звука не вычисляется" in text, "no line says why the sound is left out")
    wait_for("the results window painted", lambda: u.session.painted(results.title))
    click(u, results, "Закрыть")
    u.program.no_window(results.title)


SAMPLE = "sample_office.mur"
QUESTION = "Сохранить изменения в расчете ?"


def open_sample(u, main):
    """"Файл" → "Открыть" the sample office; its data window closed."""
    menu(u, main, "Файл", "Открыть")
    open_file(u, "Открыть", os.path.join(u.program.dir, SAMPLE))
    close_with(u, "Данные о проекте", "Закрыть")


def room_height(u, main, height=None):
    """The room's height as "Расчет" → "Расчет воздухораспределения" shows it on "Помещение"
    (typed first when `height` is given); the design form closed again."""
    menu(u, main, "Расчет", "Расчет воздухораспределения")
    form = u.program.active_window(DESIGN_FORM)
    tab(u, form, "Помещение")
    if height is not None:
        set_edit(u, form, "Высота", height)
        expect_value(form, "Высота", height)
    shown = value(form, "Высота")
    close_with(u, DESIGN_FORM, "Закрыть")
    return shown


@case
def open_and_new_ask_before_dropping_changes(u):
    """A changed project is not dropped by "Открыть" or "Новый проект" without the question
    that closing asks: Cancel keeps it with the changed value, No goes on and saves nothing."""
    main = start_mur5(u)
    open_sample(u, main)
    room_height(u, main, "3.2")
    for entry in ("Открыть", "Новый проект"):
        menu(u, main, "Файл", entry)
        answer(u, QUESTION, button="Отмена")
        no_box_comes(u)
        expect(titles(u) == [MUR5_TITLE], f"'{entry}' went on after Cancel: {titles(u)}")
    shown = room_height(u, main)
    expect(shown == "3.2", f"after Cancel the room is {shown} m high, not 3.2")
    menu(u, main, "Файл", "Новый проект")
    answer(u, QUESTION, button="Нет")
    close_with(u, "Данные о проекте", "Закрыть")
    open_sample(u, main)
    shown = room_height(u, main)
    expect(shown == "3.0", f"No saved the project: it opens {shown} m high, not 3.0")


@case
def yes_saves_before_open_and_new(u):
    """Yes on the question of "Новый проект" and of "Открыть" saves the changed project
    first, through "Сохранить как": opened again, the file shows the height typed."""
    main = start_mur5(u)
    open_sample(u, main)
    for entry, height in (("Новый проект", "3.3"), ("Открыть", "3.4")):
        room_height(u, main, height)
        menu(u, main, "Файл", entry)
        answer(u, QUESTION, button="Да")
        saved = os.path.join(u.program.dir, f"saved {height}.mur")
        open_file(u, "Сохранить как", saved)
        if entry == "Новый проект":
            close_with(u, "Данные о проекте", "Закрыть")
            menu(u, main, "Файл", "Открыть")
        open_file(u, "Открыть", saved)
        close_with(u, "Данные о проекте", "Закрыть")
        shown = room_height(u, main)
        expect(shown == height, f"Yes on '{entry}' did not save: the file opens {shown} m "
                                f"high, not {height}")


@case
def print_proposes_the_project_pdf(u):
    """The print dialog proposes "<project>.pdf" beside the project, and printing writes it."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Решетки")
    click(u, form, "Вычислить")
    results = u.program.active_window("Решетки")
    click(u, results, "Напечатать")
    dialog = u.program.active_window("Печать")
    want = os.path.join(u.program.dir, "sample_office.pdf")
    expect(text_of(dialog.edit("Вывод в файл:")) == want,
           f"the dialog proposes {text_of(dialog.edit('Вывод в файл:'))!r}, not {want!r}")
    click(u, dialog, "Печать")
    u.program.no_window("Печать")
    expect_pdf(want)

