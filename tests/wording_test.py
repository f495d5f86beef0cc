#!/usr/bin/python3
"""translations/wording.py on small catalogues of its own: each kind of
fault it is there to catch is named, and the same text mended passes."""

import os
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations"))
import wording  # noqa: E402

NBSP = "\u00a0"
GLOSSARIES = {
    "de": "moves: Zug Züge\nformal: Sie Ihr\n",
    "fr": "moves: coup\nkept game: gard\nformal: vous\n",
    "ru": "turn: поворот\nformal: вы *йте *ите\n",
    "ja": "hint: ヒント\n",
    "nl": "formal: u uw\n",
}
WIDE = "数"  # two columns
HELP = "Quillamor, a puzzle.\n\n      --help         display this help and exit\n"

# language | context | English | translation | the fault it makes, or None
CASES = [
    ("fr", "TfmMain", "Moves :  %1", "Coups :  %1", "a plain space before ':'"),
    ("fr", "TfmMain", "Moves :  %1", "Coups" + NBSP + ":  %1", None),
    ("fr", "Page", "Really?", "Vraiment?", "no space before '?'"),
    ("fr", "Page", "Really?", "Vraiment\u202f?", None),
    ("fr", "Page", "Done; a new game starts.", "Fini ; une partie commence.", "a plain space before ';'"),
    # The board's own form and a smiley are no French punctuation.
    ("fr", "BoardText", "no size, as in 3:", "pas de taille, comme dans 3:9,8,7 ou 3:", None),
    ("fr", "Page", "vous", "Vous pouvez jouer", "the formal Vous"),
    ("ru", "CommandLine", "start it", "запустите игру", "the formal запустите"),
    ("ru", "CommandLine", "start it", "запусти игру", None),
    ("ru", "Page", "you may", "Вы можете", "the formal Вы"),
    # A form in capitals is refused only as written: "sie" is "it" or "they".
    ("de", "SavedGame", "it ends", "die Datei ist abgeschnitten: sie endet", None),
    ("de", "Page", "turn it", "Drehen Sie den Rahmen", "the formal Sie"),
    # The letters of the board's own form, which the English has too, are no register.
    ("nl", "BoardText", "'%1' does not end in u, r, d or l", "‘%1’ eindigt niet op u, r, d of l", None),
    ("nl", "Page", "you can play", "u kunt spelen", "the formal u"),
    ("fr", "BestResultsDialog", "Fewest moves", "Moins de déplacements", 'moves is not "coup"'),
    ("fr", "BestResultsDialog", "Fewest moves", "Moins de coups", None),
    ("de", "Accessibility", "Solved in %n moves.", ["Gelöst in %n Zug.", "Gelöst in %n Schritten."], 'moves is not "Zug Züge"'),
    # "move the frame" is no move of the count.
    ("fr", "TfmMain", "Use the arrows to move the frame", "Déplace le cadre avec les flèches", None),
    ("fr", "SettingsDialog", "Keep the game when the window closes", "Conserver la partie", 'kept game is not "gard"'),
    ("fr", "StorageNotice", "The game cannot be kept.", "La partie ne peut pas être gardée.", None),
    ("ja", "GameMenu", "Hint", "助言", 'hint is not "ヒント"'),
    ("ja", "GameMenu", "Hint", "ヒント", None),
    ("ja", "CommandLine", "Usage: quillamor", "使い方: " + WIDE * 37, "ja line of 82 columns"),
    ("ja", "CommandLine", "Usage: quillamor", "使い方: " + WIDE * 36, None),
    ("fr", "CommandLine", HELP + "x" * 81 + "\n", "Quillamor, un casse-tête.\n", "English line of 81 columns"),
    ("fr", "CommandLine", HELP, "Quillamor.\n\n" + " " * 70 + "quitter et afficher" + "\n", "fr line of 89 columns"),
    # A line with the player's own argument in it is not the help's.
    ("fr", "CommandLine", "unknown option '%1'", "option inconnue «" + NBSP + "%1" + NBSP + "»" + "x" * 80, None),
]


def catalogue(language, entries):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TS version="2.1" language="%s">' % language]
    for context, source, translation, finished in entries:
        lines += ["<context>", "    <name>%s</name>" % context]
        numerus = isinstance(translation, list)
        lines.append('    <message numerus="yes">' if numerus else "    <message>")
        lines.append("        <source>%s</source>" % escape(source))
        kind = "" if finished else ' type="unfinished"'
        if numerus:
            forms = "".join("<numerusform>%s</numerusform>" % escape(f) for f in translation)
            lines.append("        <translation%s>%s</translation>" % (kind, forms))
        else:
            lines.append("        <translation%s>%s</translation>" % (kind, escape(translation)))
        lines += ["    </message>", "</context>"]
    return "\n".join(lines + ["</TS>", ""])


def project(folder, entries=(), desktop="", metainfo=""):
    """A project folder with one catalogue a language of GLOSSARIES."""
    os.makedirs(os.path.join(folder, "translations", "glossary"))
    os.makedirs(os.path.join(folder, "data"))
    for language, glossary in GLOSSARIES.items():
        with open(os.path.join(folder, "translations", "glossary", language + ".txt"), "w", encoding="utf-8") as f:
            f.write(glossary)
        with open(os.path.join(folder, "translations", "quillamor_%s.ts" % language), "w", encoding="utf-8") as f:
            f.write(catalogue(language, [e[1:] for e in entries if e[0] == language]))
    with open(os.path.join(folder, wording.DESKTOP), "w", encoding="utf-8") as f:
        f.write("[Desktop Entry]\nName=Quillamor\n" + desktop)
    with open(os.path.join(folder, wording.METAINFO), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<component>%s</component>\n' % metainfo)


class WordingTest(unittest.TestCase):
    def faults(self, **what):
        with tempfile.TemporaryDirectory() as folder:
            project(folder, **what)
            return wording.check(folder)

    def test_each_kind_of_fault_is_named_and_its_mending_passes(self):
        for language, context, source, translation, fault in CASES:
            with self.subTest(language=language, translation=translation):
                found = self.faults(entries=[(language, context, source, translation, True)])
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(fault, found[0])

    def test_an_unfinished_entry_is_left_to_the_completeness_check(self):
        self.assertEqual(self.faults(entries=[("fr", "TfmMain", "Moves :  %1", "Déplacements :  %1", False)]), [])

    def test_the_desktop_entry_and_the_metainfo_are_read_too(self):
        found = self.faults(
            desktop="Comment=Turn four numbers\nComment[ru]=Поворачивайте числа\n"
            "Keywords=puzzle;numbers;\nKeywords[fr]=casse-tête;nombres;\n",
            metainfo="<summary>Turn numbers</summary><summary xml:lang=\"fr\">Tourne"
            + NBSP
            + ": les nombres</summary>\n<p>\n  Your moves.\n</p>\n<p xml:lang=\"fr\">Tes déplacements : comptés.</p>",
        )
        self.assertEqual(len(found), 3, found)
        self.assertTrue(any("Comment[ru]: the formal Поворачивайте" in f for f in found), found)
        self.assertTrue(any('<p xml:lang="fr">: a plain space' in f for f in found), found)
        self.assertTrue(any('<p xml:lang="fr">: moves is not "coup"' in f for f in found), found)

    def test_a_language_without_a_glossary_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            project(folder)
            with open(os.path.join(folder, "translations", "quillamor_cs.ts"), "w", encoding="utf-8") as f:
                f.write(catalogue("cs", []))
            self.assertEqual(wording.check(folder), ["translations/quillamor_cs.ts: no glossary translations/glossary/cs.txt"])


if __name__ == "__main__":
    unittest.main()
