"""The cases of the user-path suite. A case is a function of the run's Context; it starts its
program, drives it as a user would and checks what the screen and the files show."""

import os

from driver import (CaseFailure, expect, extents, focused, names_match, role, showing, squeeze,
                    text_of, wait_for, walk)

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


def start_mur5_with(u, project):
    """Mur5 started, `project` opened through "Файл" → "Открыть", the design form shown."""
    p = u.start("Mur5")
    u.program = p
    main = p.active_window(MUR5_TITLE)
    menu(u, main, "Файл", "Открыть")
    open_file(u, "Открыть", os.path.join(p.dir, project))
    data = p.active_window("Данные о проекте")
    u.hand.click(data.button("Расчет воздухораспределения"))
    return p.window(DESIGN_FORM)


RQ_TITLE = "Tarvo RQ - "  # the window's title goes on with the project's file name


def start_rq_with(u, project):
    """RQ started and `project` opened through "File" → "Open..."; returns the main window."""
    p = u.start("RQ")
    u.program = p
    main = p.active_window(RQ_TITLE, exact=False)
    menu(u, main, "File", "Open...")
    open_file(u, wait_for("the open dialog", lambda: next(
        (w.title for w in p.windows() if w.acc.getRoleName() == "dialog"), None)),
        os.path.join(p.dir, project))
    return p.active_window(RQ_TITLE + project, exact=False)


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


def fill(u, form, *pairs):
    """Types each (edit, text) and leaves it with Tab, as a user fills a form."""
    for name, text in pairs:
        set_edit(u, form, name, text)


def titles(u):
    return sorted(w.title for w in u.program.windows())


def answer(u, box, how):
    """Answers a message box: "click" its OK at a hand's pace, "quick" at once, "Return" with
    the key. Waits until it is gone."""
    u.log(f"answer '{box_text(box)}' with {how}")
    if how == "Return":
        wait_for("the box to have the focus", lambda: any(focused(a) for a in box.controls()))
        u.hand.key("Return")
    else:
        ok = ok_button(box)
        (u.hand.click if how == "click" else u.hand.quick_click)(ok)
    wait_for("the box to close", lambda: not showing(box.acc))


def ok_button(window):
    """The OK of a box: Qt's Russian translation spells it in Cyrillic."""
    return wait_for("its OK button", lambda: window.find("OK", ("push button",)) or
                    window.find("ОК", ("push button",)))


def box_text(box):
    return " | ".join(t for t in (squeeze(x) for x in box.texts()) if t)


def one_box(u, text):
    """Waits for the box saying `text` and checks that it is the only one on the screen."""
    box = u.program.message_box(text)
    boxes = u.program.message_boxes()
    expect(len(boxes) == 1, "boxes at once: " + " / ".join(box_text(b) for b in boxes))
    return box


def no_box(u):
    boxes = u.program.message_boxes()
    expect(not boxes, "a box stands: " + " / ".join(box_text(b) for b in boxes))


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


def no_box_comes(u, within=0.5):
    """After a box was answered: none comes back by itself. A box that would come back is
    shown as soon as the program has run the events queued behind the answered one, so half
    a second without one shows there is none."""
    try:
        box = wait_for("a box", lambda: next(iter(u.program.message_boxes()), None), within)
    except CaseFailure:
        return
    raise CaseFailure(f"a box came back without a click: {box_text(box)}")


def refused_then_clicks(u, form, field, text, message, first, clicks):
    """Types `text` into `field` and leaves it with Tab: its `message`, answered `first`; then
    the clicks of one_answer_per_click."""
    set_edit(u, form, field, text)
    answer(u, one_box(u, message), first)
    one_answer_per_click(u, form, field, message, clicks)


def one_answer_per_click(u, form, field, message, clicks):
    """The refused `field` keeps the focus: each click of a command gives its message once and
    nothing else, and the box answered stays answered."""
    before = titles(u)
    for button, how in clicks:
        u.log(f"click '{button}'")
        u.hand.click(form.button(button))
        answer(u, one_box(u, message), how)
        no_box_comes(u)
        expect(titles(u) == before, f"'{button}' opened a window: {titles(u)}")
        expect(focused(form.edit(field)), f"'{field}' lost the focus")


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
    room(u, form, "10", "6", "3")
    tab(u, form, "Круглые щелевые диффузоры")
    choose(u, form, "RTB-13/1", "RTB-13/14")
    fill(u, form, ("X1", "4"), ("X2", "5.5"), ("X3", "2"), ("X4", "3.2"),
         ("Количество воздуховодов : nl", "1"), ("Количество диффузоров : nb", "1"),
         ("H", "2.6"))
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
    answer(u, one_box(u, "Tarvo MUR разместила один диффузор."), "click")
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
    u.log("click 'Вычислить'")
    u.hand.click(form.button("Вычислить"))
    answer(u, one_box(u, "Ограничение по расходу воздуха через воздухораспределитель."), "click")
    results = u.program.active_window("Переменные диффузоры VA-8")
    no_box_comes(u)
    text = "\n".join(results.texts())
    expect("Угол поворота лопаток : Угол = 30°" in text, "no results text")
    expect("vH1, vL не вычисляются" in text, "no line says why the velocities are left out")
    expect("Уровень звука не вычисляется" in text, "no line says why the sound is left out")
    wait_for("the results window painted", lambda: u.session.painted(results.title))
    u.hand.click(results.button("Закрыть"))
    u.program.no_window(results.title)


@case
def open_and_new_ask_before_dropping_changes(u):
    """A changed project is not dropped by "Открыть" or "Новый проект" without the question
    that closing asks: Cancel keeps it, No goes on."""
    form = start_mur5_with(u, "sample_office.mur")
    room(u, form, "6", "5", "3.2")  # the room height marks the project changed
    u.hand.click(form.button("Закрыть"))
    u.program.no_window(DESIGN_FORM)
    data = u.program.active_window("Данные о проекте")
    u.hand.click(data.button("Закрыть"))
    main = u.program.active_window(MUR5_TITLE)
    question = "Сохранить изменения в расчете ?"
    for entry, answer_with, then in (("Открыть", "Отмена", None),
                                     ("Новый проект", "Отмена", None),
                                     ("Новый проект", "Нет", "Данные о проекте")):
        menu(u, main, "Файл", entry)
        box = one_box(u, question)
        u.log(f"answer '{answer_with}'")
        u.hand.click(box.button(answer_with))
        if then is None:
            no_box_comes(u)
            expect(titles(u) == [MUR5_TITLE], f"'{entry}' went on after Cancel: {titles(u)}")
        else:
            u.program.active_window(then)


@case
def print_proposes_the_project_pdf(u):
    """The print dialog proposes "<project>.pdf" beside the project, and printing writes it."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Решетки")
    u.hand.click(form.button("Вычислить"))
    results = u.program.active_window("Решетки")
    u.hand.click(results.button("Напечатать"))
    dialog = u.program.active_window("Печать")
    want = os.path.join(u.program.dir, "sample_office.pdf")
    expect(text_of(dialog.edit("Вывод в файл:")) == want,
           f"the dialog proposes {text_of(dialog.edit('Вывод в файл:'))!r}, not {want!r}")
    u.hand.click(dialog.button("Печать"))
    u.program.no_window("Печать")

    def written():
        if not os.path.exists(want):
            return False
        with open(want, "rb") as f:
            data = f.read()
        return data.startswith(b"%PDF") and b"%%EOF" in data[-64:]
    wait_for(f"{want} written", written)


@case
def rq_opens_the_sample(u):
    """RQ opens its sample project through its menu and file dialog and shows its values."""
    main = start_rq_with(u, "sample_silencer.pro")
    expect_value(main, "Air volume flow rate - V", "8000.0")
