# shellcheck shell=bash
# For the scripts that launch the real program. Source it; it moves into a scratch folder, $work, which ends with them.

unset WAYLAND_DISPLAY
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit

fail() {
    echo "FAILED: $*"
    cat "$work/game.log"
    exit 1
}

# launch COMMAND... starts the game in the background.
launch() {
    : >"$work/game.log"
    "$@" >>"$work/game.log" 2>&1 &
    game=$!
}

# await_line PATTERN
await_line() {
    local end=$((SECONDS + 60))
    until grep -q -- "$1" "$work/game.log"; do
        kill -0 "$game" 2>/dev/null && ((SECONDS < end)) || fail "the log never said '$1'"
        sleep 0.1
    done
}

await_menu() {
    await_line 'Returned to a non-level scene'
}

# await_end CAUSE
await_end() {
    timeout 60 tail --pid="$game" --sleep-interval=0.1 -f /dev/null || fail "$1 did not end it"
    wait "$game" || fail "$1 ended it with status $?"
    game=
}

quit() {
    kill -TERM "$game"
    await_end "a termination signal"
}
