#!/usr/bin/env bash
# Builds Talmor and starts it in its working directory run/, which holds the
# databases (BDD/) and pictures (images/) the program reads and writes. The
# first run fills run/ from the data shipped in data/; later runs keep what is
# there. Delete run/ to start over from the shipped data.
#
# The build is quiet: its output is shown only when it fails (it is kept in
# build/release/construction.log). The build folder is configured only the
# first time (CMake configures again by itself when a CMakeLists.txt changes),
# and the packages are checked only when scripts/install-deps.sh is newer than
# the last check, so that a start without changes is quick.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="$racine/build/release"
travail="$racine/run"
journal="$construction/construction.log"
dependances="$construction/dependances-verifiees"

echouer() {
    echo "run : $1 ; journal complet : $journal" >&2
    exit 1
}

if [ ! -f "$dependances" ] || [ "$racine/scripts/install-deps.sh" -nt "$dependances" ]; then
    "$racine/scripts/install-deps.sh"
    mkdir -p "$construction"
    touch "$dependances"
fi

# A build folder made for another copy of the sources is made again.
if [ -f "$construction/CMakeCache.txt" ] \
    && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$racine" "$construction/CMakeCache.txt"; then
    rm -f "$construction/CMakeCache.txt"
fi

if [ ! -f "$construction/CMakeCache.txt" ]; then
    echo "run : première construction de Talmor, cela peut prendre quelques minutes…"
    if ! cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTALMOR_TESTS=OFF >"$journal" 2>&1; then
        cat "$journal" >&2
        # Configured again from the start next time.
        rm -f "$construction/CMakeCache.txt"
        echouer "la configuration a échoué"
    fi
fi

if ! cmake --build "$construction" --target talmor -j "$(nproc)" >"$journal" 2>&1; then
    cat "$journal" >&2
    echouer "la construction a échoué"
fi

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
    echo "run : aucun affichage trouvé (DISPLAY n'est pas défini) ; Talmor a besoin d'une session graphique." >&2
fi

cd "$travail"
exec "$construction/talmor"
