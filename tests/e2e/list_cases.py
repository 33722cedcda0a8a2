"""Prints the unittest cases of one test file as Class.test_name, one a line.

Usage: list_cases.py TEST_FILE
"""

import importlib.util
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keeps the source tree clean


def cases(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from cases(item)
        else:
            yield item.id().split(".", 1)[1]


def main(path):
    # Its helpers lie beside it.
    sys.path.insert(0, str(Path(path).parent))
    spec = importlib.util.spec_from_file_location(Path(path).stem, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    for case in cases(unittest.defaultTestLoader.loadTestsFromModule(module)):
        print(case)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
