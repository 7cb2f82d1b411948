#!/usr/bin/env bash
# Builds the benchmarks (Release) in build/bench and runs them in a fresh
# temporary working directory, where they generate their synthetic databases.
#   talmor_bench           the database code (Google Benchmark): BDD/ of 100,
#                          1 000 and 10 000 dossiers, ratios to the file floor
#   talmor_bench_fenetres  the windows on the offscreen platform: BDD/ of
#                          1 000, 10 000 and 60 000 dossiers, each action
#                          against its floor, and the peak memory
# Each ends with its table; the exit status is 1 when a target is missed.
#
#   scripts/bench.sh                       both
#   scripts/bench.sh moteur [args]         the database code only, args to it
#   scripts/bench.sh fenetres [args]       the windows only, e.g. --tailles=10000 --repetitions=3
#   scripts/bench.sh --benchmark_filter=Administration   (any other args: the database code only)
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="$racine/build/bench"

quoi=tout
if [ $# -gt 0 ]; then
    case "$1" in
        moteur) quoi=moteur; shift ;;
        fenetres) quoi=fenetres; shift ;;
        *) quoi=moteur ;;
    esac
fi

"$racine/scripts/install-deps.sh"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTALMOR_BENCH=ON -DTALMOR_TESTS=OFF
cibles=()
[ "$quoi" != fenetres ] && cibles+=(--target talmor_bench)
[ "$quoi" != moteur ] && cibles+=(--target talmor_bench_fenetres)
cmake --build "$construction" "${cibles[@]}" -j "$(nproc)"

travail="$(mktemp -d "${TMPDIR:-/tmp}/talmor-bench.XXXXXX")"
trap 'rm -rf "$travail"' EXIT

statut=0
if [ "$quoi" != fenetres ]; then
    mkdir "$travail/moteur"
    (cd "$travail/moteur" && "$construction/bench/talmor_bench" "$@") || statut=1
fi
if [ "$quoi" != moteur ]; then
    mkdir "$travail/fenetres"
    (cd "$travail/fenetres" && "$construction/bench/talmor_bench_fenetres" "$@") || statut=1
fi
exit "$statut"
