#!/usr/bin/env bash
# The window at a HiDPI scale on a real X server (Xvfb): a 5 x 5 game
# shown at QT_SCALE_FACTOR SCALE fits its window whole, every text inside
# its control, and the frame's dots stay even.
#   scale_test.sh SCALE BINARY
set -u
scale=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
in_fresh_xvfb 1280x1024 "$@"
work=$(mktemp -d)
QT_SCALE_FACTOR=$scale "$program" 2>/dev/null &
app=$!
trap 'kill $app 2>/dev/null; rm -rf "$work"' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillamor$' | head -n 1)
[ -n "$window" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
expected="$(awk -v s="$scale" 'BEGIN { printf "%dx%d", int(272 * s + 0.5), int(258 * s + 0.5) }')"
[ "${WIDTH}x${HEIGHT}" = "$expected" ] || fail "the window is ${WIDTH}x${HEIGHT}, not $expected"
echo "ok: a ${WIDTH}x${HEIGHT} window"

xdotool windowfocus --sync "$window"
xdotool key alt+5
# The 5 x 5 game has begun once its frame stands left of the 3 x 3 one's.
read -r fx fy < <(awk -v s="$scale" 'BEGIN { printf "%d %d\n", 56.5 * s, 100.5 * s }')
began() {
    import -window root -depth 8 "$work/shot.ppm"
    [ "$(convert "$work/shot.ppm" -format "%[pixel:p{$((X + fx)),$((Y + fy))}]" info:-)" = 'srgb(173,191,222)' ]
}
within 20 began || fail "Alt+5 started no 5 x 5 game"
# At rest once two looks at the board a little apart see the same pixels;
# the set-up's tour never stands still that long.
previous=""
at_rest() {
    sleep 0.4
    import -window root -depth 8 "$work/shot.ppm"
    local now
    now=$(convert "$work/shot.ppm" -crop "$((WIDTH))x$((HEIGHT))+$X+$Y" +repage ppm:- | md5sum)
    [ "$now" = "$previous" ] && return 0
    previous=$now
    return 1
}
within 60 at_rest || fail "the window never came to rest"
/usr/bin/python3 "$here/display_test.py" scaled "$work/shot.ppm" "$X" "$Y" "$scale" || fail "the picture at scale $scale"
