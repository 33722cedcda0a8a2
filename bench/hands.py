"""The figures with the hands moving, as a person meets them: the X dial dragged round and the
reset, in views of three sizes, and the longest ping after a resize to 8000 x 8000, beside the
floors'."""

from harness.session import private_session
from programs import FLOOR, OTHER_FLOORS, PRESENTED_FLOOR, PROGRAM
from runs import DRAG_SEC, HUGE_SIZE, RESIZE_WATCH_SEC, run_hands, run_hooked
from tables import median, print_rows

# A screen that holds the largest window whole, so that X reports every update of it.
HANDS_SCREEN = "3840x2240x24"
HANDS_SIZES = {(688, 502): 60, (1920, 1080): 30, (3840, 2160): 15}  # pictures a second wanted
TARGET_REST_MS = 150
TARGET_DIAL_PER_SEC = 25
TARGET_PING_MS = 50


def measure_hands(sessions, env):
    """By size: the program's sessions, and the floor's picture time (ms) at that size."""
    with private_session(HANDS_SCREEN, env) as x:
        return {size: {"program": [run_hands(PROGRAM, x, size) for _ in range(sessions)],
                       "floor": [run_hands(FLOOR, x, size) for _ in range(sessions)],
                       # Whether a view outside the window's buffer spares the resize.
                       "window_floor": [run_hands(OTHER_FLOORS["embedded QOpenGLWindow"], x,
                                                 size) for _ in range(sessions)],
                       "presented_floor": [run_hands(PRESENTED_FLOOR, x, size)
                                           for _ in range(sessions)],
                       # A slow view's first sight of a step is a moving picture, as in a drag.
                       "floor_picture_ms": median(
                           [run_hooked(FLOOR["picturetime"],
                                       {**x, "MEROVIN_BENCH_VIEW_SIZE": "%dx%d" % size})
                            for _ in range(sessions)], "first_sight_ms")}
                for size in HANDS_SIZES}


def print_hands(hands, sessions):
    print()
    print(f"With the hands moving (medians of {sessions} sessions; Xvfb {HANDS_SCREEN}): the X "
          f"dial dragged round for {DRAG_SEC:.0f} s, then the reset; the floor draws as fast as "
          "its pictures allow.")
    rows = [("view", "pictures/s dragging", "floor's pictures/s", "dial updates/s",
             "longest ping ms", "full picture ms after", "pictures/s in the reset",
             "longest ping ms", "full picture ms after", "")]
    verdicts = []
    for size, wanted in HANDS_SIZES.items():
        program = hands[size]["program"]
        pictures = median(program, "drag_view_per_sec")
        dial = median(program, "drag_dial_per_sec")
        ping = max(median(program, "drag_longest_ping_ms"), median(program, "reset_longest_ping_ms"))
        rest = max(median(program, "drag_rest_ms"), median(program, "reset_rest_ms"))
        ok = (pictures >= wanted and dial >= TARGET_DIAL_PER_SEC and ping <= TARGET_PING_MS
              and rest <= TARGET_REST_MS)
        verdicts.append(ok)
        rows.append((f"{size[0]} x {size[1]}", f"{pictures:.0f} (>= {wanted})",
                     f"{1000 / hands[size]['floor_picture_ms']:.0f}", f"{dial:.0f}",
                     f"{median(program, 'drag_longest_ping_ms'):.0f}",
                     f"{median(program, 'drag_rest_ms'):.0f}",
                     f"{median(program, 'reset_view_per_sec'):.0f}",
                     f"{median(program, 'reset_longest_ping_ms'):.0f}",
                     f"{median(program, 'reset_rest_ms'):.0f}", "ok" if ok else "MISSED"))
    print_rows(rows)
    print(f"Targets: the dial >= {TARGET_DIAL_PER_SEC} updates/s, pings <= {TARGET_PING_MS} ms, "
          f"the full picture <= {TARGET_REST_MS} ms after the frame's last turn.")
    print(f"Longest ping in the {RESIZE_WATCH_SEC:.0f} s after a resize to "
          f"{HUGE_SIZE[0]} x {HUGE_SIZE[1]}, from each size (ms):")
    huge = [("from", "merovin", "floor", "embedded QOpenGLWindow floor",
             "window presented on its own thread")]
    for size in HANDS_SIZES:
        huge.append((f"{size[0]} x {size[1]}",
                     *(f"{median(hands[size][kind], 'huge_ping_ms'):.0f}"
                       for kind in ("program", "floor", "window_floor", "presented_floor"))))
    print_rows(huge)
