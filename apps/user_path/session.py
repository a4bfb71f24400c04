"""One X server with its buses for a whole run: Xvfb on a free display, a D-Bus session, the
accessibility bus, and a window manager that cases switch on and off."""

import os
import re
import shutil
import subprocess
import tempfile

from driver import die_with_parent, wait_for


class Session:
    def __init__(self, root, dpi=96, size="1600x1000x24", scale=None, display=None):
        self.root = root
        self.procs = []
        self.wm = None
        os.makedirs(root, exist_ok=True)
        home = os.path.join(root, "home")
        runtime = tempfile.mkdtemp(prefix="xdg-", dir=root)
        os.makedirs(home, exist_ok=True)
        os.chmod(runtime, 0o700)
        if display:
            number = display.lstrip(":")  # a server someone watches (see README)
        else:
            number = self._start_xvfb(root, dpi, size)
        self.display = ":" + number
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "DISPLAY": self.display,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
        }
        if scale:
            self.env["QT_SCALE_FACTOR"] = str(scale)
        dbus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                env=self.env, stdout=subprocess.PIPE, text=True,
                                preexec_fn=die_with_parent)
        self.procs.append(dbus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = dbus.stdout.readline().strip()
        self.procs.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(root, "at-spi.log"), "w"),
            preexec_fn=die_with_parent))
        # This process reads the accessibility bus too: it finds it through the session bus.
        for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME"):
            os.environ[k] = self.env[k]
        wait_for("the accessibility bus", self._bus_up, timeout=10)

    def _start_xvfb(self, root, dpi, size):
        # Xvfb picks a display number no other server uses and writes it to the pipe.
        rfd, wfd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", size,
                                 "-dpi", str(dpi), "-nolisten", "tcp", "-noreset"],
                                pass_fds=(wfd,), stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(root, "xvfb.log"), "w"),
                                preexec_fn=die_with_parent)
        self.procs.append(xvfb)
        os.close(wfd)
        with os.fdopen(rfd) as r:
            number = r.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start (see xvfb.log)")
        return number

    def _bus_up(self):
        # Asked without starting anything: a call to the bus itself would make D-Bus start a
        # second launcher of its own, which outlives the session.
        r = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                           env=self.env, capture_output=True, text=True)
        return r.returncode == 0 and "boolean true" in r.stdout

    def window_manager(self, on):
        """Starts (on) or stops the window manager; waits until it manages the screen."""
        if on and self.wm is None:
            self.wm = subprocess.Popen(["openbox", "--sm-disable", "--config-file",
                                        self._openbox_config()], env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       preexec_fn=die_with_parent)
            wait_for("the window manager", self._wm_running, timeout=10)
        elif not on and self.wm is not None:
            self.wm.terminate()
            self.wm.wait()
            self.wm = None

    def _wm_running(self):
        # The manager names its check window on the root; the window must exist, as a property
        # left behind by a manager that ended names a window that is gone.
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                           capture_output=True, text=True)
        m = re.search(r"window id # (0x[0-9a-f]+)", r.stdout)
        if not m:
            return False
        return subprocess.run(["xwininfo", "-id", m.group(1)], env=self.env,
                              capture_output=True).returncode == 0

    def _openbox_config(self):
        path = os.path.join(self.root, "openbox-rc.xml")
        if not os.path.exists(path):
            shutil.copy("/etc/xdg/openbox/rc.xml", path)
        return path

    def painted(self, title):
        """Whether the window of that title shows a picture: more than a handful of colours in
        what the server holds for it (an unpainted window is one flat colour)."""
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env, capture_output=True,
                              text=True).stdout
        ids = re.findall(r"^\s+(0x[0-9a-f]+) \"" + re.escape(title) + r"\":", tree, re.M)
        for wid in ids:
            xwd = subprocess.run(["xwd", "-silent", "-id", wid], env=self.env,
                                 capture_output=True)
            pnm = subprocess.run(["xwdtopnm"], input=xwd.stdout, capture_output=True)
            hist = subprocess.run(["ppmhist", "-noheader"], input=pnm.stdout,
                                  capture_output=True).stdout
            if len(hist.splitlines()) > 8:
                return True
        return False

    def screenshot(self, path):
        """The screen as a user sees it: the root with every mapped top-level window pasted on
        it, lowest first. Each window is read by itself because the root's own image can miss
        windows the server keeps off the screen's picture (a new popup, a dialog)."""
        env = self.env
        work = os.path.join(self.root, "shot")
        os.makedirs(work, exist_ok=True)

        def ppm(args, out):
            xwd = subprocess.run(["xwd", "-silent", *args], env=env, capture_output=True)
            pnm = subprocess.run(["xwdtopnm"], input=xwd.stdout, capture_output=True)
            with open(out, "wb") as f:
                f.write(pnm.stdout)
            return xwd.returncode == 0 and pnm.returncode == 0

        base = os.path.join(work, "base.ppm")
        ppm(["-root"], base)
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True,
                              text=True).stdout
        # Each line: indentation, id, name, WxH+x+y (relative) +X+Y (absolute). xwininfo
        # lists siblings top first; a window is pasted before its children, lowest first.
        nodes = []  # (depth, id, w, h, X, Y)
        for line in tree.splitlines():
            m = re.match(r"^(\s+)(0x[0-9a-f]+) .*?(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)$",
                         line)
            if m:
                nodes.append((len(m.group(1)), m.group(2), *map(int, m.groups()[2:])))

        def children(i):
            depth = nodes[i][0]
            out, j = [], i + 1
            while j < len(nodes) and nodes[j][0] > depth:
                if nodes[j][0] == nodes[i + 1][0]:
                    out.append(j)
                j += 1
            return out

        def paste(i):
            _, wid, w, h, x, y = nodes[i]
            if w < 16 or h < 16 or x < 0 or y < 0:
                return
            state = subprocess.run(["xwininfo", "-id", wid], env=env, capture_output=True,
                                   text=True).stdout
            if "IsViewable" not in state:
                return
            piece = os.path.join(work, "w.ppm")
            if ppm(["-id", wid], piece):
                pasted = subprocess.run(["pnmpaste", piece, str(x), str(y), base],
                                        capture_output=True)
                if pasted.returncode == 0 and pasted.stdout:
                    with open(base, "wb") as f:
                        f.write(pasted.stdout)
            if i + 1 < len(nodes) and nodes[i + 1][0] > nodes[i][0]:
                for c in reversed(children(i)):
                    paste(c)

        top = [i for i, n in enumerate(nodes) if n[0] == nodes[0][0]] if nodes else []
        for i in reversed(top):
            paste(i)
        with open(base, "rb") as f:
            png = subprocess.run(["pnmtopng"], stdin=f, capture_output=True)
        with open(path, "wb") as f:
            f.write(png.stdout)

    def close(self):
        self.window_manager(False)
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
