"""The Merovin window as a person sees it: started, shown with its first frame, closed."""

import contextlib
import os
import unittest

from harness import layout
from harness.display import Display
from harness.processes import Program
from harness.waits import TimedOut
from harness.window import Window, xdotool

TITLE = "Merovin"
# How long a wait for the window, a frame or the end may last: the tests run side by side, and a
# busy machine's program takes many times an idle one's. Each wait ends once what it waits for is
# there.
START_TIMEOUT_SEC = 30
EXIT_TIMEOUT_SEC = 15
WHITE = (255, 255, 255)
# Where the window has not drawn yet (a new or grown area) the X server shows black; the scene has
# none.
UNDRAWN = (0, 0, 0)
BAR_GREY = (241, 241, 241)
# A dial's indicator.
INDICATOR = (80, 80, 80)
BAR_HEIGHT = layout.BAR_HEIGHT


def failure_images(test, actual, diff):
    """Writes both images beside the test's output, named after the test; returns a sentence
    naming them."""
    # scripts/test runs the same tests on several drivers; each keeps its own images.
    driver = os.environ.get("MEROVIN_TEST_DRIVER")
    suffix, drawn_by = (f"-{driver}", f" drawn by {driver}") if driver else ("", "")
    paths = []
    for image, kind in [(actual, "actual"), (diff, "diff")]:
        path = os.path.abspath(f"{test.id().rsplit('.', 1)[-1]}-{kind}{suffix}.png")
        image.save_png(path)
        paths.append(path)
    return f"images{drawn_by}: " + ", ".join(paths)


def view_area(image):
    """The window's image above the bar: the 3D view."""
    return image.crop(0, 0, image.width, image.height - BAR_HEIGHT)


def is_grid_grey(pixel):
    return pixel[0] == pixel[1] == pixel[2] and 100 <= pixel[0] <= 240


def view_drawn(image):
    return not image.crop(0, 0, image.width, image.height - BAR_HEIGHT).has_pixel(UNDRAWN)


def first_frame_ready(image):
    """White view with grid lines across its top, and the bar drawn with its X dial."""
    return (view_drawn(image)
            and image.pixel(2, 2) == WHITE
            and any(is_grid_grey(image.pixel(x, 10)) for x in range(image.width))
            and image.pixel(image.width - 8, image.height - 8) == BAR_GREY
            and image.pixel(*layout.dial_centre("X", image.height - BAR_HEIGHT)) != BAR_GREY)


class Session:
    """One run of the program: started here, ended by end(), which closes its window like a window
    manager would and kills the program only when that fails, then ends and lists in leftovers
    whatever the program left running."""

    def __init__(self, binary, display, env=None):
        self.display = display
        # Away from the controls, so that no hover fade runs when the window appears.
        xdotool(display, "mousemove", 0, 0)
        self.program = Program(binary, env)
        self.window = None
        self.output = ""
        self.status = None
        self.leftovers = []
        self._ended = False

    def show(self, window_timeout_sec=START_TIMEOUT_SEC, frame_timeout_sec=START_TIMEOUT_SEC):
        """The first frame, once the window is mapped and has drawn it."""
        self.window = Window.find(self.display, self.program.process.pid, TITLE,
                                  window_timeout_sec)
        return self.window.wait_for_settled(
            "first frame (white view with the grid, the bar with its dials)", first_frame_ready,
            frame_timeout_sec)

    def end(self, timeout_sec=EXIT_TIMEOUT_SEC):
        """The exit status, or None when the program had to be killed."""
        if self._ended:
            return self.status
        self._ended = True
        try:
            if self.program.process.poll() is None and self.window is not None:
                self.window.request_close()
                try:
                    self.program.wait_for_exit(timeout_sec)
                except TimedOut:
                    pass
            self.status = self.program.process.poll()
        finally:
            self.output = self.program.output()
            self.program.kill()
            self.leftovers = self.program.end_leftovers()
            self.program.close_log()
        return self.status


class SessionTest(unittest.TestCase):
    """Each test with its own run of the program, shown with its first frame; the run must end
    with exit status 0."""
    binary = None
    frame_timeout_sec = START_TIMEOUT_SEC
    exit_timeout_sec = EXIT_TIMEOUT_SEC

    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.session = Session(self.binary, self.display)
        self.addCleanup(self.end_program)
        self.first = self.session.show()
        self.window = self.session.window

    def end_program(self):
        assert_ended_well(self, self.session, self.session.end(self.exit_timeout_sec))


def assert_ended_well(test, session, status):
    """The run ended with exit status 0 and left nothing running."""
    test.assertEqual(status, 0, f"exit status (None: killed); output:\n{session.output}")
    test.assertEqual(session.leftovers, [], "processes the program left running")


@contextlib.contextmanager
def running(test, binary, display, env=None, window_timeout_sec=START_TIMEOUT_SEC,
            exit_timeout_sec=EXIT_TIMEOUT_SEC):
    """A run of the program with its window found, ended with the block; unless the block failed,
    the run must have ended well (assert_ended_well)."""
    session = Session(binary, display, env)
    try:
        session.window = Window.find(display, session.program.process.pid, TITLE,
                                     window_timeout_sec)
        yield session
    finally:
        status = session.end(exit_timeout_sec)
    assert_ended_well(test, session, status)
