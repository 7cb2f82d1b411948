#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one for
# a chosen time, in seconds: the first argument, else $TALMOR_FUZZ_SECONDES,
# else 300. Each target starts from its seed corpus fuzz/corpus/<target>/
# (with the words of fuzz/<target>.dict) and grows a working corpus in build/fuzz/corpus/<target>/ (the seeds in the
# repository are never changed). A crash stops the script with the input
# saved as build/fuzz/crash-*; the last lines of each run give the number of
# executions. Example: scripts/fuzz.sh 20
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="$racine/build/fuzz"
secondes="${1:-${TALMOR_FUZZ_SECONDES:-300}}"
cibles=(FuzzLecteurFichier FuzzBaseDossiers FuzzFicheEtCondition)

"$racine/scripts/install-deps.sh"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTALMOR_FUZZ=ON -DTALMOR_TESTS=OFF >/dev/null
cmake --build "$construction" -j "$(nproc)" --target "${cibles[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for cible in "${cibles[@]}"; do
    corpus="$construction/corpus/$cible"
    mkdir -p "$corpus"
    echo "fuzz: $cible for $secondes s"
    # -timeout: an input that takes seconds is a fault too (a loop on a
    # large counter); -rss_limit_mb keeps a runaway allocation visible.
    statut=0
    "$construction/fuzz/$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
        -dict="$racine/fuzz/$cible.dict" \
        -print_final_stats=1 -artifact_prefix="$construction/" \
        "$corpus" "$racine/fuzz/corpus/$cible" >"$construction/$cible.log" 2>&1 || statut=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|\*\*\*|SUMMARY)' "$construction/$cible.log" || true
    if [ "$statut" -ne 0 ]; then
        tail -n 40 "$construction/$cible.log" >&2
        echo "fuzz: $cible failed, see $construction/$cible.log" >&2
        exit 1
    fi
done
echo "fuzz: every target ran $secondes s without a fault"
