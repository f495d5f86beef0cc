#!/usr/bin/env bash
# Refreshes the catalogues from the texts in core/, ui/ and app/, and the page's own
# texts in web/src/texts.ts (through web/texts.cpp, which it writes first):
#   translations/update.sh          rewrite translations/*.ts
#   translations/update.sh --check  fail if a catalogue has an unfinished,
#                                   vanished or obsolete entry, or is not
#                                   what a refresh would make of it, or if
#                                   web/texts.cpp is not what texts.ts gives, or if
#                                   the desktop entry or the metainfo lacks
#                                   a shipped language, or if a text breaks
#                                   a rule of translations/wording.py: the
#                                   register, French spacing, the help's
#                                   width, the glossary's terms
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
# No line numbers: an edit elsewhere in a source file changes no catalogue.
options=(-silent -locations none -extensions cpp,h,ui)
sources=(core ui app)
pagetexts=web/texts.cpp

languages=()
for ts in translations/quillamor_*.ts; do
    language=${ts#translations/quillamor_}
    language=${language%.ts}
    [ "$language" = en ] || languages+=("$language")
done

refresh() { # DIR PAGETEXTS: the catalogues to refresh, in DIR, with the page's texts
    local dir=$1 page=$2 language
    for language in "${languages[@]}"; do
        "$lupdate" "${options[@]}" "${sources[@]}" "$page" -ts "$dir/quillamor_$language.ts"
    done
    "$lupdate" "${options[@]}" -pluralonly "${sources[@]}" "$page" -ts "$dir/quillamor_en.ts"
}

if [ "${1:-}" != --check ]; then
    /usr/bin/python3 translations/pagetexts.py cpp "$pagetexts"
    refresh translations "$pagetexts"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/quillamor_*.ts "$work/"
status=0
/usr/bin/python3 translations/pagetexts.py cpp "$work/texts.cpp"
if ! cmp -s "$pagetexts" "$work/texts.cpp"; then
    echo "$pagetexts: not what web/src/texts.ts gives; run translations/update.sh" >&2
    diff -u "$pagetexts" "$work/texts.cpp" | head -n 40 >&2 || true
    status=1
fi
refresh "$work" "$work/texts.cpp"
for ts in translations/quillamor_*.ts; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$ts: not what lupdate makes of it; run translations/update.sh" >&2
        diff -u "$ts" "$work/$name" | head -n 40 >&2 || true
        status=1
    fi
    if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$work/$name" >&2; then
        echo "$ts: entries above are unfinished, vanished or obsolete" >&2
        status=1
    fi
done
# The menu and the software centre speak every shipped language too.
desktop=data/io.github.quillamor.Quillamor.desktop.in
metainfo=data/io.github.quillamor.Quillamor.metainfo.xml
for language in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" || {
            echo "$desktop: no $key[$language]" >&2
            status=1
        }
    done
    for element in summary p keyword; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" || {
            echo "$metainfo: no <$element xml:lang=\"$language\">" >&2
            status=1
        }
    done
done
# What a reader would catch and a rule can: translations/wording.py says what.
/usr/bin/python3 translations/wording.py || status=1
exit $status
