"""Cases of edits that show what the commands use: the round slot sample's length, a lone
slot diffuser's end distance, a typed flow that stays the user's, letters in a number edit, and
the nozzle duct box that checks a typed diameter once."""

from driver import expect, focused, text_of, wait_for
from steps import (answer, case, choose, click, expect_value, fill, no_box, no_box_comes,
                   one_box, set_edit, start_mur5_with, start_rq_with, tab, titles)


@case
def round_slot_sample_computes_its_length(u):
    """The sample's round slot tab: RTB-13/4 on a 0.4 m duct, the read-only length (0.8) never
    visited, one duct of one diffuser: the flow per metre and the results use 120 l/s over
    0.8 m, not a length of 0."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Круглые щелевые диффузоры")
    choose(u, form, "RTB-13/1", "RTB-13/4")
    set_edit(u, form, "Диаметр", "0.4", leave=None)  # left by the click into X1
    fill(u, form, ("X1", "4"), ("X2", "2"), ("X3", "2"), ("X4", "2.2"),
         ("Количество воздуховодов : nl", "1"), ("Количество диффузоров : nb", "1"),
         ("H", "2.6"))
    expect_value(form, "Vol", "150.0")
    click(u, form, "Вычислить")
    results = u.program.active_window("Круглые щелевые диффузоры", exact=False)
    no_box(u)
    tab(u, results, "Результаты")
    text = "\n".join(results.texts())
    expect("Vol = 150.0л/с м" in text, "the results do not use 150 l/s per metre:\n" + text)
    expect("струя не образуется" not in text, "the results say no jet forms:\n" + text)


@case
def a_lone_slot_diffusers_end_follows_its_start(u):
    """Slot diffusers in the ceiling of the 6 × 5 m office, 2 m long, one row of one: X2 is
    the rest of the room as soon as X1 is given, X4 as soon as X3 is, and "Вид размещения"
    shows that placement without a word."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Щелевые диффузоры")
    fill(u, form, ("Длина", "2"), ("по длине - nl", "1"), ("по ширине - nb", "1"))
    expect_value(form, "X2", "6.00")
    set_edit(u, form, "X1", "4")
    expect_value(form, "X2", "2.00")
    set_edit(u, form, "X3", "2")
    expect_value(form, "X4", "1.00")
    before = titles(u)
    click(u, form, "Вид размещения")
    wait_for("the placement view", lambda: titles(u) != before or u.program.message_boxes())
    no_box(u)


@case
def a_typed_flow_stays_the_users_after_it_was_emptied(u):
    """On the nozzle, grille and diffuser tabs: the rate emptied, a flow typed twice, emptied
    and left, the air change it derived tabbed through; a new flow then derives the rate and
    the air change again, without the message that asks to clear the rate."""
    form = start_mur5_with(u, "sample_office.mur")
    for name in ("Сопла", "Решетки", "Диффузоры"):
        tab(u, form, name)
        set_edit(u, form, "Норма воздухообмена", "")
        set_edit(u, form, "Воздухообмен", "1000000")
        set_edit(u, form, "Воздухообмен", "44")
        expect_value(form, "Норма воздухообмена", "1.5")
        expect_value(form, "Кратность воздухообмена", "1.8")
        set_edit(u, form, "Воздухообмен", "")
        change = form.edit("Кратность воздухообмена")
        wait_for("the focus in the air change", lambda: focused(change))
        u.log("Tab")
        u.hand.key("Tab")
        wait_for("the focus past the air change", lambda: not focused(change))
        set_edit(u, form, "Воздухообмен", "150")
        no_box_comes(u)
        expect_value(form, "Норма воздухообмена", "5.0")
        expect_value(form, "Кратность воздухообмена", "6.0")


@case
def letters_in_a_design_number_edit_are_refused(u):
    """"abc" in the rate and in the flow of the grille tab: the edit's message once, the focus
    kept; nothing derived from it, and a number typed over it is taken."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Решетки")
    for name, message in (("Норма воздухообмена", "Определите норму воздухообмена !"),
                          ("Воздухообмен", "Определите воздухообмен !")):
        edit = set_edit(u, form, name, "abc")
        answer(u, one_box(u, message))
        no_box_comes(u)
        expect(focused(edit), f"'{name}' lost the focus")
        expect_value(form, name, "abc")
        set_edit(u, form, name, "")
    set_edit(u, form, "Воздухообмен", "150")
    expect_value(form, "Норма воздухообмена", "5.0")


@case
def letters_in_a_silencer_number_edit_are_refused(u):
    """"abc" as the silencer's velocity limit: its message once, the edit emptied and the
    focus kept, as for a number it refuses."""
    main = start_rq_with(u, "sample_silencer.pro")
    name = "Maximum air velocity - vsmax [m/s]"
    edit = set_edit(u, main, name, "abc")
    answer(u, one_box(u, "Error: Maximum air velocity is not a finite number !"))
    no_box_comes(u)
    expect(focused(edit), f"'{name}' lost the focus")
    expect_value(main, name, "")


@case
def a_typed_duct_diameter_is_checked_when_left(u):
    """Nozzles on one duct, page "Воздуховод": typing 2, 5, 0 into "D [мм]" gives no box on the
    way, nor leaving with 250; 9 (no duct) gives the minimum's message once, on leaving."""
    form = start_mur5_with(u, "sample_office.mur")
    tab(u, form, "Сопла")
    choose(u, form, "Одна стена", "Один воздуховод")
    tab(u, form, "Воздуховод")
    for typed, message in (("250", None), ("9", "Минимальный диаметр воздуховода 0.200м !")):
        box = form.edit_by_label("D")
        u.log(f"'D' := {typed!r}, key by key")
        u.hand.click(box)
        wait_for("the focus in 'D'", lambda: focused(box) or any(focused(a) for a in box))
        u.hand.select_all_and_clear()
        for key in typed:
            u.hand.type(key)
            no_box_comes(u)
        u.log("Tab")
        u.hand.key("Tab")
        if message is None:
            no_box_comes(u)
        else:
            answer(u, one_box(u, message))
            no_box_comes(u)
    expect(text_of(form.edit("vk")) != "", "no duct velocity shown")
