#!/usr/bin/python3
"""The faults a reader catches in a catalogue, where a rule can see them:

    translations/wording.py [ROOT]

with ROOT the project's folder (by default the one above this script). It
reads every translations/quillamor_LANG.ts, the desktop entry and the
metainfo, and each language's glossary, translations/glossary/LANG.txt,
and fails with a line a fault when

- a text of the language uses a form its glossary lists as "formal": the
  game says "du", "tu", "ты" where a language has the choice; a word the
  English says too (the facing letters u, r, d and l) is the file's own;
- a French text has no non-breaking space (U+00A0 or U+202F) before
  ':', ';', '!' or '?';
- a line of the command line's usage, help or licence, in English or
  translated, is wider than 80 columns, with wide
  and full-width characters counting two;
- an entry whose English names one of the glossary's things (moves, a
  turn, a hint...) does not say it with the word the glossary gives.

A glossary is a few lines of "thing: form form ...". A form matches the
start of a word in any case, or anywhere in a text of Chinese or Japanese
characters, which have no spaces between words; the forms of one term are
its inflections ("Zug Züge Zügen"), never a second word. "formal:" lists
whole words, matched as written, and "*ending" for any word that ends so.
"""

import glob
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import ts2json  # noqa: E402

DESKTOP = os.path.join("data", "io.github.quillamor.Quillamor.desktop.in")
METAINFO = os.path.join("data", "io.github.quillamor.Quillamor.metainfo.xml")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"

# Where the English names a thing the glossary has a term for. Only the
# nouns: "arrows move the frame" and "turn the four numbers" name no move
# and no turn, and 'turns' in quotes is the file's own field.
THINGS = {
    "moves": r"\b(?<!arrows )moves?\b(?! the)",
    "turn": r"(?<!')\bturns\b(?!')|\b(?:a|the|last|next|one|clockwise|counter-clockwise|played) turn\b|\bturn %\d",
    "hint": r"\bhints?\b",
    "undo": r"\bundo\b",
    "redo": r"\bredo\b",
    "best results": r"\bbest results?\b",
    "saved game": r"\bsaved game\b|\bgame saved\b",
    "kept game": r"\bkept game\b|\bkeep the game\b|\bgame (?:is|cannot be) kept\b",
}

COLUMNS = 80
NO_BREAK = "\u00a0\u202f"


def catalogue_texts(path):
    """(context, source, translation) of every finished entry, a plural form each."""
    found = []
    for context, entries in ts2json.table(path).items():
        for source, value in entries.items():
            found += [(context, source, form) for form in (value if isinstance(value, list) else [value])]
    return found


def desktop_texts(path):
    """{language: [(where, English, translation)]} of the desktop entry's keys."""
    english, found = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^(\w+)(?:\[(\w+)\])?=(.*)$", line.rstrip("\n"))
            if not m:
                continue
            key, language, value = m.groups()
            if language is None:
                english[key] = value
            else:
                if key == "Keywords":
                    # Its semicolons are the file's own, between the words.
                    value = value.replace(";", " ")
                found.setdefault(language, []).append(("%s[%s]" % (key, language), english.get(key, ""), value))
    return found


def metainfo_texts(path):
    """{language: [(where, English, translation)]}: each translated element
    with the English one it follows."""
    found, last = {}, {}
    for element in ElementTree.parse(path).getroot().iter():
        if element.tag not in ("summary", "p", "keyword"):
            continue
        # The XML's own line breaks and indents, not a no-break space.
        text = re.sub(r"[ \t\n]+", " ", element.text or "").strip()
        language = element.get(XML_LANG)
        if language is None:
            last[element.tag] = text
        else:
            where = "<%s xml:lang=\"%s\">" % (element.tag, language)
            found.setdefault(language, []).append((where, last.get(element.tag, ""), text))
    return found


def read_glossary(path):
    terms, formal = {}, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            thing, _, forms = line.partition(":")
            thing, forms = thing.strip(), forms.split()
            if thing == "formal":
                formal += forms
            elif thing in THINGS and forms:
                terms[thing] = forms
            else:
                raise SystemExit("%s:%d: no such thing as %r, or no forms" % (path, number, thing))
    return terms, formal


def wide(text):
    return any(unicodedata.east_asian_width(ch) in "WF" for ch in text)


def says(text, form):
    if wide(form):
        return form in text
    return re.search(r"(?<!\w)" + re.escape(form), text, re.I) is not None


def formal(word, form):
    """A form in small letters is refused in any case; "Sie" only as written."""
    if form.startswith("*"):
        return len(word) > len(form) - 1 and word.lower().endswith(form[1:].lower())
    return word == form if form[:1].isupper() else word.lower() == form


def formal_words(text, forms):
    return [word for word in re.findall(r"\w+(?:[’']\w+)*", text) if any(formal(word, f) for f in forms)]


def columns(line):
    return sum(2 if unicodedata.east_asian_width(ch) in "WF" else 0 if unicodedata.combining(ch) else 1 for ch in line)


def french_spaces(text):
    """The places where a French ':', ';', '!' or '?' lacks its non-breaking space."""
    faults = []
    for m in re.finditer(r"[:;!?]", text):
        i = m.start()
        before = text[i - 1] if i > 0 else ""
        after = text[i + 1] if i + 1 < len(text) else ""
        if before == " ":
            faults.append("a plain space before '%s'" % m.group())
        elif before and before not in NO_BREAK + ":;!?" and not before.isspace() and not before.isdigit() \
                and (after == "" or after.isspace() or after == ")"):
            # "3:9,8,7", "N:a,b" and "3:" are the board's own form.
            faults.append("no space before '%s'" % m.group())
    return faults


def shorten(text, width=70):
    text = text.replace("\n", "\\n")
    return text if len(text) <= width else text[: width - 1] + "…"


def check(root):
    faults = []
    desktop = desktop_texts(os.path.join(root, DESKTOP))
    metainfo = metainfo_texts(os.path.join(root, METAINFO))
    checked_english = set()
    for path in sorted(glob.glob(os.path.join(root, "translations", "quillamor_*.ts"))):
        language = os.path.basename(path)[len("quillamor_"):-len(".ts")]
        name = os.path.relpath(path, root)
        entries = catalogue_texts(path)
        # The usage, the help and the licence, in English too; the errors are
        # a line each, with the player's own argument in them.
        for context, source, text in entries:
            if context != "CommandLine" or not (source.startswith("Usage:") or "\n" in source):
                continue
            for which, lines in (("English", source), (language, text)):
                if which == "English" and source in checked_english:
                    continue
                for line in lines.split("\n"):
                    if "%" not in line and columns(line) > COLUMNS:
                        faults.append("%s: %s line of %d columns: %s" % (name, which, columns(line), shorten(line)))
            checked_english.add(source)
        if language == "en":
            continue
        glossary = os.path.join(root, "translations", "glossary", language + ".txt")
        if not os.path.exists(glossary):
            faults.append("%s: no glossary %s" % (name, os.path.relpath(glossary, root)))
            continue
        terms, formal = read_glossary(glossary)
        texts = [(name, source, text) for _, source, text in entries]
        texts += [("%s %s" % (os.path.basename(DESKTOP), w), e, t) for w, e, t in desktop.get(language, [])]
        texts += [("%s %s" % (os.path.basename(METAINFO), w), e, t) for w, e, t in metainfo.get(language, [])]
        for where, source, text in texts:
            kept = set(re.findall(r"\w+", source))
            words = [word for word in formal_words(text, formal) if word not in kept]
            if words:
                faults.append("%s: the formal %s in: %s" % (where, ", ".join(words), shorten(text)))
            if language == "fr":
                for fault in sorted(set(french_spaces(text))):
                    faults.append("%s: %s in: %s" % (where, fault, shorten(text)))
            for thing, pattern in THINGS.items():
                if thing in terms and re.search(pattern, source, re.I) and not any(says(text, f) for f in terms[thing]):
                    faults.append("%s: %s is not \"%s\" in: %s" % (where, thing, " ".join(terms[thing]), shorten(text)))
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(HERE)
    faults = check(root)
    for fault in faults:
        sys.stderr.write(fault + "\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
