#!/usr/bin/env bash
# The real program says so when it cannot save, and plays on. Permission bits would not stop root, so none are used.
# Needs an X server of its own: xvfb-run -a nowhere_to_save_test.sh BIN_DIR
set -euo pipefail
quillane=$1/quillane
export SDL_RENDER_DRIVER=software
source "$(dirname "$(readlink -f "$0")")/launch.sh"

# plays_on ERROR COMMAND...
plays_on() {
    launch "${@:2}"
    await_line "^error: .*$1"
    await_menu
    quit
}

# Each file that the game writes to leads to the device that is always full.
mkdir full
for file in {save,preferences,device}.json.new {analytics,attribution,errors}.jsonl; do
    ln -s /dev/full "full/$file"
done
plays_on 'No space left on device' "$quillane" --data-dir full

plays_on 'Could not make the data folder /dev/null/quillane' "$quillane" --data-dir /dev/null/quillane
plays_on 'Could not write /proc/save.json' "$quillane" --data-dir /proc
plays_on 'no home folder' env -u HOME -u XDG_DATA_HOME "$quillane"
