"""The README's first walk-throughs, step by step as they are written there."""

import os

from driver import expect, role, text_of, wait_for
from steps import (DESIGN_FORM, RQ_TITLE, answer, case, click, close_with, expect_value, menu,
                   no_box, open_file, start_mur5, start_rq_with, tab)


def current_page(form, name):
    """True when the form's page control shows the page `name`."""
    return form.find(name, ("page tab list",)) is not None


@case
def mur5_walkthrough(u):
    """Open the office, read its data, the criteria, the design form on "Помещение", then
    "Решетки" and "Вычислить": the results window with its text."""
    main = start_mur5(u)
    p = u.program
    menu(u, main, "Файл", "Открыть")                                        # step 1
    open_file(u, "Открыть", os.path.join(p.dir, "sample_office.mur"))
    close_with(u, "Данные о проекте", "Закрыть")
    menu(u, main, "Расчет", "Критерии для расчета")                          # step 2
    close_with(u, "Критерии для расчета", "Закрыть")
    menu(u, main, "Расчет", "Расчет воздухораспределения")                   # step 3
    form = p.window(DESIGN_FORM)
    wait_for("the design form on 'Помещение'", lambda: current_page(form, "Помещение"))
    tab(u, form, "Решетки")
    click(u, form, "Вычислить")                                              # step 4
    results = p.window("Решетки")
    no_box(u)
    before = {w.title for w in p.windows()}
    click(u, results, "Напечатать")                                          # step 5
    dialog = wait_for("the print dialog",
                      lambda: next((w for w in p.windows() if w.title not in before), None))
    u.log(f"'{dialog.title}': Escape")
    u.hand.key("Escape")
    p.no_window(dialog.title)
    tab(u, results, "Результаты")
    wait_for("the results text", lambda: any("vH1" in t for t in results.texts()))


def result_keys(window):
    """The keys the results of the silencer search list."""
    keys = []
    for a in window.controls():
        if role(a) in ("table cell", "label", "text") and text_of(a).startswith("RQ-"):
            keys.append(text_of(a))
    return keys


@case
def rq_walkthrough(u):
    """Open the silencer, "De 250" and "De Graph", "Calculate" (cleared first), a variant of
    the ranked list taken, "List" and "Print Preview"."""
    main = start_rq_with(u, "sample_silencer.pro")                           # step 1
    click(u, main, "De 250")                                                 # step 2
    answer(u, "Attenuation at the frequency of 250 Hz", "Return")
    click(u, main, "De Graph")
    close_with(u, "De Graph", "Close")
    click(u, main, "Calculate")                                              # step 3
    answer(u, "Geometry of the silencer is completely defined")
    length = main.edit("Length of the silencer - L [mm]")
    wait_for("the geometry emptied", lambda: text_of(length) == "")
    click(u, main, "Calculate")
    results = u.program.window("Results of the calculation")
    keys = wait_for("the ranked variants", lambda: result_keys(results))
    lengths = {k.split("-")[5] for k in keys}
    expect(len(lengths) >= 3, f"the variants have the lengths {sorted(lengths)} only")
    click(u, results, "OK")
    u.program.no_window("Results of the calculation")
    wait_for("the variant's length taken", lambda: text_of(length) != "")
    click(u, main, "List")                                                   # step 4
    close_with(u, "List", "Close")
    click(u, main, "Print Preview")                                          # step 5
    close_with(u, "Print Preview", "OK")
    expect(RQ_TITLE in main.title, "the main window is gone")


@case
def rq_opens_the_sample(u):
    """RQ opens its sample project through its menu and file dialog and shows its values."""
    main = start_rq_with(u, "sample_silencer.pro")
    expect_value(main, "Air volume flow rate - V", "8000.0")
