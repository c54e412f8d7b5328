#!/usr/bin/env bash
# Plays the real game in its window as a new player would: clicks PLAY, and finishes level 1 from the keyboard.
# Needs an X server of its own: xvfb-run -a first_level_test.sh BIN_DIR
set -euo pipefail
bin=$1
source "$(dirname "$(readlink -f "$0")")/launch.sh"

count() {
    grep -c -- "$1" game.log || true
}

# await_more PATTERN COUNT waits until more than COUNT lines match.
await_more() {
    local end=$((SECONDS + 60))
    until (($(count "$1") > $2)); do
        ((SECONDS < end)) || fail "the log did not say '$1' again"
        sleep 0.01
    done
}

launch "$bin/quillane" --size 640x360 --data-dir data
await_menu
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillane$') || fail "no window"
xdotool windowmove "$window" 0 0 windowfocus --sync "$window" mousemove 320 190 click 1
await_line 'Event tracked: level_start'

# The jump goes by the log line of the dropping floor. On a busy machine it may come late, and then there is another life.
dropped='Behavior execution completed\.'
ended='Level complete signal received\|Respawn request received'
for ((life = 0; life < 20 && $(count 'Level complete signal received') == 0; ++life)); do
    drops=$(count "$dropped")
    sleep 0.5
    xdotool keydown d
    await_more "$dropped" "$drops"
    xdotool key space
    await_more "$ended" "$life"
    xdotool keyup d sleep 0.5 key Return
done

await_line "Screen Wrapping for level 'Level_2_Data'"
quit
grep -q Level_2_Data data/save.json || fail "the progress was not saved"
(($(count '^error: ') == 0)) || fail "there were errors"
