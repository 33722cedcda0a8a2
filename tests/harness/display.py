"""One connection to an X server through Xlib, for what xdotool cannot do: reading the screen,
asking a window to close as a window manager does, pinging it with _NET_WM_PING, and for the
benchmarks watching its updates (DAMAGE) and moving X's own pointer as a device would (XTEST)."""

import ctypes
import os
import uuid

from harness import xlib
from harness.image import Image
from harness.waits import wait_for


class Display:
    """A connection to the X display `name`, $DISPLAY by default."""

    def __init__(self, name=None):
        self._x = xlib.x11()
        name = name or os.environ.get("DISPLAY")
        self._display = wait_for(f"connection to the X display {name!r}",
                                 lambda: self._x.XOpenDisplay(name.encode()), timeout_sec=5)
        self.name = name
        self.root = self._x.XDefaultRootWindow(self._display)
        self._damage_event = None
        self._atoms = {}

    def close(self):
        self._x.XCloseDisplay(self._display)

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self._x.XInternAtom(self._display, name.encode(), False)
        return self._atoms[name]

    def fileno(self):
        return self._x.XConnectionNumber(self._display)

    def flush(self):
        self._x.XFlush(self._display)

    def sync(self):
        self._x.XSync(self._display, False)

    def pending(self):
        """How many events have come, read from the connection without waiting."""
        return self._x.XPending(self._display)

    def next_event(self):
        event = xlib.Event()
        self._x.XNextEvent(self._display, ctypes.byref(event))
        return event

    # The screen

    def grab(self, x, y, width, height):
        """What a person sees in the screen rectangle, child windows and all."""
        image = self._x.XGetImage(self._display, self.root, x, y, width, height, xlib.ALL_PLANES,
                                  xlib.Z_PIXMAP)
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

    def origin(self, window):
        """The window's top-left corner on the root window."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self._x.XTranslateCoordinates(self._display, window, self.root, 0, 0, ctypes.byref(x),
                                      ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    # What a window manager sends

    def _send_protocol(self, window, words, what):
        """A WM_PROTOCOLS message to the window, data being its words."""
        event = xlib.Event()
        event.xclient.type = xlib.CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[:] = [*words, *[0] * (5 - len(words))]
        if not self._x.XSendEvent(self._display, window, False, 0, ctypes.byref(event)):
            raise RuntimeError(f"cannot send {what} to window {window}")
        self.flush()

    def request_close(self, window):
        """What a window manager's close button does: WM_DELETE_WINDOW through WM_PROTOCOLS."""
        self._send_protocol(window, [self.atom("WM_DELETE_WINDOW"), 0], "WM_DELETE_WINDOW")

    def listen_for_pings(self):
        """Call once before send_ping: Qt answers to the root window, for its structure's
        listeners."""
        self._x.XSelectInput(self._display, self.root,
                             xlib.STRUCTURE_NOTIFY_MASK | xlib.SUBSTRUCTURE_NOTIFY_MASK)

    def send_ping(self, window, mark):
        """A _NET_WM_PING carrying mark, which the window's answer carries back."""
        self._send_protocol(window, [self.atom("_NET_WM_PING"), mark, window], "_NET_WM_PING")

    def is_ping_answer(self, event, mark):
        return (event.type == xlib.CLIENT_MESSAGE
                and event.xclient.message_type == self.atom("WM_PROTOCOLS")
                and event.xclient.data[0] == self.atom("_NET_WM_PING")
                and event.xclient.data[1] == mark)

    def answer_ping(self, window, timeout_sec):
        """Sends the window a _NET_WM_PING and waits for its answer."""
        # A connection of its own, so that the root window's events stay out of this one.
        connection = Display(self.name)
        try:
            connection.listen_for_pings()
            mark = uuid.uuid4().int & 0x7FFFFFFF
            connection.send_ping(window, mark)

            def answered():
                while connection.pending():
                    if connection.is_ping_answer(connection.next_event(), mark):
                        return True
                return None
            wait_for(f"the answer of window {window} to a ping", answered, timeout_sec)
        finally:
            connection.close()

    # The benchmarks' eyes and hands

    def watch_damage(self, window):
        """Reports each update of the window's pixels as a damage event (is_damage); returns the
        handle for stop_damage."""
        extension = xlib.damage()
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not extension.XDamageQueryExtension(self._display, ctypes.byref(event_base),
                                               ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self._damage_event = event_base.value + xlib.DAMAGE_NOTIFY
        return extension.XDamageCreate(self._display, window, xlib.DAMAGE_REPORT_RAW_RECTANGLES)

    def stop_damage(self, handle):
        xlib.damage().XDamageDestroy(self._display, handle)

    def is_damage(self, event):
        return self._damage_event is not None and event.type == self._damage_event

    def hide_cursor(self):
        """X draws its pointer into the windows' pixels: hidden, it damages nothing."""
        xlib.fixes().XFixesHideCursor(self._display, self.root)

    def fake_motion(self, x, y):
        """X's pointer to (x, y) on the screen, as a device would move it."""
        xlib.test().XTestFakeMotionEvent(self._display, xlib.CURRENT_SCREEN, x, y, 0)
        self.flush()

    def fake_button(self, button, down):
        xlib.test().XTestFakeButtonEvent(self._display, button, down, 0)
        self.flush()

    def resize(self, window, width, height):
        """Asks for the window's client size; under a window manager, the manager carries it out."""
        self._x.XResizeWindow(self._display, window, width, height)
        self.flush()
