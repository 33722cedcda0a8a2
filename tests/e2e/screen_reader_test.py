"""The real merovin binary under a real screen reader: Orca on a private X display with a window
manager, its own D-Bus session and accessibility bus, driven by keys as a blind user would, and
judged by what Orca says (the "SPEECH OUTPUT" lines of its debug log; no speech server runs).

Usage: /usr/bin/python3 screen_reader_test.py PATH_TO_MEROVIN [ScreenReaderTest.test_name ...]
"""

import contextlib
import fcntl
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness.display import Display
from harness.merovin import Session, assert_ended_well, view_area
from harness.processes import children, die_with_parent
from harness.servers import AccessibilityBus, SessionBus, WindowManager, XServer
from harness.waits import TimedOut, wait_for

START_TIMEOUT_SEC = 30
# Orca beside other work can take long to speak.
HEARD_TIMEOUT_SEC = 40
# Qt's accessibility bridge waits this long for the screen reader's word on a key.
QT_KEY_HOLD_SEC = 0.1
# What Orca speaks, and how it logs it: a key's name as it echoes it, with a space before its
# voice; anything else with its voice, or a list of voices, straight after it.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'( ?)\[?\{'")
# Speech on, as a person has it, but without a speech server to start: Orca logs what it would
# say, including what it says as messages (flat review, "Screen reader on."), which it drops
# while its speech is off.
SPEECH_WITHOUT_SERVER = {"general": {"speechServerFactory": "none", "speechFactoryModules": []},
                         "profiles": {"default": {"profile": ["Default", "default"]}},
                         "pronunciations": {}, "keybindings": {}}

AT_START = ("+X right, at 0, flat; +Y down and away, at -90, 20 away; "
            "+Z away and up, at 90, 70 away.")
# +10 about X carries +Y 10 degrees toward +Z, away from the viewer, and +Z 10 toward -Y, up.
X_AT_10 = ("+X right, at 0, flat; +Y down and away, at -90, 30 away; "
           "+Z away and up, at 90, 60 away.")
AT_START_ES = ("+X hacia la derecha, ángulo 0, en el plano de la pantalla; +Y hacia abajo y hacia "
               "el fondo, ángulo -90, inclinado 20 hacia el fondo; +Z hacia el fondo y hacia "
               "arriba, ángulo 90, inclinado 70 hacia el fondo.")
X_AT_10_ES = ("+X hacia la derecha, ángulo 0, en el plano de la pantalla; +Y hacia abajo y hacia "
              "el fondo, ángulo -90, inclinado 30 hacia el fondo; +Z hacia el fondo y hacia "
              "arriba, ángulo 90, inclinado 60 hacia el fondo.")
X_AT_MINUS_10 = "+X right, at 0, flat; +Y down, at -90, 10 away; +Z away, at 90, 80 away."
# -20 about X brings +Y into the screen and sends +Z straight away.
X_AT_MINUS_20 = "+X right, at 0, flat; +Y down, at -90, flat; +Z away, 90 away."


def announced(title, words):
    """What Orca says as the program announces where the frame stands."""
    return [f"notification {title}.", words]


class Orca:
    """Orca started with its debug log on a pseudo-terminal, which makes Python flush each line,
    read as it comes."""

    def __init__(self, prefs_dir):
        self._heard = []
        self._lines = []
        self._lock = threading.Lock()
        master, self._slave = os.openpty()
        self._reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self._reader.start()
        prefs_dir.mkdir(parents=True, exist_ok=True)
        (prefs_dir / "user-settings.conf").write_text(json.dumps(SPEECH_WITHOUT_SERVER))
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", str(prefs_dir), "--disable", "braille",
             "--debug-file", os.ttyname(self._slave)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        wait_for("Orca listening", lambda: self._logged("ORCA: Starting registry"),
                 START_TIMEOUT_SEC, interval_sec=0.1)

    def _read(self, fd):
        pending = b""
        while True:
            try:
                chunk = os.read(fd, 65536)
            except OSError:  # every end of the terminal closed
                break
            if not chunk:
                break
            *lines, pending = (pending + chunk).split(b"\n")
            with self._lock:
                for line in lines:
                    text = line.decode(errors="replace").rstrip("\r")
                    self._lines.append(text)
                    spoken = SPOKEN.search(text)
                    # Key echo ("tab ") is left out: what a key does is what is asserted.
                    if spoken and not spoken.group(2):
                        self._heard.append(spoken.group(1))
        os.close(fd)

    def _logged(self, text):
        with self._lock:
            return any(text in line for line in self._lines)

    def heard(self):
        with self._lock:
            return list(self._heard)

    def after(self, keys, window, *expected):
        """What Orca says after the keys, once its last utterances are the expected ones, each an
        utterance or a test of one. Keys sent at once come faster than a person's, and a busy Orca
        falls behind them: from the window's own focus it takes the focus they moved on to without
        a word, and a keypad command it answers after Qt's 100 ms reaches the program as an arrow
        key. So each key that moves Orca's focus or is its command is a step of its own."""
        start = len(self.heard())
        with self._lock:
            log_start = len(self._lines)
        window.keys(*keys)

        def said():
            new = self.heard()[start:]
            last = new[-len(expected):]
            if len(last) == len(expected) and all(
                    want(got) if callable(want) else want == got
                    for want, got in zip(expected, last)):
                return new
            return None
        try:
            return wait_for(f"{expected} after {keys}", said, HEARD_TIMEOUT_SEC)
        except TimedOut:
            with self._lock:
                log = "\n".join(self._lines[log_start:])
            raise AssertionError(f"after {keys} Orca said {self.heard()[start:]}, "
                                 f"not {list(expected)}; its log since the keys:\n{log}") from None

    def stop(self):
        # Orca does not always end on SIGTERM; it keeps nothing worth a clean exit here.
        self.process.kill()
        self.process.wait()
        # The terminal's last end: the reader sees it close and ends.
        os.close(self._slave)
        self._reader.join()


def other_orcas():
    """Orca processes of this user, even defunct ones: Orca refuses to start beside any of them,
    found as it finds them (pgrep -u UID -x orca)."""
    found = []
    for entry in Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                if ((entry / "comm").read_text().strip() == "orca"
                        and entry.stat().st_uid == os.getuid()):
                    found.append(int(entry.name))
            except OSError:
                continue
    return found


class OrcaDesktop(unittest.TestCase):
    """Each test on its own display with openbox (windows take the focus only under a window
    manager), buses and Orca, all ended with the test, started in the order given: the
    accessibility bus, Orca and the program."""
    binary = None
    order = "bus, Orca, program"
    # The language settings of the desktop, for Orca and the program alike.
    language = {}

    def setUp(self):
        stack = contextlib.ExitStack()
        self.addCleanup(stack.close)
        home = Path(tempfile.mkdtemp(prefix="merovin-orca-"))
        stack.callback(shutil.rmtree, home, True)
        # Whatever the services below leave running is ended last, after the display.
        stack.callback(self.end_adopted)
        # What Orca and the buses write stays in the test's folder.
        saved = dict(os.environ)
        stack.callback(lambda: (os.environ.clear(), os.environ.update(saved)))
        runtime = home / "runtime"
        runtime.mkdir(mode=0o700)
        os.environ.update(self.language)
        os.environ.update(HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
                          XDG_DATA_HOME=str(home / "data"), XDG_CACHE_HOME=str(home / "cache"),
                          XDG_RUNTIME_DIR=str(runtime), GSETTINGS_BACKEND="memory")
        os.environ["DISPLAY"] = stack.enter_context(XServer()).name
        stack.enter_context(WindowManager())
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = stack.enter_context(SessionBus()).address
        if self.order == "bus, program, Orca":
            self.start_bus(stack)
        if self.order == "bus, Orca, program":
            self.start_bus(stack)
            self.start_orca(stack, home)
        self.display = Display()
        stack.callback(self.display.close)
        self.session = Session(self.binary, self.display)
        stack.callback(self.end_program)
        self.first_view = view_area(self.session.show())
        self.window = self.session.window
        if self.order == "program, bus, Orca":
            self.start_bus(stack)
        if self.order != "bus, Orca, program":
            self.start_orca(stack, home)

    def start_bus(self, stack):
        # On the display, so that the registry hears the keys, as Orca's commands need.
        stack.enter_context(AccessibilityBus(on_display=True))

    def start_orca(self, stack, home):
        self.orca = Orca(home / "orca")
        stack.callback(self.tell_heard)
        stack.callback(self.orca.stop)

    def tell_heard(self):
        # What Orca said, for whoever reads the test's output (ctest -V).
        print(f"\n{self.id()}: Orca said", *self.orca.heard(), sep="\n  ", file=sys.stderr)

    @staticmethod
    def end_adopted():
        # The accessibility bus's registry daemon, started on demand, outlives its bus.
        for pid in children():
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGTERM)
        deadline = time.monotonic() + 5
        for pid in children():
            while os.waitpid(pid, os.WNOHANG)[0] != pid and time.monotonic() < deadline:
                time.sleep(0.05)
            if time.monotonic() >= deadline:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)

    def end_program(self):
        # Qt holds each key until the screen reader says whether it takes it, for at most
        # QT_KEY_HOLD_SEC, and leaks the keys it still holds at exit. The first answer shows the
        # last key reached the program; by the second its hold has ended.
        if self.session.window is not None and self.session.program.process.poll() is None:
            self.window.answer_ping()
            time.sleep(2 * QT_KEY_HOLD_SEC)
            self.window.answer_ping()
        assert_ended_well(self, self.session, self.session.end())

    def window_heard(self):
        wait_for("the window heard", lambda: "Merovin frame." in self.orca.heard(),
                 HEARD_TIMEOUT_SEC)

    def step_x_from_the_start(self):
        """Orca finds the window, Tab reaches the button and then X, and a step on X is heard with
        the frame's new words."""
        self.window_heard()
        say = self.orca.after
        say(["Tab"], self.window, "Default Position push button.")
        say(["Tab"], self.window, *self.dial("X", 0, AT_START))
        say(["Up"], self.window, "10", *announced("Axis frame", X_AT_10))

    def dial(self, letter, value, words):
        return [f"{letter} rotation dial {value}.", f"{value} degrees; {words}"]


class ScreenReaderTest(OrcaDesktop):
    def test_tab_reaches_button_dials_and_view_and_a_dials_step_is_heard(self):
        self.window_heard()
        say = self.orca.after
        say(["Tab"], self.window, "Default Position push button.")
        say(["Tab"], self.window, *self.dial("X", 0, AT_START))
        say(["Tab"], self.window, *self.dial("Y", 0, AT_START))
        say(["Tab"], self.window, *self.dial("Z", 0, AT_START))
        say(["Tab"], self.window, "Axis frame image.", AT_START)
        say(["Tab"], self.window, "Default Position push button.")
        say(["Tab"], self.window, *self.dial("X", 0, AT_START))
        # A step, heard at once; the frame's new words once it pauses, and with Where Am I.
        say(["Up"], self.window, "10", *announced("Axis frame", X_AT_10))
        say(["KP_Enter"], self.window,
            lambda said: said.startswith("X rotation dial 10") and said.endswith(
                f"10 degrees; {X_AT_10}"))
        say(["Home"], self.window, "0", *announced("Axis frame", AT_START))
        say(["shift+Tab"], self.window, "Default Position push button.")
        say(["shift+Tab"], self.window, "Axis frame image.", AT_START)

    def test_a_reset_from_negative_angles_ends_at_0_on_every_dial(self):
        self.window_heard()
        say = self.orca.after
        say(["Tab"], self.window, "Default Position push button.")
        say(["Tab"], self.window, *self.dial("X", 0, AT_START))
        say(["Left"], self.window, "-10", *announced("Axis frame", X_AT_MINUS_10))
        say(["Left"], self.window, "-20", *announced("Axis frame", X_AT_MINUS_20))
        say(["Tab"], self.window, *self.dial("Y", 0, X_AT_MINUS_20))
        say(["Tab"], self.window, *self.dial("Z", 0, X_AT_MINUS_20))
        say(["Tab"], self.window, "Axis frame image.", X_AT_MINUS_20)
        say(["Tab"], self.window, "Default Position push button.")
        say(["space"], self.window, *announced("Default Position", AT_START))
        wait_for("the frame back where it started",
                 lambda: view_area(self.window.grab()) == self.first_view,
                 HEARD_TIMEOUT_SEC)
        # Each dial read once more: 0, never -0.
        for letter in "XYZ":
            say(["Tab"], self.window, *self.dial(letter, 0, AT_START))
        say(["Tab"], self.window, "Axis frame image.", AT_START)


class FlatReviewTest(OrcaDesktop):
    """Orca's flat review, by the keypad of its desktop layout with Num Lock off (KP_8 is KP_Up):
    the screen line by line, as it shows."""

    def test_flat_review_reads_the_dials_values_and_the_frames_words_where_they_show(self):
        self.step_x_from_the_start()
        say = self.orca.after
        bar = "X rotation: 10 degrees Y rotation: 0 degrees Z rotation: 0 degrees Default Position"
        say(["KP_Up"], self.window, bar)
        say(["KP_Home"], self.window, f"Axis frame: {X_AT_10[:-1]}")
        say(["KP_Prior"], self.window, bar)
        # Word by word along the bar: the dial's value is a word of its own.
        say(["KP_Begin"], self.window, "X ")
        say(["KP_Right"], self.window, "rotation: ")
        say(["KP_Right"], self.window, "10 ")
        # Read as it stands when asked: a turn shows at the next reading.
        say(["Home"], self.window, "0", *announced("Axis frame", AT_START))
        say(["KP_Up"], self.window, bar.replace("X rotation: 10", "X rotation: 0"))
        say(["KP_Home"], self.window, f"Axis frame: {AT_START[:-1]}")


class LateScreenReaderTest(OrcaDesktop):
    """Orca started after the program, as a person turns it on while programs run."""
    order = "bus, program, Orca"

    def test_started_later_it_hears_the_frame_once_each_turning_pauses_and_after_a_reset(self):
        self.step_x_from_the_start()
        say = self.orca.after
        # A burst of steps: numbers only, then the words once, after the last.
        said = say(["Down", "Down", "Down"], self.window,
                   "-20", *announced("Axis frame", X_AT_MINUS_20))
        numbers = said[:-2]
        self.assertTrue(numbers and all(re.fullmatch(r"-?\d+", n) for n in numbers), said)
        say(["shift+Tab"], self.window, "Default Position push button.")
        say(["space"], self.window, *announced("Default Position", AT_START))
        wait_for("the frame back where it started",
                 lambda: view_area(self.window.grab()) == self.first_view,
                 HEARD_TIMEOUT_SEC)


class LateBusScreenReaderTest(OrcaDesktop):
    """The accessibility bus started after the program too, as where Orca is the first to ask for
    it."""
    order = "program, bus, Orca"

    def test_started_with_its_bus_later_it_finds_the_program_and_its_tab_stops(self):
        self.step_x_from_the_start()


class SpanishScreenReaderTest(OrcaDesktop):
    """Orca and the program in Spanish, as in a classroom in Madrid. The locale need not be
    generated: Orca's own words and the program's follow LANG. The role words ("push button") are
    AT-SPI's, in whatever language it finds: they are not asserted."""
    language = {"LANG": "es_ES.UTF-8"}

    def test_the_button_the_dials_and_the_frame_are_heard_in_spanish(self):
        wait_for("Orca in Spanish and the window heard",
                 lambda: {"Lector de pantalla activado.", "Merovin frame."}
                 <= set(self.orca.heard()), HEARD_TIMEOUT_SEC)
        say = self.orca.after

        def named(name, value=""):
            return lambda said: said.startswith(f"{name} ") and said.endswith(f"{value}.")
        say(["Tab"], self.window, named("Posición inicial"))
        say(["Tab"], self.window, named("Rotación alrededor de X", " 0"),
            f"0 grados; {AT_START_ES}")
        say(["Up"], self.window, "10", named("notification", " Sistema de ejes"), X_AT_10_ES)
        say(["shift+Tab"], self.window, named("Posición inicial"))
        say(["space"], self.window, named("notification", " Posición inicial"), AT_START_ES)


def take_the_users_orca_turn():
    """Waits until no other test run of this user holds Orca: CTest's lock keeps one run's tests
    apart, this one keeps apart the runs of two builds at once. Held until the process ends."""
    turn = open(Path(tempfile.gettempdir()) / f"merovin-orca-{os.getuid()}.lock", "w")
    fcntl.flock(turn, fcntl.LOCK_EX)
    return turn


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    orca_turn = take_the_users_orca_turn()
    if other_orcas():
        sys.exit(f"another Orca runs for this user (pids {other_orcas()}); Orca will not start "
                 "beside it")
    OrcaDesktop.binary = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
