#!/usr/bin/env bash
# The Debian package as Debian's own checkers see it: lintian, pedantic,
# prints no error or warning; hardening-check finds every protection in
# the program; the files Debian asks for are there.
#   package_check.sh DEB
set -uo pipefail
deb=$1
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

report=$(lintian --pedantic --display-info "$deb" 2>&1)
[ -n "$report" ] && echo "$report"
grep -qE '^[EW]: ' <<<"$report" && fail "lintian has errors or warnings"
echo "ok: lintian: no errors, no warnings"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for file in ./usr/games/quillamor ./usr/share/man/man6/quillamor.6.gz ./usr/share/doc/quillamor/copyright \
    ./usr/share/doc/quillamor/changelog.gz ./usr/share/mime/packages/io.github.quillamor.Quillamor.xml; do
    grep -qx "$file" <<<"$contents" || fail "the package holds no $file"
done
echo "ok: program in /usr/games, manual page, copyright, changelog and the saved game's file type"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
# Control-flow protection is not asked for: Debian 12's C start files carry
# no IBT or SHSTK mark, so no program linked with them gets one, Debian's
# own included.
hardening=$(hardening-check --nocfprotection "$unpacked/usr/games/quillamor") ||
    { echo "$hardening"; fail "hardening-check finds a protection missing"; }
echo "$hardening"
for protection in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    grep -q "^ $protection: yes" <<<"$hardening" || fail "hardening-check: $protection is not yes"
done
echo "ok: hardening-check"

grep -qx "Exec=/usr/games/quillamor %f" "$unpacked/usr/share/applications/io.github.quillamor.Quillamor.desktop" ||
    fail "the desktop entry does not start /usr/games/quillamor with a file"
echo "ok: the desktop entry starts /usr/games/quillamor with a file"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$unpacked/usr/games/quillamor" --version) ||
    fail "the packaged program does not answer --version"
[ "$(head -n 1 <<<"$out")" = "quillamor $(dpkg-deb -f "$deb" Version)" ] || fail "--version says $out"
echo "ok: the packaged program answers --version with the package's version"
