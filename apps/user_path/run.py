#!/usr/bin/python3
"""The user-path suite: both programs driven on an X server as a user drives them.

    run.py --bin build/bin --out build/user_path [--wm none|openbox|both] [--scale 2] [CASE...]

Each window-manager mode gets its own X server, D-Bus session and accessibility bus; the two
modes run side by side. The cases of a server share one copy of the program folder, prepared
once; a case that changes it leaves it prepared again for the next case. A failing case leaves
<out>/<mode>/<case>.log, <case>.png (the screen) and <case>/programs (the folder it left).
AIR_USER_PATH_SCALE=2 runs the programs with QT_SCALE_FACTOR=2. To watch a run: --display
drives an X server of your own (one mode), and AIR_USER_PATH_PAUSE=<seconds> holds after each
step (see README)."""

import argparse
import fcntl
import importlib
import os
import resource
import shutil
import signal
import subprocess
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # nothing written into the source tree

import driver  # noqa: E402
import steps  # noqa: E402
from driver import CaseFailure, Hand, Program, ProgramFolder, die_with_parent  # noqa: E402

MODES = ("none", "openbox")


def load_cases():
    """Every cases_<topic>.py beside this file, in the order of their names: each registers
    its cases in steps.CASES as it is imported."""
    for name in sorted(os.listdir(HERE)):
        if name.startswith("cases_") and name.endswith(".py"):
            importlib.import_module(name[:-3])

PAUSE = float(os.environ.get("AIR_USER_PATH_PAUSE") or 0)


class Context:
    """What a case gets: the screen, a hand, and a way to start a program."""

    def __init__(self, session, folder, case_dir, log):
        self.session = session
        self.hand = Hand(session)
        self.folder = folder
        self.case_dir = case_dir
        self.log_file = log
        self.programs = []
        self.program = None  # the program started last: the one the steps drive
        self.window_manager = session.wm is not None

    def log(self, text):
        self.log_file.write(f"{time.monotonic() - self.t0:7.2f}  {text}\n")
        self.log_file.flush()
        if PAUSE:
            time.sleep(PAUSE)  # only for a person watching the run

    def start(self, exe):
        self.log(f"start {exe}")
        p = Program(self.session, exe, self.folder.path, os.path.join(self.case_dir, exe + ".out"))
        self.programs.append(p)
        self.program = p
        return p

    def stop_all(self):
        for p in self.programs:
            p.stop()


def cases_of(chosen, shards, queue):
    """The cases a server runs: all of them, or with several servers a mode, the next one not
    yet taken each time this server is free (`queue` counts those taken), so that a server
    given long cases takes fewer of them."""
    if shards == 1:
        yield from chosen
        return
    while True:
        with open(queue, "r+") as f:
            fcntl.flock(f, fcntl.LOCK_EX)
            taken = int(f.read() or 0)
            f.seek(0)
            f.truncate()
            f.write(str(taken + 1))
        if taken >= len(chosen):
            return
        yield chosen[taken]


def run_mode(mode, args, names):
    from session import Session
    shard, shards = args.shard
    out = os.path.join(args.out, mode if shards == 1 else f"{mode}-{shard}")
    shutil.rmtree(out, ignore_errors=True)  # no log or screen left from an earlier run
    os.makedirs(out)
    session = Session(os.path.join(out, "session"), scale=args.scale, display=args.display)
    failed = []
    try:
        session.window_manager(mode == "openbox")
        folder = ProgramFolder(args.bin, os.path.join(out, "program-folder"))
        chosen = [c for c in steps.CASES if not names or c.name in names]
        for c in cases_of(chosen, shards, os.path.join(args.out, f"{mode}.next")):
            case_dir = os.path.join(out, c.name)
            os.makedirs(case_dir, exist_ok=True)
            log_path = os.path.join(out, c.name + ".log")
            start = time.monotonic()
            with open(log_path, "w") as log:
                ctx = Context(session, folder, case_dir, log)
                ctx.t0 = start
                driver.slow_log = ctx.log
                ok = False
                try:
                    c.run(ctx)
                    ok = True
                except Exception as e:  # a failed check, a timeout, a crash of the driver
                    log.write("".join(traceback.format_exception(e)))
                    if not isinstance(e, CaseFailure):
                        log.write("(not a check: the driver itself failed)\n")
                    for p in ctx.programs:
                        try:
                            for w in p.windows():
                                log.write(f"window on screen: {w.title!r} "
                                          f"{' | '.join(t for t in w.texts() if t)[:300]}\n"
                                          if w.acc.getRoleName() == "alert" else
                                          f"window on screen: {w.title!r}\n")
                        except Exception:  # the program is gone or not answering
                            pass
                    shot = os.path.join(out, c.name + ".png")
                    session.screenshot(shot)
                    log.write(f"screen: {shot}\n")
                finally:
                    ctx.stop_all()
                    changed = folder.restore(
                        keep=None if ok else os.path.join(case_dir, "programs"))
                    if changed:
                        ctx.log(f"the case changed {', '.join(changed)}: the program folder "
                                "is prepared again")
            took = time.monotonic() - start
            print(f"[{mode}] {'ok  ' if ok else 'FAIL'} {c.name} ({took:.1f} s)"
                  + ("" if ok else f"  -> {log_path}"), flush=True)
            if ok:
                shutil.rmtree(case_dir, ignore_errors=True)  # kept for a failure
            else:
                failed.append(c.name)
                with open(log_path) as log:
                    print("".join(f"[{mode}]   {line}" for line in log.readlines()[-12:]),
                          end="", flush=True)
    finally:
        session.close()
    return failed


def main():
    load_cases()
    # Stopped from outside (a test timeout): the cleanup of every case and session still runs.
    # The run also ends with the process that started it (a test runner killed), which sends
    # no signal of its own.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    parent = os.getppid()
    die_with_parent()
    if os.getppid() != parent:  # it ended before it could be watched
        return 1
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True, help="the program folder (build/bin)")
    ap.add_argument("--out", required=True, help="where logs, screenshots and copies go")
    ap.add_argument("--wm", default="both", choices=(*MODES, "both"))
    ap.add_argument("--scale", default=os.environ.get("AIR_USER_PATH_SCALE") or None)
    ap.add_argument("--display", help="an X server to drive instead of a new Xvfb (to watch)")
    # The cases wait for the programs far more than they compute (the start-up picture alone
    # stands five seconds in each): SHARDS servers a mode, each taking the next case when it is
    # free, finish in a fraction of the time at little more processor time.
    ap.add_argument("--shards", type=int, default=int(os.environ.get("AIR_USER_PATH_SHARDS") or 3))
    ap.add_argument("--shard", default="1/1", help=argparse.SUPPRESS)
    ap.add_argument("cases", nargs="*")
    args = ap.parse_args()
    args.shard = tuple(int(n) for n in args.shard.split("/"))
    args.bin = os.path.abspath(args.bin)
    args.out = os.path.abspath(args.out)
    unknown = set(args.cases) - {c.name for c in steps.CASES}
    if unknown:
        print("no such case:", *sorted(unknown), file=sys.stderr)
        return 2
    if args.display and args.wm == "both":
        print("--display drives one server: choose --wm none or --wm openbox", file=sys.stderr)
        return 2
    if args.wm != "both":
        return 1 if run_mode(args.wm, args, set(args.cases)) else 0
    # Both modes side by side, each in its own processes with their own X servers. What their
    # helpers leave behind (the accessibility bus's own processes) comes back to this process,
    # so that the processor time of the whole run is counted.
    driver.adopt_orphans()
    start = time.monotonic()
    children = []
    shards = max(1, args.shards)
    os.makedirs(args.out, exist_ok=True)
    for mode in MODES:
        with open(os.path.join(args.out, f"{mode}.next"), "w") as f:
            f.write("0")  # the mode's servers take their cases from here
        for shard in range(1, shards + 1):
            cmd = [sys.executable, os.path.abspath(__file__), "--bin", args.bin, "--out",
                   args.out, "--wm", mode, "--shard", f"{shard}/{shards}",
                   *(["--scale", str(args.scale)] if args.scale else []), *args.cases]
            children.append(subprocess.Popen(cmd, preexec_fn=die_with_parent))
    try:
        codes = [c.wait() for c in children]
    finally:  # stopped: each mode ends its cases and servers before this process ends
        for c in children:
            if c.poll() is None:
                c.terminate()
        for c in children:
            try:
                c.wait(10)
            except subprocess.TimeoutExpired:
                c.kill()
    driver.reap_orphans()
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    print(f"user-path suite: {time.monotonic() - start:.1f} s, "
          f"{cpu.ru_utime + cpu.ru_stime:.1f} s of processor time", flush=True)
    return 0 if all(c == 0 for c in codes) else 1


if __name__ == "__main__":
    sys.exit(main())
