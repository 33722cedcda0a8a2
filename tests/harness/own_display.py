"""Runs a command in a private desktop session of its own (an X server, a D-Bus session bus and a
runtime folder), so that tests which need a screen, the pointer, the active window or the
accessibility bus (whose socket lives in the runtime folder) can run side by side, and nothing
the command starts outlives its session. A listing of a test binary's cases needs none of them
and runs as it is.

Usage: python3 -m harness.own_display COMMAND [ARGUMENT ...]
"""

import os
import sys

from harness.processes import run_command
from harness.session import private_session


def main(command):
    if not command:
        sys.exit(__doc__)
    if "--gtest_list_tests" in command:
        os.execvp(command[0], command)
    with private_session() as env:
        return run_command(command, env)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
