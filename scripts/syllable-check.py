#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks velnora-cli's syllabification against a second, independent reading
of the Turkish rule: every syllable holds exactly one vowel; consonants before
a word's first vowel join its first syllable, those after its last vowel its
last; between two vowels only the last consonant opens the next syllable; two
vowels that meet are split. A word is a run of letters, "q", "w", "x" among
the consonants and accented vowels ("é", "ë", "ä") among the vowels. Words
with an apostrophe, whose syllables depend on what the apostrophe marks, are
left to bench/syllable-accuracy.sh and its list of hard words.

    scripts/syllable-check.py build/velnora-cli [--poems N] [words.txt ...]

Makes a library with `velnora-cli generate`, takes every distinct word of it
plus the words of the given lists (lines starting with # are notes; a
Hunspell dictionary such as /usr/share/hunspell/tr_TR.dic also serves), runs
both on every word and on the whole library text, and prints the agreement
and every word on which they differ."""

import argparse
import re
import subprocess
import sys

VOWELS = "aeıioöuüâîûAEIİOÖUÜÂÎÛàáäèéêëìíïòóôùúÀÁÄÈÉÊËÌÍÏÒÓÔÙÚ"
CONSONANTS = "bcçdfgğhjklmnprsştvyzqwxBCÇDFGĞHJKLMNPRSŞTVYZQWX"
V = f"[{VOWELS}]"
C = f"[{CONSONANTS}]"
WORD = re.compile(f"(?:{V}|{C})+")
# One syllable: the first takes every leading consonant; each ends either at
# the word's end (taking what consonants are left), or one consonant short of
# the next vowel, or right before a vowel that follows it.
SYLLABLE = re.compile(f"{C}*{V}(?:{C}*$|{C}*(?={C}{V})|(?={V}))")


def syllabify_word(word: str) -> str:
    parts = SYLLABLE.findall(word)
    if not parts:
        return word  # no vowel: one piece
    assert "".join(parts) == word, word
    return "-".join(parts)


def syllabify(text: str) -> str:
    return WORD.sub(lambda m: syllabify_word(m.group()), text)


def cli(velnora_cli: str, *args: str, stdin: str = "") -> str:
    return subprocess.run([velnora_cli, *args], input=stdin.encode(), capture_output=True, check=True).stdout.decode()


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("velnora_cli")
    ap.add_argument("lists", nargs="*")
    ap.add_argument("--poems", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=7)
    a = ap.parse_args()

    library = cli(a.velnora_cli, "generate", "--poems", str(a.poems), "--seed", str(a.seed))
    library_words = set(re.findall(r"[^\s.:,;'!?\"]+", library))
    listed = []
    for path in a.lists:
        with open(path, encoding="utf-8") as f:
            for line in f:
                w = line.split("/")[0].strip()  # a dictionary's flags follow "/"
                if w and not w.startswith("#") and not w.isdigit() and "'" not in w and "’" not in w:
                    listed.append(w)
    words = sorted(library_words | set(listed))

    got = cli(a.velnora_cli, "syllabify", stdin="\n".join(words)).split("\n")
    assert len(got) == len(words), (len(got), len(words))
    differ = [(w, g, syllabify(w)) for w, g in zip(words, got) if g != syllabify(w)]
    same_text = cli(a.velnora_cli, "syllabify", stdin=library) == syllabify(library)

    print(f"generated library: {a.poems} poems, {len(library)} characters, {len(library_words)} distinct words")
    print(f"word lists: {len(listed)} words")
    print(f"agreement: {len(words) - len(differ)} of {len(words)} distinct words "
          f"({100.0 * (len(words) - len(differ)) / len(words):.2f} %); whole library text "
          f"{'identical' if same_text else 'DIFFERS'}")
    for w, g, r in differ:
        print(f"  {w}: velnora {g}  rule {r}")
    return 0 if not differ and same_text else 1


if __name__ == "__main__":
    sys.exit(main())
