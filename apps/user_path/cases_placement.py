"""Placements past a wall: a terminal outside the room, whether its distance was typed or
followed from the counts, is refused by "Вычислить" and by "Вид размещения" with the message
of the edit to mend, the focus in it, and no window opened."""

from steps import (DESIGN_FORM, answer, case, choose, expect_value, fill, no_box_comes, one_box,
                   room, set_edit, start_mur5_with, tab, titles)
from driver import expect, focused


def refused_by_both_commands(u, form, message, field):
    """"Вычислить", then "Вид размещения": each gives `message` once and opens nothing, and
    the focus goes to (or stays in) `field`."""
    for button in ("Вычислить", "Вид размещения"):
        before = titles(u)
        u.log(f"click '{button}'")
        u.hand.click(form.button(button))
        answer(u, one_box(u, message), "click")
        no_box_comes(u)
        expect(titles(u) == before, f"'{button}' opened a window: {titles(u)}")
        expect(focused(form.edit(field)), f"'{button}' left the focus out of '{field}'")


@case
def a_nozzle_past_its_wall_is_refused(u):
    """Nozzles, one wall in a 6 m wide room: X3 7 with one nozzle puts X4 at -1.00, which the
    commands refuse (they computed it and drew the nozzle beside the plan); on the ceiling a
    typed X1 of -1 is refused as it is left, and again by "Вычислить"."""
    form = start_mur5_with(u, "sample_office.mur")
    room(u, form, "10", "6", "4")
    tab(u, form, "Сопла")
    set_edit(u, form, "Норма воздухообмена", "")
    set_edit(u, form, "Воздухообмен", "44")
    fill(u, form, ("X3", "7"), ("X4", "1"), ("по ширине - nb", "1"), ("H", "3"))
    expect_value(form, "X4", "-1.00")
    refused_by_both_commands(
        u, form, "Минимальное расстояние от верхней стены (по плану) до сопла - 0,1м !", "X4")

    set_edit(u, form, "X4", "1", leave=None)  # mended, then the ceiling
    choose(u, form, "Одна стена", "Потолок")
    fill(u, form, ("X3", "1"), ("X4", "5"), ("H", "3.5"), ("X2", "11"))
    set_edit(u, form, "X1", "-1")
    answer(u, one_box(u, "Определите расстояние от левой стены !"), "click")
    no_box_comes(u)
    expect(focused(form.edit("X1")), "the refused X1 lost the focus")
    before = titles(u)
    u.hand.click(form.button("Вычислить"))
    answer(u, one_box(u, "Определите расстояние от левой стены !"), "click")
    expect(titles(u) == before, f"'Вычислить' opened a window: {titles(u)}")
    expect(u.program.window(DESIGN_FORM) is not None, "the design form is gone")


@case
def a_round_slot_row_past_its_wall_is_refused(u):
    """Round slot diffusers across a 6 m wide room: X3 7 with one diffuser, whose X4 follows as
    -1.00; then four from X3 1 with X4 1 (db follows as 1.33) and X4 6 typed: 11 m of
    diffusers on a 6 m wall, which the commands computed and drew off the plan."""
    form = start_mur5_with(u, "sample_office.mur")
    room(u, form, "10", "6", "3")
    tab(u, form, "Круглые щелевые диффузоры")
    choose(u, form, "RTB-13/1", "RTB-13/4")
    fill(u, form, ("Диаметр", "0.4"), ("X1", "4"), ("X2", "6"), ("X3", "7"), ("X4", "1"),
         ("Количество воздуховодов : nl", "1"), ("Количество диффузоров : nb", "1"),
         ("H", "2.6"))
    expect_value(form, "X4", "-1.00")
    refused_by_both_commands(
        u, form, "Задайте расстояние от верхней границы плана помещения !", "X4")

    # The end distance of a lone diffuser follows its start: X4 is typed again after X3.
    fill(u, form, ("X4", "1"), ("X3", "1"), ("X4", "1"), ("Количество диффузоров : nb", "4"))
    expect_value(form, "db", "1.33")
    set_edit(u, form, "X4", "6")
    refused_by_both_commands(u, form, "Размещение выходит за пределы помещения !", "X4")
