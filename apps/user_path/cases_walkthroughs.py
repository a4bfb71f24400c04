"""The README's first walk-throughs, step by step as they are written there."""

import os
import zipfile

from driver import expect, role, text_of, wait_for
from steps import (DESIGN_FORM, RQ_TITLE, answer, box_text, case, click, close_with, expect_pdf,
                   expect_texts, expect_value, menu, no_box, one_box, open_file, set_edit,
                   start_mur5, start_rq_with, tab, value)


def current_page(form, name):
    """True when the form's page control shows the page `name`."""
    return form.find(name, ("page tab list",)) is not None


@case
def mur5_walkthrough(u):
    """The README's walk-through of Mur5, each step checked for what it says: the office of
    6 × 5 × 3 m with two grilles and its data; its criteria, one changed and kept; the design
    form on "Помещение"; the grille results with the section and the text; the print dialog
    proposing the project's PDF."""
    main = start_mur5(u)
    p = u.program
    menu(u, main, "Файл", "Открыть")                                        # step 1
    open_file(u, "Открыть", os.path.join(p.dir, "sample_office.mur"))
    expect_value(p.active_window("Данные о проекте"), "Проект", "Пример: офис")
    close_with(u, "Данные о проекте", "Закрыть")
    menu(u, main, "Расчет", "Критерии для расчета")                          # step 2
    criteria = p.active_window("Критерии для расчета")
    expect_value(criteria, "Оптимальная темп. помещения", "22.0")
    expect_value(criteria, "Относительная влажность", "50")
    set_edit(u, criteria, "Относительная влажность", "60")  # the optimum follows
    close_with(u, "Критерии для расчета", "Закрыть")
    menu(u, main, "Расчет", "Критерии для расчета")
    criteria = p.active_window("Критерии для расчета")
    expect_value(criteria, "Относительная влажность", "60")
    optimum = value(criteria, "Оптимальная темп. помещения")
    expect(optimum not in ("", "22.0"), f"the optimum at 60 % is {optimum!r}")
    close_with(u, "Критерии для расчета", "Закрыть")
    menu(u, main, "Расчет", "Расчет воздухораспределения")                   # step 3
    form = p.active_window(DESIGN_FORM)
    wait_for("the design form on 'Помещение'", lambda: current_page(form, "Помещение"))
    for name, want in (("Длина", "6.0"), ("Ширина", "5.0"), ("Высота", "3.0")):
        expect_value(form, name, want)
    tab(u, form, "Решетки")
    for name, want in (("Воздухообмен", "120.0"), ("Vol", "60.0"), ("по ширине - nb", "2"),
                       ("Оптимальная температура помещения", optimum)):
        expect_value(form, name, want)  # two grilles of 60 l/s, at the criteria's optimum
    click(u, form, "Вычислить")                                              # step 4
    results = p.active_window("Решетки")
    no_box(u)
    wait_for("the room section drawn", lambda: u.session.painted(results.title))
    tab(u, results, "Результаты")
    expect_texts(results, "Типоразмер приточной решетки : PN-1", "Vol = 60л/с",
                 f"Оптимальная температура воздуха : {optimum}°C")
    click(u, results, "Напечатать")                                          # step 5
    dialog = p.active_window("Печать")
    expect_value(dialog, "Вывод в файл:", os.path.join(p.dir, "sample_office.pdf"))
    u.hand.key("Escape")
    p.closed(dialog)


def result_keys(window):
    """The keys the results of the silencer search list."""
    keys = []
    for a in window.controls():
        if role(a) in ("table cell", "label", "text") and text_of(a).startswith("RQ-"):
            keys.append(text_of(a))
    return keys


RQ_EDITS = {"B": "Width of the silencer - B", "H": "Height of the silencer - H",
            "L": "Length of the silencer - L", "n": "Number of splitters - n",
            "s": "Distance between the splitters - s"}


def key_values(key):
    """A silencer's key RQ-<series>-<d>-<B>-<H>-<L>-<s>-<n> as {"B": "980", ...}."""
    parts = key.split("-")
    return dict(zip(("d", "B", "H", "L", "s", "n"), parts[2:]))


@case
def rq_walkthrough(u):
    """The README's walk-through of RQ, each step checked for what it says: the sample's
    silencer and flow; 14 dB at 250 Hz and its chart; the complete geometry's message, the
    geometry emptied and the variants of 500 to 1250 mm, one taken; the three sample lines and
    their workbook; the data sheet's seven languages and its PDF."""
    main = start_rq_with(u, "sample_silencer.pro")                           # step 1
    for edit, want in (("B", "800.0"), ("H", "600.0"), ("L", "1500.0")):
        expect_value(main, RQ_EDITS[edit], want)
    expect_value(main, "Air volume flow rate - V", "8000.0")
    expect_value(main, "Requested attenuation - De250", "12.0")
    click(u, main, "De 250")                                                 # step 2
    box = one_box(u, "Attenuation at the frequency of 250 Hz")
    expect("Attenuation at the frequency of 250 Hz is 14 dB" in box_text(box),
           f"De 250 says: {box_text(box)}")
    answer(u, box, "Return")
    click(u, main, "De Graph")
    graph = u.program.active_window("De Graph")
    wait_for("the chart drawn", lambda: u.session.painted(graph.title))
    close_with(u, "De Graph", "Close")
    click(u, main, "Calculate")                                              # step 3
    answer(u, "Geometry of the silencer is completely defined !")
    for name in RQ_EDITS.values():
        expect_value(main, name, "")
    click(u, main, "Calculate")
    results = u.program.active_window("Results of the calculation")
    keys = wait_for("the ranked variants", lambda: result_keys(results))
    lengths = sorted({int(key_values(k)["L"]) for k in keys})
    expect(lengths[0] == 500 and lengths[-1] == 1250,
           f"the variants are {lengths[0]} to {lengths[-1]} mm long")
    taken = keys[1]
    u.log(f"take {taken}")
    u.hand.click(results.get(taken, ("table cell",)))
    click(u, results, "OK")
    u.program.closed(results)
    for edit, want in key_values(taken).items():
        if edit in RQ_EDITS:
            wait_for(f"{edit} of {taken} taken",
                     lambda: float(text_of(main.edit(RQ_EDITS[edit])) or "nan") == float(want))
    click(u, main, "List")                                                   # step 4
    listed = u.program.active_window("List")
    lines = result_keys(listed)
    expect(len(lines) == 3, f"the list shows {lines}")
    workbook = os.path.join(u.case_dir, "list.xlsx")
    click(u, listed, "Export to XLS")
    open_file(u, "Save As", workbook)
    wait_for("the workbook with the three lines", lambda: all(
        k in workbook_text(workbook) for k in lines))
    close_with(u, "List", "Close")
    click(u, main, "Print Preview")                                          # step 5
    preview = u.program.active_window("Print Preview")
    languages = [a.name for a in preview.controls(("radio button",))]
    expect(len(languages) == 7, f"the data sheet's languages: {languages}")
    click(u, preview, "Print")
    printed = os.path.join(u.case_dir, "sheet.pdf")
    dialog = u.program.active_window("Print")
    set_edit(u, dialog, "Output file:", printed, leave=None)
    click(u, dialog, "Print")
    u.program.closed(dialog)
    expect_pdf(printed)
    close_with(u, "Print Preview", "OK")
    expect(main.title == RQ_TITLE + "sample_silencer.pro", "the main window is gone")


def workbook_text(path):
    """Every text of the workbook's parts ("" while it is not written)."""
    try:
        with zipfile.ZipFile(path) as z:
            return "".join(z.read(n).decode("utf-8", "replace") for n in z.namelist())
    except (OSError, zipfile.BadZipFile):
        return ""


@case
def rq_opens_the_sample(u):
    """RQ opens its sample project through its menu and file dialog and shows its values."""
    main = start_rq_with(u, "sample_silencer.pro")
    expect_value(main, "Air volume flow rate - V", "8000.0")
