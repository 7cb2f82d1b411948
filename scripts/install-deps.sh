#!/usr/bin/env bash
# Installs with apt-get what building, running and testing Talmor needs, and
# only what is missing. Works as root, or through sudo otherwise.
set -euo pipefail

paquets=(
    g++
    make
    cmake
    pkg-config
    qt6-base-dev          # Qt 6 widgets, uic and moc, the xcb and offscreen platforms
    qt6-translations-l10n # Qt's own texts in French (qtbase_fr.qm): buttons, file dialogs, menus
    libgtest-dev
    libbenchmark-dev
    poppler-utils         # pdftotext and pdfinfo: the tests read the printable sheet back
    fonts-dejavu-core     # a machine without any font would show no text
    fonts-dejavu-extra    # DejaVu Sans Condensed, the windows' font
    desktop-file-utils    # desktop-file-validate: the installation test checks talmor.desktop
    appstream             # appstreamcli: the installation test checks the metainfo file
    clang                 # the fuzz targets (scripts/fuzz.sh) need clang and libFuzzer
    libclang-rt-dev       # libFuzzer and the sanitizer runtimes of clang
)

manquants=()
for paquet in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q '^install ok installed$'; then
        manquants+=("$paquet")
    fi
done

if [ ${#manquants[@]} -eq 0 ]; then
    echo "install-deps: every package is already installed."
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
elif command -v sudo >/dev/null 2>&1; then
    apt=(sudo env DEBIAN_FRONTEND=noninteractive apt-get)
else
    echo "install-deps: missing ${manquants[*]}; run this script as root or install sudo." >&2
    exit 1
fi

echo "install-deps: installing ${manquants[*]}"
"${apt[@]}" update
"${apt[@]}" install -y "${manquants[@]}"
