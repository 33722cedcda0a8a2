"""The real merovin binary on a scaled display (QT_SCALE_FACTOR), where a logical pixel is not a
whole number of device pixels: the view must still cover every device pixel of its area, and show
the same scene as at scale 1, only finer.

Usage: scale_test.py PATH_TO_MEROVIN [TestCase.test_name ...]
"""

import contextlib
import os
import sys
import unittest

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness.display import Display
from harness.layout import CLIENT_HEIGHT, CLIENT_WIDTH
from harness.merovin import BAR_GREY, UNDRAWN, WHITE, failure_images, running

TIMEOUT_SEC = 10
START_SIZE = (CLIENT_WIDTH, CLIENT_HEIGHT)
# Per-vertex lighting is interpolated over more pixels when finer: flat areas agree to a few units.
FLAT_TOLERANCE = 6
# With one sample per pixel (softpipe) a thin shape's aliased edge can cross a spot that was flat at
# the other scale: a few samples in a thousand may differ, where a picture drawn at the wrong scale
# or place differs in hundreds.
STRAY_PER_THOUSAND = 2
# The scale-1 view is sampled every few pixels, where every neighbour this near shares the sample's
# colour: away from every edge at either scale.
SAMPLE_STRIDE = 3
FLAT_REACH = 2


def drawn_view(image):
    """The rows above the bar, once the view is drawn: the bar is found from the bottom at the
    window's right edge, where it is plain grey."""
    x = image.width - 2
    top = image.height
    while top > 0 and image.pixel(x, top - 1) == BAR_GREY:
        top -= 1
    return image.crop(0, 0, image.width, top)


def view_settled(image):
    """The bar below a view that shows the white scene (grid lines may cross any one pixel)."""
    view = drawn_view(image)
    if not 20 < view.height < image.height:
        return False
    corner = view.crop(0, 0, 20, 20).pixels()
    return sum(pixel == WHITE for pixel in corner) > 200


def flat_samples(view):
    """(x, y, colour) of the view's sampled pixels whose every neighbour within FLAT_REACH shares
    their colour."""
    reach = FLAT_REACH
    box = [(dx, dy) for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1)]
    for y in range(reach, view.height - reach, SAMPLE_STRIDE):
        for x in range(reach, view.width - reach, SAMPLE_STRIDE):
            colour = view.pixel(x, y)
            if all(view.pixel(x + dx, y + dy) == colour for dx, dy in box):
                yield x, y, colour


class ScaledViewTest(unittest.TestCase):
    binary = None
    references = {}  # the view at scale 1 by client size, each taken once

    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)

    @contextlib.contextmanager
    def shown(self, scale, device_size=None):
        """The window's settled image at a scale, resized to device_size device pixels; the
        program ends with the block, with status 0 and nothing left running."""
        env = dict(os.environ, QT_SCALE_FACTOR=str(scale))
        with running(self, self.binary, self.display, env, TIMEOUT_SEC) as session:
            if device_size is not None:
                session.window.resize(*device_size)

            def ready(image):
                return ((device_size is None or (image.width, image.height) == device_size)
                        and view_settled(image))
            yield session.window.wait_for_settled(f"the view at scale {scale}", ready,
                                                  TIMEOUT_SEC)

    def scale_1_view(self, client_size):
        """The view at scale 1 in a window of that client size."""
        if client_size not in ScaledViewTest.references:
            with self.shown(1, client_size) as image:
                ScaledViewTest.references[client_size] = drawn_view(image)
        return ScaledViewTest.references[client_size]

    def assert_edges_drawn(self, image):
        """The picture reaches the view's first and last rows and columns: nothing undrawn there,
        nor anywhere in the view, and each edge mostly the scene's white, not the window's grey
        background showing under a picture that stops short."""
        view = drawn_view(image)
        right, bottom = view.width - 1, view.height - 1
        edges = {"top row": [(x, 0) for x in range(view.width)],
                 "bottom row": [(x, bottom) for x in range(view.width)],
                 "left column": [(0, y) for y in range(view.height)],
                 "right column": [(right, y) for y in range(view.height)]}
        for edge, points in edges.items():
            undrawn = [p for p in points if view.pixel(*p) == UNDRAWN]
            white = sum(view.pixel(*p) == WHITE for p in points)
            with self.subTest(edge):
                images = ""
                if undrawn or 2 * white < len(points):
                    images = "; " + failure_images(self, image, image.marked(
                        [(x, y, (255, 0, 0)) for x, y in (undrawn or points)[:50]]))
                self.assertEqual(undrawn[:5], [], f"{len(undrawn)} undrawn pixels{images}")
                self.assertGreater(2 * white, len(points),
                                   f"only {white} of {len(points)} pixels white{images}")
        self.assertFalse(view.has_pixel(UNDRAWN), "undrawn pixels inside the view")

    def assert_same_scene_as_at_scale_1(self, image, scale, client_size):
        """Every flat area of the scale-1 view shows its colour at the same place, scaled."""
        reference = self.scale_1_view(client_size)
        view = drawn_view(image)
        compared, wrong = 0, []
        for x, y, colour in flat_samples(reference):
            scaled = view.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale))
            compared += 1
            if max(abs(a - b) for a, b in zip(scaled, colour)) > FLAT_TOLERANCE:
                wrong.append((x, y, colour, scaled))
        self.assertGreater(compared, 5000, "flat areas sampled")
        images = ""
        if len(wrong) > compared * STRAY_PER_THOUSAND // 1000:
            images = "; " + failure_images(
                self, image, image.marked([(int(x * scale), int(y * scale), (255, 0, 0))
                                           for x, y, _, _ in wrong[:50]]))
        self.assertLessEqual(len(wrong), compared * STRAY_PER_THOUSAND // 1000,
                             f"{len(wrong)} of {compared} flat samples differ, e.g. {wrong[:5]}"
                             f"{images}")

    def test_every_device_pixel_is_drawn_and_the_scene_is_the_same_as_at_scale_1(self):
        # At scale 2 the start size is larger than the test's screen, which cannot be read beyond
        # its edges: a smaller window serves.
        for scale, client_size in [(1.25, START_SIZE), (1.5, START_SIZE), (1.75, START_SIZE),
                                   (2, (600, 480))]:
            device_size = tuple(round(side * scale) for side in client_size)
            resize = None if client_size == START_SIZE else device_size
            with self.subTest(scale=scale), self.shown(scale, resize) as image:
                self.assertEqual((image.width, image.height), device_size)
                self.assert_edges_drawn(image)
                self.assert_same_scene_as_at_scale_1(image, scale, client_size)

    def test_at_odd_device_sizes_every_device_pixel_is_drawn(self):
        for size in [(1034, 830), (1033, 829), (1036, 832), (1101, 901)]:
            with self.subTest(size=size), self.shown(1.5, size) as image:
                self.assert_edges_drawn(image)


if __name__ == "__main__":
    ScaledViewTest.binary = sys.argv.pop(1)
    unittest.main()
