"""Processes started for a run and ended with it: a program whose output is kept and whatever it
leaves running is found, and services that count as started once they answer."""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import uuid
from pathlib import Path

from harness.waits import TimedOut, wait_for


def die_with_parent():
    """For preexec_fn: a driver that dies without cleaning up leaves nothing behind it."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None).prctl(pr_set_pdeathsig, signal.SIGKILL)


def stop(process, grace_sec=5):
    """Ends a process politely, by force after grace_sec."""
    process.terminate()
    try:
        process.wait(grace_sec)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def run_command(command, env):
    """Runs a command to its end with this process's signals' fate, and returns its exit status as
    a shell reports it (128 + N for a command ended by signal N). A SIGTERM to this process ends
    the command, and the with blocks around the call close on the way out."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    status = subprocess.run(command, env=env, preexec_fn=die_with_parent).returncode
    return 128 - status if status < 0 else status


def started(command, ready, what, timeout_sec, env=None, **options):
    """A service's process, once ready() holds; it ends with this process. Its output goes nowhere
    unless options say otherwise."""
    options.setdefault("stdout", subprocess.DEVNULL)
    options.setdefault("stderr", subprocess.DEVNULL)
    process = subprocess.Popen(command, env=env, preexec_fn=die_with_parent, **options)
    try:
        wait_for(what, lambda: process.poll() is not None or ready(), timeout_sec)
        if process.poll() is not None:
            raise RuntimeError(f"{what}: {command[0]} ended with status {process.returncode}")
    except BaseException:
        process.kill()
        process.wait()
        raise
    return process


def _adopt_orphans():
    """Makes this process the parent of whatever its descendants leave running when they exit,
    daemons included, instead of init: what a program leaves behind stays in sight."""
    pr_set_child_subreaper = 36
    if ctypes.CDLL(None, use_errno=True).prctl(pr_set_child_subreaper, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "cannot adopt orphaned descendants")


def children(mark=None):
    """This process's child processes, its own and the orphans it adopted, whose environment holds
    mark if one is given: {pid: command line}."""
    me = os.getpid()
    found = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            parent = int((entry / "stat").read_text().rsplit(")", 1)[1].split()[1])
            if parent != me or (mark is not None and mark not in (
                    entry / "environ").read_bytes().split(b"\0")):
                continue
            command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode().strip()
        except (OSError, IndexError):
            continue  # gone meanwhile
        found[int(entry.name)] = command
    return found


class Program:
    """A started program, its standard output and error kept in a file, and whatever it leaves
    running after its exit."""

    def __init__(self, path, env=None):
        _adopt_orphans()
        # What the program starts inherits its environment, and so this mark, unlike what the
        # run's own services start meanwhile.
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
            found = children(self._mark)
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
