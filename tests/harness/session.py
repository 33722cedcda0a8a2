"""A private desktop session: an X server, a D-Bus session bus and a runtime folder, as a desktop
session has them, so that what runs in it can run beside other sessions and nothing it starts
outlives it."""

import contextlib
import os
import tempfile

from harness.servers import SessionBus, XServer


@contextlib.contextmanager
def private_session(screen="1280x1024x24", env=None):
    """The environment of a new session, env with its DISPLAY, DBUS_SESSION_BUS_ADDRESS and
    XDG_RUNTIME_DIR, while the with block lasts."""
    with XServer(screen) as server, tempfile.TemporaryDirectory(prefix="merovin-runtime-") \
            as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ if env is None else env, DISPLAY=server.name,
                   XDG_RUNTIME_DIR=runtime)
        with SessionBus(env) as bus:
            yield dict(env, DBUS_SESSION_BUS_ADDRESS=bus.address)
