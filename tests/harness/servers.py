"""The services of a desktop session, each private to one run so that no desktop in use is
touched: an X server, a D-Bus session bus, the accessibility bus, a window manager and a Wayland
compositor. Each is a with block, and counts as started once it answers."""

import os
import pathlib
import shutil
import subprocess
import tempfile

from harness.processes import die_with_parent, started, stop

# A service beside many others on a busy machine starts many times slower than alone; each wait
# still ends once the service answers.
START_TIMEOUT_SEC = 30
BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]


class XServer:
    """An Xvfb with one screen: name is its DISPLAY value; it ends with the block, or earlier
    through stop(). It keeps running when its last client leaves, instead of resetting and
    dropping the connections that come meanwhile."""

    def __init__(self, screen="1280x1024x24"):
        self.screen = screen

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                         self.screen, "-nolisten", "tcp", "-noreset"],
                                        pass_fds=[write_end], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        os.close(write_end)
        try:
            with os.fdopen(read_end) as announced:
                number = announced.readline().strip()
            if not number:
                raise RuntimeError("Xvfb did not start")
        except BaseException:
            self.stop()
            raise
        self.name = f":{number}"
        return self

    def stop(self):
        stop(self.process)

    def __exit__(self, *exc):
        self.stop()


class SessionBus:
    """A D-Bus session bus: without one Qt starts its own bus daemon, which outlives the program.
    address is its DBUS_SESSION_BUS_ADDRESS."""

    def __init__(self, env=None):
        self.env = env

    def __enter__(self):
        self.process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            preexec_fn=die_with_parent)
        self.address = self.process.stdout.readline().strip()
        self.process.stdout.close()
        if not self.address:
            stop(self.process)
            raise RuntimeError("dbus-daemon started no session bus")
        return self

    def __exit__(self, *exc):
        stop(self.process)


def bus_launcher():
    for path in BUS_LAUNCHERS:
        if os.access(path, os.X_OK):
            return path
    raise RuntimeError(f"no at-spi-bus-launcher among {BUS_LAUNCHERS}")


class AccessibilityBus:
    """The session's accessibility bus, as a desktop runs it whether or not an assistive
    technology listens, started by at-spi-bus-launcher on the session bus of env. On the display
    its registry hears the keys, as a screen reader's commands need; off it, the launcher leaves
    the X root window, which may outlive the run, alone."""

    def __init__(self, env=None, on_display=True, timeout_sec=START_TIMEOUT_SEC):
        env = dict(os.environ if env is None else env)
        if not on_display:
            env.pop("DISPLAY", None)
        # The launcher keeps its switches in the desktop's settings: in memory, not the user's.
        env["GSETTINGS_BACKEND"] = "memory"
        self.env = env
        self.timeout_sec = timeout_sec

    def __enter__(self):
        self.process = started([bus_launcher(), "--launch-immediately"], self._answers,
                               "accessibility bus", self.timeout_sec, self.env)
        return self

    def _answers(self):
        # Asked whether the name has an owner, not asked for its address: a message to the name
        # would have the session bus start a launcher of its own, which could take the name first
        # and leave this one to end.
        asked = subprocess.run(["dbus-send", "--session", "--print-reply",
                                "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                               env=self.env, capture_output=True, text=True)
        return "boolean true" in asked.stdout

    def __exit__(self, *exc):
        stop(self.process)


class WindowManager:
    """openbox on the X display of env, which frames windows, announces their frame extents,
    gives the focus and closes windows, once it manages the screen."""

    def __init__(self, env=None):
        self.env = env

    def __enter__(self):
        self.process = started(["openbox", "--sm-disable"], self._managing,
                               "openbox managing the screen", START_TIMEOUT_SEC, self.env)
        return self

    def _managing(self):
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True)
        return "window id" in found.stdout

    def __exit__(self, *exc):
        stop(self.process)


class Compositor:
    """weston with one of its backends and its pixman renderer, on a runtime folder of its own:
    runtime is the folder, socket its WAYLAND_DISPLAY value."""

    socket = "merovin-test"

    def __init__(self, backend, *options, env=None):
        self.backend = backend
        self.options = options
        self.env = env

    def __enter__(self):
        self.runtime = pathlib.Path(tempfile.mkdtemp(prefix="merovin-wayland-"))
        self.runtime.chmod(0o700)
        env = dict(os.environ if self.env is None else self.env, XDG_RUNTIME_DIR=str(self.runtime))
        try:
            self.process = started(
                ["weston", f"--backend={self.backend}", "--use-pixman", "--no-config",
                 *self.options, f"--socket={self.socket}", "--width=1280", "--height=1024"],
                lambda: (self.runtime / self.socket).exists(), "weston's socket",
                START_TIMEOUT_SEC, env)
        except BaseException:
            shutil.rmtree(self.runtime, True)
            raise
        return self

    def __exit__(self, *exc):
        stop(self.process)
        shutil.rmtree(self.runtime, True)
