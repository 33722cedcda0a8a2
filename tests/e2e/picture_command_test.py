"""The real merovin binary from the command line: its help, its version, its usage errors, and
the picture it writes without showing a window.

Usage: picture_command_test.py PATH_TO_MEROVIN [TestCase.test_name ...]
"""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness import merovin
from harness.image import Image

TIMEOUT_SEC = 30


def run_to_end(binary, *arguments, env=None):
    """The program run to its end, in a private runtime folder as a session gives one: without it
    Qt writes a line of its own."""
    with tempfile.TemporaryDirectory(prefix="merovin-runtime-") as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ if env is None else env, XDG_RUNTIME_DIR=runtime)
        return subprocess.run([binary, *arguments], capture_output=True, text=True, env=env,
                              timeout=TIMEOUT_SEC, stdin=subprocess.DEVNULL)


def without_display(**settings):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return dict(env, **settings)


NO_3D_VIEW = "merovin: the 3D view needs OpenGL 3.3 core; "


class PictureCommandTest(unittest.TestCase):
    binary = None

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="merovin-picture-"))
        self.addCleanup(subprocess.run, ["rm", "-rf", str(self.folder)])

    def test_help_and_version_answer_and_end_with_status_0_without_a_display(self):
        for option, first_line in [("--help", "Usage: merovin [options]"),
                                   ("--version", "merovin ")]:
            with self.subTest(option):
                done = run_to_end(self.binary, option, env=without_display())
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertTrue(done.stdout.startswith(first_line), done.stdout)
                self.assertEqual(done.stderr, "")

    def test_bad_arguments_and_failed_pictures_say_why_in_one_line_and_leave_no_file(self):
        picture = str(self.folder / "picture.png")
        cases = [
            # (arguments, environment, status, first line of standard error)
            (["--bogus"], None, 2, "merovin: Unknown option 'bogus'."),
            (["--picture", picture, "--turn", "x+35"], None, 2, "merovin: --turn x+35: "),
            (["--picture", picture, "--size", "0x10"], None, 2, "merovin: --size 0x10: "),
            (["--picture", str(self.folder / "missing" / "picture.png")], None, 1,
             f"merovin: cannot write {self.folder}/missing/picture.png: "),
            # With no display, EGL's surfaceless platform is tried before Qt's offscreen one.
            (["--picture", picture], without_display(MESA_GL_VERSION_OVERRIDE="2.1"), 1,
             NO_3D_VIEW + "EGL's surfaceless platform offers none, and the platform offers no "
             "OpenGL\n"),
            # glvnd finds no EGL driver.
            (["--picture", picture], without_display(__EGL_VENDOR_LIBRARY_FILENAMES="/none.json"),
             1, NO_3D_VIEW + "EGL has no surfaceless platform, and the platform offers no OpenGL\n"),
        ]
        for arguments, env, status, line in cases:
            with self.subTest(" ".join(arguments[-2:]), status=status):
                done = run_to_end(self.binary, *arguments, env=env)
                self.assertEqual(done.returncode, status, done.stderr)
                self.assertTrue(done.stderr.startswith(line), done.stderr)
                if status == 2:
                    self.assertTrue(done.stderr.split("\n", 1)[1].startswith("Usage: merovin"))
                else:
                    self.assertEqual(done.stderr.count("\n"), 1, done.stderr)
                self.assertEqual(sorted(p.name for p in self.folder.rglob("*")), [],
                                 "files left behind")

    def test_without_a_display_the_picture_is_the_one_drawn_with_one(self):
        headless = [
            ("no display", without_display()),
            # Were its OpenGL taken from an X server, none would answer.
            ("offscreen, no X server answering",
             without_display(QT_QPA_PLATFORM="offscreen", DISPLAY=":65000")),
        ]
        for arguments in [[], ["--size", "1920x1080"], ["--turn", "x+90", "--turn", "y+90"]]:
            drawn = self.folder / "drawn.png"
            done = run_to_end(self.binary, "--picture", str(drawn), *arguments)
            self.assertEqual(done.returncode, 0, done.stderr)
            expected = Image.from_file(drawn)
            for name, env in headless:
                with self.subTest(name, arguments=" ".join(arguments)):
                    path = self.folder / "headless.png"
                    done = run_to_end(self.binary, "--picture", str(path), *arguments, env=env)
                    self.assertEqual((done.returncode, done.stderr), (0, ""))
                    actual = Image.from_file(path)
                    if actual != expected:
                        self.fail(merovin.failure_images(self, actual,
                                                         actual.difference(expected)))

    def test_a_picture_has_the_size_asked_for(self):
        for size in ["1920x1080", "120x90"]:
            with self.subTest(size):
                path = self.folder / f"{size}.png"
                done = run_to_end(self.binary, "--picture", str(path), "--size", size)
                self.assertEqual(done.returncode, 0, done.stderr)
                image = Image.from_file(path)
                self.assertEqual(f"{image.width}x{image.height}", size)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PictureCommandTest.binary = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
