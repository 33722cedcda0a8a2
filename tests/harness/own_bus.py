"""Runs a command on a D-Bus session bus of its own: without one, Qt starts a bus daemon itself
(dbus-launch), which outlives the program; this one ends with the command.

Usage: python3 -m harness.own_bus COMMAND [ARGUMENT ...]
"""

import os
import sys

from harness.processes import run_command
from harness.servers import SessionBus


def main(command):
    if not command:
        sys.exit(__doc__)
    with SessionBus() as bus:
        return run_command(command, dict(os.environ, DBUS_SESSION_BUS_ADDRESS=bus.address))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
