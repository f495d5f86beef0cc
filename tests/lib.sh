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
