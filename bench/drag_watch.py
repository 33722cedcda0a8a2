"""Watches a window from outside while a person's hand moves in it: counts the window's updates
in two areas with X's DAMAGE extension, and times real _NET_WM_PING round trips, which the
program answers only from its GUI thread's event loop. The hand is X's own pointer, moved through
XTEST as a device would move it."""

import math
import select
import time

PING_EVERY_SEC = 0.02
MOVES_PER_SEC = 75
# Two turns a second: the dial's 36 steps a turn then come about as often as the pointer moves.
TURNS_PER_SEC = 2.0


class Watch:
    """Open on the program's window (a harness Window), through its display's connection."""

    def __init__(self, window):
        self.display = window.display
        self.window = window.id
        self.damage = self.display.watch_damage(self.window)
        self.display.listen_for_pings()
        self.display.hide_cursor()
        self.origin = (0, 0)
        self.display.sync()

    def close(self):
        self.display.stop_damage(self.damage)

    def place(self):
        """The window's origin on the root window, for the pointer's coordinates."""
        self.origin = self.display.origin(self.window)

    def press(self, x, y, button_down):
        self.move(x, y)
        self.display.fake_button(1, button_down)

    def move(self, x, y):
        self.display.fake_motion(self.origin[0] + round(x), self.origin[1] + round(y))

    def resize(self, width, height):
        """Asks for the window's size as a pager would, through the window manager."""
        self.display.resize(self.window, width, height)

    def watch(self, seconds, areas, hand=None, moves_per_sec=MOVES_PER_SEC,
              ping_every_sec=PING_EVERY_SEC):
        """For `seconds`: calls hand(t) moves_per_sec times a second (t in seconds since the
        start), pings every ping_every_sec while no ping is out, and counts the updates of each
        named area (x, y, width, height in window coordinates). Returns updates per second of each
        area, the longest, median and 95th percentile ping in ms (a ping still out at the end counts
        its age), and the X server's time of each area's last update (ms, None without one) and
        the monotonic time it arrived here (s, None without one)."""
        updates = {name: 0 for name in areas}
        last_update = {name: -100 for name in areas}
        last_arrival = {name: None for name in areas}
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
                next_move += 1 / moves_per_sec
            if sent_at is None and now >= next_ping:
                sequence += 1
                self.display.send_ping(self.window, sequence)
                sent_at = now
                next_ping = now + ping_every_sec
            wake = min(next_move if hand is not None else math.inf,
                       next_ping if sent_at is None else math.inf, start + seconds)
            if not self.display.pending():
                select.select([self.display.fileno()], [], [], max(0.0, wake - time.monotonic()))
            while self.display.pending():
                e = self.display.next_event()
                if self.display.is_damage(e):
                    update = e.xdamage
                    for name, area in areas.items():
                        # One update may reach the server as several rectangles.
                        if overlaps(update.area, area) and update.timestamp > last_update[name] + 4:
                            updates[name] += 1
                        if overlaps(update.area, area):
                            last_update[name] = update.timestamp
                            last_arrival[name] = time.monotonic()
                elif self.display.is_ping_answer(e, sequence) and sent_at is not None:
                    pings.append((time.monotonic() - sent_at) * 1000)
                    sent_at = None
        elapsed = time.monotonic() - start
        if sent_at is not None:
            pings.append((time.monotonic() - sent_at) * 1000)
        result = {name + "_per_sec": count / elapsed for name, count in updates.items()}
        result.update({name + "_last_ms": at if at >= 0 else None
                       for name, at in last_update.items()})
        result.update({name + "_last_at": at for name, at in last_arrival.items()})
        pings.sort()
        result["longest_ping_ms"] = pings[-1] if pings else math.inf
        result["median_ping_ms"] = pings[len(pings) // 2] if pings else math.inf
        result["p95_ping_ms"] = pings[min(len(pings) - 1, len(pings) * 95 // 100)] if pings \
            else math.inf
        return result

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
