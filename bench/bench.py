"""Measures Merovin against the floor (bench/floor: a bare window whose view is built the same way
and only clears) in one run under a private Xvfb, the two always alternating, and prints the
medians and the ratios program / floor:

  first picture time from spawning the process to its first picture's arrival at the X server:
                painted, flushed and confirmed by a round trip (firstpicture builds)
  peak memory   peak resident memory at that picture, and over a session of the real programs
  idle CPU      CPU time over 5 s of idleness after a dial drag and a reset have finished
  picture time  mean time per picture while the X dial turns through 36 steps (picturetime builds)

then, for views of 688 x 502 up to 8000 x 8000 pixels, the program's peak memory, the time from
the resize to its picture at the X server, and the mean time from a step to its full picture at
that size, and to the first picture it shows (where a full picture is slow, a moving one first);

then, with the hands moving, watched from outside as a person meets it: the X dial dragged round
in circles (75 pointer moves a second) in views of 688 x 502, 1920 x 1080 and 3840 x 2160 pixels,
and the reset animating, counting the view's and the dial's updates at the X server (DAMAGE) and
timing real _NET_WM_PING round trips, which only the GUI thread answers, and the time from the
frame's last turn to the view's last update (its full picture); and the longest ping in the
seconds after a resize to 8000 x 8000, beside the floor's, the embedded QOpenGLWindow's and that
of a native child window presented on a thread of its own;

then a hand on the window's corner under openbox (edge.py): the window's size changed many times
a second out to a large window and back, for the program, the floor and a plain Qt window, timed by
real pings;

then the same first picture, memory and picture time of two more floors, built the usual ways
instead of drawing off screen and reading back: a QOpenGLWidget and an embedded QOpenGLWindow; the
program's first picture and memory again with an accessibility bus running but no assistive
technology, as on a desktop, where the program joins the bus; and a start-up profile: the time and
resident memory at each mark of the way to the first picture,
"loaded" (libraries loaded, before main), "application" (application object made), "shown" (the
window shown, its native windows made), "exposed" (the view's first expose), then the view's own
steps: "context" (OpenGL context made: the driver loaded), "current" (made current on its surface),
"device" (the view's device work: shaders built), "framebuffers" (made at the view's size), "drawn"
(the picture's geometry built, uploaded and its draws issued; rasterising follows), "resolved"
(rasterised and its samples resolved), "read" (read back), "painted" (painted into the window's
buffer) and "picture" (the first picture at the X server: flushed, and confirmed by a round trip).

With --before CHECKOUT, another checkout of the program (an earlier commit, in a worktree of its
own) is built into its own build-bench and measured in its place, alternately with this one: the
first picture and, with the hands moving, the same hands at each size, before and after.

With --edge-only, only the window's corner dragged.

Usage: scripts/bench [--runs N] [--sessions N] [--jobs N] [--hands-only] [--edge-only]
                     [--before CHECKOUT]
"""

import argparse
import os
import sys
from pathlib import Path

from before_after import measure_before_after
from edge import EDGE_KINDS, measure_edge_drag, print_edge_drag
from hands import measure_hands, print_hands
from programs import PROGRAM_TARGETS, build, default_jobs, program_of
from rest import measure_rest


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=9,
                        help="runs of each benchmark build, first picture and picture time")
    parser.add_argument("--sessions", type=int, default=5,
                        help="sessions of each real program, for the idle CPU")
    parser.add_argument("--jobs", type=int, help="parallel build jobs (default: scripts/cores)")
    parser.add_argument("--hands-only", action="store_true",
                        help="only the measures with the hands moving")
    parser.add_argument("--edge-only", action="store_true",
                        help="only the window's corner dragged")
    parser.add_argument("--before", type=Path,
                        help="another checkout, measured alternately with this one")
    args = parser.parse_args()
    jobs = args.jobs or default_jobs()
    build(jobs)
    # Every run on X, whatever desktop the bench was started from.
    env = {k: v for k, v in os.environ.items() if k != "WAYLAND_DISPLAY"}
    env["QT_QPA_PLATFORM"] = "xcb"
    if args.before:
        before = args.before.resolve()
        build(jobs, before, PROGRAM_TARGETS)
        measure_before_after(args, program_of(before), env)
        return
    if args.edge_only:
        print_edge_drag(measure_edge_drag(args.sessions, EDGE_KINDS, env), args.sessions)
        return
    hands = measure_hands(args.sessions, env)
    edge = measure_edge_drag(args.sessions, EDGE_KINDS, env)
    if not args.hands_only:
        measure_rest(args, env)
    print_hands(hands, args.sessions)
    print_edge_drag(edge, args.sessions)


if __name__ == "__main__":
    sys.exit(main())
