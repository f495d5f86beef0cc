#!/usr/bin/env bash
# Refreshes the catalogues from the texts in ui/ and app/:
#   translations/update.sh          rewrite translations/*.ts
#   translations/update.sh --check  fail if a catalogue has an unfinished,
#                                   vanished or obsolete entry, or is not
#                                   what a refresh would make of it, or if
#                                   the desktop entry or the metainfo lacks
#                                   a shipped language
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
# No line numbers: an edit elsewhere in a source file changes no catalogue.
options=(-silent -locations none -extensions cpp,h,ui)
sources=(ui app)

languages=()
for ts in translations/quillamor_*.ts; do
    language=${ts#translations/quillamor_}
    language=${language%.ts}
    [ "$language" = en ] || languages+=("$language")
done

refresh() { # DIR: the catalogues to refresh, in DIR
    local dir=$1 language
    for language in "${languages[@]}"; do
        "$lupdate" "${options[@]}" "${sources[@]}" -ts "$dir/quillamor_$language.ts"
    done
    "$lupdate" "${options[@]}" -pluralonly "${sources[@]}" -ts "$dir/quillamor_en.ts"
}

if [ "${1:-}" != --check ]; then
    refresh translations
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/quillamor_*.ts "$work/"
refresh "$work"
status=0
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
exit $status
