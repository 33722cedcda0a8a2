"""Another checkout's program measured in turn with this one: the first picture, the hands at each
size and the window's corner dragged, before and after in one run."""

from edge import measure_edge_drag, print_edge_drag
from hands import HANDS_SCREEN, HANDS_SIZES
from harness.session import private_session
from programs import PROGRAM
from runs import HUGE_SIZE, rotate, run_hands, run_hooked
from tables import median, print_rows


def measure_before_after(args, before, env):
    """The first picture and the hands of the program before and after, alternately."""
    kinds = {"before": before, "after": PROGRAM}
    with private_session(env=env) as x:
        first = rotate(args.runs, kinds, lambda k: run_hooked(k["firstpicture"], x))
    with private_session(HANDS_SCREEN, env) as x:
        hands = {size: rotate(args.sessions, kinds, lambda k, s=size: run_hands(k, x, s))
                 for size in HANDS_SIZES}
    edge = measure_edge_drag(args.sessions, kinds, env)
    print()
    print(f"Before ({args.before}) and after, alternately: medians of {args.runs} runs for the "
          f"first picture, of {args.sessions} sessions for the hands (Xvfb {HANDS_SCREEN}).")
    rows = [("measure", "before", "after")]
    rows.append(("first picture (ms from spawn)",
                 *(f"{median(first[k], 'picture'):.1f}" for k in kinds)))
    measures = [("pictures/s dragging", "drag_view_per_sec"),
                ("longest ping dragging (ms)", "drag_longest_ping_ms"),
                ("full picture after the drag (ms)", "drag_rest_ms"),
                ("pictures/s in the reset", "reset_view_per_sec"),
                ("longest ping in the reset (ms)", "reset_longest_ping_ms"),
                ("full picture after the reset (ms)", "reset_rest_ms"),
                (f"longest ping after a resize to {HUGE_SIZE[0]} x {HUGE_SIZE[1]} (ms)",
                 "huge_ping_ms")]
    for size, results in hands.items():
        for label, key in measures:
            rows.append((f"{size[0]} x {size[1]}: {label}",
                         *(f"{median(results[k], key):.0f}" for k in kinds)))
    print_rows(rows)
    print_edge_drag(edge, args.sessions)
