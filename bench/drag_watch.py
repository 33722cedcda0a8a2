"""Watches a window from outside while a person's hand moves in it: counts the window's updates
in two areas with X's DAMAGE extension, and times real _NET_WM_PING round trips, which the
program answers only from its GUI thread's event loop. The hand is X's own pointer, moved through
XTEST as a device would move it."""

import math
import select
import time

from Xlib import X, display
from Xlib.ext import damage, xfixes, xtest
from Xlib.protocol import event as xevent

PING_EVERY_SEC = 0.02
MOVES_PER_SEC = 75
# Two turns a second: the dial's 36 steps a turn then come about as often as the pointer moves.
TURNS_PER_SEC = 2.0


class Watch:
    """Open on the X display of `env` for the program's window `window` (an X window id)."""

    def __init__(self, env, window):
        self.display = display.Display(env["DISPLAY"])
        self.root = self.display.screen().root
        self.window = self.display.create_resource_object("window", window)
        self.display.damage_query_version()
        self.damage = self.window.damage_create(damage.DamageReportRawRectangles)
        self.damage_event = self.display.extension_event.DamageNotify
        # Qt sends its ping answers to the root window for its structure's listeners.
        self.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.ping_atom = self.display.intern_atom("_NET_WM_PING")
        # X draws its pointer into the window's pixels: hidden, it damages nothing.
        self.display.xfixes_query_version()
        self.root.xfixes_hide_cursor()
        self.origin = (0, 0)
        self.display.sync()

    def close(self):
        self.display.damage_destroy(self.damage)
        self.display.close()

    def place(self):
        """The window's origin on the root window, for the pointer's coordinates."""
        at = self.window.translate_coords(self.root, 0, 0)
        self.origin = (at.x, at.y)

    def press(self, x, y, button_down):
        self.move(x, y)
        kind = X.ButtonPress if button_down else X.ButtonRelease
        self.display.xtest_fake_input(kind, 1)
        self.display.flush()

    def move(self, x, y):
        self.display.xtest_fake_input(X.MotionNotify, x=self.origin[0] + round(x),
                                      y=self.origin[1] + round(y))
        self.display.flush()

    def watch(self, seconds, areas, hand=None):
        """For `seconds`: calls hand(t) at MOVES_PER_SEC (t in seconds since the start), pings
        every PING_EVERY_SEC while no ping is out, and counts the updates of each named area
        (x, y, width, height in window coordinates). Returns updates per second of each area, and
        the longest and median ping in ms (a ping still out at the end counts its age), and the X
        server's time of each area's last update (ms, None without one)."""
        updates = {name: 0 for name in areas}
        last_update = {name: -100 for name in areas}
        pings = []
        sent_at = None
        sequence = 0
        start = time.monotonic()
        next_move = next_ping = start
        while True:
            now = time.monotonic()
            if now - start >= seconds:
                break
            if hand is not None and now >= next_move:
                hand(now - start)
                next_move += 1 / MOVES_PER_SEC
            if sent_at is None and now >= next_ping:
                sequence += 1
                self.ping(sequence)
                sent_at = now
                next_ping = now + PING_EVERY_SEC
            wake = min(next_move if hand is not None else math.inf,
                       next_ping if sent_at is None else math.inf, start + seconds)
            if not self.display.pending_events():
                select.select([self.display.fileno()], [], [], max(0.0, wake - time.monotonic()))
            while self.display.pending_events():
                e = self.display.next_event()
                if e.type == self.damage_event:
                    for name, area in areas.items():
                        # One update may reach the server as several rectangles.
                        if overlaps(e.area, area) and e.timestamp > last_update[name] + 4:
                            updates[name] += 1
                        if overlaps(e.area, area):
                            last_update[name] = e.timestamp
                elif (e.type == X.ClientMessage and e.client_type == self.protocols
                      and e.data[1][0] == self.ping_atom and e.data[1][1] == sequence
                      and sent_at is not None):
                    pings.append((time.monotonic() - sent_at) * 1000)
                    sent_at = None
        elapsed = time.monotonic() - start
        if sent_at is not None:
            pings.append((time.monotonic() - sent_at) * 1000)
        result = {name + "_per_sec": count / elapsed for name, count in updates.items()}
        result.update({name + "_last_ms": at if at >= 0 else None
                       for name, at in last_update.items()})
        pings.sort()
        result["longest_ping_ms"] = pings[-1] if pings else math.inf
        result["median_ping_ms"] = pings[len(pings) // 2] if pings else math.inf
        return result

    def ping(self, sequence):
        message = xevent.ClientMessage(window=self.window, client_type=self.protocols,
                                       data=(32, [self.ping_atom, sequence, self.window.id, 0, 0]))
        self.window.send_event(message, event_mask=X.NoEventMask)
        self.display.flush()

    def settle(self, quiet_sec=0.5, limit_sec=60):
        """Waits until the program answers pings and its window has not changed for `quiet_sec`:
        a GUI thread that waits for a picture changes nothing either."""
        end = time.monotonic() + limit_sec
        while time.monotonic() < end:
            result = self.watch(quiet_sec, {"window": (0, 0, 1 << 15, 1 << 15)})
            if result["window_per_sec"] == 0 and result["longest_ping_ms"] < quiet_sec * 1000:
                return
        raise RuntimeError("the window did not settle")


def overlaps(area, box):
    x, y, w, h = box
    return area.x < x + w and x < area.x + area.width and area.y < y + h and y < area.y + area.height


def circling(centre, radius):
    """A hand going round `centre` at TURNS_PER_SEC, starting at the top."""
    cx, cy = centre

    def at(t):
        angle = 2 * math.pi * TURNS_PER_SEC * t
        return cx + radius * math.sin(angle), cy - radius * math.cos(angle)
    return at
