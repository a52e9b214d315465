"""Writing the end-to-end case folders of a calculator.

Each tests/<calculator>/derive.py works out what its cases expect and hands
them here as a dict of Case values by name; this module lays out the folders
that the end-to-end runner (tests/e2e/run_case.cpp) reads:

    <case>/in/<file>      put in the empty working directory before the run
    <case>/out/console    the console text the run must print
    <case>/out/<file>     each file the run must leave new or changed
    <case>/exit           the exit code, where it is not 0
    <case>/errors         the standard error the run must print, where there is any
    <case>/unopenable     names made into directories, one a line
    <case>/windows/console, <case>/windows/errors
                          the console text or standard error where Windows
                          says more than its line ends differently: the
                          reason of a failure, as <reason N> (WINDOWS_REASONS)

Every file is written byte for byte as given: no newline translation, and text
must be ASCII, as the reports and data files are.  Writing the cases again
from the same script leaves the tree as it was.

    sys.path.insert(0, os.path.join(HERE, "..", "tools"))
    from cases import Case, lines, write_cases
"""

import codecs
import dataclasses
import os
import shutil

# The repository's root, for the bundled examples.
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

CRLF = "\r\n"

# The reasons of a failure that the texts give as Linux words them, each
# with the Windows error code of the same failure.  A text that ends a line
# with one of them is written again for Windows with "<reason N>" in its
# place, and the runner puts there the system's own message text for N: the
# words differ between Windows ("Access is denied.") and Wine ("Access
# denied."), the code does not.  Line ends and exit codes need no variant:
# the runner turns them into Windows' own.
WINDOWS_REASONS = {
    "Is a directory": 5,  # ERROR_ACCESS_DENIED: Windows opens no folder as a file
}


def lines(*texts, eol="\n"):
    """The texts as lines, each one ended by eol."""
    return "".join(text + eol for text in texts)


@dataclasses.dataclass
class Case:
    """What one run is given and what it must give back.

    inputs and outputs map file names to their content (str or bytes); an
    input whose content is None is left out, so that an optional data file or
    old result file can be named unconditionally."""

    console: str
    inputs: dict = dataclasses.field(default_factory=dict)
    outputs: dict = dataclasses.field(default_factory=dict)
    exit: int = 0
    unopenable: tuple = ()
    errors: str = ""


# The UTF-8 byte order mark, which Windows editors (Notepad among them) may
# save before the first byte of a text file.  A data file that starts with it
# is read as if it were not there.
BYTE_ORDER_MARK = b"\xef\xbb\xbf"


def with_mark(case, data):
    """The case again, its data file (named data) saved with a UTF-8 byte order
    mark before it: the run must give back all that the case expects."""
    content = case.inputs[data]
    if isinstance(content, str):
        content = content.encode("ascii")
    return dataclasses.replace(case, inputs={**case.inputs, data: BYTE_ORDER_MARK + content})


def utf16(text):
    """The text as Windows editors save it in UTF-16: little-endian, with its
    byte order mark and CR LF line ends."""
    return codecs.BOM_UTF16_LE + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-16-le")


def read_example(calculator, name):
    """The bundled example data file examples/<calculator>/<name>, as stored."""
    with open(os.path.join(ROOT, "examples", calculator, name), newline="") as fh:
        return fh.read()


def _write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(content, str):
        content = content.encode("ascii")
    with open(path, "wb") as fh:
        fh.write(content)


def windows_text(text):
    """The text as Windows words it, or None where that differs only in line ends."""
    windows = text
    for posix, code in WINDOWS_REASONS.items():
        windows = windows.replace(": %s\n" % posix, ": <reason %d>\n" % code)
    return windows if windows != text else None


def write_case(folder, case):
    """Lays out one case folder from nothing."""
    shutil.rmtree(folder, ignore_errors=True)
    for name, content in case.inputs.items():
        if content is not None:
            _write(os.path.join(folder, "in", name), content)
    _write(os.path.join(folder, "out", "console"), case.console)
    for name, content in case.outputs.items():
        _write(os.path.join(folder, "out", name), content)
    if case.exit != 0:
        _write(os.path.join(folder, "exit"), "%d\n" % case.exit)
    if case.unopenable:
        _write(os.path.join(folder, "unopenable"), lines(*case.unopenable))
    if case.errors:
        _write(os.path.join(folder, "errors"), case.errors)
    for name, text in (("console", case.console), ("errors", case.errors)):
        windows = windows_text(text)
        if windows is not None:
            _write(os.path.join(folder, "windows", name), windows)


def write_cases(here, cases):
    """Writes every case of cases (name -> Case) as a folder below here.

    A folder below here with an out/ folder is a case to the end-to-end tests:
    one that is not among cases any more is removed, so that no case is left
    behind that nothing derives."""
    for name in sorted(os.listdir(here)):
        folder = os.path.join(here, name)
        if name not in cases and os.path.isdir(os.path.join(folder, "out")):
            shutil.rmtree(folder)
    for name, case in cases.items():
        write_case(os.path.join(here, name), case)
    print("%s: %d cases written" % (os.path.basename(os.path.abspath(here)), len(cases)))
