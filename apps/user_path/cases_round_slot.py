"""Cases of the round slot diffusers' results as a user enters a design on the tab: the jet's
velocity at the zone's edge does not step with a tenth of a millimetre of mounting height, and
a jet that has slowed below the allowed velocity before the zone shows the velocity it reaches
the zone with."""

import re

from steps import case, choose, expect_value, fill, room, set_edit, start_mur5_with, tab
from driver import expect

TAB = "Круглые щелевые диффузоры"
RESULTS = "Круглые щелевые диффузоры"
MODES = ("Охлаждение - в одну сторону влево (горизонтально)",
         "Охлаждение - в две стороны ( горизонтально )",
         "Охлаждение - в противоположные стороны ( горизонтально )")


def enter_design(u, form, d):
    """The room on "Помещение", then the tab as a user fills it from the top: the criteria and
    the room's air flow (the rate emptied first, so that the flow is the user's), the mode and
    size, the duct's diameter, the wall distances and counts (the tab spaces the ducts and the
    diffusers itself and shares the air flow out over their 0.8 m each) and the height."""
    room(u, form, d["L"], d["W"], d["H"])
    fill(u, form, ("Высота обслуживаемой зоны", d["zone"]))
    tab(u, form, TAB)
    fill(u, form, ("Оптимальная температура помещения", d["room"]),
         ("Температура притока", d["supply"]), ("Допустимая подвижность воздуха", d["va"]),
         ("Норма воздухообмена", ""), ("Воздухообмен", d["flow"]))
    choose(u, form, MODES[0], d["mode"])
    if d["size"] is not None:
        choose(u, form, d["size"][0], d["size"][1])
    fill(u, form, ("Диаметр", d["D"]), ("X1", d["X1"]),
         ("X2", d["X2"]), ("X3", d["X3"]), ("X4", d["X4"]),
         ("Количество воздуховодов : nl", d["nl"]), ("Количество диффузоров : nb", d["nb"]),
         ("H", d["mount"]))
    expect_value(form, "Vol", d["perMetre"])


def zone_velocities(u):
    """"Вычислить", the results window's "Результаты": the vH1 of each jet as its text shows
    them; the window is closed again."""
    form = u.program.window("Расчет воздухораспределения")
    u.log("click 'Вычислить'")
    u.hand.click(form.button("Вычислить"))
    results = u.program.active_window(RESULTS)
    tab(u, results, "Результаты")
    text = "\n".join(results.texts())
    found = re.findall(r"vH1 (= [0-9.]+|< 0\.10)м/с", text)
    u.log(f"vH1: {found}")
    u.hand.click(results.button("Закрыть"))
    u.program.no_window(RESULTS)
    return found


NEAR_WALL = {"L": "10.712", "W": "23.063", "H": "4.099", "zone": "1.859", "room": "19.22",
             "supply": "18.14", "va": "0.333", "mode": MODES[2], "size": None, "D": "0.475",
             "X1": "0.256", "X2": "4.342", "X3": "7.747", "X4": "12.337",
             "nl": "4", "nb": "1", "mount": "2.1012", "flow": "845.475", "perMetre": "264.2"}

STOPPED_PASS = {"L": "24.986", "W": "56.39", "H": "7.467", "zone": "1.289", "room": "25.27",
                "supply": "21.74", "va": "0.403", "mode": MODES[1],
                "size": ("RTB-13/2", "RTB-13/6"), "D": "0.349", "X1": "2.424", "X2": "3.77",
                "X3": "21.852", "X4": "21.38", "nl": "4", "nb": "2", "mount": "6.09", "flow": "402.957", "perMetre": "63.0"}


@case
def round_slot_zone_velocity_keeps_with_the_height(u):
    """RTB-13/1 to opposite sides 0.256 m from the left wall, mounted 2.1012 m and then
    2.1013 m up: both jets cross the zone's edge just past the outlet with 25.98 m/s, on
    both sides of where the wall layer's start rises above the edge (the left jet showed
    8.13 m/s there, the layer it forms 4 cm inside the zone)."""
    form = start_mur5_with(u, "sample_office.mur")
    enter_design(u, form, NEAR_WALL)
    low = zone_velocities(u)
    set_edit(u, form, "H", "2.1013")
    high = zone_velocities(u)
    expect(low == ["= 25.98", "= 25.98"], f"vH1 at 2.1012 m: {low}")
    expect(high == low, f"vH1 at 2.1013 m: {high}, at 2.1012 m: {low}")


@case
def round_slot_slow_inner_jet_shows_its_crossing(u):
    """RTB-13/6 to two sides from four ducts 6.09 m up, allowed 0.403 m/s: the jet towards
    the next duct slows below that long before the half-way line, which it meets below the
    zone's edge; it shows the 0.17 m/s it crosses the edge with (was 0.40, where the march
    down to the allowed velocity stopped), and 0.18 m/s at 2 % more flow."""
    form = start_mur5_with(u, "sample_office.mur")
    enter_design(u, form, STOPPED_PASS)
    first = zone_velocities(u)
    set_edit(u, form, "Воздухообмен", "411.016")
    expect_value(form, "Vol", "64.2")
    more = zone_velocities(u)
    expect(first == ["< 0.10", "= 0.17"], f"vH1 of the two jets: {first}")
    expect(more == ["< 0.10", "= 0.18"], f"vH1 at 2 % more flow: {more}")
