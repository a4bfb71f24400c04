"""Drives a program on an X display as a user does: finds what is on the screen through the
accessibility bus, moves the real pointer and types real keys (xdotool), and reads back what
the screen shows.

Every wait polls the screen for a condition; nothing waits for a fixed time. The only pauses
are a hand's: a press held ~100 ms before its release, and the gap between typed characters."""

import ctypes
import os
import shutil
import signal
import subprocess
import time

import pyatspi

# How long a window or a text may take to appear. A loaded CI machine starting a debug build
# needs a few seconds for the first window; everything after that comes within a fraction.
WAIT = 20.0
POLL = 0.02
SLOW_POLL = 0.1
# How long what a program shows must stay the same for a look to count it settled: a box or a
# window its last input brings is on the screen by then (see Program.settle).
QUIET = 0.5
SETTLE_POLL = 0.05
HAND_PRESS = 0.1   # a press held as a hand holds it before the release
TYPE_DELAY_MS = 25  # between typed characters


class CaseFailure(AssertionError):
    pass


_libc = ctypes.CDLL(None, use_errno=True)


def die_with_parent():
    """For Popen(preexec_fn=...): the child gets SIGTERM when the process that started it
    ends, however it ends, so that a run killed from outside leaves no server behind."""
    _libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def adopt_orphans():
    """Makes this process the parent of every process its children leave behind."""
    _libc.prctl(36, 1)  # PR_SET_CHILD_SUBREAPER


def reap_orphans(within=2.0):
    """Collects the processes adopted that have ended, waiting `within` seconds for the rest."""
    end = time.monotonic() + within
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            if time.monotonic() > end:
                return
            time.sleep(POLL)


# Where waits longer than a second are noted (the case's log), to find a slow step.
slow_log = None


def wait_for(what, probe, timeout=WAIT):
    """Polls `probe` until it returns something truthy and returns that; fails naming `what`."""
    start = time.monotonic()
    end = start + timeout
    while True:
        try:
            got = probe()
        except Exception:  # an object that went away while it was read: try again
            got = None
        if got:
            took = time.monotonic() - start
            if took > 1.0 and slow_log is not None:
                slow_log(f"  (waited {took:.1f} s for {what})")
            return got
        now = time.monotonic()
        if now > end:
            raise CaseFailure(f"timed out waiting for {what}")
        # Most conditions hold within a few polls; a long wait (a program starting behind its
        # picture) looks less often, since each look costs the program and the bus too.
        time.sleep(POLL if now - start < 1.0 else SLOW_POLL)


def expect(condition, message):
    if not condition:
        raise CaseFailure(message)


# ---- reading the accessibility tree -------------------------------------------------------

def role(acc):
    return acc.getRoleName()


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def focused(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def text_of(acc):
    """What the control shows: an edit's or text view's text, else its name."""
    try:
        t = acc.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return acc.name or ""


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def walk(acc, only_showing=True):
    """Every descendant of `acc` on the screen, depth first (hidden subtrees are skipped)."""
    stack = [acc]
    while stack:
        a = stack.pop()
        for i in range(a.childCount - 1, -1, -1):
            c = a.getChildAtIndex(i)
            if c is None:
                continue
            if only_showing and not showing(c):
                continue
            yield c
            stack.append(c)


def squeeze(text):
    return " ".join((text or "").split())


def names_match(have, want, exact=True):
    """A control's name as a user reads it, spaces squeezed: the words asked for, perhaps with
    a unit after them ("Высота" finds "Высота   [м]"); not exact, anywhere in the name."""
    have, want = squeeze(have), squeeze(want)
    if have == want:
        return True
    if exact:
        return have.startswith(want + " [") or have.startswith(want + " (")
    return want in have


def identity(acc):
    """Which object `acc` is: its program's bus name and its path there. Two reads of one
    window or control give one identity; a window shown anew (another box) gets its own."""
    return acc.app.bus_name, acc.path


class Window:
    """A top-level window of the program as accessibility shows it. Two Windows are equal when
    they are one object of the program (see identity)."""

    def __init__(self, acc):
        self.acc = acc
        self.key = identity(acc)

    def __eq__(self, other):
        return isinstance(other, Window) and self.key == other.key

    def __hash__(self):
        return hash(self.key)

    @property
    def title(self):
        return self.acc.name or ""

    def controls(self, roles=None):
        for a in walk(self.acc):
            if roles is None or role(a) in roles:
                yield a

    def find(self, name, roles=None, exact=True):
        for a in self.controls(roles):
            if names_match(a.name, name, exact):
                return a
        return None

    def get(self, name, roles=None, exact=True):
        return wait_for(f"'{name}' in window '{self.title}'",
                        lambda: self.find(name, roles, exact))

    def label(self, text, exact=True):
        return self.get(text, ("label",), exact)

    def edit_by_label(self, text, exact=True):
        """The edit a user reads as belonging to the label: the nearest one on the label's
        row to its right, else the nearest one below it."""
        lab = self.label(text, exact)

        def probe():
            lx, ly, lw, lh = extents(lab)
            best = None
            for a in self.controls(("text", "spin button", "combo box")):
                x, y, w, h = extents(a)
                same_row = y < ly + lh and ly < y + h
                if same_row and x >= lx + lw - 2:
                    d = x - (lx + lw)
                elif x < lx + lw and lx < x + w and y >= ly + lh - 2:
                    d = 10000 + (y - ly)
                else:
                    continue
                if best is None or d < best[0]:
                    best = (d, a)
            return best[1] if best else None
        return wait_for(f"the edit of label '{text}'", probe)

    def edit(self, name, exact=True):
        """The edit a label names: through its accessible name, else by the label's place."""
        found = wait_for(f"'{name}' in window '{self.title}'",
                         lambda: self.find(name, ("text", "label"), exact))
        if role(found) == "text":
            return found
        return self.edit_by_label(name, exact)

    def button(self, name, exact=True):
        return self.get(name, ("push button", "toggle button", "radio button", "check box"),
                        exact)

    def texts(self):
        """Every text on the window: labels, edits, text views."""
        out = []
        for a in self.controls():
            r = role(a)
            if r in ("label", "text", "paragraph", "document frame", "static"):
                out.append(text_of(a))
        return out


# ---- the program --------------------------------------------------------------------------

class Program:
    """One run of a program from its prepared folder (see ProgramFolder)."""

    def __init__(self, session, exe, folder, log):
        self.session = session
        self.exe = exe
        self.dir = folder
        self.log_path = log
        env = dict(session.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        self.log = open(log, "w")
        self.proc = subprocess.Popen([os.path.join(folder, exe)], cwd=folder, env=env,
                                     stdout=self.log, stderr=subprocess.STDOUT,
                                     start_new_session=True, preexec_fn=die_with_parent)
        self.app = wait_for(f"{exe} on the accessibility bus", self._find_app)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is None:
                continue
            try:
                if a.get_process_id() == self.proc.pid:
                    return a
            except Exception:
                continue
        if self.proc.poll() is not None:
            raise CaseFailure(f"{self.exe} ended with {self.proc.returncode}")
        return None

    def alive(self):
        return self.proc.poll() is None

    def windows(self):
        out = []
        for i in range(self.app.childCount):
            a = self.app.getChildAtIndex(i)
            if a is not None and showing(a) and role(a) in ("frame", "dialog", "alert", "window"):
                out.append(Window(a))
        return out

    def window(self, title, exact=True):
        def probe():
            for w in self.windows():
                if names_match(w.title, title, exact):
                    return w
            return None
        return wait_for(f"window '{title}'", probe)

    def active_window(self, title, exact=True):
        """The window, once it is shown and active (it takes the keyboard and the clicks go to
        it: a window manager may still be placing a window that is already shown)."""
        def probe():
            for w in self.windows():
                if names_match(w.title, title, exact) and \
                        w.acc.getState().contains(pyatspi.STATE_ACTIVE):
                    return w
            return None
        return wait_for(f"window '{title}' active", probe)

    def no_window(self, title, exact=True):
        def probe():
            return not any(names_match(w.title, title, exact) for w in self.windows())
        wait_for(f"window '{title}' to close", probe)

    def closed(self, window, what=None, timeout=WAIT):
        """Waits until `window` (that very one: another of its title may stand) is no longer
        on the screen, or the program has ended. `what` names it in a failure."""
        wait_for(f"{what or repr(window.title)} to close",
                 lambda: not self.alive() or window not in self.windows(), timeout)

    def settle(self, quiet=QUIET):
        """Waits until the program has run what its last input queued: it answers calls, and
        what it shows (its windows, one by one, and their titles) stays the same for `quiet`
        seconds of its answers. Each look asks the program for a place on its screen, which
        it answers only from its event loop, after the events queued before the call, so a
        busy program does not count as quiet. Returns the windows."""
        def look():
            shown = self.windows()
            if shown:
                extents(shown[0].acc)  # a call the program itself must answer
            return shown, tuple(sorted((w.key, w.title) for w in shown))

        shown, seen = look()
        since = time.monotonic()
        end = since + WAIT
        while True:
            time.sleep(SETTLE_POLL)
            shown, now = look()
            t = time.monotonic()
            if now != seen:
                seen, since = now, t
            elif t - since >= quiet:
                return shown
            if t > end:
                raise CaseFailure(f"{self.exe} does not settle: {[w.title for w in shown]}")

    def message_boxes(self):
        return [w for w in self.windows() if role(w.acc) == "alert"]

    def message_box(self, text=None):
        """The one message box on the screen (with `text` in it, when given)."""
        def probe():
            for w in self.message_boxes():
                if text is None or any(text in t for t in w.texts()):
                    return w
            return None
        return wait_for(f"a message box{'' if text is None else ' saying ' + repr(text)}", probe)

    def focus(self):
        """The control that has the keyboard focus, or None. (A page control marks its current
        page as focused whether it has the focus or not: pages are left out.)"""
        for w in self.windows():
            for a in w.controls():
                if focused(a) and role(a) != "page tab":
                    return a
        return None

    def stop(self):
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.proc.wait()
        self.log.close()


class ProgramFolder:
    """The program folder the cases of one server run in. It is prepared once, the data copied
    and this build's sample projects written beside it, and kept so: a case that changed it
    (a project saved, a page printed beside it) gets it back as prepared for the next case."""

    def __init__(self, bin_dir, root):
        self.prepared = os.path.join(root, "prepared")
        self.path = os.path.join(root, "programs")
        copy_program_folder(bin_dir, self.prepared)
        fresh_sample_projects(bin_dir, self.prepared)
        self._copy()

    def _copy(self):
        copy_program_folder(self.prepared, self.path)
        self.seen = files_of(self.path)

    def changed(self):
        """The files a case added, changed or removed since the folder was last prepared."""
        now = files_of(self.path)
        return sorted(n for n in self.seen.keys() | now.keys() if self.seen.get(n) != now.get(n))

    def restore(self, keep=None):
        """Prepares the folder again if a case changed it; `keep` (a path) first takes what the
        case left there. Returns the files it changed."""
        changed = self.changed()
        if keep:
            shutil.move(self.path, keep)
        if changed or keep:
            self._copy()
        return changed


def files_of(root):
    """Every file and folder under `root`: its size, modification time and inode."""
    out = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            st = os.lstat(path)
            out[os.path.relpath(path, root)] = (st.st_size, st.st_mtime_ns, st.st_ino)
    return out


def copy_program_folder(src, dst):
    """The program folder: the executables linked (they are large and only read), the data
    copied, so that whatever the program writes stays in the copy."""
    if os.path.exists(dst):
        shutil.rmtree(dst)
    os.makedirs(dst)
    for name in os.listdir(src):
        s = os.path.join(src, name)
        d = os.path.join(dst, name)
        if os.path.isdir(s):
            shutil.copytree(s, d)
        elif os.access(s, os.X_OK) and not name.endswith((".dat", ".sqlite", ".bmp")):
            try:
                os.link(s, d)
            except OSError:
                shutil.copy2(s, d)
        else:
            shutil.copy2(s, d)


# The sample projects a build folder holds may be a user's by now (the build never overwrites
# them once there): the cases start from the ones this build's generator writes.
SAMPLE_PROJECTS = ("sample_office.mur", "sample_silencer.pro", "project.nal")


def fresh_sample_projects(src, dst):
    generator = os.path.join(os.path.dirname(src), "tools", "sample_data")
    if not os.access(generator, os.X_OK):
        return
    for name in SAMPLE_PROJECTS:
        path = os.path.join(dst, name)
        if os.path.exists(path):
            os.remove(path)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([generator, dst], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


# ---- a hand on the mouse and the keyboard --------------------------------------------------

class Hand:
    def __init__(self, session):
        self.session = session
        # Accessibility gives places in the program's own (scaled) pixels; the pointer moves in
        # the screen's.
        self.scale = float(session.env.get("QT_SCALE_FACTOR") or 1)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.session.env, check=True)

    def screen_point(self, x, y):
        """A point given in the program's pixels, in the screen's."""
        return round(x * self.scale), round(y * self.scale)

    def _centre(self, acc):
        # A window just shown may still move: a window manager frames and places it after it
        # is mapped. A hand aims at what stands still, so the place must read the same twice.
        def settled():
            first = extents(acc)
            time.sleep(POLL)
            second = extents(acc)
            return second if first == second else None
        x, y, w, h = wait_for(f"'{acc.name}' to stand still", settled)
        expect(w > 0 and h > 0, f"'{acc.name}' has no place on the screen")
        return round((x + w / 2) * self.scale), round((y + h / 2) * self.scale)

    def click(self, acc, at=None):
        """A hand's click: the pointer goes there, the button is held ~100 ms."""
        x, y = at if at else self._centre(acc)
        self.xdotool("mousemove", x, y, "mousedown", 1, "sleep", HAND_PRESS, "mouseup", 1)

    def quick_click(self, acc, at=None):
        """A click as fast as xdotool makes it: press and release at once."""
        x, y = at if at else self._centre(acc)
        self.xdotool("mousemove", x, y, "click", 1)

    def type(self, text):
        # "--": a text that begins with a minus ("-5") is text, not an option of xdotool's.
        self.xdotool("type", "--delay", TYPE_DELAY_MS, "--", text)

    def key(self, *keys):
        self.xdotool("key", "--delay", TYPE_DELAY_MS, *keys)

    def select_all_and_clear(self):
        self.key("ctrl+a", "BackSpace")
