"""The real merovin binary where people run it: under a window manager, on a Wayland compositor,
without OpenGL and without any display.

Usage: desktops_test.py PATH_TO_MEROVIN [TestCase.test_name ...]
The X display in $DISPLAY serves as the plain X11 reference; the other desktops are started here.
"""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness.display import Display
from harness.image import Image
from harness.layout import (CLIENT_HEIGHT, CLIENT_WIDTH, VIEW_HEIGHT, VIEW_WIDTH, dial_centre,
                            indicator_pixel)
from harness.merovin import (BAR_GREY, EXIT_TIMEOUT_SEC, INDICATOR, START_TIMEOUT_SEC, Session,
                             running)
from harness.processes import Program
from harness.servers import Compositor, WindowManager, XServer
from harness.waits import TimedOut, wait_for
from harness.window import xdotool

X_DIAL_CENTRE = dial_centre("X")


def program_environment(**values):
    """This process's environment with values set (None unsets)."""
    env = dict(os.environ)
    for name, value in values.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


@contextlib.contextmanager
def environment(**values):
    """os.environ with values set (None unsets), restored afterwards."""
    saved = dict(os.environ)
    changed = program_environment(**values)
    os.environ.clear()
    os.environ.update(changed)
    try:
        yield
    finally:
        os.environ.clear()
        os.environ.update(saved)


def start_weston(stack, backend, *options):
    """weston on a private runtime folder, stopped by stack; XDG_RUNTIME_DIR points at the folder
    while stack lasts."""
    weston = stack.enter_context(Compositor(backend, *options))
    stack.enter_context(environment(XDG_RUNTIME_DIR=str(weston.runtime)))
    return weston


def private_runtime(test):
    """A private XDG_RUNTIME_DIR for the test, as a session has one: without it Qt says so on
    standard error, which would hide what a test of that output looks for."""
    runtime = tempfile.mkdtemp(prefix="merovin-runtime-")
    test.addCleanup(shutil.rmtree, runtime, True)
    os.chmod(runtime, 0o700)
    return runtime


def check_nothing_left(test, program):
    """For a test's cleanup: ends the program if it still runs and fails the test on whatever it
    left running."""
    def check():
        program.kill()
        test.assertEqual(program.end_leftovers(), [], "processes the program left running")
    return check


def x11_first_view(binary):
    """The first view of the program on the plain X display of $DISPLAY, the reference image."""
    display = Display()
    session = Session(binary, display)
    try:
        return session.show().crop(0, 0, VIEW_WIDTH, VIEW_HEIGHT)
    finally:
        session.end(EXIT_TIMEOUT_SEC)
        display.close()


def find_view(screen, reference):
    """The view's top-left corner on a screen, found by the first image's top row: a Wayland
    compositor places the window where it likes."""
    row = reference.crop(0, 0, VIEW_WIDTH, 1).rgb
    stride = 3 * screen.width
    for y in range(screen.height - VIEW_HEIGHT):
        at = screen.rgb.find(row, y * stride, (y + 1) * stride)
        if at != -1 and at % 3 == 0:
            return (at - y * stride) // 3, y
    return None


class WindowManagerTest(unittest.TestCase):
    """Xvfb with openbox, which frames windows, announces their frame extents and closes them."""

    binary = None

    def setUp(self):
        stack = contextlib.ExitStack()
        self.addCleanup(stack.close)
        name = stack.enter_context(XServer()).name
        stack.enter_context(environment(DISPLAY=name))
        self.display = Display(name)
        stack.callback(self.display.close)
        stack.enter_context(WindowManager())
        self.session = Session(self.binary, self.display)
        stack.callback(lambda: self.assertEqual(self.session.leftovers, [],
                                                "processes the program left running"))
        stack.callback(self.session.end, EXIT_TIMEOUT_SEC)
        self.session.show()
        self.window = self.session.window

    def test_the_decorated_window_is_centred_on_the_screen(self):
        left, right, top, bottom = self.window.frame_extents(START_TIMEOUT_SEC)
        self.assertGreater(top, 0, "openbox gives the window a title bar")
        client = self.window.geometry()
        self.assertEqual((client.width, client.height), (CLIENT_WIDTH, CLIENT_HEIGHT))
        outer_width, outer_height = left + CLIENT_WIDTH + right, top + CLIENT_HEIGHT + bottom
        frame_x, frame_y = client.x - left, client.y - top
        self.assertLessEqual(abs(frame_x - (1280 - outer_width) / 2), 1, f"frame x {frame_x}")
        self.assertLessEqual(abs(frame_y - (1024 - outer_height) / 2), 1, f"frame y {frame_y}")

    def test_closing_through_the_window_manager_ends_with_status_0(self):
        # What a taskbar's close does: ask the window manager, which asks the window.
        subprocess.run(["wmctrl", "-i", "-c", str(self.window.id)], check=True)
        self.session.program.wait_for_exit(EXIT_TIMEOUT_SEC)
        self.assertEqual(self.session.end(), 0, self.session.output)

    def test_a_window_larger_than_the_screen_keeps_its_title_bar_on_it(self):
        # Scale 100 is too large for the screen; the largest that fits still makes the window
        # larger than the screen.
        env = program_environment(QT_SCALE_FACTOR="100", XDG_RUNTIME_DIR=private_runtime(self))
        with running(self, self.binary, self.display, env, START_TIMEOUT_SEC,
                     EXIT_TIMEOUT_SEC) as session:
            window = session.window
            left, _, top, _ = window.frame_extents(START_TIMEOUT_SEC)
            client = window.geometry()
            self.assertGreater(client.width, 1280)
            self.assertGreater(client.height, 1024)
            self.assertGreaterEqual((client.x - left, client.y - top), (0, 0), "frame's top-left")
        self.assertRegex(session.output, r"\Amerovin: QT_SCALE_FACTOR=100 is too large for the "
                         r"screen; using QT_SCALE_FACTOR=[0-9.]+\n\Z")

    def test_a_resize_through_the_window_manager_keeps_the_bar_50_high(self):
        subprocess.run(["wmctrl", "-i", "-r", str(self.window.id), "-e", "0,-1,-1,900,700"],
                       check=True)

        def resized_and_drawn(image):
            # The view reaches down to the bar, which is grey at its far right.
            return ((image.width, image.height) == (900, 700)
                    and image.pixel(899, 649) != BAR_GREY and image.pixel(899, 675) == BAR_GREY)
        image = self.window.wait_for_settled("900 x 700 window drawn whole", resized_and_drawn,
                                             START_TIMEOUT_SEC)
        self.assertEqual(image.pixel(*indicator_pixel("X", 0, 650)), INDICATOR,
                         "the X dial 12 below the bar's top")
        self.assertEqual(image.pixel(899, 0), (255, 255, 255), "the view from the top")


class WaylandTest(unittest.TestCase):
    """weston's headless backend with its pixman renderer: a Wayland compositor without a screen,
    whose --debug flag lets weston-screenshooter take what it shows."""

    binary = None

    def setUp(self):
        stack = contextlib.ExitStack()
        self.addCleanup(stack.close)
        weston = start_weston(stack, "headless-backend.so", "--debug")
        self.runtime, self.socket, self.weston = weston.runtime, weston.socket, weston.process
        self.reference = x11_first_view(self.binary)

    def screenshot(self):
        folder = self.runtime / "shots"
        folder.mkdir(exist_ok=True)
        for old in folder.iterdir():
            old.unlink()
        subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=10,
                       env=program_environment(WAYLAND_DISPLAY=self.socket))
        return Image.from_file(next(folder.iterdir()))

    def first_view_without_input(self, **env):
        program = Program(self.binary, program_environment(**env))
        self.addCleanup(program.close_log)
        self.addCleanup(check_nothing_left(self, program))

        def drawn():
            screen = self.screenshot()
            corner = find_view(screen, self.reference)
            return (screen, corner) if corner else None
        try:
            screen, (x, y) = wait_for("the first view on the Wayland screen", drawn,
                                      START_TIMEOUT_SEC, interval_sec=0.2)
        except TimedOut:
            self.fail(f"no view drawn; program output:\n{program.output()}")
        return program, screen.crop(x, y, VIEW_WIDTH, VIEW_HEIGHT), screen, (x, y)

    def assert_same_as_on_x11(self, view):
        # The same driver draws into the same kind of off-screen image on both, and the compositor
        # copies the window's pixels unscaled: no difference is expected.
        self.assertEqual(view.max_difference(self.reference), 0)

    def test_the_view_is_drawn_at_start_without_input(self):
        program, view, screen, (x, y) = self.first_view_without_input(
            QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket, DISPLAY=None)
        self.assert_same_as_on_x11(view)
        # The bar below the view, its X dial's indicator at 0.
        self.assertEqual(screen.pixel(x + VIEW_WIDTH - 8, y + VIEW_HEIGHT + 8), BAR_GREY)
        indicator_x, indicator_y = indicator_pixel("X", 0)
        self.assertEqual(screen.pixel(x + indicator_x, y + indicator_y), INDICATOR)
        self.assertIsNone(program.process.poll(), program.output())

    def test_the_compositor_going_away_ends_the_program_with_one_line(self):
        program, _, _, _ = self.first_view_without_input(
            QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket, DISPLAY=None)
        self.weston.kill()
        self.assertEqual(program.wait_for_exit(EXIT_TIMEOUT_SEC), 1, program.output())
        self.assertEqual(program.output(), "merovin: lost the window system: the connection to the "
                         f"Wayland compositor at WAYLAND_DISPLAY={self.socket} broke\n")

    def test_a_wayland_display_alone_is_enough(self):
        program, view, _, _ = self.first_view_without_input(WAYLAND_DISPLAY=self.socket,
                                                            DISPLAY=None, QT_QPA_PLATFORM=None)
        self.assert_same_as_on_x11(view)
        self.assertIsNone(program.process.poll(), program.output())


class WaylandWindowTest(unittest.TestCase):
    """weston's X11 backend on a private Xvfb: a Wayland compositor whose screen is an X window,
    so a person's pointer reaches the program through it."""

    binary = None
    # Qt's own title bar on weston, which draws none: its close button lies this far right of the
    # view's right edge and above the view's top.
    CLOSE_BUTTON_FROM_VIEW_TOP_RIGHT = (-14, -16)

    def setUp(self):
        stack = contextlib.ExitStack()
        self.addCleanup(stack.close)
        self.reference = x11_first_view(self.binary)
        name = stack.enter_context(XServer()).name
        stack.enter_context(environment(DISPLAY=name))
        self.display = Display(name)
        stack.callback(self.display.close)
        socket = start_weston(stack, "x11-backend.so").socket
        self.program = Program(self.binary, program_environment(
            QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket, DISPLAY=None))
        stack.callback(self.program.close_log)
        stack.callback(check_nothing_left(self, self.program))

    def find_view(self):
        return find_view(self.display.grab(0, 0, 1280, 1024), self.reference)

    def point_through_weston(self, x, y):
        """The pointer at (x, y) as weston sees it, not only as the X server does. weston's x11
        backend moves its own pointer by how far the X pointer moved, not to where it is, so the
        two can stand apart from the start (150 pixels and more, seen here); pushed into the far
        corner of the output and then the near one, weston's pointer stops at each edge where the
        X pointer does, and the two meet. weston follows by motion events, which may come after
        an xdotool command returns, and a click before them lands where weston's pointer last
        was: its cursor drawn at (x, y) shows that it has arrived and that the surface there has
        the pointer."""
        def around_target():
            return self.display.grab(x - 4, y - 4, 32, 32)
        # Through both corners, which also takes the cursor away so that its arrival shows.
        for corner in ((1279, 1023), (0, 0)):
            xdotool(self.display, "mousemove", *corner)
        without_cursor = wait_for(
            "weston's cursor gone from the target", lambda: self.settled(around_target),
            START_TIMEOUT_SEC)
        xdotool(self.display, "mousemove", x, y)
        wait_for("weston's cursor at the target", lambda: around_target() != without_cursor,
                 START_TIMEOUT_SEC)

    @staticmethod
    def settled(grab):
        """grab()'s image once two grabs 0.1 s apart agree."""
        first = grab()
        time.sleep(0.1)
        return first if grab() == first else None

    def test_closing_the_window_ends_with_status_0(self):
        x, y = wait_for("the first view through weston", self.find_view, START_TIMEOUT_SEC,
                        interval_sec=0.2)
        dx, dy = self.CLOSE_BUTTON_FROM_VIEW_TOP_RIGHT
        self.point_through_weston(x + VIEW_WIDTH + dx, y + dy)
        xdotool(self.display, "mousedown", 1)
        xdotool(self.display, "mouseup", 1)
        self.assertEqual(self.program.wait_for_exit(EXIT_TIMEOUT_SEC), 0, self.program.output())

NO_3D_VIEW = "merovin: the 3D view needs OpenGL 3.3 core; "
# Ways of having no usable OpenGL, each as the environment that makes it, and the whole of what the
# program writes (a pattern: the driver words its shader log).
WITHOUT_OPENGL = [
    ("no OpenGL integration at all", {"QT_XCB_GL_INTEGRATION": "none"},
     re.escape(NO_3D_VIEW + "the platform offers no OpenGL\n")),
    ("shaders that cannot build",
     {"MESA_GL_VERSION_OVERRIDE": "3.3", "MESA_GLSL_VERSION_OVERRIDE": "120"},
     re.escape(NO_3D_VIEW + "found OpenGL 3.3, but 3D shaders failed to build: ")
     + r"[^\n]*error[^\n]*\n"),
    ("OpenGL 2.1 only", {"MESA_GL_VERSION_OVERRIDE": "2.1"},
     re.escape(NO_3D_VIEW + "found OpenGL 2.1\n")),
]


class NoOpenGLTest(unittest.TestCase):
    """On the plain X display: the window comes up, the bar works, the view shows the background
    and, across its middle, why it cannot draw."""

    binary = None

    def test_the_window_works_and_the_view_shows_the_background(self):
        for name, env, output in WITHOUT_OPENGL:
            with self.subTest(name):
                self.check_without_opengl(env, output)

    def check_without_opengl(self, env, output):
        display = Display()
        self.addCleanup(display.close)
        with running(self, self.binary, display,
                     program_environment(XDG_RUNTIME_DIR=private_runtime(self), **env),
                     START_TIMEOUT_SEC, EXIT_TIMEOUT_SEC) as session:
            window = session.window

            def background_reason_and_bar(image):
                middle = VIEW_HEIGHT // 2
                above = image.crop(0, 0, VIEW_WIDTH, middle - 20)
                below = image.crop(0, middle + 20, VIEW_WIDTH, VIEW_HEIGHT - middle - 20)
                text = [p for p in image.crop(0, middle - 10, VIEW_WIDTH, 20).pixels()
                        if max(p) < 128]
                return (set(above.pixels()) == set(below.pixels()) == {BAR_GREY}
                        and len(text) > 50 and image.pixel(*indicator_pixel("X", 0)) == INDICATOR)
            window.wait_for_settled(
                "the background in the view's place with a line of text, the bar drawn",
                background_reason_and_bar, START_TIMEOUT_SEC)
            # The bar works: the X dial turns to 90.
            window.drag([X_DIAL_CENTRE, (X_DIAL_CENTRE[0] + 14, X_DIAL_CENTRE[1]),
                         (X_DIAL_CENTRE[0], X_DIAL_CENTRE[1] - 15)])
            at_90 = indicator_pixel("X", 90)
            window.wait_for_settled("the X dial at 90",
                                    lambda image: image.pixel(*at_90) == INDICATOR,
                                    START_TIMEOUT_SEC)
            others = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                     str(session.program.process.pid), "--name", "."],
                                    capture_output=True, text=True).stdout.split()
            self.assertEqual(others, [str(window.id)], "no message box beside the window")
        self.assertRegex(session.output, rf"\A{output}\Z", "the whole of standard error")


class NoDisplayTest(unittest.TestCase):
    """Nowhere to show a window: one line that says what was tried, status 1, no core."""

    binary = None

    def test_each_start_without_a_window_system_tells_one_line(self):
        unused = f":{900 + os.getpid() % 90}"
        starts = [
            ("neither display is set", {"DISPLAY": None, "WAYLAND_DISPLAY": None},
             "neither DISPLAY nor WAYLAND_DISPLAY is set"),
            ("a display that names no server", {"DISPLAY": unused,
                                                "WAYLAND_DISPLAY": "nothing-here"},
             f"no window system answered (DISPLAY={unused}, WAYLAND_DISPLAY=nothing-here)"),
            ("Wayland asked for, no compositor running",
             {"QT_QPA_PLATFORM": "wayland", "DISPLAY": None, "WAYLAND_DISPLAY": None},
             "no window system answered (QT_QPA_PLATFORM=wayland, DISPLAY unset, "
             "WAYLAND_DISPLAY unset)"),
        ]
        for name, env, found in starts:
            with self.subTest(name):
                finished = subprocess.run(
                    [self.binary], capture_output=True, text=True, timeout=START_TIMEOUT_SEC,
                    env=program_environment(**{"QT_QPA_PLATFORM": None,
                                               "XDG_RUNTIME_DIR": private_runtime(self), **env}))
                self.assertEqual(finished.returncode, 1, finished.stderr)
                self.assertEqual(finished.stderr, f"merovin: cannot open a window: {found}\n")
                self.assertEqual(finished.stdout, "")

    def test_a_platform_plugin_qt_does_not_have_is_named_with_those_it_found(self):
        finished = subprocess.run(
            [self.binary], capture_output=True, text=True, timeout=START_TIMEOUT_SEC,
            env=program_environment(QT_QPA_PLATFORM="nonsense",
                                    XDG_RUNTIME_DIR=private_runtime(self)))
        self.assertEqual(finished.returncode, 1, finished.stderr)
        found = re.fullmatch(r'merovin: cannot open a window: Qt has no platform plugin "nonsense" '
                             r"\(QT_QPA_PLATFORM=nonsense\); it found ([a-z-]+(?:, [a-z-]+)*)\n",
                             finished.stderr)
        self.assertIsNotNone(found, finished.stderr)
        self.assertIn("xcb", found.group(1).split(", "), "the plugin these tests run on")
        self.assertEqual(finished.stdout, "")


class XServerLossTest(unittest.TestCase):
    """The X server goes away under the running program: one line naming it, status 1."""

    binary = None

    def test_the_x_server_going_away_ends_the_program_with_one_line(self):
        with XServer() as server, environment(DISPLAY=server.name):
            display = Display(server.name)
            session = Session(self.binary, display,
                              program_environment(XDG_RUNTIME_DIR=private_runtime(self)))
            self.addCleanup(session.end)
            try:
                session.show()
            finally:
                # Xlib ends a process whose server goes away while it holds a connection.
                display.close()
            server.stop()
            status = session.program.wait_for_exit(EXIT_TIMEOUT_SEC)
        session.end()
        self.assertEqual(status, 1, session.output)
        self.assertEqual(session.output, "merovin: lost the window system: the connection to the "
                         f"X server at DISPLAY={server.name} broke\n")
        self.assertEqual(session.leftovers, [], "processes the program left running")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    for case in (WindowManagerTest, WaylandTest, WaylandWindowTest, NoOpenGLTest, NoDisplayTest,
                 XServerLossTest):
        case.binary = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
