#!/usr/bin/python3
"""The page's texts in the catalogues:

    translations/pagetexts.py cpp OUT.cpp   the page's own texts ("Page"), for lupdate
    translations/pagetexts.py json OUTDIR   OUTDIR/texts-LANG.json, one a catalogue

Both read the tr("Context", "source") and trn(...) calls of web/src/texts.ts,
which must all have literal strings; the "//:" lines right above a call's
line are its comment for the translator, as in the C++ sources. The JSON tables hold only the entries
the page asks for, in ts2json.py's form, and the run fails on a text of the
window's that no catalogue has, so that the page never asks for a text the
window dropped or reworded. The page asks besides for every wording the
core marks with QT_TRANSLATE_NOOP or QT_TRANSLATE_N_NOOP in core/*.cpp: the
reasons it gives for refusing a board or a saved game, which the page
translates as the window does.
"""

import glob
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ts2json  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "web", "src", "texts.ts")
CORE = os.path.join(HERE, "..", "core")
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CALL = re.compile(r"\b(trn?)\(\s*(" + LITERAL + r")\s*,\s*(" + LITERAL + r")")
ANY_CALL = re.compile(r"\btrn?\(")
DEFINITION = re.compile(r"\bfunction trn?\(")
# A source may be written as several literals in a row, which C++ joins.
LITERALS = LITERAL + r"(?:\s*" + LITERAL + r")*"
MARKER = re.compile(r"\b(QT_TRANSLATE(?:_N)?_NOOP)\(\s*(" + LITERAL + r")\s*,\s*(" + LITERALS + r")\s*\)")
ANY_MARKER = re.compile(r"\bQT_TRANSLATE(?:_N)?_NOOP\(")


def lookups(path=TEXTS):
    """The (kind, context, source) of every lookup, in the file's order."""
    with open(path, encoding="utf-8") as f:
        # Comments may name tr() without being a lookup.
        code = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    found = [(m.group(1), json.loads(m.group(2)), json.loads(m.group(3))) for m in CALL.finditer(code)]
    calls = len(ANY_CALL.findall(code)) - len(DEFINITION.findall(code))
    if calls != len(found):
        raise SystemExit("%s: %d lookups, of which only %d have a literal context and source" % (path, calls, len(found)))
    unique = []
    for item in found:
        if item not in unique:
            unique.append(item)
    return unique


def translator_comments(path=TEXTS):
    """{(context, source): comment} of the "//:" lines right above a lookup's line."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = {}
    for i, line in enumerate(lines):
        for m in CALL.finditer(line):
            notes = []
            j = i
            while j > 0 and lines[j - 1].strip().startswith("//:"):
                j -= 1
                notes.insert(0, lines[j].strip()[3:].strip())
            if notes:
                found[(json.loads(m.group(2)), json.loads(m.group(3)))] = " ".join(notes)
    return found


def joined(literals):
    """The text of literals in a row, as C++ joins them."""
    return "".join(json.loads(m.group(0)) for m in re.finditer(LITERAL, literals))


def core_wordings(folder=CORE):
    """The (kind, context, source) of every wording the core's sources mark."""
    found = []
    for path in sorted(glob.glob(os.path.join(folder, "*.cpp"))):
        with open(path, encoding="utf-8") as f:
            code = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
        marks = [("trn" if m.group(1).endswith("N_NOOP") else "tr", json.loads(m.group(2)), joined(m.group(3)))
                 for m in MARKER.finditer(code)]
        if len(marks) != len(ANY_MARKER.findall(code)):
            raise SystemExit("%s: a wording without a single literal context and source" % path)
        found += [item for item in marks if item not in found]
    return found


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", '\\n"\n    "') + '"'


def write_cpp(out):
    lines = [
        "// Written by translations/pagetexts.py from web/src/texts.ts: the page's own",
        "// texts, for lupdate to put in the catalogues beside the window's. Never built.",
        "",
        "static const char *const PageTexts[] = {",
    ]
    comments = translator_comments()
    for kind, context, source in lookups():
        if context == "Page":
            if (context, source) in comments:
                lines.append("    //: %s" % comments[(context, source)])
            macro = "QT_TRANSLATE_N_NOOP" if kind == "trn" else "QT_TRANSLATE_NOOP"
            lines.append("    %s(\"Page\", %s)," % (macro, c_string(source)))
    lines.append("};")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_json(outdir):
    wanted = lookups() + core_wordings()
    catalogues = sorted(glob.glob(os.path.join(HERE, "quillamor_*.ts")))
    # Every source text the catalogues hold, done or not: a window text the
    # page asks for and none has is one the window no longer says.
    known = set()
    for path in catalogues:
        for context in ElementTree.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                known.add((context.findtext("name"), message.findtext("source")))
    missing = [(c, s) for _, c, s in wanted if c != "Page" and (c, s) not in known]
    if missing:
        raise SystemExit("web/src/texts.ts asks for texts no catalogue has: %r" % missing)
    os.makedirs(outdir, exist_ok=True)
    for path in catalogues:
        language = os.path.basename(path)[len("quillamor_"):-len(".ts")]
        whole = ts2json.table(path)
        table = {}
        for _, context, source in wanted:
            if source in whole.get(context, {}):
                table.setdefault(context, {})[source] = whole[context][source]
        table["_forms"] = ts2json.FORMS.get(language, ["one", "other"])
        with open(os.path.join(outdir, "texts-%s.json" % language), "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("cpp", "json"):
        sys.stderr.write(__doc__)
        return 2
    (write_cpp if argv[1] == "cpp" else write_json)(argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
