#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures velnora-cli's metre reading on the corpus of real poems in
tests/data/aruz: each file names its poem's known measure (aruz with its
kalıp, hece with its count, or serbest); the poem's text goes through
`velnora-cli metre --json` and the answer is set beside what is known.

    scripts/aruz-eval.py [--cli build/velnora-cli] [--dir tests/data/aruz] [file ...]

Prints one row per poem and the totals: poems classed right (aruz, hece or
serbest), aruz poems given the right kalıp, hece poems given the right count,
and, where the answer carries a per-line "scansion", the lines whose weights
match the "# vezin:" notes of the corpus (the line's last syllable, free in
aruz, is not compared). A kalıp is compared as written, blanks aside.

The answer's "aruz" is null or absent for a poem read as hece or serbest, and
otherwise an object with at least "pattern"; "free" and "syllables" tell hece
from serbest. Exit status: 0 when every file was read and answered, 1 when
velnora-cli failed or a file's header is malformed."""

import argparse
import json
import shutil
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MEASURES = ("aruz", "hece", "serbest")


@dataclass
class Poem:
    path: Path
    header: dict
    text: str
    # Expected scansion by index of the line in the text fed to velnora-cli.
    vezin: dict = field(default_factory=dict)


class CorpusError(Exception):
    pass


def read_poem(path: Path) -> Poem:
    """A header of "# key: value" lines, a blank line, then the poem. In the
    poem, a line starting with "#" is a note: "# vezin: ..." gives the
    expected scansion of the verse line right below it."""
    lines = path.read_text(encoding="utf-8").split("\n")
    header = {}
    i = 0
    while i < len(lines) and lines[i].startswith("#"):
        key, sep, value = lines[i][1:].partition(":")
        if not sep:
            raise CorpusError(f"header line without ':': {lines[i]!r}")
        header[key.strip()] = value.strip()
        i += 1
    if i >= len(lines) or lines[i].strip():
        raise CorpusError("no blank line after the header")
    measure = header.get("ölçü")
    if measure not in MEASURES:
        raise CorpusError(f"'# ölçü:' must be one of {', '.join(MEASURES)}, not {measure!r}")
    if measure == "aruz" and not header.get("kalıp"):
        raise CorpusError("an aruz poem needs '# kalıp:'")
    if measure == "hece" and not header.get("hece", "").isdigit():
        raise CorpusError("a hece poem needs '# hece: N'")

    body, vezin, pending = [], {}, None
    for line in lines[i + 1:]:
        if line.startswith("#"):
            key, _, value = line[1:].partition(":")
            if key.strip() == "vezin":
                pending = value.strip()
            continue
        if pending is not None and line.strip():
            vezin[len(body)] = pending
            pending = None
        body.append(line)
    while body and not body[0].strip():
        body.pop(0)
        vezin = {k - 1: v for k, v in vezin.items()}
    while body and not body[-1].strip():
        body.pop()
    if sum(1 for line in body if line.strip()) < 4:
        raise CorpusError("fewer than four lines of verse")
    return Poem(path, header, "\n".join(body) + "\n", vezin)


def expected_of(poem: Poem) -> str:
    h = poem.header
    if h["ölçü"] == "aruz":
        return "aruz: " + h["kalıp"]
    if h["ölçü"] == "hece":
        return f"hece {h['hece']}"
    return "serbest"


def run_metre(cli: str, text: str) -> dict:
    done = subprocess.run([cli, "metre", "--json"], input=text.encode("utf-8"), capture_output=True)
    if done.returncode != 0:
        raise CorpusError(f"velnora-cli metre exited {done.returncode}: {done.stderr.decode('utf-8', 'replace').strip()}")
    return json.loads(done.stdout.decode("utf-8"))


def reading_of(answer: dict) -> tuple:
    """(measure, kalıp or hece count or None) of velnora-cli's answer."""
    aruz = answer.get("aruz")
    if isinstance(aruz, dict):
        return "aruz", aruz.get("pattern", "")
    if answer.get("free"):
        return "serbest", None
    return "hece", answer.get("syllables")


def same_pattern(a: str, b: str) -> bool:
    return a.split() == b.split()


def weights(s: str) -> str:
    return "".join(c for c in s if c in ".-")


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cli", default=str(ROOT / "build" / "velnora-cli"))
    ap.add_argument("--dir", default=str(ROOT / "tests" / "data" / "aruz"))
    ap.add_argument("files", nargs="*")
    a = ap.parse_args()

    if not Path(a.cli).is_file() and not shutil.which(a.cli):
        print(f"no velnora-cli at {a.cli}: build it (cmake --build build --target velnora-cli) or give --cli", file=sys.stderr)
        return 1
    paths = [Path(f) for f in a.files] if a.files else sorted(Path(a.dir).glob("*.txt"))
    if not paths:
        print(f"no poems in {a.dir}", file=sys.stderr)
        return 1

    rows = []
    classed = kalıp_right = aruz_total = count_right = hece_total = 0
    vezin_right = vezin_total = 0
    failed = False
    for path in paths:
        try:
            poem = read_poem(path)
            answer = run_metre(a.cli, poem.text)
        except (CorpusError, json.JSONDecodeError, OSError) as e:
            print(f"{path.name}: {e}", file=sys.stderr)
            failed = True
            continue
        want = poem.header["ölçü"]
        measure, detail = reading_of(answer)
        class_ok = measure == want
        classed += class_ok
        verdict = "right" if class_ok else "WRONG"
        if want == "aruz":
            aruz_total += 1
            if class_ok:
                pattern_ok = same_pattern(detail, poem.header["kalıp"])
                kalıp_right += pattern_ok
                if not pattern_ok:
                    verdict = "right measure, WRONG kalıp"
        elif want == "hece":
            hece_total += 1
            if class_ok:
                if detail == int(poem.header["hece"]):
                    count_right += 1
                else:
                    verdict = "right measure, WRONG count"
        got = {"aruz": f"aruz: {detail}", "hece": f"hece {detail}", "serbest": "serbest"}[measure]
        if measure != "aruz" and answer.get("measure"):
            got += f" ({answer['measure']})"

        lines = answer.get("lines", [])
        for index, expected in poem.vezin.items():
            scansion = lines[index].get("scansion") if index < len(lines) else None
            if scansion is None:
                continue
            vezin_total += 1
            vezin_right += weights(scansion)[:-1] == weights(expected)[:-1]
        rows.append((path.name, expected_of(poem), got, verdict))

    if rows:
        widths = [max(len(r[i]) for r in rows + [("file", "expected", "got", "")]) for i in range(3)]
        print(f"{'file':<{widths[0]}}  {'expected':<{widths[1]}}  {'got':<{widths[2]}}  verdict")
        for r in rows:
            print(f"{r[0]:<{widths[0]}}  {r[1]:<{widths[1]}}  {r[2]:<{widths[2]}}  {r[3]}")
        print()
    print(f"classed right: {classed}/{len(rows)}")
    print(f"aruz with the right kalıp: {kalıp_right}/{aruz_total}")
    print(f"hece with the right count: {count_right}/{hece_total}")
    if vezin_total:
        print(f"lines whose scansion matches the vezin note: {vezin_right}/{vezin_total}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
