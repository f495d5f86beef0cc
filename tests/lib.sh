# Shared by the test scripts. A failure says why and ends the test; what
# a test starts it notes in pids, and stop_started stops by those ids.

# The game speaks the source language here, whatever the desktop running
# the tests speaks; a test of a translation names its language itself.
export LANGUAGE=en
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# within SECONDS COMMAND...: runs the command every fifth of a second
# until it succeeds; fails once SECONDS have passed. Tests wait for what
# they look at, never for a set time, so a slow machine is only slower.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

stopped() {
    ! kill -0 "$1" 2>/dev/null
}

# wait_for_exit PID SECONDS: the process's exit status once it ends; the
# test fails if it runs on.
wait_for_exit() {
    within "$2" stopped "$1" || { kill "$1"; fail "the program did not end"; }
    wait "$1"
}

# end_within PID SECONDS: asks the process to end and kills it if it has
# not ended once SECONDS have passed; for programs that may take a SIGTERM
# and then wait for something that never comes (Orca waits for its next
# accessibility event).
end_within() {
    kill "$1" 2>/dev/null
    within "$2" stopped "$1" || kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

pids=()
stop_started() {
    kill "${pids[@]}" 2>/dev/null
    wait "${pids[@]}" 2>/dev/null
}

# start_xvfb WIDTHxHEIGHT: an X server of its own on a display number that
# the server picks itself, so that tests started side by side never pick
# the same one (xvfb-run -a can: two runs find the same number free, and
# one ends up on the other's server, without its cookie). Exports DISPLAY
# and notes the server in pids.
start_xvfb() {
    local number
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    pids+=($!)
    within 30 test -s "$number" || fail "Xvfb did not start"
    DISPLAY=:$(head -n 1 "$number")
    export DISPLAY
    rm -f "$number"
}

# in_fresh_xvfb WIDTHxHEIGHT "$@": runs the calling script again inside an
# X server of its own (see start_xvfb), unless it runs in one already, and
# drops the caller's Wayland and Qt platform settings.
in_fresh_xvfb() {
    local screen=$1
    shift
    if [ -z "${QUILLAMOR_IN_XVFB:-}" ]; then
        start_xvfb "$screen"
        QUILLAMOR_IN_XVFB=1 "$0" "$@"
        local status=$?
        stop_started
        exit "$status"
    fi
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# private_home WORK: a home, settings and runtime folder of the test's own
# under WORK, so that nothing of the desktop running the tests is read or
# written.
private_home() {
    export HOME=$1/home XDG_CONFIG_HOME=$1/home/.config XDG_DATA_HOME=$1/home/.local/share
    export XDG_CACHE_HOME=$1/home/.cache XDG_RUNTIME_DIR=$1/runtime GSETTINGS_BACKEND=memory
    mkdir -p "$HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

# start_orca WORK: inside a private D-Bus session, openbox, the session's
# own AT-SPI bus, and Orca with settings of its own under WORK, speaking to
# no synthesiser: what it would say is in its debug file, WORK/orca.log,
# named in log. Orca's id is in orca, for the caller to end with end_within
# before the rest; the rest is in pids.
start_orca() {
    openbox >/dev/null 2>&1 &
    pids+=($!)
    # A window mapped before openbox manages the screen is never managed.
    within 30 wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    pids+=($!)
    # Orca's defaults but for two: no speech server, since its debug file is
    # the listener, and no braille display to look for.
    mkdir -p "$1/orca"
    cat >"$1/orca/user-settings.conf" <<'JSON'
{"general": {"speechServerFactory": "", "enableBraille": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
JSON
    log=$1/orca.log
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_private.py" --debug-file="$log" --user-prefs="$1/orca" \
        >"$1/orca.out" 2>&1 &
    orca=$!
    within 60 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null ||
        fail "Orca did not start: $(cat "$1/orca.out")"
}
