# shellcheck shell=bash
# What the other scripts share. Source it; it leaves the working folder alone and sets ROOT to the repository.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages of the named sections of packages.txt.
list_packages() {
    awk -v wanted=" $* " '
        /^\[/ { active = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        active && /^[a-z0-9]/ { print $1 }' "$ROOT/scripts/packages.txt"
}

# Installs whichever packages of the named sections are missing. Without apt it can only say what is needed.
install_packages() {
    local package missing=() as_root=()
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "There is no apt here. Quillane needs your system's counterparts of these Debian packages:" >&2
        list_packages "$@" | sed 's/^/  /' >&2
        return
    fi
    for package in $(list_packages "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That takes root, and there is no sudo here. Install them as root, then try again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# configure PRESET [CMAKE_OPTION...] prepares build/PRESET, and speaks only of trouble.
configure() {
    cmake -S "$ROOT" --preset "$@" >/dev/null
}
