#!/usr/bin/env bash
# Installs Talmor into a temporary prefix (its path holds spaces and an
# accent), checks the installed files, validates the desktop entry and the
# AppStream file, and starts the installed launcher on the offscreen platform
# with temporary HOME and XDG_DATA_HOME to check how it fills the user's
# working folder: created from the shipped data on the first start, a file
# the user changed kept on the next one, a missing file restored.
#
# Arguments: build directory, source directory, project version.
set -u

construction=$1
sources=$2
version=$3

racine=$(mktemp -d "${TMPDIR:-/tmp}/talmor installation.XXXXXX")
prefixe="$racine/préfixe d'essai"
programme_installe="$prefixe/libexec/talmor/talmor"
pid_programme=
echecs=0

nettoyer() {
    if [ -n "$pid_programme" ]; then
        kill -KILL "$pid_programme" 2>/dev/null
        wait "$pid_programme" 2>/dev/null
    fi
    rm -rf "$racine"
}
trap nettoyer EXIT

echec() {
    echo "FAIL: $*" >&2
    echecs=$((echecs + 1))
}

fichier_present() {
    [ -f "$prefixe/$1" ] || echec "not installed: $1"
}

# Width and height of a PNG file, from its IHDR chunk.
taille_png() {
    od -An -v -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}

# --- Installation -----------------------------------------------------------
if ! cmake --install "$construction" --prefix "$prefixe" >"$racine/installation.log" 2>&1; then
    cat "$racine/installation.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
fi

[ -x "$prefixe/bin/talmor" ] || echec "bin/talmor is not an installed executable"
[ -x "$programme_installe" ] || echec "libexec/talmor/talmor is not an installed executable"
head -c 4 "$programme_installe" | grep -q 'ELF' || echec "libexec/talmor/talmor is not the program"
head -n 1 "$prefixe/bin/talmor" | grep -q '^#!' || echec "bin/talmor is not the launcher script"
# The launcher finds its files from its own place, never from the build tree.
grep -qF "$construction" "$prefixe/bin/talmor" && echec "the launcher names the build directory"

for fichier in Pouvoirs.dat Talents.dat Superieurs.dat Dossiers.dat TypesGen.dat SuperieursGen.dat; do
    fichier_present "share/talmor/BDD/$fichier"
done
for image in bible_pernak_talmor.jpg talmor.jpg bddimage.jpg; do
    fichier_present "share/talmor/images/$image"
done
diff -r "$sources/data/BDD" "$prefixe/share/talmor/BDD" >&2 || echec "installed databases differ from data/BDD"
diff -r "$sources/data/images" "$prefixe/share/talmor/images" >&2 || echec "installed pictures differ from data/images"

bureau="$prefixe/share/applications/talmor.desktop"
metainfo="$prefixe/share/metainfo/fr.talmor.Talmor.metainfo.xml"
fichier_present share/applications/talmor.desktop
fichier_present share/metainfo/fr.talmor.Talmor.metainfo.xml
fichier_present share/icons/hicolor/scalable/apps/talmor.svg
for taille in 16 24 32 48 64 128 256; do
    icone="share/icons/hicolor/${taille}x${taille}/apps/talmor.png"
    fichier_present "$icone"
    if [ -f "$prefixe/$icone" ]; then
        obtenue=$(taille_png "$prefixe/$icone")
        [ "$obtenue" = "${taille}x${taille}" ] || echec "$icone is $obtenue pixels"
    fi
done

# --- Desktop entry and AppStream file ----------------------------------------
if [ -f "$bureau" ]; then
    desktop-file-validate "$bureau" >&2 || echec "desktop-file-validate rejects talmor.desktop"
    grep -qx 'Exec=talmor' "$bureau" || echec "the desktop entry does not start the launcher talmor"
    grep -qx 'Icon=talmor' "$bureau" || echec "the desktop entry does not name the installed icon talmor"
    grep -qx 'Categories=Game;RolePlaying;' "$bureau" || echec "the desktop entry is not in the Game category"
    grep -qx 'Comment=.*rôle.*' "$bureau" || echec "the desktop entry has no French comment"
fi
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" >&2 || echec "appstreamcli rejects the metainfo file"
    grep -qF '<launchable type="desktop-id">talmor.desktop</launchable>' "$metainfo" \
        || echec "the metainfo file does not point to talmor.desktop"
    grep -qF "<release version=\"$version\"" "$metainfo" \
        || echec "the metainfo file has no release $version"
fi

# --- The launcher -------------------------------------------------------------
# Starts the installed launcher in the background with a clean environment
# (HOME=$1, XDG_DATA_HOME=$2 when given) from the folder $racine/ailleurs.
lancer() {
    mkdir -p "$racine/ailleurs"
    local environnement=(PATH="$PATH" QT_QPA_PLATFORM=offscreen HOME="$1")
    [ $# -ge 2 ] && environnement+=(XDG_DATA_HOME="$2")
    (cd "$racine/ailleurs" && exec env -i "${environnement[@]}" "${lanceur:-$prefixe/bin/talmor}") \
        >"$racine/sortie.log" 2>&1 &
    pid_programme=$!
}

# Waits until the launcher has become the installed program, working in
# folder $1, idle in its event loop; then stops it (polls for at most a
# minute: the machine may be slow). The launcher runs the
# program with exec, so it keeps the launcher's process id.
verifier_programme() {
    local attendu=$1 essais=0 en_marche=
    while [ $essais -lt 600 ]; do
        if ! kill -0 "$pid_programme" 2>/dev/null; then
            break
        fi
        if [ "$(readlink "/proc/$pid_programme/exe")" = "$programme_installe" ] \
            && [ "$(readlink "/proc/$pid_programme/cwd")" = "$attendu" ]; then
            # Asleep in poll(): the event loop waits for the user. Without
            # that file the kernel does not tell, and being there is enough.
            [ -e "/proc/$pid_programme/wchan" ] || { en_marche=oui; break; }
            case "$(cat "/proc/$pid_programme/wchan" 2>/dev/null)" in
                *poll*) en_marche=oui; break ;;
            esac
        fi
        sleep 0.1
        essais=$((essais + 1))
    done
    if [ -z "$en_marche" ]; then
        echec "the program did not run in $attendu:"
        cat "$racine/sortie.log" >&2
        kill -KILL "$pid_programme" 2>/dev/null
        wait "$pid_programme" 2>/dev/null
        pid_programme=
        return
    fi
    kill -TERM "$pid_programme"
    wait "$pid_programme"
    local code=$?
    pid_programme=
    # 143: stopped by the signal; anything else means it ended on its own.
    [ $code -eq 143 ] || { echec "the program ended with status $code"; cat "$racine/sortie.log" >&2; }
}

verifier_semence() {
    local travail=$1
    diff -r "$prefixe/share/talmor/BDD" "$travail/BDD" >&2 || echec "$travail/BDD differs from the shipped databases"
    diff -r "$prefixe/share/talmor/images" "$travail/images" >&2 || echec "$travail/images differs from the shipped pictures"
}

maison="$racine/maison"
xdg="$racine/données utilisateur"
travail="$xdg/talmor"
mkdir -p "$maison"

# First start: the working folder is created and filled.
lancer "$maison" "$xdg"
verifier_programme "$travail"
verifier_semence "$travail"
[ -e "$maison/.local/share/talmor" ] && echec "XDG_DATA_HOME was set but ~/.local/share/talmor was filled"

# Second start: a changed database and a file of the user's own stay as they
# are; a shipped file the user lost comes back.
printf 'Ajout;du;meneur\n' >>"$travail/BDD/Dossiers.dat"
cp "$travail/BDD/Dossiers.dat" "$racine/Dossiers modifies.dat"
printf 'mes notes\n' >"$travail/BDD/Notes du meneur.txt"
rm "$travail/images/talmor.jpg"
lancer "$maison" "$xdg"
verifier_programme "$travail"
cmp -s "$travail/BDD/Dossiers.dat" "$racine/Dossiers modifies.dat" || echec "the changed Dossiers.dat was overwritten"
[ "$(cat "$travail/BDD/Notes du meneur.txt" 2>/dev/null)" = "mes notes" ] || echec "the user's own file was touched"
cmp -s "$travail/images/talmor.jpg" "$prefixe/share/talmor/images/talmor.jpg" || echec "the missing talmor.jpg was not restored"
restes=$(find "$travail" -name '*.talmor-copie.*')
[ -z "$restes" ] || echec "temporary copies left behind: $restes"

# Without XDG_DATA_HOME, and with a relative one (to be ignored), the folder
# is ~/.local/share/talmor.
for valeur in absente relative; do
    maison_bis="$racine/maison $valeur"
    mkdir -p "$maison_bis"
    if [ $valeur = absente ]; then
        lancer "$maison_bis"
    else
        lancer "$maison_bis" "relatif"
    fi
    verifier_programme "$maison_bis/.local/share/talmor"
    verifier_semence "$maison_bis/.local/share/talmor"
    [ -e "$racine/ailleurs/relatif" ] && echec "a relative XDG_DATA_HOME was used"
done

# Started through a link from another folder, after the whole installed tree
# was moved: paths come from the launcher's real place.
deplace="$racine/déplacé"
mv "$prefixe" "$deplace"
prefixe="$deplace"
programme_installe="$deplace/libexec/talmor/talmor"
mkdir -p "$racine/liens"
ln -s "$deplace/bin/talmor" "$racine/liens/talmor"
lanceur="$racine/liens/talmor"
lancer "$maison" "$racine/autres données"
verifier_programme "$racine/autres données/talmor"
verifier_semence "$racine/autres données/talmor"

# A working folder that cannot be made: the launcher says why and does not
# start the program.
printf 'pas un dossier\n' >"$racine/fichier"
env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen HOME="$maison" XDG_DATA_HOME="$racine/fichier" \
    timeout 60 "$lanceur" >"$racine/sortie.log" 2>&1
code=$?
[ $code -eq 1 ] || echec "the launcher ended with status $code for a working folder it cannot make"
grep -qxF "talmor : impossible de créer le dossier de travail $racine/fichier/talmor" "$racine/sortie.log" \
    || { echec "wrong message for a working folder it cannot make:"; cat "$racine/sortie.log" >&2; }

# The launcher without its program.
rm "$programme_installe"
env -i PATH="$PATH" HOME="$maison" XDG_DATA_HOME="$xdg" timeout 60 "$lanceur" >"$racine/sortie.log" 2>&1
code=$?
[ $code -eq 1 ] || echec "the launcher ended with status $code without its program"
grep -qxF "talmor : programme introuvable : $programme_installe" "$racine/sortie.log" \
    || { echec "wrong message without the program:"; cat "$racine/sortie.log" >&2; }

if [ $echecs -ne 0 ]; then
    echo "$echecs check(s) failed" >&2
    exit 1
fi
echo "installation: every check passed"
