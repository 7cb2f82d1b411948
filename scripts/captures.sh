#!/usr/bin/env bash
# Takes the pictures of the windows that README.md shows (docs/*.png), from
# the shipped data (data/BDD, data/images), on a virtual screen (xvfb-run)
# under the openbox window manager. Needs xvfb, xauth, openbox, xdotool and
# imagemagick.
#
# Argument: the talmor program to photograph (by default build/release/talmor,
# the one scripts/run.sh builds).
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${1:-}" != "--dans-l-ecran-virtuel" ]; then
    programme="$(readlink -f "${1:-$racine/build/release/talmor}")"
    [ -x "$programme" ] || { echo "captures : programme introuvable : $programme" >&2; exit 1; }
    travail="$(mktemp -d "${TMPDIR:-/tmp}/talmor-captures.XXXXXX")"
    trap 'rm -rf "$travail"' EXIT
    cp -R "$racine/data/BDD" "$racine/data/images" "$travail/"
    mkdir -p "$racine/docs"
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$0" --dans-l-ecran-virtuel "$programme" "$travail" "$racine/docs"
    exit 0
fi

programme="$2"
travail="$3"
docs="$4"

openbox >/dev/null 2>&1 &
sleep 1

cd "$travail"
"$programme" >/dev/null 2>&1 &
pid_programme=$!
trap 'kill "$pid_programme" 2>/dev/null || true' EXIT

fenetre() {
    xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# The window with its frame (title bar and icon), as PNG of 8 bits a channel.
capturer() {
    sleep 1.5
    /usr/bin/import -frame -window "$1" -depth 8 -strip "$docs/$2"
    echo "captures : $docs/$2"
}

cliquer() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.7
}

choix=$(fenetre "Choix de l'Administration")
capturer "$choix" fenetre-choix.png

# "Administration Démoniaque" is the first entry: open it, then its first dossier.
cliquer "$choix" 127 21
administration=$(fenetre "Administration - Gestion des dossiers")
xdotool windowmove "$administration" 40 40
sleep 0.5
cliquer "$administration" 230 31

# Tab headers of the character's tabs.
cliquer "$administration" 80 131
capturer "$administration" fenetre-caracteristiques.png
cliquer "$administration" 170 131
capturer "$administration" fenetre-talents.png
cliquer "$administration" 232 131
capturer "$administration" fenetre-pouvoirs.png
cliquer "$administration" 320 131
capturer "$administration" fenetre-notes.png

# The database editor, on the power catalogue.
xdotool windowactivate --sync "$choix"
cliquer "$choix" 130 371
editeur=$(fenetre "Gestion des bases de données")
xdotool windowmove "$editeur" 40 40
sleep 0.5
cliquer "$editeur" 735 21
xdotool key Down Return
sleep 0.7
capturer "$editeur" fenetre-editeur.png
