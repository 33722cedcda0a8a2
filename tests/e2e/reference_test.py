"""The pictures the real merovin binary writes with --picture, compared with the ones stored in
tests/reference/, one set per Mesa rasteriser.

Usage: reference_test.py PATH_TO_MEROVIN [TestCase.test_name ...]
With MEROVIN_UPDATE_REFERENCES=1 each picture drawn replaces the stored one of its driver.
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness.image import Image
from picture_command_test import run_to_end

STORED = pathlib.Path(__file__).resolve().parent.parent / "reference"
UPDATE = os.environ.get("MEROVIN_UPDATE_REFERENCES") == "1"

# (name, arguments): the turns are made about the frame's own axes, so the two orders differ.
PICTURES = [
    ("start", []),
    ("x90-then-y90", ["--turn", "x+90", "--turn", "y+90"]),
    ("y90-then-x90", ["--turn", "y+90", "--turn", "x+90"]),
    ("half-turn", ["--turn", "y+180"]),  # the frame from behind: every label mirrored
    ("320x240", ["--size", "320x240"]),
]

# Each driver keeps its own set: softpipe's single sample per pixel puts every edge elsewhere than
# llvmpipe's four do, by far more than a label's opacity moved by a tenth changes, so no threshold
# could hold for both and still see that. zink's set comes out as llvmpipe's, since lavapipe
# rasterises as llvmpipe does, but each Mesa may part them; git keeps alike files once.
#
# The same driver draws the same pixels but for rounding in blending and lighting, a unit or two
# between Mesa's paths; a label's opacity moved by a tenth moves its pixels three times this.
MAX_DIFFERENCE = 8
# Over the whole view a rounding at a few pixels weighs nothing; a part drawn a few units off
# everywhere, the grid's grey or the light's strength, stays under the maximum and lifts this.
MEAN_DIFFERENCE = 0.02


def differences(actual, stored):
    """The largest difference of one channel of one pixel, and the mean over the pixels of each
    one's largest channel difference."""
    channels = [abs(a - b) for a, b in zip(actual.rgb, stored.rgb)]
    largest = [max(channels[i:i + 3]) for i in range(0, len(channels), 3)]
    return max(largest, default=0), sum(largest) / max(1, len(largest))


def beyond_thresholds(largest, mean):
    return largest > MAX_DIFFERENCE or mean > MEAN_DIFFERENCE


def drawn_picture(test, arguments, env):
    """The file the program writes, kept until the test ends."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="merovin-reference-"))
    test.addCleanup(shutil.rmtree, folder)
    path = folder / "picture.png"
    done = run_to_end(test.binary, "--picture", str(path), *arguments, env=env)
    test.assertEqual(done.returncode, 0, done.stderr)
    return path


def store(picture, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    # Without metadata and packed tight: the stored pictures are committed.
    subprocess.run(["convert", str(picture), "-strip", "-define", "png:compression-level=9",
                    f"png:{path}"], check=True)


class ReferenceTest(unittest.TestCase):
    binary = None

    def setUp(self):
        self.driver = os.environ.get("MEROVIN_TEST_DRIVER")
        self.env = None
        if not self.driver:
            # By hand, without scripts/test: llvmpipe's pictures, on any machine.
            self.driver = "llvmpipe"
            self.env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe")
        self.folder = STORED / self.driver

    def failure_images(self, name, actual, stored=None):
        """Writes the actual image and, given the stored one, their difference beside the test's
        output; returns a sentence naming them."""
        images = [("actual", actual)]
        if stored is not None:
            images.append(("diff", actual.difference(stored)))
        paths = []
        for kind, image in images:
            paths.append(os.path.abspath(f"reference-{name}-{kind}-{self.driver}.png"))
            image.save_png(paths[-1])
        return f"images drawn by {self.driver}: " + ", ".join(paths)

    def test_each_reference_picture_is_drawn_again_within_the_thresholds(self):
        for name, arguments in PICTURES:
            with self.subTest(name):
                picture = drawn_picture(self, arguments, self.env)
                path = self.folder / f"{name}.png"
                if UPDATE:
                    store(picture, path)
                    print(f"stored {path}", file=sys.stderr)
                    continue
                actual = Image.from_file(picture)
                if not path.exists():
                    self.fail(f"no stored picture {path}; MEROVIN_UPDATE_REFERENCES=1 stores it; "
                              + self.failure_images(name, actual))
                stored = Image.from_file(path)
                if (actual.width, actual.height) != (stored.width, stored.height):
                    self.fail(f"{actual.width} x {actual.height} where {stored.width} x "
                              f"{stored.height} is stored; "
                              + self.failure_images(name, actual, stored))
                largest, mean = differences(actual, stored)
                if beyond_thresholds(largest, mean):
                    self.fail(f"against {path}: largest difference {largest} (at most "
                              f"{MAX_DIFFERENCE}), mean {mean:.4f} (at most {MEAN_DIFFERENCE}); "
                              + self.failure_images(name, actual, stored))

    @unittest.skipIf(UPDATE, "the pictures are being stored anew, maybe beside this test")
    def test_the_stored_reference_pictures_tell_one_another_apart(self):
        # Pictures stored anew by a program that lost its turns would pass the test above.
        same_size = [name for name, arguments in PICTURES if "--size" not in arguments]
        pictures = {name: Image.from_file(self.folder / f"{name}.png")
                    for name in same_size}
        for i, first in enumerate(same_size):
            for second in same_size[i + 1:]:
                with self.subTest(f"{first} and {second}"):
                    self.assertTrue(beyond_thresholds(*differences(pictures[first],
                                                                   pictures[second])))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    ReferenceTest.binary = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
