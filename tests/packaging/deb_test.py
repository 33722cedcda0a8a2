"""The Debian package CPack made of this build: its fields and files read with dpkg-deb, its
metadata agreeing with itself, lintian's verdict, and its program unpacked and started on the X
display in $DISPLAY.

Usage: deb_test.py DEB_DIR BUILT_MEROVIN PROJECT_VERSION [DebTest.test_name ...]
"""

import email.utils
import gzip
import os
import pathlib
import re
import stat
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # keeps the source tree clean
from harness.display import Display
from harness.merovin import Session

ICON_SIZES = [16, 22, 24, 32, 48, 64, 96, 128, 256]
FILES = {
    "usr/bin/merovin": 0o755,
    "usr/share/applications/merovin.desktop": 0o644,
    **{f"usr/share/icons/hicolor/{s}x{s}/apps/merovin.png": 0o644 for s in ICON_SIZES},
    "usr/share/icons/hicolor/scalable/apps/merovin.svg": 0o644,
    "usr/share/metainfo/app.merovin.merovin.metainfo.xml": 0o644,
    "usr/share/man/man1/merovin.1.gz": 0o644,
    "usr/share/doc/merovin/copyright": 0o644,
    "usr/share/doc/merovin/changelog.Debian.gz": 0o644,
}
METAINFO = "usr/share/metainfo/app.merovin.merovin.metainfo.xml"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# What lintian may still warn about, and why each stays.
ACCEPTED_WARNINGS = {
    # The package is not meant for Debian's archive, so there is no request-for-packaging bug.
    "initial-upload-closes-no-bugs",
}


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, check=True, **options).stdout


def control_fields(text):
    """Field name to value, continuation lines joined to their field with newlines."""
    fields = {}
    name = None
    for line in text.splitlines():
        if not line.strip():
            continue
        if line.startswith((" ", "\t")):
            fields[name] += "\n" + line
        else:
            name, value = line.split(":", 1)
            fields[name] = value.strip()
    return fields


def package_names(relation):
    """The package names of a Depends-like field, alternatives included."""
    return {re.match(r"[^\s(:]+", alternative.strip()).group()
            for clause in relation.split(",") for alternative in clause.split("|")}


def words(text):
    return " ".join(text.split())


def library_owners(paths):
    """For each library path the dynamic linker resolved, the installed package holding it."""
    found = run("dpkg-query", "--search", *(f"*/{os.path.basename(p)}" for p in paths))
    holders = {}
    for line in found.splitlines():
        owners, path = line.split(": ", 1)
        holders[os.path.realpath(path)] = owners.split(", ")[0].split(":")[0]
    return {p: holders.get(os.path.realpath(p)) for p in paths}


class DebTest(unittest.TestCase):
    deb_dir = None
    built_binary = None
    project_version = None

    @classmethod
    def setUpClass(cls):
        debs = sorted(pathlib.Path(cls.deb_dir).glob("*.deb"))
        if len(debs) != 1:
            raise AssertionError(f"expected one package in {cls.deb_dir}, found {debs}")
        cls.deb = debs[0]
        cls.fields = control_fields(run("dpkg-deb", "--field", cls.deb))
        cls.scratch = tempfile.TemporaryDirectory()
        cls.root = pathlib.Path(cls.scratch.name)
        run("dpkg-deb", "--extract", cls.deb, cls.root)
        cls.metainfo = ElementTree.parse(cls.root / METAINFO).getroot()

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_fields_name_version_section_and_maintainer(self):
        self.assertEqual(self.fields["Package"], "merovin")
        self.assertEqual(self.fields["Architecture"], run("dpkg", "--print-architecture").strip())
        self.assertRegex(self.fields["Version"], rf"^{re.escape(self.project_version)}-[0-9]+$")
        self.assertIn(self.fields["Section"], ["science", "education"])
        self.assertRegex(self.fields["Maintainer"],
                         r"^Merovin developers <[^<>@\s]+@example\.org>$")
        self.assertNotIn("Homepage", self.fields)
        self.assertEqual(self.deb.name, f"merovin_{self.fields['Version']}_"
                                        f"{self.fields['Architecture']}.deb")

    def test_description_says_what_the_appstream_metadata_says(self):
        synopsis, *long_lines = self.fields["Description"].split("\n")
        self.assertEqual(synopsis, self.metainfo.findtext("summary"))
        paragraphs = "\n".join(line[1:] for line in long_lines).split("\n.\n")
        english = [p for p in self.metainfo.find("description") if XML_LANG not in p.attrib]
        self.assertEqual([words(p) for p in paragraphs], [words(p.text) for p in english])
        for line in long_lines:
            with self.subTest(line=line):
                self.assertLessEqual(len(line), 80)

    def test_depends_on_the_package_of_every_library_the_binary_needs(self):
        binary = self.root / "usr/bin/merovin"
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]",
                            run("readelf", "--dynamic", binary))
        resolved = dict(re.findall(r"^\s*(\S+) => (\S+)", run("ldd", binary), re.MULTILINE))
        owners = library_owners([resolved[library] for library in needed])
        depends = package_names(self.fields["Depends"])
        self.assertGreaterEqual(len(needed), 5, "libraries the binary needs")
        for library in needed:
            with self.subTest(library):
                self.assertIn(owners[resolved[library]], depends)

    def test_depends_on_what_is_loaded_at_run_time_and_recommends_wayland(self):
        # Mesa's drivers, which no library the binary links brings.
        self.assertIn("libgl1-mesa-dri", package_names(self.fields["Depends"]))
        self.assertIn("qt6-wayland", package_names(self.fields.get("Recommends", "")))

    def test_holds_exactly_the_program_and_its_desktop_files_owned_by_root(self):
        files = {}
        for line in run("dpkg-deb", "--contents", self.deb).splitlines():
            mode, owner, _size, _date, _time, path = line.split(maxsplit=5)
            with self.subTest(path):
                self.assertEqual(owner, "root/root")
                self.assertTrue(path.startswith("./usr/"), "outside /usr")
            if not mode.startswith("d"):
                files[path.removeprefix("./")] = mode
        self.assertEqual(set(files), set(FILES))
        for path, permissions in FILES.items():
            with self.subTest(path):
                self.assertEqual(files[path], stat.filemode(stat.S_IFREG | permissions))

    def test_release_entries_carry_the_package_version_and_one_date(self):
        changelog = self.root / "usr/share/doc/merovin/changelog.Debian.gz"
        entry = control_fields(run("dpkg-parsechangelog", "--file", "-", "--count", "1",
                                   input=gzip.decompress(changelog.read_bytes()).decode()))
        release = self.metainfo.find("releases/release")
        self.assertEqual(entry["Source"], "merovin")
        self.assertEqual(entry["Version"], self.fields["Version"])
        self.assertEqual(release.get("version"), self.project_version)
        stamp = email.utils.parsedate_to_datetime(entry["Date"])
        self.assertEqual(stamp.date().isoformat(), release.get("date"))
        self.assertTrue(entry["Date"].startswith(stamp.strftime("%a, ")), "day of the week")

    def test_copyright_states_the_appstream_licence(self):
        copyright_file = self.root / "usr/share/doc/merovin/copyright"
        paragraphs = [control_fields(p) for p in copyright_file.read_text().split("\n\n")]
        self.assertEqual(paragraphs[0]["Format"],
                         "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        files = next(p for p in paragraphs if p.get("Files") == "*")
        licence, *text = files["License"].split("\n")
        self.assertEqual(licence, self.metainfo.findtext("project_license"))
        self.assertTrue(text, "the licence's text")

    def test_lintian_finds_no_errors_and_only_accepted_warnings(self):
        found = subprocess.run(["lintian", "--fail-on", "none", self.deb], capture_output=True,
                               text=True, check=True).stdout
        tags = re.findall(r"^([EW]): merovin(?: \S+)?: (\S+)", found, re.MULTILINE)
        self.assertEqual([t for kind, t in tags if kind == "E"], [], found)
        self.assertLessEqual({t for kind, t in tags if kind == "W"}, ACCEPTED_WARNINGS, found)

    def test_unpacked_program_shows_the_built_programs_first_image(self):
        display = Display()
        self.addCleanup(display.close)
        images = {}
        for name, binary in [("unpacked", self.root / "usr/bin/merovin"),
                             ("built", self.built_binary)]:
            session = Session(binary, display)
            try:
                images[name] = session.show()
            finally:
                status = session.end()
            self.assertEqual(status, 0, f"{name} program's exit status; output:\n{session.output}")
        if images["unpacked"] != images["built"]:
            for name, image in images.items():
                image.save_png(f"{self.id().rsplit('.', 1)[-1]}-{name}.png")
            self.fail(f"first images differ; saved in {os.getcwd()}")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    DebTest.deb_dir, DebTest.built_binary, DebTest.project_version = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[4:]])
