#!/usr/bin/env bash
# Builds Talmor and starts it in its working directory run/, which holds the
# databases (BDD/) and pictures (images/) the program reads and writes. The
# first run fills run/ from the data shipped in data/; later runs keep what is
# there. Delete run/ to start over from the shipped data.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="$racine/build/release"
travail="$racine/run"

"$racine/scripts/install-deps.sh"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTALMOR_TESTS=OFF
cmake --build "$construction" --target talmor -j "$(nproc)"

# Each folder is copied whole under a temporary name, then renamed, so that an
# interrupted first run leaves no half-filled folder behind.
semer() {
    local source="$1" cible="$2"
    [ -d "$cible" ] && return 0
    rm -rf "$cible.tmp"
    if [ -d "$source" ]; then
        cp -R "$source" "$cible.tmp"
    else
        mkdir -p "$cible.tmp"
    fi
    mv "$cible.tmp" "$cible"
}
mkdir -p "$travail"
semer "$racine/data/BDD" "$travail/BDD"
semer "$racine/data/images" "$travail/images"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run: no display found (DISPLAY is not set); Talmor needs a graphical session." >&2
fi

cd "$travail"
exec "$construction/talmor"
