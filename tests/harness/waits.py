"""Waiting for something to hold, as a person waits for a window: polled, with a bound that says
what never came."""

import time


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
