"""One run of a program or a floor, measured: a benchmark build run to the exit its hook triggers,
a session of the real program with a person's hands on it and then idle, and the hands moving as
drag_watch watches; and the orders in which runs of several kinds take turns."""

import os
import signal
import subprocess
import time
from pathlib import Path

import drag_watch
from harness import layout
from harness.display import Display
from harness.window import Window, xdotool
from programs import FLOOR, PROGRAM

RESET_SETTLE_SEC = 1.0
IDLE_SEC = 5.0
PROCESS_TIMEOUT_SEC = 60
# A hand's circle about the X dial's centre, inside its rim.
DIAL_RADIUS = 12
HUGE_SIZE = (8000, 8000)
DRAG_SEC = 5.0
RESET_SEC = 0.5
# Long enough after the drag or the reset for the full picture that follows at any size.
REST_WATCH_SEC = 0.6
RESIZE_WATCH_SEC = 3.0


def run_hooked(executable, env):
    """Runs a benchmark build to the exit its hook triggers; returns its report and the marks in
    ms since the spawn."""
    spawn = time.monotonic_ns()
    done = subprocess.run([executable], env=env, capture_output=True, text=True,
                          timeout=PROCESS_TIMEOUT_SEC)
    if done.returncode != 0:
        raise RuntimeError(f"{executable.name} exited with {done.returncode}: {done.stderr}")
    report = {}
    for line in done.stdout.splitlines():
        words = line.split()
        if words[0] == "mark":
            report[words[1]] = (int(words[2]) - spawn) / 1e6
            report[words[1] + "_kib"] = int(words[3])
        else:
            report[words[0]] = float(words[1])
    return report


def cpu_ticks(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def status_field(pid, name):
    """A number of /proc/PID/status: VmHWM in KiB, or the main thread's context switches."""
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(name + ":"):
            return int(line.split()[1])
    raise RuntimeError(f"no {name}")


def shown(kind, env, process):
    """The window of a started program or floor, once it shows."""
    return Window.find(Display(env["DISPLAY"]), process.pid, kind["title"], PROCESS_TIMEOUT_SEC)


def drag_dial_and_reset(window):
    x, y = layout.dial_centre("X")
    r = DIAL_RADIUS
    display, id_ = window.display, window.id
    xdotool(display, "mousemove", "--window", id_, x, y - r, "mousedown", "1")
    for px, py in [(x + r, y), (x, y + r), (x - r, y)]:
        time.sleep(0.05)
        xdotool(display, "mousemove", "--window", id_, px, py)
    xdotool(display, "mouseup", "1")
    xdotool(display, "mousemove", "--window", id_, *layout.button_centre(), "click", "1")


def run_idle(kind, env):
    """Starts the real program, drags a dial and resets (the floor has nothing to do), lets the
    reset finish and counts the CPU time and wake-ups of the next idle seconds."""
    process = subprocess.Popen([kind["app"]], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = None
    try:
        window = shown(kind, env, process)
        before_hands = cpu_ticks(process.pid)
        if kind is PROGRAM:
            drag_dial_and_reset(window)
        time.sleep(RESET_SETTLE_SEC)
        idle_start = cpu_ticks(process.pid)
        wakeups_start = status_field(process.pid, "voluntary_ctxt_switches")
        time.sleep(IDLE_SEC)
        idle_end = cpu_ticks(process.pid)
        wakeups_end = status_field(process.pid, "voluntary_ctxt_switches")
        ms_per_tick = 1000 / os.sysconf("SC_CLK_TCK")
        return {"hands_cpu_ms": (idle_start - before_hands) * ms_per_tick,
                "idle_cpu_ms": (idle_end - idle_start) * ms_per_tick,
                "idle_wakeups": wakeups_end - wakeups_start,
                "session_peak_kib": status_field(process.pid, "VmHWM")}
    finally:
        if window is not None:
            window.display.close()
        process.send_signal(signal.SIGTERM)
        process.wait()


def run_hands(kind, env, size):
    """Starts the real program with its view at `size`, drags the X dial round, resets, then
    resizes the window to HUGE_SIZE; the floor, which has no dial, is only resized."""
    width, height = size
    process = subprocess.Popen([kind["app"]], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = watch = None
    try:
        window = shown(kind, env, process)
        window.move(0, 0)
        window.resize(width, height + layout.BAR_HEIGHT, sync=False)
        watch = drag_watch.Watch(window)
        watch.settle()
        watch.place()
        result = {}
        if kind.get("hands"):
            dial = layout.dial_centre("X", height)
            button = layout.button_centre(height)
            areas = {"view": (0, 0, width, height),
                     "dial": layout.control("X dial", height)}
            hand = drag_watch.circling(dial, DIAL_RADIUS)
            watch.press(*hand(0), True)
            drag = watch.watch(DRAG_SEC, areas, lambda t: watch.move(*hand(t)))
            watch.press(*hand(DRAG_SEC), False)
            after_drag = watch.watch(REST_WATCH_SEC, areas)
            watch.settle()
            watch.press(*button, True)
            watch.press(*button, False)
            reset = watch.watch(RESET_SEC, areas)
            after_reset = watch.watch(REST_WATCH_SEC, areas)
            watch.settle()
            result.update({"drag_" + k: v for k, v in drag.items()})
            result.update({"reset_" + k: v for k, v in reset.items()})
            # The frame rests with the dial's last turn (a release may repaint the dial, but turns
            # nothing); its full picture is the view's last update after it.
            result["drag_rest_ms"] = last(after_drag, drag, "view") - drag["dial_last_ms"]
            result["reset_rest_ms"] = (last(after_reset, reset, "view")
                                       - last(after_reset, reset, "dial"))
        window.resize(*HUGE_SIZE, sync=False)
        huge = watch.watch(RESIZE_WATCH_SEC, {})
        result["huge_ping_ms"] = huge["longest_ping_ms"]
        return result
    finally:
        end_watched(process, window, watch)


def end_watched(process, window, watch):
    """Ends a watched session, whichever parts of it were made: the watch, the window's
    connection, then the program."""
    if watch is not None:
        watch.close()
    if window is not None:
        window.display.close()
    process.send_signal(signal.SIGTERM)
    process.wait()


def last(later, earlier, area):
    """The X server's time of the area's last update over two watches in turn."""
    at = later[area + "_last_ms"]
    return at if at is not None else earlier[area + "_last_ms"]


def alternate(runs, measure):
    """Runs measure(PROGRAM) and measure(FLOOR) in turn, the first of each pair alternating;
    returns the two lists of results."""
    results = {"program": [], "floor": []}
    for i in range(runs):
        pair = [("program", PROGRAM), ("floor", FLOOR)]
        for name, kind in pair if i % 2 == 0 else reversed(pair):
            results[name].append(measure(kind))
    return results


def rotate(runs, kinds, measure):
    """Runs measure(kind) for every kind, runs times, each run starting one kind further on;
    returns the results by kind's name."""
    names = list(kinds)
    results = {name: [] for name in names}
    for i in range(runs):
        for name in names[i % len(names):] + names[:i % len(names)]:
            results[name].append(measure(kinds[name]))
    return results
