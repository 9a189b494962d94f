#!/usr/bin/env python3
"""Checks the translations of the interface against the sources.

  check-translations.py --lupdate <lupdate> --sources <list file> --translations <folder>
                        --languages "de en fr ..." [--option <lupdate option>]...

lupdate runs with the given options over the sources of the list file (lupdate's @file form) into
copies of <folder>/client_<language>.ts, English with -pluralonly. For each language that
<folder>/complete-languages.txt names (English always):
  - every text of the sources has its entry in the committed file (missing: the file is older than
    the sources),
  - no entry of the committed file is gone from the sources or marked vanished or obsolete,
  - every entry is finished, with a translation (each plural form of a %n text).
For every language, complete or not, each translation that is there keeps the placeholders of its
source (%1 to %99, %L1, %n, %Ln) and its shortcut (one &x, or none when the source has none).
Prints one line per fault and ends with 1 when there is one.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
# A shortcut marker: & before a letter or digit, neither "&&" nor an entity such as "&amp;".
SHORTCUT = re.compile(r"(?<!&)&(?!&)(?![A-Za-z]+;|#[0-9]+;)(?=[^\W_])")


def read_complete(folder):
    path = os.path.join(folder, "complete-languages.txt")
    complete = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            word = line.split("#", 1)[0].strip()
            if word:
                complete.append(word)
    return complete


def entries(path):
    """The messages of a .ts file: {(context, source, comment): (numerus, type, [translations])}."""
    result = {}
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment") or ""
            numerus = message.get("numerus") == "yes"
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if translation is None:
                forms = []
            elif numerus:
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            result[(name, source, comment)] = (numerus, kind, forms)
    return result


def describe(key):
    context, source, comment = key
    text = source if len(source) <= 70 else source[:67] + "..."
    return f'{context}: "{text}"' + (f" ({comment})" if comment else "")


def markers(text):
    return set(PLACEHOLDER.findall(text)), len(SHORTCUT.findall(text))


def check_forms(language, key, forms, faults):
    source = key[1]
    placeholders, shortcuts = markers(source)
    for form in forms:
        if not form:
            continue
        have, have_shortcuts = markers(form)
        if have != placeholders:
            faults.append(
                f"{language}: {describe(key)}: the translation \"{form}\" has the placeholders "
                f"{sorted(have)} instead of {sorted(placeholders)}"
            )
        if have_shortcuts != (1 if shortcuts else 0):
            faults.append(
                f"{language}: {describe(key)}: the translation \"{form}\" has {have_shortcuts} "
                f"shortcut(s) (&x) where its source has {shortcuts}"
            )


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--translations", required=True)
    parser.add_argument("--languages", required=True)
    parser.add_argument("--option", action="append", default=[])
    args = parser.parse_args()

    languages = [word for word in re.split(r"[\s;]+", args.languages) if word]
    complete = read_complete(args.translations)
    faults = []
    for language in complete:
        if language not in languages:
            faults.append(f"complete-languages.txt names {language}, which the client does not ship")
    if "en" not in complete:
        faults.append("complete-languages.txt must name en, the source language")

    work = tempfile.mkdtemp(prefix="check-translations-")
    try:
        fresh_files = {}
        for language in languages:
            committed = os.path.join(args.translations, f"client_{language}.ts")
            copy = os.path.join(work, f"client_{language}.ts")
            shutil.copyfile(committed, copy)
            options = list(args.option) + (["-pluralonly"] if language == "en" else [])
            run = subprocess.run(
                [args.lupdate, "-silent", *options, "@" + args.sources, "-ts", copy],
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            )
            if run.returncode != 0:
                print(run.stdout)
                print(f"FAIL: lupdate ended with {run.returncode} on client_{language}.ts")
                return 1
            fresh_files[language] = copy

        for language in languages:
            committed = entries(os.path.join(args.translations, f"client_{language}.ts"))
            for key, (numerus, kind, forms) in committed.items():
                if kind in ("vanished", "obsolete"):
                    continue
                check_forms(language, key, forms, faults)
            if language not in complete:
                continue
            fresh = entries(fresh_files[language])
            for key in fresh:
                if key not in committed:
                    faults.append(f"{language}: missing {describe(key)} (run the target update_translations)")
            for key, (numerus, kind, forms) in committed.items():
                if key not in fresh or kind in ("vanished", "obsolete"):
                    faults.append(f"{language}: vanished {describe(key)}: the sources no longer have it")
                elif kind == "unfinished" or not forms or any(not form for form in forms):
                    faults.append(f"{language}: unfinished {describe(key)}")
    finally:
        shutil.rmtree(work)

    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        print(f"{len(faults)} fault(s); complete languages: {' '.join(complete)}")
        return 1
    print(f"translations checked: {' '.join(languages)}; complete: {' '.join(complete)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
