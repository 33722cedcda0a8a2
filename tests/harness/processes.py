"""Processes started for a run and ended with it: services count as started once they answer."""

import ctypes
import signal
import subprocess

from harness.waits import wait_for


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
