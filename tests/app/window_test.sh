#!/usr/bin/env bash
# Runs the real program on a fixture scene, and compares its window with what the playtest runner draws with no display.
# Needs an X server of its own: xvfb-run -a window_test.sh BIN_DIR RENDER_DRIVER
set -euo pipefail
bin=$1
export SDL_RENDER_DRIVER=$2
# The OpenGL driver leaks, and is unloaded before it could be told by its name.
[ "$SDL_RENDER_DRIVER" = software ] || export ASAN_OPTIONS=detect_leaks=0
here=$(dirname "$(readlink -f "$0")")
fixture=$here/fixture
source "$here/launch.sh"

# The program finds its content relative to itself, so a copy of it in another tree plays the fixture.
mkdir -p bin share/quillane
cp "$bin/quillane" bin/
cp -r "$bin/../share/quillane/fonts" "$bin/../share/quillane/content/"{sprites,settings} "$fixture"/* share/quillane/
export XDG_DATA_HOME=$work/data

# draw NAME SIZE STEPS
draw() {
    printf 'wait 3\n%b\nwait 1\nshot %s.png\n' "$3" "$1" |
        env -u DISPLAY "$bin/quillane-playtest" --content "$fixture" --screen "$2" - >game.log || fail "the runner"
}

differs() {
    local pixels
    pixels=$(compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1) || true
    [[ ! $pixels =~ ^[0-9]+$ ]] || ((pixels > 20))
}

await_picture() {
    local end=$((SECONDS + 40))
    until import -window "$window" seen.png && ! differs seen.png "$1.png"; do
        ((SECONDS < end)) || fail "the window never showed the picture '$1'"
        sleep 0.2
    done
}

# expect_failure STATUS TEXT COMMAND...
expect_failure() {
    local status=0
    timeout 60 "${@:3}" >game.log 2>&1 || status=$?
    [ "$status" = "$1" ] && grep -q -- "$2" game.log || fail "expected status $1 and '$2', got status $status"
}

draw start 800x450 ''
draw held 800x450 'touch 1 down 0.5 0.667'
draw clicked 800x450 'click Switch'
draw typed 800x450 'click Switch\ntap Tab\ntap Enter'
draw resized 701x503 'click Switch\ntap Tab\ntap Enter'
differs start.png held.png && differs start.png clicked.png && differs clicked.png typed.png ||
    fail "the fixture does not answer"

launch bin/quillane --size 800x450
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillane$') || fail "no window"
xdotool windowmove "$window" 0 0 mousemove 5 5 windowfocus --sync "$window"
await_picture start
# A press that loses the focus ends there and then, and its release is no click.
xdotool mousemove 400 150 mousedown 1
await_picture held
"$here/window_manager.py" unfocus
await_picture start
xdotool mouseup 1 windowfocus --sync "$window"
xdotool click 1
await_picture clicked
xdotool key Tab Return
await_picture typed
xdotool windowsize "$window" 701 503
# The runner leaves its mouse over the switch, which shows.
xdotool mousemove 350 186
await_picture resized

"$here/window_manager.py" close "$window"
await_end "closing the window"
[ -d data/quillane ] || fail "no data folder where XDG_DATA_HOME says"

expect_failure 2 'expected WxH' bin/quillane --size 800
expect_failure 1 'no display' env -u DISPLAY bin/quillane
echo 'objects: [{name: Eye, Camera: {zoom: 2}}]' >share/quillane/Boot.yaml
expect_failure 1 'Boot.yaml:1.*zoom' bin/quillane
