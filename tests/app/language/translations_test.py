"""The translations are complete and follow the sources: every text Qt translates in src/ has its
translation in each .ts file, none is left unfinished, and each keeps the places (%1, %2, ...) its
source has. Arguments: the folder of the .ts files, the source folder, lupdate."""

import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

TS_FOLDER, SOURCES, LUPDATE = (Path(a) for a in sys.argv[1:4])
del sys.argv[1:4]

PLACE = re.compile(r"%\d")


def messages(ts):
    """(context, source) -> the <message> element, for every message of a .ts file."""
    found = {}
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def ts_files():
    files = sorted(TS_FOLDER.glob("merovin_*.ts"))
    assert files, f"no .ts files in {TS_FOLDER}"
    return files


class Translations(unittest.TestCase):
    def test_every_message_is_translated_and_finished(self):
        for ts in ts_files():
            for (context, source), message in messages(ts).items():
                with self.subTest(file=ts.name, context=context, source=source):
                    translation = message.find("translation")
                    self.assertIsNotNone(translation)
                    self.assertNotIn(translation.get("type"), ("unfinished", "obsolete", "vanished"))
                    self.assertTrue((translation.text or "").strip(), "empty translation")

    def test_each_translation_keeps_the_places_of_its_source(self):
        for ts in ts_files():
            for (context, source), message in messages(ts).items():
                with self.subTest(file=ts.name, context=context, source=source):
                    translation = message.findtext("translation") or ""
                    self.assertEqual(sorted(PLACE.findall(translation)), sorted(PLACE.findall(source)))

    def test_every_language_holds_the_same_messages(self):
        first, *others = ts_files()
        for ts in others:
            with self.subTest(file=ts.name):
                self.assertEqual(set(messages(ts)), set(messages(first)))

    def test_the_files_hold_every_text_of_the_sources_and_no_other(self):
        """lupdate over the sources, into copies of the files, adds and drops nothing."""
        with tempfile.TemporaryDirectory() as folder:
            for ts in ts_files():
                copy = Path(folder) / ts.name
                shutil.copy(ts, copy)
                subprocess.run([str(LUPDATE), "-silent", "-no-obsolete", "-locations", "none",
                                str(SOURCES), "-ts", str(copy)], check=True)
                with self.subTest(file=ts.name):
                    updated, committed = messages(copy), messages(ts)
                    self.assertEqual(sorted(set(updated) - set(committed)), [],
                                     "texts of the sources that the file lacks")
                    self.assertEqual(sorted(set(committed) - set(updated)), [],
                                     "texts the sources no longer have")


if __name__ == "__main__":
    unittest.main()
