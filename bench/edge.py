"""A hand on the window's corner under openbox: the window's size changed 60 times a second, a
few pixels at a time, from 688 x 552 to 2300 x 1450 over 3 s and back, with a real _NET_WM_PING
every 50 ms, for the program, the floor and a plain Qt window that paints only its background:
the longest and 95th percentile ping, the time from the last resize to the view's last update (its
full picture at the final size), and whether the view then shows the very picture it showed
before the drag."""

import math
import subprocess
import time

import drag_watch
from hands import HANDS_SCREEN
from harness import layout
from harness.servers import WindowManager
from harness.session import private_session
from programs import FLOOR, PLAIN_WINDOW, PROGRAM
from runs import end_watched, rotate, shown
from tables import median, print_rows

EDGE_FROM = (layout.CLIENT_WIDTH, layout.CLIENT_HEIGHT)
EDGE_TO = (2300, 1450)
EDGE_SEC = 3.0
EDGE_PER_SEC = 60
EDGE_PING_SEC = 0.05
REST_WATCH_SEC = 1.0
TARGET_PING_MS = 100
TARGET_P95_MS = 50
TARGET_REST_MS = 200
EDGE_KINDS = {"merovin": PROGRAM, "floor": FLOOR, "plain Qt window": PLAIN_WINDOW}


def edge_size(t):
    """The window's client size t seconds into the drag, out and back."""
    out = t / EDGE_SEC if t < EDGE_SEC else 2 - t / EDGE_SEC
    out = min(max(out, 0.0), 1.0)
    return tuple(round(a + (b - a) * out) for a, b in zip(EDGE_FROM, EDGE_TO))


def run_edge_drag(kind, env):
    """Starts the program (or a floor), drags its window's corner out and back, and watches."""
    process = subprocess.Popen([kind["app"]], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = watch = None
    try:
        window = shown(kind, env, process)
        watch = drag_watch.Watch(window)
        watch.resize(*EDGE_FROM)
        watch.settle()
        view = (0, 0, layout.VIEW_WIDTH, layout.VIEW_HEIGHT)
        before = window.grab(*view)
        areas = {"view": (0, 0, 1 << 15, 1 << 15)}
        drag = watch.watch(2 * EDGE_SEC, areas, lambda t: watch.resize(*edge_size(t)),
                           EDGE_PER_SEC, EDGE_PING_SEC)
        watch.resize(*EDGE_FROM)
        last_resize = time.monotonic()
        rest = watch.watch(REST_WATCH_SEC, areas, ping_every_sec=EDGE_PING_SEC)
        watch.settle()
        at = rest["view_last_at"]
        return {"longest_ping_ms": max(drag["longest_ping_ms"], rest["longest_ping_ms"]),
                "p95_ping_ms": drag["p95_ping_ms"],
                "rest_ms": (at - last_resize) * 1000 if at is not None else math.nan,
                "same": window.grab(*view) == before}
    finally:
        end_watched(process, window, watch)


def measure_edge_drag(sessions, kinds, env):
    """By kind's name: its sessions of the corner dragged, the kinds taking turns."""
    with private_session(HANDS_SCREEN, env) as x, WindowManager(x):
        return rotate(sessions, kinds, lambda k: run_edge_drag(k, x))


def print_edge_drag(edge, sessions):
    print()
    print(f"The window's corner dragged under openbox (medians of {sessions} sessions; Xvfb "
          f"{HANDS_SCREEN}): {EDGE_PER_SEC} sizes a second from {EDGE_FROM[0]} x {EDGE_FROM[1]} "
          f"to {EDGE_TO[0]} x {EDGE_TO[1]} over {EDGE_SEC:.0f} s and back, a ping every "
          f"{EDGE_PING_SEC * 1000:.0f} ms.")
    rows = [("window", "longest ping ms", "95th percentile ms", "full picture ms after",
             "same picture after", "")]
    for name, results in edge.items():
        ping, p95 = median(results, "longest_ping_ms"), median(results, "p95_ping_ms")
        rest = median(results, "rest_ms")
        same = sum(r["same"] for r in results)
        ok = (ping <= TARGET_PING_MS and p95 <= TARGET_P95_MS and rest <= TARGET_REST_MS
              and same == len(results))
        rows.append((name, f"{ping:.0f}", f"{p95:.0f}", f"{rest:.0f}",
                     f"{same} of {len(results)}", "ok" if ok else "MISSED"))
    print_rows(rows)
    print(f"Targets: longest ping <= {TARGET_PING_MS} ms, 95th percentile <= {TARGET_P95_MS} ms, "
          f"the full picture <= {TARGET_REST_MS} ms after the last resize, and the picture after "
          "the drag the one before it (the floors only clear).")
