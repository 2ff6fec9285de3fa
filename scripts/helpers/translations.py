#!/usr/bin/env python3
"""The program's translations, read from its sources with Qt's lupdate.

  translations.py sources              the source files that lupdate reads, one a line
  translations.py pseudo LUPDATE OUT   writes the pseudo-language's .ts file: every source text
                                       40 % longer in accented letters, in brackets
  translations.py update LUPDATE TS... brings the .ts files up to date with the sources (English's
                                       with the plural texts only), making a new one for a new
                                       language
  translations.py check LUPDATE TS...  brings copies of the .ts files up to date with the sources
                                       and fails when a text has no finished translation or a
                                       translation's placeholders differ from its source's, or
                                       when a translated text of the desktop entry or the metainfo
                                       is not in packaging/desktoptexts.h
  translations.py desktop OUT TS...    writes the desktop entry and the metainfo into folder OUT
                                       with the names and summaries of every language that has
                                       them translated: Name[de]=..., <summary xml:lang="de">
"""

import html
import math
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The folders whose texts the user reads.
SOURCE_FOLDERS = ["app", "core", "gui", "pages", "platform", "packaging"]
SOURCE_SUFFIXES = {".cpp", ".h"}
# The code without Qt marks its texts with SPOKEN_CONTEXT and spokenLater() (core/spoken.h).
ALIASES = ["-tr-function-alias", "Q_DECLARE_TR_FUNCTIONS+=SPOKEN_CONTEXT,QT_TRANSLATE_NOOP+=spokenLater"]
# English, the language of the sources, is translated only where a text has plural forms.
PLURALS_ONLY = "bumpwalk_en.ts"

# Where a text must stay as it is: the conversions of page two's log lines (%6.2f, %2d, %d), Qt's
# placeholders (%1 to %99, %L1, %n, %Ln), a doubled percent sign or ampersand, a mnemonic's
# ampersand with its letter, markup and entities.
CONVERSION = r"%[0-9]*(?:\.[0-9]+)?[df]"
KEPT = re.compile(CONVERSION + r"|%L?(?:[1-9][0-9]?|n)|%%|&&|&#?[A-Za-z0-9]+;|&.|<[^>]*>")
PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)(?![0-9.]*[df])")
# The log lines' conversions are filled in order: a translation keeps them in the same order.
CONVERSIONS = re.compile(CONVERSION)

# The desktop entry's and the metainfo's translated texts: their keys and elements, and the context
# of their translations.
DESKTOP_ENTRY = ROOT / "packaging" / "org.example.Bumpwalk.desktop"
METAINFO = ROOT / "packaging" / "org.example.Bumpwalk.metainfo.xml"
DESKTOP_KEYS = ["Name", "GenericName", "Comment"]
METAINFO_ELEMENTS = ["name", "summary"]
DESKTOP_CONTEXT = "DesktopEntry"

# Accented letters with marks above and below, so that a clipped top or bottom shows too.
ACCENTED = dict(zip(
    "abcdeghiklnorstuwyzABCDEGHIKLNORSTUWYZ",
    "áƀçđéğĥíķļñöŗšţüŵýžÅƁÇĐÉĞĤÎĶĻÑÖŖŠŢÜŴÝŽ"))


def source_files():
    files = []
    for folder in SOURCE_FOLDERS:
        files += [p for p in sorted((ROOT / folder).rglob("*")) if p.suffix in SOURCE_SUFFIXES]
    return files


def run_lupdate(lupdate, ts_files, locations="relative", plurals_only=False):
    """Brings the .ts files up to date with the sources; lupdate's remarks on the C++ it skims
    are shown only when it fails."""
    done = subprocess.run([lupdate, "-silent", "-locations", locations, *ALIASES,
                           *(["-pluralonly"] if plurals_only else []),
                           *map(str, source_files()), "-ts", *map(str, ts_files)],
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.stderr.write(done.stdout + done.stderr)
        raise SystemExit(f"lupdate failed with exit status {done.returncode}")


def pseudo_text(text):
    """The text in accented letters, each word lengthened so that the whole is 40 % longer, in
    brackets; what KEPT matches is left as it is."""
    pieces = []
    position = 0
    for kept in KEPT.finditer(text):
        pieces.append((text[position:kept.start()], True))
        pieces.append((kept.group(), False))
        position = kept.end()
    pieces.append((text[position:], True))
    visible = sum(len(piece) for piece, free in pieces if free)
    extra = math.ceil(visible * 0.4)
    words = [(index, word) for index, (piece, free) in enumerate(pieces) if free
             for word in re.findall(r"\w+", piece)]
    letters = sum(len(word) for _, word in words) or 1
    result = []
    for index, (piece, free) in enumerate(pieces):
        if not free:
            result.append(piece)
            continue

        def lengthen(match):
            nonlocal extra
            word = match.group()
            more = min(extra, math.ceil(len(word) * visible * 0.4 / letters))
            extra -= more
            return "".join(ACCENTED.get(c, c) for c in word + (word * more)[:more].lower())
        result.append(re.sub(r"\w+", lengthen, piece))
    # Texts without words (or what rounding left over) are lengthened at their end.
    return "[" + "".join(result) + "·" * extra + "]"


def write_ts(tree, path):
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8")


def pseudo(lupdate, out):
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / "bumpwalk_en.ts"
        run_lupdate(lupdate, [source], "none")
        tree = ET.parse(source)
    for message in tree.iter("message"):
        text = message.findtext("source")
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if forms:
            for form in forms:
                form.text = pseudo_text(text)
        else:
            translation.text = pseudo_text(text)
    write_ts(tree, out)


def desktop_sources():
    """The English texts of the desktop entry's keys and the metainfo's elements that are
    translated."""
    texts = [m.group(2) for m in re.finditer(r"^(%s)=(.*)$" % "|".join(DESKTOP_KEYS),
                                             DESKTOP_ENTRY.read_text(), re.M)]
    texts += [html.unescape(m.group(2)) for m in re.finditer(
        r"^\s*<(%s)>(.*)</\1>$" % "|".join(METAINFO_ELEMENTS), METAINFO.read_text(), re.M)]
    return texts


def finished_translations(ts, context_name):
    """The finished translations of context `context_name` in the .ts file: source -> text."""
    tree = ET.parse(ts)
    found = {}
    for context in tree.iter("context"):
        if context.findtext("name") != context_name:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") is None and translation.text:
                found[message.findtext("source")] = translation.text
    return found


def language_of(ts):
    return pathlib.Path(ts).stem[len("bumpwalk_"):]


def desktop(out, ts_files):
    languages = [(language_of(ts), finished_translations(ts, DESKTOP_CONTEXT))
                 for ts in sorted(ts_files)]
    lines = []
    for line in DESKTOP_ENTRY.read_text().splitlines():
        lines.append(line)
        key, _, value = line.partition("=")
        if key in DESKTOP_KEYS:
            lines += [f"{key}[{code}]={texts[value]}" for code, texts in languages if value in texts]
    (pathlib.Path(out) / DESKTOP_ENTRY.name).write_text("\n".join(lines) + "\n")
    lines = []
    for line in METAINFO.read_text().splitlines():
        lines.append(line)
        element = re.match(r"^(\s*)<(%s)>(.*)</\2>$" % "|".join(METAINFO_ELEMENTS), line)
        if element:
            indent, name, value = element.groups()
            lines += [f'{indent}<{name} xml:lang="{code}">{html.escape(texts[html.unescape(value)], quote=False)}</{name}>'
                      for code, texts in languages if html.unescape(value) in texts]
    (pathlib.Path(out) / METAINFO.name).write_text("\n".join(lines) + "\n")


def check(lupdate, ts_files):
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        copies = [pathlib.Path(folder) / pathlib.Path(ts).name for ts in ts_files]
        for ts, copy in zip(ts_files, copies):
            shutil.copyfile(ts, copy)
        for copy in copies:
            run_lupdate(lupdate, [copy], "absolute", copy.name == PLURALS_ONLY)
        for ts, copy in zip(ts_files, copies):
            # A location names its file where it differs from the one before.
            file = ""
            for context in ET.parse(copy).iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    location = message.find("location")
                    if location is not None and location.get("filename"):
                        file = (copy.parent / location.get("filename")).resolve().relative_to(ROOT)
                    where = f"{file}:{location.get('line')}" if location is not None else ""
                    problems += message_problems(f"{pathlib.Path(ts).name}: {name}", where, message)
        if copy.name != PLURALS_ONLY:
            marked = {message.findtext("source") for context in ET.parse(copy).iter("context")
                      if context.findtext("name") == DESKTOP_CONTEXT
                      for message in context.iter("message")
                      if message.find("translation").get("type") not in ("vanished", "obsolete")}
            problems += [f"{ts}: \"{text}\" of the desktop entry or the metainfo is not in "
                         f"packaging/desktoptexts.h" for text in desktop_sources() if text not in marked]
    for problem in problems:
        print(problem, file=sys.stderr)
    return not problems


def message_problems(context, location, message):
    """What is wrong with a message of the .ts file and context `context`, found at `location`."""
    translation = message.find("translation")
    kind = translation.get("type")
    if kind in ("vanished", "obsolete"):
        return []
    source = message.findtext("source")
    where = f"{context}: \"{source}\"" + (f" ({location})" if location else "")
    forms = [form.text or "" for form in translation.findall("numerusform")] or \
        [translation.text or ""]
    if kind == "unfinished" or not all(forms):
        return [f"{where}: no finished translation"]
    wanted = set(PLACEHOLDER.findall(source))
    problems = [f"{where}: the placeholders {' '.join(sorted(found)) or '(none)'} "
                f"in \"{form}\" differ from the source's {' '.join(sorted(wanted)) or '(none)'}"
                for form in forms if (found := set(PLACEHOLDER.findall(form))) != wanted]
    conversions = CONVERSIONS.findall(source)
    return problems + [f"{where}: the conversions {' '.join(found) or '(none)'} in \"{form}\" "
                       f"differ from the source's {' '.join(conversions) or '(none)'}, in order"
                       for form in forms if (found := CONVERSIONS.findall(form)) != conversions]


def main(arguments):
    if arguments[:1] == ["sources"] and len(arguments) == 1:
        print("\n".join(map(str, source_files())))
        return 0
    if arguments[:1] == ["pseudo"] and len(arguments) == 3:
        pseudo(arguments[1], arguments[2])
        return 0
    if arguments[:1] == ["update"] and len(arguments) >= 3:
        for ts in arguments[2:]:
            run_lupdate(arguments[1], [ts], plurals_only=pathlib.Path(ts).name == PLURALS_ONLY)
        return 0
    if arguments[:1] == ["desktop"] and len(arguments) >= 2:
        desktop(arguments[1], arguments[2:])
        return 0
    if arguments[:1] == ["check"] and len(arguments) >= 3:
        return 0 if check(arguments[1], arguments[2:]) else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
