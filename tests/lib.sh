# Shared by the test scripts. A failure says why and ends the test; what
# a test starts it notes in pids, and stop_started stops by those ids.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pids=()
stop_started() {
    kill "${pids[@]}" 2>/dev/null
    wait "${pids[@]}" 2>/dev/null
}

# in_fresh_xvfb WIDTHxHEIGHT "$@": runs the calling script again inside an
# X server of its own, unless it runs in one already, and drops the
# caller's Wayland and Qt platform settings.
in_fresh_xvfb() {
    local screen=$1
    shift
    if [ -z "${QUILLAMOR_IN_XVFB:-}" ]; then
        QUILLAMOR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@"
    fi
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
