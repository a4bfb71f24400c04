"""RQ's list file and its dialogs as a user meets them: a list whose lines end in a CR alone
keeps every silencer through "Delete position" and "Delete all", and Return presses OK in the
dialogs with an OK."""

import os

from steps import answer, case, menu, set_edit, start_rq_with
from driver import CaseFailure, expect, extents, role, text_of, wait_for

RQ_TITLE = "Tarvo RQ - "


def click(u, window, name):
    u.log(f"click '{name}'")
    u.hand.click(window.button(name))


def grid_keys(window):
    """The silencer keys a grid of the window shows, top to bottom."""
    cells = [a for a in window.controls(("table cell",)) if text_of(a).startswith("RQ-")]
    return [text_of(a) for a in sorted(cells, key=lambda a: extents(a)[1])]


def grid_shows(u, window, keys):
    """Waits for the window's grid to show `keys`; fails with what it shows."""
    try:
        wait_for(f"the grid to show {keys}", lambda: grid_keys(window) == keys, timeout=5)
    except CaseFailure:
        raise CaseFailure(f"the grid shows {grid_keys(window)}, not {keys}")


def read(path):
    with open(path, "rb") as f:
        return f.read()


@case
def rq_a_list_of_cr_lines_keeps_every_silencer(u):
    """The sample list rewritten with a CR alone at each line end and a line it can not read
    after the first: "List" shows the three silencers and says one line is not shown; "Delete
    position" on the first and then "Delete all" leave that line, with its CR."""
    p = u.start("RQ")
    u.program = p
    main = p.active_window(RQ_TITLE, exact=False)
    path = os.path.join(p.dir, "project.nal")
    lines = read(path).splitlines()
    expect(len(lines) == 3, f"the sample list holds {len(lines)} lines")
    broken = b"a remark of an old editor"
    with open(path, "wb") as f:
        f.write(b"\r".join([lines[0], broken] + lines[1:]) + b"\r")
    keys = [line.split()[0].decode() for line in lines]

    click(u, main, "List")
    answer(u, p.message_box("1 line(s) of the list can not be read"), "Return")
    window = p.active_window("List")
    grid_shows(u, window, keys)
    first = wait_for("the first row", lambda: window.find(keys[0], ("table cell",)))
    u.log(f"click '{keys[0]}'")
    u.hand.click(first)
    click(u, window, "Delete position")
    wait_for("the first line out of the file",
             lambda: read(path) == b"\r".join([broken] + lines[1:]) + b"\r")
    grid_shows(u, window, keys[1:])
    click(u, window, "Delete all")
    wait_for("only the unread line left", lambda: read(path) == broken + b"\r")
    grid_shows(u, window, [])
    expect(not p.message_boxes(), "a box after the deletions")
    click(u, window, "Close")
    p.no_window("List")


def return_in(u, title, edit, typed):
    """Types into the dialog's edit and presses Return there: the dialog closes."""
    dialog = u.program.active_window(title)
    set_edit(u, dialog, edit, typed, leave="Return")
    u.program.no_window(title)


def shows_then_escape(u, title, edit, want):
    dialog = u.program.active_window(title)
    wait_for(f"'{edit}' = {want!r}", lambda: text_of(dialog.edit(edit)) == want)
    u.log("Escape")
    u.hand.key("Escape")
    u.program.no_window(title)


@case
def rq_return_presses_ok(u):
    """Return in an edit of "De Data", "Fan" and "Length Settings" stores what was typed, as
    OK does; in "Results of the calculation", a row picked with the arrow key and Return take
    that variant."""
    main = start_rq_with(u, "sample_silencer.pro")
    for title, edit, typed, shown in (("De Data", "De 500Hz [dB]", "21", "21.00"),
                                      ("Fan", "Lw 500Hz [dB]", "88", "88.00")):
        click(u, main, title)
        return_in(u, title, edit, typed)
        click(u, main, title)
        shows_then_escape(u, title, edit, shown)
    menu(u, main, "Settings", "Length Settings")
    return_in(u, "Length Settings", "Maximum [mm]", "2750")
    menu(u, main, "Settings", "Length Settings")
    shows_then_escape(u, "Length Settings", "Maximum [mm]", "2750")

    click(u, main, "Calculate")
    box = u.program.message_box("Geometry of the silencer is completely defined")
    answer(u, box, "click")
    length = main.edit("Length of the silencer - L [mm]")
    wait_for("the geometry emptied", lambda: text_of(length) == "")
    click(u, main, "Calculate")
    results = u.program.active_window("Results of the calculation")
    keys = wait_for("the ranked variants", lambda: grid_keys(results))
    expect(len(keys) >= 2, f"one variant only: {keys}")
    first = wait_for("the first row", lambda: results.find(keys[0], ("table cell",)))
    u.log(f"click '{keys[0]}', Down, Return")
    u.hand.click(first)
    u.hand.key("Down")
    u.hand.key("Return")
    u.program.no_window("Results of the calculation")
    edits = [main.edit(name) for name in ("Width of the silencer - B [mm]",
                                          "Height of the silencer - H [mm]",
                                          "Length of the silencer - L [mm]",
                                          "Number of splitters - n [ ]")]

    def variant(key):  # B, H, L and n of "RQ-2-d-B-H-L-s-n"
        parts = key.split("-")
        return [float(parts[3]), float(parts[4]), float(parts[5]), float(parts[7])]
    expect(variant(keys[0]) != variant(keys[1]), f"{keys[0]} and {keys[1]} alike")

    def shown():
        texts = [text_of(e) for e in edits]
        return all(texts) and [float(t) for t in texts] == variant(keys[1])
    wait_for(f"the second variant {keys[1]} in the main window", shown)
    expect(role(main.acc) == "frame", "the main window is gone")


def print_to_the_proposed_file(u, want):
    """The print dialog proposes `want` for printing to a file; printing writes it."""
    dialog = u.program.active_window("Print")
    proposed = text_of(dialog.edit("Output file:"))
    expect(proposed == want, f"the dialog proposes {proposed!r}, not {want!r}")
    click(u, dialog, "Print")
    u.program.no_window("Print")

    def written():
        if not os.path.exists(want):
            return False
        data = read(want)
        return data.startswith(b"%PDF") and b"%%EOF" in data[-64:]
    wait_for(f"{want} written", written)


@case
def rq_sheet_and_list_print_to_files_of_their_own(u):
    """The data sheet prints to "<project>.pdf" and the list to "<project> list.pdf", both
    beside the project: printing both as proposed keeps both."""
    main = start_rq_with(u, "sample_silencer.pro")
    sheet = os.path.join(u.program.dir, "sample_silencer.pdf")
    listed = os.path.join(u.program.dir, "sample_silencer list.pdf")
    click(u, main, "Print Preview")
    preview = u.program.active_window("Print Preview")
    click(u, preview, "Print")
    print_to_the_proposed_file(u, sheet)
    click(u, preview, "OK")
    u.program.no_window("Print Preview")
    click(u, main, "List")
    window = u.program.active_window("List")
    click(u, window, "Print")
    print_to_the_proposed_file(u, listed)
    expect(read(sheet) != read(listed), "the list printed over the data sheet")
