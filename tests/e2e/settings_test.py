"""The real merovin binary with settings and on machines that give no usable window as they are:
scale factors no window can show, a scale too large for the screen, and no fonts at all. Each is
named in one line on standard error, and the window comes up usable.

Usage: settings_test.py PATH_TO_MEROVIN [TestCase.test_name ...]
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness.display import Display
from harness.layout import CLIENT_HEIGHT, CLIENT_WIDTH
from harness.merovin import WHITE, failure_images, first_frame_ready, running
from harness.waits import wait_for

TIMEOUT_SEC = 10
# What a usable window shows at scale 1: the usual first frame at the usual size.
START_SIZE = (CLIENT_WIDTH, CLIENT_HEIGHT)
EMPTY_FONTCONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig></fontconfig>
"""
# The labels in another sans-serif differ along their edges; boxes or slabs for letters differ in
# thousands of pixels.
FONT_DIFFERENCE_LIMIT = 60
MAX_DIFFERING_PIXELS = 1500


class SettingsTest(unittest.TestCase):
    binary = None

    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        # A session's runtime folder: without it Qt says so on standard error.
        self.runtime = tempfile.mkdtemp(prefix="merovin-runtime-")
        self.addCleanup(shutil.rmtree, self.runtime, True)
        os.chmod(self.runtime, 0o700)

    def environment(self, **values):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "FONTCONFIG_FILE"):
            env.pop(name, None)
        env.update(values)
        return env

    def first_frame(self, env):
        """The first frame of a run in that environment and its standard error; the run must end
        well."""
        with running(self, self.binary, self.display, env, TIMEOUT_SEC) as session:
            image = session.window.wait_for_settled("the first frame", first_frame_ready,
                                                    TIMEOUT_SEC)
        return image, session.output

    def test_a_scale_no_window_can_show_is_named_and_scale_1_is_used(self):
        for name, value in [("QT_SCALE_FACTOR", "0"), ("QT_SCALE_FACTOR", "-1"),
                            ("QT_SCALE_FACTOR", "abc"), ("QT_SCREEN_SCALE_FACTORS", "0"),
                            ("QT_SCREEN_SCALE_FACTORS", "-1")]:
            with self.subTest(f"{name}={value}"):
                image, output = self.first_frame(self.environment(**{name: value}))
                self.assertEqual((image.width, image.height), START_SIZE)
                self.assertEqual(output, f"merovin: {name}={value} is not a usable scale; "
                                 "using 1\n")

    def test_a_scale_too_large_for_the_screen_is_named_and_the_largest_that_fits_is_used(self):
        # A usable part of the window, 320 x 240 logical pixels, fits the 1280 x 1024 screen 4
        # times; the program counts 1250 x 950 for certain at scale 100, where Qt rounds the
        # screen to 13 x 10 logical pixels: 3.9 times.
        for env, named, factor in [({"QT_SCALE_FACTOR": "100"}, "QT_SCALE_FACTOR=100", "3.9"),
                                   ({"QT_SCREEN_SCALE_FACTORS": "100"}, "a scale of 100",
                                    "0.039")]:
            with self.subTest(named):
                with running(self, self.binary, self.display, self.environment(**env),
                             TIMEOUT_SEC) as session:
                    window = session.window

                    def scaled_size():
                        geometry = window.geometry()
                        fits = (abs(geometry.width - 3.9 * CLIENT_WIDTH) <= 1
                                and abs(geometry.height - 3.9 * CLIENT_HEIGHT) <= 1)
                        return geometry if fits else None
                    geometry = wait_for("the window at 3.9 times its size", scaled_size,
                                        TIMEOUT_SEC)
                    # Larger than the screen, it keeps its top-left corner on it, and there the
                    # view is drawn.
                    self.assertEqual((geometry.x, geometry.y), (0, 0))
                    # The screen cannot be read beyond its edges: the corner alone.
                    wait_for("the view's top-left corner drawn",
                             lambda: window.grab(0, 0, 20, 20).pixel(2, 2) == WHITE,
                             TIMEOUT_SEC)
                self.assertEqual(session.output, f"merovin: {named} is too large for the screen; "
                                 f"using QT_SCALE_FACTOR={factor}\n")

    def test_without_fonts_the_labels_are_letters_in_the_font_the_program_carries(self):
        normal, output = self.first_frame(self.environment())
        self.assertEqual(output, "")
        config = os.path.join(self.runtime, "empty-fonts.conf")
        with open(config, "w") as file:
            file.write(EMPTY_FONTCONFIG)
        bare, output = self.first_frame(self.environment(FONTCONFIG_FILE=config))
        self.assertEqual(output, "merovin: no font here draws the program's letters; using the "
                         "DejaVu Sans it carries\n")
        differing = [(x, y) for x in range(normal.width) for y in range(normal.height)
                     if max(abs(a - b) for a, b in zip(normal.pixel(x, y), bare.pixel(x, y)))
                     > FONT_DIFFERENCE_LIMIT]
        images = ""
        if len(differing) > MAX_DIFFERING_PIXELS:
            images = "; " + failure_images(self, bare, bare.marked(
                [(x, y, (255, 0, 0)) for x, y in differing[:500]]))
        self.assertLessEqual(len(differing), MAX_DIFFERING_PIXELS,
                             f"pixels unlike the picture with the system's fonts{images}")


if __name__ == "__main__":
    SettingsTest.binary = sys.argv.pop(1)
    unittest.main()
