"""A person's hands and eyes on an X display: start a program, find its window, point, type,
look, close."""

import collections
import contextlib
import ctypes
import os
import signal
import subprocess
import tempfile
import time
import uuid
from pathlib import Path

_ClientMessage = 33
_StructureNotifyMask = 1 << 17
_ZPixmap = 2
_AllPlanes = ctypes.c_ulong(-1).value


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    # Xlib's XEvent is 24 longs whatever its member.
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


def _xlib():
    lib = ctypes.CDLL("libX11.so.6")
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    lib.XCheckTypedWindowEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                           ctypes.POINTER(_XEvent)]
    lib.XGetImage.restype = ctypes.POINTER(_XImage)
    lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    return lib


def die_with_parent():
    # A driver that dies without cleaning up leaves no program behind on the display.
    pr_set_pdeathsig = 1
    ctypes.CDLL(None).prctl(pr_set_pdeathsig, signal.SIGKILL)


def _adopt_orphans():
    """Makes this process the parent of whatever its descendants leave running when they exit,
    daemons included, instead of init: what a program leaves behind stays in sight."""
    pr_set_child_subreaper = 36
    if ctypes.CDLL(None, use_errno=True).prctl(pr_set_child_subreaper, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "cannot adopt orphaned descendants")


def _children(mark):
    """This process's child processes whose environment holds mark: {pid: command line}."""
    me = os.getpid()
    found = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            parent = int((entry / "stat").read_text().rsplit(")", 1)[1].split()[1])
            if parent != me or mark not in (entry / "environ").read_bytes().split(b"\0"):
                continue
            command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode().strip()
        except (OSError, IndexError):
            continue  # gone meanwhile
        found[int(entry.name)] = command
    return found


class TimedOut(AssertionError):
    """A wait that ran out; image is the last one looked at, if the wait looked at any."""

    image = None


def wait_for(what, probe, timeout_sec, interval_sec=0.02):
    """Calls probe until it returns something true and returns that; fails after timeout_sec."""
    deadline = time.monotonic() + timeout_sec
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise TimedOut(f"no {what} within {timeout_sec} s")
        time.sleep(interval_sec)


class Image:
    """Packed 8-bit RGB pixels, rows top to bottom."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"({x}, {y}) outside {self.width} x {self.height}")
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def has_pixel(self, colour):
        needle = bytes(colour)
        at = self.rgb.find(needle)
        while at != -1 and at % 3:
            at = self.rgb.find(needle, at + 1)
        return at != -1

    def crop(self, x, y, width, height):
        rows = (self.rgb[3 * ((y + r) * self.width + x):3 * ((y + r) * self.width + x + width)]
                for r in range(height))
        return Image(width, height, b"".join(rows))

    def pixels(self):
        return (tuple(self.rgb[i:i + 3]) for i in range(0, len(self.rgb), 3))

    def max_difference(self, other):
        """The largest difference of one channel of one pixel."""
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError(f"images of {self.width} x {self.height} "
                             f"and {other.width} x {other.height}")
        return max((abs(a - b) for a, b in zip(self.rgb, other.rgb)), default=0)

    def __eq__(self, other):
        return isinstance(other, Image) and (self.width, self.height, self.rgb) == (
            other.width, other.height, other.rgb)

    def marked(self, marks):
        """A copy dimmed toward white, with a ring about each (x, y, rgb) mark."""
        rgb = bytearray(255 - (255 - c) // 3 for c in self.rgb)
        for x, y, colour in marks:
            for dx in range(-4, 5):
                for dy in range(-4, 5):
                    if 9 <= dx * dx + dy * dy <= 16 and 0 <= x + dx < self.width \
                            and 0 <= y + dy < self.height:
                        i = 3 * ((y + dy) * self.width + x + dx)
                        rgb[i:i + 3] = bytes(colour)
        return Image(self.width, self.height, rgb)

    def difference(self, other):
        """Each pixel's largest channel difference, brightened eightfold, as grey on black, over
        the area both images cover."""
        width, height = min(self.width, other.width), min(self.height, other.height)
        a, b = self.crop(0, 0, width, height).rgb, other.crop(0, 0, width, height).rgb
        rgb = bytearray(3 * width * height)
        for i in range(0, len(rgb), 3):
            grey = min(255, 8 * max(abs(a[i + k] - b[i + k]) for k in range(3)))
            rgb[i:i + 3] = bytes((grey, grey, grey))
        return Image(width, height, rgb)

    @classmethod
    def from_file(cls, path):
        """Any image file ImageMagick reads, as 8-bit RGB."""
        ppm = subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"], check=True,
                             capture_output=True).stdout
        # Binary PPM: "P6", width, height, maximum, each after whitespace, then the pixels.
        magic, width, height, maximum, pixels = ppm.split(maxsplit=4)
        if magic != b"P6" or maximum != b"255":
            raise ValueError(f"unexpected image header from convert for {path}")
        return cls(int(width), int(height), pixels[:3 * int(width) * int(height)])

    def save_png(self, path):
        header = f"P6\n{self.width} {self.height}\n255\n".encode()
        # Without metadata, so that the same pixels make the same file.
        subprocess.run(["convert", "ppm:-", "-strip", f"png:{path}"], input=header + self.rgb,
                       check=True)


class Display:
    """One Xlib connection to $DISPLAY, for what xdotool cannot do: reading the screen, asking a
    window to close and pinging it."""

    def __init__(self, name=None):
        self._x = _xlib()
        name = name or os.environ.get("DISPLAY")
        # The X server resets when its last client leaves, dropping connections meanwhile.
        self._display = wait_for(f"connection to the X display {name!r}",
                                 lambda: self._x.XOpenDisplay(name.encode()), timeout_sec=5)
        self._root = self._x.XDefaultRootWindow(self._display)

    def close(self):
        self._x.XCloseDisplay(self._display)

    def grab(self, x, y, width, height):
        """What a person sees in the screen rectangle, child windows and all."""
        image = self._x.XGetImage(self._display, self._root, x, y, width, height, _AllPlanes,
                                  _ZPixmap)
        if not image:
            raise RuntimeError(f"cannot read the screen at {width} x {height} + {x} + {y}")
        try:
            xi = image.contents
            if (xi.bits_per_pixel, xi.red_mask, xi.green_mask, xi.blue_mask, xi.byte_order) != (
                    32, 0xFF0000, 0xFF00, 0xFF, 0):
                raise RuntimeError("expected a 24-bit little-endian TrueColor screen")
            raw = ctypes.string_at(xi.data, xi.bytes_per_line * height)
        finally:
            self._x.XDestroyImage(image)
        stride = xi.bytes_per_line
        rows = b"".join(raw[r * stride:r * stride + 4 * width] for r in range(height))
        rgb = bytearray(3 * width * height)
        rgb[0::3] = rows[2::4]
        rgb[1::3] = rows[1::4]
        rgb[2::3] = rows[0::4]
        return Image(width, height, rgb)

    def request_close(self, window):
        """What a window manager's close button does: WM_DELETE_WINDOW through WM_PROTOCOLS."""
        event = _XEvent()
        event.xclient.type = _ClientMessage
        event.xclient.window = window
        event.xclient.message_type = self._x.XInternAtom(self._display, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = self._x.XInternAtom(self._display, b"WM_DELETE_WINDOW", False)
        event.xclient.data[1] = 0  # CurrentTime
        if not self._x.XSendEvent(self._display, window, False, 0, ctypes.byref(event)):
            raise RuntimeError(f"cannot send WM_DELETE_WINDOW to window {window}")
        self._x.XFlush(self._display)

    def answer_ping(self, window, timeout_sec):
        """Sends the window a _NET_WM_PING and waits for its answer."""
        x = self._x
        # A connection of its own, so that the root window's events stay out of this one.
        connection = wait_for("a connection for the ping", lambda: x.XOpenDisplay(None), 5)
        try:
            root = x.XDefaultRootWindow(connection)
            # Qt answers to the root window, for its structure's listeners.
            x.XSelectInput(connection, root, _StructureNotifyMask)
            protocols = x.XInternAtom(connection, b"WM_PROTOCOLS", False)
            ping = x.XInternAtom(connection, b"_NET_WM_PING", False)
            mark = uuid.uuid4().int & 0x7FFFFFFF
            event = _XEvent()
            event.xclient.type = _ClientMessage
            event.xclient.window = window
            event.xclient.message_type = protocols
            event.xclient.format = 32
            event.xclient.data[:] = [ping, mark, window, 0, 0]
            if not x.XSendEvent(connection, window, False, 0, ctypes.byref(event)):
                raise RuntimeError(f"cannot send _NET_WM_PING to window {window}")
            x.XFlush(connection)

            def answered():
                got = _XEvent()
                while x.XCheckTypedWindowEvent(connection, root, _ClientMessage,
                                               ctypes.byref(got)):
                    if (got.xclient.message_type == protocols and got.xclient.data[0] == ping
                            and got.xclient.data[1] == mark):
                        return True
                return None
            wait_for(f"the answer of window {window} to a ping", answered, timeout_sec)
        finally:
            x.XCloseDisplay(connection)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                          check=True).stdout


Geometry = collections.namedtuple("Geometry", "x y width height")


class Window:
    """A top-level window, found by its title among those of one process."""

    def __init__(self, display, window_id):
        self.display = display
        self.id = window_id

    @classmethod
    def find(cls, display, pid, title, timeout_sec):
        def search():
            found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                    str(pid), "--name", f"^{title}$"], capture_output=True,
                                   text=True)
            ids = found.stdout.split()
            return ids[0] if len(ids) == 1 else None
        window_id = wait_for(f"visible window titled {title!r} of process {pid}", search,
                             timeout_sec)
        return cls(display, int(window_id))

    def geometry(self):
        """The client area on the screen; xdotool counts a window manager's frame in twice."""
        info = subprocess.run(["xwininfo", "-id", str(self.id)], capture_output=True, text=True,
                              check=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return Geometry(*(int(fields[name]) for name in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")))

    def icon_sizes(self):
        """The (width, height) of each image in the window's _NET_WM_ICON, in order; empty while
        it has none."""
        shown = subprocess.run(["xprop", "-id", str(self.id), "-f", "_NET_WM_ICON", "32c",
                                "_NET_WM_ICON"], capture_output=True, text=True, check=True).stdout
        if "=" not in shown:
            return []
        numbers = [int(n) for n in shown.split("=", 1)[1].replace(",", " ").split()]
        sizes = []
        while numbers:
            width, height = numbers[:2]
            sizes.append((width, height))
            numbers = numbers[2 + width * height:]
        return sizes

    def grab(self, x=0, y=0, width=None, height=None):
        """The window's area of the screen, or a rectangle of it in window coordinates."""
        g = self.geometry()
        return self.display.grab(g.x + x, g.y + y, g.width - x if width is None else width,
                                 g.height - y if height is None else height)

    def wait_for_settled(self, what, ready, timeout_sec, grabs=3, still_sec=0.4):
        """The window's image once that many grabs in a row agree over still_sec and ready(image)
        holds. The view draws coarser pictures while its frame moves and the full one after a
        pause: a picture that stays still that long is the one at rest."""
        streak = []

        def probe():
            image = self.grab()
            now = time.monotonic()
            if streak and image != streak[-1][1]:
                streak.clear()
            streak.append((now, image))
            still = now - streak[0][0] >= still_sec
            return image if len(streak) >= grabs and still and ready(image) else None
        try:
            return wait_for(what, probe, timeout_sec)
        except TimedOut as error:
            error.image = streak[-1][1] if streak else None
            raise

    def move_pointer(self, x, y):
        """To window coordinates, which may lie outside the window."""
        g = self.geometry()
        # No --sync: it waits for a move that never comes when the pointer is there already.
        xdotool("mousemove", g.x + x, g.y + y)

    def drag(self, points, button=1):
        """Button down at the first point, through the others, up at the last."""
        self.move_pointer(*points[0])
        xdotool("mousedown", button)
        for point in points[1:]:
            self.move_pointer(*point)
        xdotool("mouseup", button)

    def click(self, x, y):
        self.move_pointer(x, y)
        xdotool("click", 1)

    def keys(self, *names):
        xdotool("key", *names)

    def resize(self, width, height):
        xdotool("windowsize", "--sync", self.id, width, height)

    def request_close(self):
        self.display.request_close(self.id)

    def answer_ping(self, timeout_sec=10):
        """Waits for the program's answer to a _NET_WM_PING, which only its GUI thread's event
        loop gives: by then it has handled every X event sent to it before."""
        self.display.answer_ping(self.id, timeout_sec)


class Program:
    """A started program, its standard output and error kept in a file, and whatever it leaves
    running after its exit."""

    def __init__(self, path, env=None):
        _adopt_orphans()
        # What the program starts inherits its environment, and so this mark, unlike what the
        # test's own services start meanwhile.
        run = f"merovin-{uuid.uuid4()}"
        self._mark = f"MEROVIN_E2E_RUN={run}".encode()
        env = dict(os.environ if env is None else env, MEROVIN_E2E_RUN=run)
        # A file, not a pipe: nobody reads while the program runs, and a full pipe would stall it.
        self._log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([path], stdout=self._log, stderr=subprocess.STDOUT,
                                        env=env, preexec_fn=die_with_parent)

    def end_leftovers(self, grace_sec=2):
        """Call after the program's exit: the command lines of the processes it started that are
        still running after grace_sec, each then killed so that nothing of the run remains."""
        def leftovers():
            found = _children(self._mark)
            for pid in list(found):
                # An orphan that has exited is reaped here, its parent now.
                if os.waitpid(pid, os.WNOHANG)[0] == pid:
                    del found[pid]
            return found
        try:
            wait_for("exit of what the program started", lambda: not leftovers(), grace_sec)
            return []
        except TimedOut:
            found = leftovers()
        for pid in found:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        return sorted(found.values())

    def wait_for_exit(self, timeout_sec):
        try:
            return self.process.wait(timeout=timeout_sec)
        except subprocess.TimeoutExpired:
            message = f"process {self.process.pid} still running after {timeout_sec} s"
            raise TimedOut(message) from None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def output(self):
        """What the program wrote to standard output and error so far."""
        self._log.seek(0)
        return self._log.read()

    def close_log(self):
        self._log.close()


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class PrivateXServer:
    """A private Xvfb of 1280 x 1024, out of the way of any desktop in use, for a with block: name
    is its DISPLAY value; it ends with the block, or earlier through stop()."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                         "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                                        pass_fds=[write_end], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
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


@contextlib.contextmanager
def private_x_server():
    """A private X server's DISPLAY value while the with block lasts."""
    with PrivateXServer() as server:
        yield server.name
