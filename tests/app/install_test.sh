#!/usr/bin/env bash
# Installs the game, moves the installed tree, and runs it from another folder without the sources and the build.
# Needs an X server of its own: xvfb-run -a install_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
root=$(readlink -f "$here/../..")
export SDL_RENDER_DRIVER=software
source "$here/launch.sh"

cmake --install "$build" --prefix "$work/prefix" >game.log
mv prefix 'moved here'
cd 'moved here'

[ -z "$(find . -type l)" ] || fail "it holds links"
[ "$(ls bin)" = quillane ] || fail "it holds other programs than the game"
[ "$(ls share | xargs)" = 'applications icons quillane' ] || fail "it holds other folders than the game's"
diff -r -x sounds "$root/content" share/quillane/content || fail "the content differs"
[ -z "$(find . -name '*.sound')" ] || fail "it holds recipes"
for recipe in "$root"/content/sounds/*.sound; do
    [ -s "share/quillane/sounds/$(basename "$recipe" .sound).wav" ] || fail "no sound for $recipe"
done

entry() {
    sed -n "s/^$1=//p" share/applications/quillane.desktop
}
[ -s "share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] || fail "the desktop entry's icon is missing"
command=(env PATH="$PWD/bin" XDG_DATA_HOME="$work/data" "$(entry Exec)")

# Empty folders are mounted over both trees, for this one process, where the system lets a user do that.
hide=(unshare --map-root-user --mount bash -c
    'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && exec "${@:3}"' - "$build" "$root")
cd /
if ! "${hide[@]}" true; then
    echo "The sources cannot be hidden here, so the game runs with them in place."
    hide=()
fi

launch "${hide[@]}" "${command[@]}"
await_menu
quit
! grep '^error: ' "$work/game.log" || fail "an error line"
[ -s "$work/data/quillane/save.json" ] || fail "nothing was saved"
