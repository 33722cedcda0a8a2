"""Writes docs/screenshot.png: the window as it first appears, on a private desktop session,
shown as the end-to-end tests show it.

Usage: scripts/screenshot [PATH_TO_MEROVIN]
Without a path it builds the program first, as scripts/run does.
"""

import os
import pathlib
import subprocess
import sys

from harness import merovin
from harness.display import Display
from harness.layout import CLIENT_HEIGHT, CLIENT_WIDTH
from harness.session import private_session

root = pathlib.Path(__file__).resolve().parent.parent.parent


def build():
    build_dir = root / "build-release"
    subprocess.run([root / "scripts" / "setup"], check=True)
    subprocess.run(["cmake", "-S", root, "-B", build_dir, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DMEROVIN_BUILD_TESTS=OFF",
                    "-DMEROVIN_BUILD_BENCH=OFF", "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"],
                   check=True, stdout=subprocess.DEVNULL)
    jobs = subprocess.run([root / "scripts" / "cores"], check=True, capture_output=True,
                          text=True).stdout.strip()
    subprocess.run(["cmake", "--build", build_dir, "--parallel", jobs, "--target", "merovin"],
                   check=True)
    return build_dir / "src" / "app" / "merovin"


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    binary = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) == 2 else build()
    output = root / "docs" / "screenshot.png"

    with private_session() as env:
        os.environ.update(env)
        display = Display()
        session = merovin.Session(binary, display)
        try:
            first = session.show()
            size = (first.width, first.height)
            if size != (CLIENT_WIDTH, CLIENT_HEIGHT):
                sys.exit(f"the window's client area is {size[0]} x {size[1]}")
            output.parent.mkdir(exist_ok=True)
            first.save_png(output)
        finally:
            status = session.end()
            display.close()
        if status != 0:
            sys.exit(f"merovin ended with status {status}:\n{session.output}")
    print(output)


main()
