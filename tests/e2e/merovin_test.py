"""The real merovin binary on the X display in $DISPLAY, driven and read like a person would.

Usage: merovin_test.py PATH_TO_MEROVIN [TestCase.test_name ...]
"""

import math
import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness import layout
from harness.image import Image
from harness.layout import (BAR_HEIGHT, CLIENT_HEIGHT, CLIENT_WIDTH, VIEW_HEIGHT, VIEW_WIDTH,
                            dial_point, indicator_pixel)
from harness.merovin import (BAR_GREY, INDICATOR, WHITE, SessionTest, failure_images,
                             is_grid_grey, view_area, view_drawn)
from harness.waits import TimedOut, wait_for
from harness.window import xdotool

BLUE, GREEN, RED = "blue", "green", "red"
NO_COLOUR = None

DIAL_LETTERS = [("X", BLUE), ("Y", GREEN), ("Z", RED)]
BUTTON_CENTRE = layout.button_centre()

# Pixels of the first 688 x 502 view, a few pixels inward from the heads' apexes
# (616.7, 251.0), (344.0, 473.1), (344.0, 185.5) along their shafts.
FIRST_VIEW = [
    ("X head", (608, 251), BLUE),
    ("X shaft", (450, 251), BLUE),
    ("Y head", (344, 465), GREEN),
    ("-Y shaft", (344, 100), GREEN),
    # The -Y shaft lies in front of the Z head's apex; its base reaches right to (366.8, 196.4).
    ("Z head", (358, 194), RED),
]

# Drags that end straight above a dial's centre, in the dial's coordinates.
RIM_TO_TOP = [(29, 15), (27, 8), (22, 3), (15, 0)]
LETTER_TO_TOP = [(15, 15), (15, 8), (15, 0)]
OUT_OF_WINDOW_ABOVE = [(29, 15), (22, 3), (15, -300), (15, -VIEW_HEIGHT - 40)]

# The first view turned by +90 degrees about one axis. About X: +Y where +Z was, +Z toward -Y.
TURNED_ABOUT_X = [
    ("X head", (608, 251), BLUE),
    ("X shaft", (450, 251), BLUE),
    ("Y head beside the Z shaft, where +Z was", (330, 196), GREEN),
    ("Z shaft toward -Y", (344, 100), RED),
    ("where the Z head was", (358, 194), NO_COLOUR),
]
# About Y: +Z where +X was; +X toward -Z, its apex at (344.0, 412.6).
TURNED_ABOUT_Y = [
    ("Z head where the X head was", (608, 251), RED),
    ("X head toward -Z", (344, 405), BLUE),
    # The "+X" label now lies over the Y head's apex.
    ("Y head beside its apex", (330, 440), GREEN),
]
# About Z: +X where +Y was; +Y toward -X, its apex at (71.3, 251.0).
TURNED_ABOUT_Z = [
    ("X head where the Y head was", (344, 465), BLUE),
    ("Y head toward -X", (80, 251), GREEN),
    ("where the X head was", (608, 251), NO_COLOUR),
]
DRAGS_TO_90 = [
    ("X dial along the rim", "X", RIM_TO_TOP, TURNED_ABOUT_X),
    ("X dial from its letter", "X", LETTER_TO_TOP, TURNED_ABOUT_X),
    ("X dial out of the window", "X", OUT_OF_WINDOW_ABOVE, TURNED_ABOUT_X),
    ("Y dial along the rim", "Y", RIM_TO_TOP, TURNED_ABOUT_Y),
    ("Z dial along the rim", "Z", RIM_TO_TOP, TURNED_ABOUT_Z),
]
# What the X dial ignores, with the X button used and points in the dial's coordinates; wheel
# steps are buttons 4 and 5.
GESTURES_THAT_TURN_NOTHING = [
    ("left press and release at the top without a move", 1, [(15, 0)]),
    ("right-button drag to the top", 3, RIM_TO_TOP),
    ("middle-button drag to the top", 2, RIM_TO_TOP),
    ("wheel step up", 4, [(15, 0)]),
    ("wheel step down", 5, [(15, 0)]),
]

# A 900 x 650 view: the camera keeps its place and its vertical angle, so the origin moves to
# (450, 325) and the apexes to (803.1, 325.0) for X and (450.0, 612.5) for Y.
GROWN_VIEW = [
    ("X head", (795, 325), BLUE),
    ("X shaft", (600, 325), BLUE),
    ("Y head", (450, 602), GREEN),
]


def colour_family(pixel):
    """The channel standing out clearly from the other two; None for greys and pale mixtures."""
    ranked = sorted(zip(pixel, (RED, GREEN, BLUE)), reverse=True)
    return ranked[0][1] if ranked[0][0] - ranked[1][0] >= 60 else None


def along_the_rim(from_deg, to_deg):
    """Points on a dial's rim every 10 degrees, in its own coordinates: each move is one step, as
    a hand moving the pointer steadily gives them."""
    step = 10 if to_deg > from_deg else -10
    return [(round(15 + 14 * math.cos(math.radians(a))), round(15 - 14 * math.sin(math.radians(a))))
            for a in range(from_deg, to_deg + step, step)]


def drawn_runs(image, top, height):
    """Rectangles (x, y, width, height) relative to the strip [top, top + height) around each run of
    columns holding anything but the bar's grey."""
    runs = []
    for x in range(image.width):
        ys = [y - top for y in range(top, top + height) if image.pixel(x, y) != BAR_GREY]
        if not ys:
            continue
        if runs and runs[-1]["right"] == x:
            run = runs[-1]
            run.update(right=x + 1, top=min(run["top"], ys[0]),
                       bottom=max(run["bottom"], ys[-1] + 1))
        else:
            runs.append({"left": x, "right": x + 1, "top": ys[0], "bottom": ys[-1] + 1})
    return [(r["left"], r["top"], r["right"] - r["left"], r["bottom"] - r["top"]) for r in runs]


class MerovinTest(SessionTest):
    # Waits

    def wait_for_settled(self, what, ready, expected_view=None):
        """The settled image once ready(image) holds; a wait for expected_view that runs out
        leaves the last image and its difference from that view."""
        try:
            return self.window.wait_for_settled(what, ready, self.frame_timeout_sec)
        except TimedOut as error:
            if error.image is None or expected_view is None:
                raise
            diff = view_area(error.image).difference(expected_view)
            raise AssertionError(f"{error}; {failure_images(self, error.image, diff)}") from None

    def wait_for_turned_view(self):
        first_view = view_area(self.first)
        return self.wait_for_settled("view turned away from the first image",
                                     lambda image: view_area(image) != first_view)

    # Hands

    def turn_dial(self, letter, value_deg, points):
        """Drags a dial through points in its own coordinates, then waits for its indicator."""
        self.window.drag([dial_point(letter, point) for point in points])
        at = indicator_pixel(letter, value_deg)
        wait_for(f"indicator of the {letter} dial showing {value_deg}",
                 lambda: self.window.grab(*at, 1, 1).pixel(0, 0) == INDICATOR,
                 self.frame_timeout_sec)

    def turn_dial_step_by_step(self, letter, to_deg):
        """Drags a dial from 0 along its rim to to_deg, each 10-degree step waited for before the
        next move: a busy machine's event queue may fold moves into one larger step, which turns
        the frame by the same angle with other rounding."""
        step = 10 if to_deg > 0 else -10
        points = along_the_rim(0, to_deg)
        self.window.move_pointer(*dial_point(letter, points[0]))
        xdotool(self.window.display, "mousedown", 1)
        for value_deg, point in zip(range(step, to_deg + step, step), points[1:]):
            self.window.move_pointer(*dial_point(letter, point))
            at = indicator_pixel(letter, value_deg)
            wait_for(f"indicator of the {letter} dial showing {value_deg}",
                     lambda at=at: self.window.grab(*at, 1, 1).pixel(0, 0) == INDICATOR,
                     self.frame_timeout_sec)
        xdotool(self.window.display, "mouseup", 1)

    def turn_back_to_first_image(self, letter):
        """Drags the dial from its top to its right edge, 0, and waits for the first view."""
        self.turn_dial(letter, 0, [(15, 0), (29, 15)])
        first_view = view_area(self.first)
        self.wait_for_settled("view back at the first image after a drag back to 0",
                              lambda image: view_area(image) == first_view, first_view)

    def turn_x_dial_to_90(self):
        # Right edge to top along the rim.
        self.turn_dial("X", 90, RIM_TO_TOP)

    def turn_z_dial_to_minus_90(self):
        # Right edge to bottom along the rim.
        self.turn_dial("Z", -90, [(29, 15), (27, 22), (22, 27), (15, 29)])

    # Checks

    def assert_colours(self, image, table):
        """Each (name, point, family) of the table; any miss leaves the image, its points ringed
        red where they missed and green where they held."""
        seen = [(name, point, family, image.pixel(*point)) for name, point, family in table]
        missed = [point for _, point, family, pixel in seen if colour_family(pixel) != family]
        images = ""
        if missed:
            marks = [(*point, (255, 0, 0) if point in missed else (0, 160, 0))
                     for _, point, _, _ in seen]
            images = "; " + failure_images(self, image, image.marked(marks))
        for name, point, family, pixel in seen:
            with self.subTest(name, at=point):
                self.assertEqual(colour_family(pixel), family,
                                 f"{name} at {point} is {pixel}{images}")

    def assert_bar(self, image, bar_top):
        """Exactly the four controls drawn on the bar, each filling its bounds; the rest grey."""
        with self.subTest("controls' bounds"):
            drawn = drawn_runs(image, bar_top, BAR_HEIGHT)
            expected = [(x, y, w, h) for _, x, y, w, h in layout.CONTROLS]
            images = ""
            if drawn != expected:
                # The corners drawn in red, those expected in green.
                marks = [(x + dx, bar_top + y + dy, colour)
                         for runs, colour in [(drawn, (255, 0, 0)), (expected, (0, 160, 0))]
                         for x, y, w, h in runs for dx, dy in [(0, 0), (w - 1, h - 1)]]
                images = failure_images(self, image, image.marked(marks))
            self.assertEqual(drawn, expected, images)
        for letter, colour in DIAL_LETTERS:
            name = f"{letter} dial"
            with self.subTest(name):
                dial = image.crop(*layout.control(name, bar_top))
                families = [colour_family(p) for p in dial.pixels()]
                letter = [f for f in families if f is not None]
                self.assertGreaterEqual(len(letter), 10, f"no coloured letter on the {name}")
                self.assertEqual(set(letter), {colour}, f"colours of the letter on the {name}")

    def assert_resets_to_first_image(self, start_reset):
        """start_reset sends the frame back: the view passes through other images to the first."""
        first_view = view_area(self.first)
        turned_view = view_area(self.wait_for_turned_view())
        seen_between = []

        def probe():
            view = view_area(self.window.grab())
            if view not in (first_view, turned_view) and not seen_between:
                seen_between.append(view)
            return view == first_view
        start_reset()
        # The reset lasts half a second; the bound only keeps a broken one from hanging the test.
        try:
            wait_for("view back at the first image", probe, self.frame_timeout_sec)
        except TimedOut as error:
            actual = self.window.grab()
            images = failure_images(self, actual, view_area(actual).difference(first_view))
            raise AssertionError(f"{error}; {images}") from None
        self.assertTrue(seen_between, "the view jumped back without showing the way")

    # Tests

    def test_window_is_centred_with_its_client_size(self):
        screen_width, screen_height = map(int, xdotool(self.display, "getdisplaygeometry").split())
        geometry = self.window.geometry()
        self.assertEqual((geometry.width, geometry.height), (CLIENT_WIDTH, CLIENT_HEIGHT))
        # No window manager, so no frame: the client area itself is centred.
        self.assertEqual((geometry.x, geometry.y), (round((screen_width - CLIENT_WIDTH) / 2),
                                                    round((screen_height - CLIENT_HEIGHT) / 2)))

    def test_window_carries_the_icon_in_nine_sizes(self):
        sizes = [(n, n) for n in (16, 22, 24, 32, 48, 64, 96, 128, 256)]
        self.assertEqual(wait_for("the window's icon", lambda: self.window.icon_sizes(),
                                  self.frame_timeout_sec), sizes)

    def test_first_view_shows_the_frame_on_white_with_the_grid(self):
        right, bottom = VIEW_WIDTH - 1, VIEW_HEIGHT - 1
        for corner in [(0, 0), (right, 0), (0, bottom), (right, bottom)]:
            with self.subTest(corner=corner):
                self.assertEqual(self.first.pixel(*corner), WHITE)
        grid = [x for x in range(VIEW_WIDTH) if is_grid_grey(self.first.pixel(x, 10))]
        self.assertGreaterEqual(len(grid), 10, "grid lines across the top of the view")
        self.assert_colours(self.first, FIRST_VIEW)

    def test_first_bar_shows_the_dials_letters_and_button(self):
        self.assert_bar(self.first, VIEW_HEIGHT)
        for letter, _ in DIAL_LETTERS:
            with self.subTest(f"{letter} dial"):
                self.assertEqual(self.first.pixel(*indicator_pixel(letter, 0)), INDICATOR,
                                 "indicator at 0")
        x, y, width, height = layout.control("button")
        button = self.first.crop(x + 5, y + 3, width - 10, height - 6)
        dark = [p for p in button.pixels() if max(p) < 80]
        self.assertGreaterEqual(len(dark), 50, "dark text on the button")

    def test_dragging_a_dial_to_its_top_turns_the_frame_by_90_about_its_axis(self):
        for name, letter, points, turned_view in DRAGS_TO_90:
            with self.subTest(name):
                self.turn_dial(letter, 90, points)
                # Released: a move to the bottom of the dial turns nothing.
                self.window.move_pointer(*dial_point(letter, (15, 29)))
                turned = self.wait_for_turned_view()
                self.assert_colours(turned, turned_view)
                self.assertEqual(turned.pixel(*indicator_pixel(letter, 90)), INDICATOR,
                                 "indicator no longer at 90")
                self.turn_back_to_first_image(letter)

    def test_other_buttons_and_a_press_without_a_move_leave_the_x_dial_alone(self):
        for name, button, points in GESTURES_THAT_TURN_NOTHING:
            with self.subTest(name):
                self.window.drag([dial_point("X", point) for point in points], button)
                # Input is handled in order: once the Y dial has turned, so has the gesture.
                self.turn_dial("Y", 90, RIM_TO_TOP)
                turned = self.wait_for_turned_view()
                self.assertEqual(turned.pixel(*indicator_pixel("X", 0)), INDICATOR,
                                 "X dial's indicator left 0")
                self.assert_colours(turned, TURNED_ABOUT_Y)
                self.turn_back_to_first_image("Y")

    def test_default_position_click_brings_back_the_first_image(self):
        # All three turned: the way back takes the order Z, Y, X, and must still end exactly.
        self.turn_x_dial_to_90()
        self.turn_dial("Y", 90, RIM_TO_TOP)
        self.turn_z_dial_to_minus_90()
        self.window.move_pointer(*BUTTON_CENTRE)
        self.assert_resets_to_first_image(lambda: xdotool(self.display, "click", 1))

    def test_tab_then_space_brings_back_the_first_image(self):
        self.turn_z_dial_to_minus_90()
        # No window manager gives focus: keys go to the window under the pointer, here the dial's.
        self.window.keys("Tab")
        self.assert_resets_to_first_image(lambda: self.window.keys("space"))

    def test_resizing_keeps_the_bar_50_high_and_grows_the_view(self):
        self.window.resize(900, 700)
        grown = self.wait_for_settled(
            "900 x 700 window with its view drawn whole",
            lambda image: (image.width, image.height) == (900, 700) and view_drawn(image))
        self.assert_bar(grown, 650)
        # The dials' vertical shading rounds a unit apart at another height in the window.
        controls_before = self.first.crop(0, VIEW_HEIGHT, 300, BAR_HEIGHT)
        controls_after = grown.crop(0, 650, 300, BAR_HEIGHT)
        difference = controls_after.max_difference(controls_before)
        images = ""
        if difference > 2:
            images = "; " + failure_images(self, controls_after,
                                           controls_after.difference(controls_before))
        self.assertLessEqual(difference, 2, f"controls drawn as before{images}")
        for corner in [(0, 0), (899, 0), (0, 649), (899, 649)]:
            with self.subTest(corner=corner):
                self.assertEqual(grown.pixel(*corner), WHITE)
        self.assert_colours(grown, GROWN_VIEW)

    def test_closing_during_a_reset_ends_with_status_0(self):
        self.turn_x_dial_to_90()
        self.wait_for_turned_view()
        self.window.click(*BUTTON_CENTRE)
        self.assertNotEqual(view_area(self.window.grab()), view_area(self.first),
                            "reset still running")
        self.assertEqual(self.session.end(self.exit_timeout_sec), 0, self.session.output)

    def test_the_picture_command_draws_the_view_after_the_same_turns_by_hand(self):
        # X to 90, then Z to -90: about the frame's own axes, so the order shows. The picture
        # takes its turns in steps of 10, and so must the hand for the same rounding.
        self.turn_dial_step_by_step("X", 90)
        self.turn_dial_step_by_step("Z", -90)
        with tempfile.TemporaryDirectory(prefix="merovin-picture-") as folder:
            pictures = {}
            for name, turns in [("same", ["x+90", "z-90"]), ("other", ["z-90", "x+90"])]:
                path = os.path.join(folder, f"{name}.png")
                arguments = [a for turn in turns for a in ("--turn", turn)]
                done = subprocess.run([self.binary, "--picture", path, *arguments],
                                      capture_output=True, text=True, timeout=30)
                self.assertEqual(done.returncode, 0, done.stderr)
                pictures[name] = Image.from_file(path)
        picture = pictures["same"]
        self.assertEqual((picture.width, picture.height), (VIEW_WIDTH, VIEW_HEIGHT))
        # The view's full picture at rest may come long after the drag on a busy machine.
        try:
            screen = wait_for("the view as the picture shows it",
                              lambda: self.view_if(picture), self.frame_timeout_sec)
        except TimedOut:
            screen = view_area(self.window.grab())
            self.fail("the picture differs from the screen; "
                      + failure_images(self, picture, picture.difference(screen)))
        self.assertNotEqual(pictures["other"], screen, "the turns in the other order")

    def view_if(self, expected):
        """The view's image when it is expected."""
        view = view_area(self.window.grab())
        return view if view == expected else None


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    MerovinTest.binary = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
