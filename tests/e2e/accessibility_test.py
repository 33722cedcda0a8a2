"""The real merovin binary on the X display in $DISPLAY as a screen reader sees it: through AT-SPI,
on a private D-Bus session bus with its own accessibility bus.

Usage: /usr/bin/python3 accessibility_test.py PATH_TO_MEROVIN [AccessibilityTest.test_name ...]
(the system interpreter: python3-pyatspi is a Debian package)
"""

import math
import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness import layout
from harness.display import Display
from harness.layout import VIEW_HEIGHT, VIEW_WIDTH, dial_point
from harness.merovin import SessionTest, running, view_area
from harness.servers import AccessibilityBus, SessionBus
from harness.waits import wait_for
from harness.window import xdotool

VALUE_CHANGED = "object:property-change:accessible-value"
DESCRIPTION_CHANGED = "object:property-change:accessible-description"

AT_START = ("+X right, at 0, flat; +Y down and away, at -90, 20 away; "
            "+Z away and up, at 90, 70 away")
# +90 about X carries +Y onto +Z and +Z onto -Y.
X_AT_90 = ("+X right, at 0, flat; +Y away and up, at 90, 70 away; "
           "+Z up and toward you, at 90, 20 toward you")

# What the program shows of itself: (role, name, children).
TREE = ("frame", "Merovin", [
    ("image", "Axis frame", []),
    ("filler", "", [
        ("dial", "X rotation", []),
        ("dial", "Y rotation", []),
        ("dial", "Z rotation", []),
        ("push button", "Default Position", []),
    ]),
])

# The X dial, from its right edge to its top, in window coordinates: 0 to 90.
X_DIAL_RIGHT = dial_point("X", (29, 15))
X_DIAL_TOP = dial_point("X", (15, 0))

Z_AT_MINUS_90 = ("+X up and toward you, at 90, 20 toward you; +Y right, at 0, flat; "
                 "+Z away and up, at 90, 70 away")
# Values written through the value interface, one after the other: (dial, written, read back,
# changes heard, the view's description after it). Z to -90 carries +X onto -Y; then Y to 180
# about the frame's own Y, which now lies along +X, sends +X down and +Z toward the viewer.
VALUES_WRITTEN = [
    ("Z rotation", -94, -90, 1, Z_AT_MINUS_90),
    ("Z rotation", -91, -90, 0, Z_AT_MINUS_90),
    ("Y rotation", 1000, 180, 1, "+X down and away, at -90, 20 away; +Y right, at 0, flat; "
                                 "+Z toward you and down, at -90, 70 toward you"),
]

atspi = None  # pyatspi, imported once the private buses run
glib = None


class HeardEvents:
    """The value and description changes a screen reader hears, as (kind, source name)."""

    def __init__(self):
        self._heard = []
        atspi.Registry.registerEventListener(self._hear, VALUE_CHANGED, DESCRIPTION_CHANGED)

    def _hear(self, event):
        self._heard.append((event.type, event.source.name))

    def close(self):
        atspi.Registry.deregisterEventListener(self._hear, VALUE_CHANGED, DESCRIPTION_CHANGED)

    def take(self, quiet_sec=0.5):
        """Everything heard since the last take, once nothing more has come for quiet_sec."""
        context = glib.MainContext.default()
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < quiet_sec:
            if context.iteration(False):
                quiet_since = time.monotonic()
            else:
                time.sleep(0.01)
        heard, self._heard = self._heard, []
        return heard


def find_frame(pid):
    """The program's window with its two children, once it is on the accessibility bus."""
    for application in atspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            frames = [child for child in application if child.name == "Merovin"]
            if frames and frames[0].childCount == 2:
                return frames[0]
    return None


def tree(node):
    return (node.getRoleName(), node.name, [tree(child) for child in node])


class AccessibilityTest(SessionTest):
    def setUp(self):
        super().setUp()
        self.first_view = view_area(self.first)
        self.frame = wait_for("the program's window on the accessibility bus",
                              self.find_frame, self.frame_timeout_sec)
        self.axis_frame, bar = self.frame[0], self.frame[1]
        self.controls = {child.name: child for child in bar}
        self.events = HeardEvents()
        self.addCleanup(self.events.close)

    def find_frame(self):
        return find_frame(self.session.program.process.pid)

    def value(self, name):
        return self.controls[name].queryValue().currentValue

    def wait_for_value(self, name, value):
        wait_for(f"{name} at {value}", lambda: self.value(name) == value,
                 self.frame_timeout_sec)

    def view_image(self):
        return view_area(self.window.grab())

    def press(self, control):
        action = control.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", names)
        action.doAction(names.index("Press"))

    def count(self, heard, kind, source):
        return sum(1 for event in heard if event == (kind, source))

    # Tests

    def test_tree_names_the_window_the_view_the_dials_and_the_button(self):
        self.assertEqual(tree(self.frame), TREE)
        self.assertEqual(self.axis_frame.description, AT_START)
        for name in ("X rotation", "Y rotation", "Z rotation"):
            with self.subTest(name):
                value = self.controls[name].queryValue()
                self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue,
                                  value.minimumIncrement), (0, -180, 180, 10))
                states = self.controls[name].getState()
                # Qt's accessibility is on here, as under a screen reader.
                self.assertTrue(states.contains(atspi.STATE_FOCUSABLE), "a dial takes the focus")
        button = self.controls["Default Position"]
        self.assertTrue(button.getState().contains(atspi.STATE_FOCUSABLE))

    def test_a_drag_of_the_x_dial_is_heard_as_its_value_and_the_views_description(self):
        self.window.drag([X_DIAL_RIGHT, X_DIAL_TOP])
        self.wait_for_value("X rotation", 90)
        self.assertEqual(self.axis_frame.description, X_AT_90)
        heard = self.events.take()
        # One move: one value, one turn; the release repeats the value but turns nothing.
        self.assertEqual(self.count(heard, VALUE_CHANGED, "X rotation"), 1, heard)
        self.assertEqual(self.count(heard, DESCRIPTION_CHANGED, "Axis frame"), 1, heard)

    def test_the_buttons_press_action_brings_the_frame_back(self):
        self.window.drag([X_DIAL_RIGHT, X_DIAL_TOP])
        self.wait_for_value("X rotation", 90)
        wait_for("view turned", lambda: self.view_image() != self.first_view,
                 self.frame_timeout_sec)
        self.events.take()
        self.press(self.controls["Default Position"])
        wait_for("view back at the first image",
                 lambda: self.view_image() == self.first_view, self.frame_timeout_sec)
        self.wait_for_value("X rotation", 0)
        self.assertEqual(self.axis_frame.description, AT_START)
        heard = self.events.take()
        values = self.count(heard, VALUE_CHANGED, "X rotation")
        # At least the last step of the way back; one turn heard for each value.
        self.assertGreaterEqual(values, 1, heard)
        self.assertEqual(self.count(heard, DESCRIPTION_CHANGED, "Axis frame"), values, heard)

    def test_a_review_of_the_screen_reads_the_values_and_the_words_where_they_show(self):
        self.controls["X rotation"].queryValue().currentValue = 90
        self.wait_for_value("X rotation", 90)
        shown = [(self.axis_frame, f"Axis frame: {X_AT_90}"),
                 (self.controls["X rotation"], "X rotation: 90 degrees"),
                 (self.controls["Y rotation"], "Y rotation: 0 degrees")]
        for node, text in shown:
            with self.subTest(node.name):
                node.clear_cache()
                self.assertEqual(node.queryText().getText(0, -1), text)
                # Where a review looks for it: over the node itself.
                whole = node.queryComponent().getExtents(atspi.DESKTOP_COORDS)
                self.assertEqual(tuple(node.queryText().getRangeExtents(
                    0, len(text), atspi.DESKTOP_COORDS)), tuple(whole))
        # The button shows its name, which a review reads without a text of its own.
        with self.assertRaises(NotImplementedError):
            self.controls["Default Position"].queryText()

    def test_a_value_written_through_the_interface_turns_the_frame_as_a_pointer_would(self):
        for name, written, read_back, changes, description in VALUES_WRITTEN:
            with self.subTest(f"{name} = {written}"):
                self.controls[name].queryValue().currentValue = written
                self.wait_for_value(name, read_back)
                self.assertEqual(self.axis_frame.description, description)
                heard = self.events.take()
                self.assertEqual(self.count(heard, VALUE_CHANGED, name), changes, heard)
                self.assertEqual(self.count(heard, DESCRIPTION_CHANGED, "Axis frame"), changes,
                                 heard)
        wait_for("view turned", lambda: self.view_image() != self.first_view,
                 self.frame_timeout_sec)


def set_status(switch, on):
    """Turns one of the desktop's accessibility switches, as a screen reader or the desktop's
    settings do."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", f"string:{switch}",
                    f"variant:boolean:{'true' if on else 'false'}"],
                   check=True, capture_output=True)


class AssistedDesktop(unittest.TestCase):
    """The program started while the desktop says no assistive technology is on, without being
    asked to take Qt's accessibility as always on: it is on the accessibility bus all the same,
    and the dials and the view take Tab exactly while the desktop's status says one is on."""

    binary = None
    timeout_sec = 10
    scale = 1  # QT_SCALE_FACTOR
    # (switch turned, to, the dials and the view take the focus). The bus launcher turns IsEnabled
    # on with ScreenReaderEnabled and leaves it on after.
    TURNS = [("ScreenReaderEnabled", True, True), ("ScreenReaderEnabled", False, True),
             ("IsEnabled", False, False), ("IsEnabled", True, True), ("IsEnabled", False, False)]
    # Each Tab stop in window coordinates (x, y, width, height), in the order Tab reaches them.
    STOPS = [("Default Position", layout.control("button")),
             ("X rotation", layout.control("X dial")),
             ("Y rotation", layout.control("Y dial")),
             ("Z rotation", layout.control("Z dial")),
             ("Axis frame", (0, 0, VIEW_WIDTH, VIEW_HEIGHT))]
    # Far fewer than the button's ring changes (two rings round it, 680 pixels).
    MARK_PIXELS = 100
    # The button's ring changes a colour channel by 51 to 56 at its strongest, at scales 1 to 2.
    MARK_CONTRAST = 45

    def setUp(self):
        env = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
        env["QT_SCALE_FACTOR"] = str(self.scale)
        self.display = Display()
        self.addCleanup(self.display.close)
        run = running(self, self.binary, self.display, env)
        self.session = run.__enter__()
        self.addCleanup(run.__exit__, None, None, None)
        self.addCleanup(set_status, "IsEnabled", False)
        self.frame = wait_for("the program's window on the accessibility bus",
                              lambda: find_frame(self.session.program.process.pid),
                              self.timeout_sec)

    def focusable(self, stops):
        for stop in stops:
            stop.clear_cache()
        return [stop.getState().contains(atspi.STATE_FOCUSABLE) for stop in stops]

    def assert_each_tab_stop_marked_alone(self):
        """Tab from stop to stop: each changes at least MARK_PIXELS logical pixels' worth, all
        within its own rectangle, and some as strongly as the button's ring."""
        set_status("IsEnabled", True)
        wait_for("the view focusable", lambda: self.focusable([self.frame[0]]) == [True],
                 self.timeout_sec)
        window = self.session.window
        # No window manager gives focus: a click on the bar's empty right end, which shows no
        # hover and does nothing, makes the window take keys.
        window.move_pointer(round((VIEW_WIDTH - 20) * self.scale),
                            round((VIEW_HEIGHT + 25) * self.scale))
        xdotool(self.display, "click", 1)
        unfocused = window.wait_for_settled("the window without a focused stop",
                                            lambda image: True, self.timeout_sec)
        for name, logical in self.STOPS:
            # In device pixels: the logical rectangle's edges may fall within a device pixel.
            x, y = (math.floor(v * self.scale) for v in logical[:2])
            width, height = (math.ceil((v + size) * self.scale) - start for v, size, start in
                             zip(logical[:2], logical[2:], (x, y)))
            with self.subTest(name):
                window.keys("Tab")
                marked = window.wait_for_settled(
                    f"{name} marked", lambda image: image != unfocused, self.timeout_sec)
                changed = [(px, py) for py in range(unfocused.height)
                           for px in range(unfocused.width)
                           if unfocused.pixel(px, py) != marked.pixel(px, py)]
                outside = [p for p in changed
                           if not (x <= p[0] < x + width and y <= p[1] < y + height)]
                self.assertEqual(outside[:5], [], f"{len(outside)} pixels outside {name}")
                # A ring of lines as wide as a logical pixel grows with the scale along and across.
                self.assertGreaterEqual(len(changed), self.MARK_PIXELS * self.scale ** 2, name)
                strongest = max(max(abs(a - b) for a, b in zip(unfocused.pixel(*p),
                                                               marked.pixel(*p)))
                                for p in changed)
                self.assertGreaterEqual(strongest, self.MARK_CONTRAST, name)


class DesktopStatusTest(AssistedDesktop):
    def test_the_dials_and_the_view_take_the_focus_while_the_desktop_says_so(self):
        stops = [self.frame[0],
                 *(child for child in self.frame[1] if child.name != "Default Position")]
        self.assertEqual(self.focusable(stops), [False] * len(stops))
        for switch, on, takes in self.TURNS:
            with self.subTest(f"{switch} {on}"):
                set_status(switch, on)
                wait_for(f"focusable: {takes}",
                         lambda: self.focusable(stops) == [takes] * len(stops),
                         self.timeout_sec)

    def test_each_tab_stop_shows_its_focus_mark_and_nothing_else_changes(self):
        self.assert_each_tab_stop_marked_alone()


class ScaledFocusMarkTest(AssistedDesktop):
    """Where a logical pixel is a fraction of device pixels, the rings are drawn as plainly."""
    scale = 1.5

    def test_at_one_and_a_half_device_pixels_each_tab_stop_shows_its_focus_mark_alone(self):
        self.assert_each_tab_stop_marked_alone()


class NoOpenGLAccessibilityTest(unittest.TestCase):
    """Where the view cannot draw, a screen reader hears why instead of words for a frame that is
    not on the screen."""

    binary = None
    timeout_sec = 10

    def test_the_view_and_the_dials_tell_why_there_is_no_3d_view(self):
        display = Display()
        self.addCleanup(display.close)
        env = dict(os.environ, MESA_GL_VERSION_OVERRIDE="2.1")
        with running(self, self.binary, display, env, self.timeout_sec) as session:
            def failed_view():
                frame = find_frame(session.program.process.pid)
                if frame is None or not frame[0].name.startswith("The 3D view needs"):
                    return None
                return frame
            frame = wait_for("the view named by why it cannot draw", failed_view,
                             self.timeout_sec)
            reason = "The 3D view needs OpenGL 3.3 core; found OpenGL 2.1"
            self.assertEqual((frame[0].name, frame[0].description), (reason, reason))
            for dial in list(frame[1])[:3]:
                with self.subTest(dial.name):
                    self.assertTrue(dial.description.endswith(reason), dial.description)
                    self.assertNotIn("+X", dial.description)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    AccessibilityTest.binary = NoOpenGLAccessibilityTest.binary = AssistedDesktop.binary = \
        sys.argv[1]
    # Neither the program nor this driver reaches any desktop's buses: a session bus of the
    # test's own, and the accessibility bus that at-spi-bus-launcher starts for it off the
    # display, so that it leaves the X root window alone.
    with SessionBus() as bus:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        with AccessibilityBus(on_display=False):
            import pyatspi as atspi
            from gi.repository import GLib as glib
            # Qt offers its widgets on the accessibility bus without a screen reader running.
            os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            # Python's own warning filters, not unittest's: pyatspi warns of the deprecated
            # libatspi calls it makes, at each of them.
            result = unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]], exit=False,
                                   warnings=False).result
    sys.exit(not result.wasSuccessful())
