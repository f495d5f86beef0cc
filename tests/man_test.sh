#!/usr/bin/env bash
# The manual page renders with man, as a reader sees it, without a single
# warning from groff, and has the sections a game's page needs.
#   man_test.sh PAGE
set -euo pipefail
page=$1
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "FAIL: man warns: $warnings" >&2; exit 1; }
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man -E UTF-8 -l "$page" 2>/dev/null | col -b)
for section in NAME SYNOPSIS DESCRIPTION "KEYS AND BUTTONS" OPTIONS ENVIRONMENT "EXIT STATUS" FILES "SEE ALSO"; do
    grep -qx "$section" <<<"$text" || { echo "FAIL: no section $section" >&2; exit 1; }
done
echo "ok: $(wc -l <<<"$text") lines, no warnings"
