#!/usr/bin/env bash
# The page as a blind player hears it with Debian's own screen reader and
# browser, in a world of its own: a fresh X server with openbox, a private
# D-Bus session with its own AT-SPI bus, Orca as tests/orca_test.sh starts
# it, the built page from a private server, and Debian's chromium with a
# profile of its own and its accessibility on (headless chromium has no
# accessibility bus). tests/page_orca_test.py plays with real key presses
# and reads what Orca says from its debug file.
#   page_orca_test.sh WEBDIR [LANGUAGE]: the built page (build/web), in the
#   browser's LANGUAGE (de), Orca in English
set -u
root=$(cd "$1" && pwd)
language=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
if [ -z "${QUILLAMOR_IN_SESSION:-}" ]; then
    start_xvfb 1024x768
    QUILLAMOR_IN_SESSION=1 dbus-run-session -- "$0" "$@"
    status=$?
    stop_started
    exit "$status"
fi
unset WAYLAND_DISPLAY
work=$(mktemp -d)
private_home "$work"
orca=
trap '[ -z "$orca" ] || end_within "$orca" 5; stop_started; rm -rf "$work"' EXIT

start_orca "$work"

node "$here/../web/serve.mjs" "$root" 0 >"$work/server.out" &
pids+=($!)
within 30 test -s "$work/server.out" || fail "the page's server did not start"
origin=$(head -n 1 "$work/server.out")

# The player's first visit: a profile of its own, no first-run pages, and
# the browser's languages those of the test (the page takes its texts from
# them). No sandbox, as in the Playwright tests: root, and many a
# container, cannot have one.
/usr/bin/chromium --no-sandbox --accept-lang="${language:-en-US}" --user-data-dir="$work/chromium" --force-renderer-accessibility \
    --no-first-run --no-default-browser-check --password-store=basic --disable-background-networking \
    --disable-component-update --disable-sync --window-position=0,0 --window-size=1000,740 \
    "${origin%/}/#3:7,1,9,4,2,5,8,3,6" >"$work/chromium.out" 2>&1 &
pids+=($!)
# Asked again until it answers: a search that meets one of the windows
# chromium makes and drops while it starts fails with an X error.
page_window() {
    window=$(xdotool search --onlyvisible --name '^Quillamor - Chromium$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
within 60 page_window || fail "no window: $(tail -n 5 "$work/chromium.out")"
xdotool windowactivate --sync "$window"
/usr/bin/python3 "$here/page_orca_test.py" "$log" "$window" $language
status=$?
[ "$status" -eq 0 ] || {
    echo "--- Orca's debug file: $log" >&2
    grep -n "SPEECH OUTPUT\|Changing locusOfFocus\|ERROR\|Traceback" "$log" | tail -n 80 >&2
}
exit "$status"
