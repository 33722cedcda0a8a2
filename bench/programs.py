"""What the benchmarks run: the program and the floors, each a real build and its benchmark builds
(hooked to measure a process from inside), built in build-bench/ as Release."""

import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build-bench"
TARGETS = [
    "merovin", "merovin_floor",
    "merovin_bench_firstpicture", "merovin_floor_firstpicture",
    "merovin_bench_picturetime", "merovin_floor_picturetime",
    "merovin_floor_glwidget_firstpicture", "merovin_floor_glwidget_picturetime",
    "merovin_floor_glwindow", "merovin_floor_glwindow_firstpicture",
    "merovin_floor_glwindow_picturetime", "merovin_floor_presented", "merovin_floor_plain",
]
# What another checkout builds for the program alone; it may lack a floor of this one.
PROGRAM_TARGETS = ["merovin", "merovin_bench_firstpicture", "merovin_bench_picturetime"]
PROGRAM = {
    "hands": True,
    "app": BUILD / "src/app/merovin",
    "firstpicture": BUILD / "bench/merovin_bench_firstpicture",
    "picturetime": BUILD / "bench/merovin_bench_picturetime",
    "title": "Merovin",
}
FLOOR = {
    "app": BUILD / "bench/merovin_floor",
    "firstpicture": BUILD / "bench/merovin_floor_firstpicture",
    "picturetime": BUILD / "bench/merovin_floor_picturetime",
    "title": "Merovin floor",
}
# The same floor with the view built the usual ways: measured beside the floor, never the program.
OTHER_FLOORS = {
    "QOpenGLWidget": {
        "firstpicture": BUILD / "bench/merovin_floor_glwidget_firstpicture",
        "picturetime": BUILD / "bench/merovin_floor_glwidget_picturetime",
    },
    "embedded QOpenGLWindow": {
        "app": BUILD / "bench/merovin_floor_glwindow",
        "title": "Merovin floor",
        "firstpicture": BUILD / "bench/merovin_floor_glwindow_firstpicture",
        "picturetime": BUILD / "bench/merovin_floor_glwindow_picturetime",
    },
}
# A plain Qt window with no view, which paints only its background: what a resize costs any window.
PLAIN_WINDOW = {
    "app": BUILD / "bench/merovin_floor_plain",
    "title": "^Merovin floor$",
}
# A floor whose view is a native child window cleared and presented on a thread of its own, outside
# the window's buffer: only for the large resize, what a view built that way would leave the GUI.
PRESENTED_FLOOR = {
    "app": BUILD / "bench/merovin_floor_presented",
    "title": "Merovin floor",
}


def build(jobs, root=ROOT, targets=TARGETS):
    subprocess.run([ROOT / "scripts/setup"], check=True)
    # GCC 12 at -O3 reports a false -Wrestrict inside std::string (GCC bug 105651); the warning
    # stays, as a warning.
    subprocess.run(["cmake", "-S", root, "-B", root / "build-bench", "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DMEROVIN_BUILD_TESTS=OFF",
                    "-DCMAKE_CXX_FLAGS=-Wno-error=restrict"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", root / "build-bench", "--parallel", str(jobs), "--target",
                    *targets], check=True)


def program_of(root):
    """The program of another checkout, built by build(jobs, root)."""
    return {**PROGRAM, "app": root / "build-bench/src/app/merovin",
            "firstpicture": root / "build-bench/bench/merovin_bench_firstpicture",
            "picturetime": root / "build-bench/bench/merovin_bench_picturetime"}


def default_jobs():
    return int(subprocess.check_output([ROOT / "scripts" / "cores"], text=True))
