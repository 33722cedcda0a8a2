"""The figures at rest and one picture at a time, the program against the floor in turns: the
first picture and its memory, the idle CPU after a session's hands, the picture time, views of
each size, the floors built three ways, the first picture beside an accessibility bus, and the
start-up profile."""

from harness.servers import AccessibilityBus
from harness.session import private_session
from programs import FLOOR, OTHER_FLOORS, PROGRAM
from runs import IDLE_SEC, alternate, rotate, run_hooked, run_idle
from tables import median, print_rows

TARGET_FIRST_PICTURE = 1.10
TARGET_MEMORY = 1.10
TARGET_IDLE_CPU_MS = 10
TARGET_PICTURE = 1.20
VIEW_SIZES = [(688, 502), (1920, 1080), (3840, 2160), (8000, 8000)]
TARGET_LARGE_MIB = 1024
TARGET_RESIZE_MS = 2000
PHASES = ["loaded", "application", "shown", "exposed", "context", "current", "device",
          "framebuffers", "drawn", "resolved", "read", "painted", "picture"]


def print_table(rows):
    header = ("measure", "merovin", "floor", "ratio", "target", "")
    print_rows([header, *(tuple(map(str, row)) for row in rows)])


def measure_rest(args, env):
    """Everything at rest and one picture at a time, printed as tables."""
    with private_session(env=env) as x:
        first = alternate(args.runs, lambda k: run_hooked(k["firstpicture"], x))
        with AccessibilityBus(x):
            first_on_bus = [run_hooked(PROGRAM["firstpicture"], x) for _ in range(args.runs)]
        pictures = alternate(args.runs, lambda k: run_hooked(k["picturetime"], x))
        idle = alternate(args.sessions, lambda k: run_idle(k, x))
        sizes = {size: alternate(args.sessions, lambda k, s=size: run_hooked(
                     k["picturetime"], {**x, "MEROVIN_BENCH_VIEW_SIZE": "%dx%d" % s}))
                 for size in VIEW_SIZES}
        structures = rotate(args.runs, {"off screen, read back (the floor)": FLOOR, **OTHER_FLOORS},
                            # The first picture's peak memory, not the picture run's.
                            lambda k: {**run_hooked(k["picturetime"], x),
                                       **run_hooked(k["firstpicture"], x)})

    rows = []

    def ratio_row(label, key, results, target, scale=1.0, fmt="{:.1f}"):
        p = median(results["program"], key) * scale
        f = median(results["floor"], key) * scale
        ratio = p / f
        if target is None:
            rows.append((label, fmt.format(p), fmt.format(f), f"{ratio:.2f}", "", ""))
            return
        verdict = "ok" if ratio <= target else "MISSED"
        rows.append((label, fmt.format(p), fmt.format(f), f"{ratio:.2f}", f"<= {target}", verdict))

    ratio_row("first picture (ms from spawn)", "picture", first, TARGET_FIRST_PICTURE)
    ratio_row("peak memory at first picture (MiB)", "peak_kib", first, TARGET_MEMORY, 1 / 1024)
    ratio_row("peak memory over a session (MiB)", "session_peak_kib", idle, TARGET_MEMORY,
              1 / 1024)
    p_idle = median(idle["program"], "idle_cpu_ms")
    f_idle = median(idle["floor"], "idle_cpu_ms")
    worst = max(r["idle_cpu_ms"] for r in idle["program"])
    rows.append((f"idle CPU over {IDLE_SEC:.0f} s (ms; worst {worst:.0f})", f"{p_idle:.0f}",
                 f"{f_idle:.0f}", "-", f"< {TARGET_IDLE_CPU_MS} ms",
                 "ok" if worst < TARGET_IDLE_CPU_MS else "MISSED"))
    rows.append((f"  main-thread wakeups in those {IDLE_SEC:.0f} s",
                 f"{median(idle['program'], 'idle_wakeups'):.0f}",
                 f"{median(idle['floor'], 'idle_wakeups'):.0f}", "-", "", ""))
    ratio_row("picture time, 36 steps (ms per picture)", "picture_ms", pictures, TARGET_PICTURE,
              fmt="{:.2f}")
    ratio_row("  view's update request to its picture (ms)", "render_ms", pictures, None, fmt="{:.2f}")
    ratio_row("  CPU per picture, all threads (ms)", "cpu_ms", pictures, None, fmt="{:.2f}")

    print()
    print(f"Medians of {args.runs} runs each ({args.sessions} sessions each for the idle CPU), "
          "program and floor alternating, Release, Xvfb 1280x1024x24.")
    print()
    print_table(rows)
    print()
    picture, peak = (median(first_on_bus, "picture"), median(first_on_bus, "peak_kib") / 1024)
    print(f"With an accessibility bus running and no assistive technology, which the program "
          f"joins: first picture {picture:.1f} ms "
          f"({picture - median(first['program'], 'picture'):+.1f}), peak memory {peak:.1f} MiB "
          f"({peak - median(first['program'], 'peak_kib') / 1024:+.1f}).")
    print()
    print("Start-up profile: medians from spawn to each mark, and the resident memory there")
    profile = [("mark", "merovin ms", "floor ms", "difference", "merovin MiB", "floor MiB",
                "difference")]
    for phase in PHASES:
        p = median(first["program"], phase)
        f = median(first["floor"], phase)
        p_mib = median(first["program"], phase + "_kib") / 1024
        f_mib = median(first["floor"], phase + "_kib") / 1024
        profile.append((phase, f"{p:.1f}", f"{f:.1f}", f"{p - f:+.1f}", f"{p_mib:.1f}",
                        f"{f_mib:.1f}", f"{p_mib - f_mib:+.1f}"))
    print_rows(profile)
    print()
    print(f"Views of each size (merovin, medians of {args.sessions} runs; targets: peak memory "
          f"under {TARGET_LARGE_MIB} MiB, resized picture within {TARGET_RESIZE_MS} ms):")
    large = [("view", "peak MiB", "resize to picture ms", "picture ms", "floor's picture ms",
              "first sight ms", "floor's", "")]
    for (width, height), both in sizes.items():
        results = both["program"]
        peak = median(results, "peak_kib") / 1024
        resize = median(results, "resize_ms") if "resize_ms" in results[0] else 0
        verdict = "ok" if peak < TARGET_LARGE_MIB and resize < TARGET_RESIZE_MS else "MISSED"
        large.append((f"{width} x {height}", f"{peak:.0f}", f"{resize:.0f}" if resize else "-",
                      f"{median(results, 'picture_ms'):.1f}",
                      f"{median(both['floor'], 'picture_ms'):.1f}",
                      f"{median(results, 'first_sight_ms'):.1f}",
                      f"{median(both['floor'], 'first_sight_ms'):.1f}", verdict))
    print_rows(large)
    print()
    print("Floors built three ways, each only clearing (medians):")
    floors = [("view", "first picture ms", "peak MiB", "picture ms", "CPU per picture ms")]
    for name, results in structures.items():
        floors.append((name, f"{median(results, 'picture'):.1f}",
                       f"{median(results, 'peak_kib') / 1024:.1f}",
                       f"{median(results, 'picture_ms'):.2f}", f"{median(results, 'cpu_ms'):.2f}"))
    print_rows(floors)
    hands = median(idle["program"], "hands_cpu_ms")
    print(f"\nCPU while the dial was dragged and the reset ran (merovin, median): {hands:.0f} ms")

