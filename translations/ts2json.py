#!/usr/bin/python3
"""Turns the catalogues into one JSON table for the browser page:

    translations/ts2json.py OUT.json [translations/quillamor_LANG.ts ...]

The table maps each language (as in the catalogue's name, "pt_BR") to its
contexts, and each context's source texts to their translations; a text
with plural forms maps to the list of its forms, in the order of Qt's rules
for the language, with %n for the count. Unfinished, vanished and obsolete
entries are left out, so that the page falls back to the source text as
the program does. With no catalogues named, every one beside this script.

Each language's "_forms" names, for each plural form in its order, the
category Intl.PluralRules gives a count in that form, so that the page
picks the form the program would.
"""

import glob
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


# The categories of Qt's plural forms, language by language; the languages
# not named have two forms, "one" for 1 and "other" for every other count.
FORMS = {
    "ja": ["other"],
    "zh_CN": ["other"],
    "pl": ["one", "few", "many"],
    "ru": ["one", "few", "many"],
    "uk": ["one", "few", "many"],
}


def table(path):
    contexts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                value = [form.text or "" for form in translation.iter("numerusform")]
            else:
                value = translation.text or ""
            contexts.setdefault(name, {})[message.findtext("source")] = value
    return contexts


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    paths = argv[2:] or sorted(glob.glob(os.path.join(here, "quillamor_*.ts")))
    languages = {}
    for path in paths:
        language = os.path.basename(path)[len("quillamor_"):-len(".ts")]
        languages[language] = table(path)
        forms = FORMS.get(language, ["one", "other"])
        for context in languages[language].values():
            for source, value in context.items():
                if isinstance(value, list) and len(value) != len(forms):
                    sys.stderr.write("%s: %d forms for %r, where %s has %d\n" % (path, len(value), source, language, len(forms)))
                    return 1
        languages[language]["_forms"] = forms
    with open(argv[1], "w", encoding="utf-8") as out:
        json.dump(languages, out, ensure_ascii=False, indent=1, sort_keys=True)
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
