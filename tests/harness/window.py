"""A person's hands and eyes on one top-level window: found by its title among those of one
process, pointed at, typed into and read, through xdotool and the window's Display; the tools run
on that display, whatever $DISPLAY says."""

import collections
import os
import subprocess
import time

from harness.waits import TimedOut, wait_for


def run_tool(display, *command, check=True):
    """An X client tool's standard output, run on the display."""
    env = dict(os.environ, DISPLAY=display.name)
    return subprocess.run([*map(str, command)], capture_output=True, text=True, check=check,
                          env=env).stdout


def xdotool(display, *args):
    return run_tool(display, "xdotool", *args)


Geometry = collections.namedtuple("Geometry", "x y width height")


class Window:
    """A top-level window on a Display."""

    def __init__(self, display, window_id):
        self.display = display
        self.id = window_id

    @classmethod
    def find(cls, display, pid, title, timeout_sec):
        """The one visible window of process pid titled title, once it shows."""
        def search():
            ids = run_tool(display, "xdotool", "search", "--all", "--onlyvisible", "--pid", pid,
                           "--name", f"^{title}$", check=False).split()
            return ids[0] if len(ids) == 1 else None
        window_id = wait_for(f"visible window titled {title!r} of process {pid}", search,
                             timeout_sec)
        return cls(display, int(window_id))

    def geometry(self):
        """The client area on the screen; xdotool counts a window manager's frame in twice."""
        info = run_tool(self.display, "xwininfo", "-id", self.id)
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return Geometry(*(int(fields[name]) for name in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")))

    def frame_extents(self, timeout_sec):
        """(left, right, top, bottom) of the window manager's frame, once it announces them."""
        found = wait_for("frame extents on the window", lambda: run_tool(
            self.display, "xprop", "-id", self.id, "_NET_FRAME_EXTENTS",
            check=False).partition("=")[2], timeout_sec)
        left, right, top, bottom = (int(v) for v in found.split(","))
        return left, right, top, bottom

    def icon_sizes(self):
        """The (width, height) of each image in the window's _NET_WM_ICON, in order; empty while
        it has none."""
        shown = run_tool(self.display, "xprop", "-id", self.id, "-f", "_NET_WM_ICON", "32c",
                         "_NET_WM_ICON")
        if "=" not in shown:
            return []
        numbers = [int(n) for n in shown.split("=", 1)[1].replace(",", " ").split()]
        sizes = []
        while numbers:
            width, height = numbers[:2]
            sizes.append((width, height))
            numbers = numbers[2 + width * height:]
        return sizes

    def grab(self, x=0, y=0, width=None, height=None):
        """The window's area of the screen, or a rectangle of it in window coordinates."""
        g = self.geometry()
        return self.display.grab(g.x + x, g.y + y, g.width - x if width is None else width,
                                 g.height - y if height is None else height)

    def wait_for_settled(self, what, ready, timeout_sec, grabs=3, still_sec=0.4):
        """The window's image once that many grabs in a row agree over still_sec and ready(image)
        holds. The view draws coarser pictures while its frame moves and the full one after a
        pause: a picture that stays still that long is the one at rest."""
        streak = []

        def probe():
            image = self.grab()
            now = time.monotonic()
            if streak and image != streak[-1][1]:
                streak.clear()
            streak.append((now, image))
            still = now - streak[0][0] >= still_sec
            return image if len(streak) >= grabs and still and ready(image) else None
        try:
            return wait_for(what, probe, timeout_sec)
        except TimedOut as error:
            error.image = streak[-1][1] if streak else None
            raise

    def move_pointer(self, x, y):
        """To window coordinates, which may lie outside the window."""
        g = self.geometry()
        # No --sync: it waits for a move that never comes when the pointer is there already.
        xdotool(self.display, "mousemove", g.x + x, g.y + y)

    def drag(self, points, button=1):
        """Button down at the first point, through the others, up at the last."""
        self.move_pointer(*points[0])
        xdotool(self.display, "mousedown", button)
        for point in points[1:]:
            self.move_pointer(*point)
        xdotool(self.display, "mouseup", button)

    def click(self, x, y):
        self.move_pointer(x, y)
        xdotool(self.display, "click", 1)

    def keys(self, *names):
        xdotool(self.display, "key", *names)

    def move(self, x, y):
        xdotool(self.display, "windowmove", self.id, x, y)

    def resize(self, width, height, sync=True):
        """To a client area of width x height; with sync, once the X server has it."""
        xdotool(self.display, "windowsize", *(["--sync"] if sync else []), self.id, width, height)

    def request_close(self):
        self.display.request_close(self.id)

    def answer_ping(self, timeout_sec=10):
        """Waits for the program's answer to a _NET_WM_PING, which only its GUI thread's event
        loop gives: by then it has handled every X event sent to it before."""
        self.display.answer_ping(self.id, timeout_sec)
