#!/usr/bin/env bash
# Builds the benchmarks (Release) in build/bench and runs them in a fresh
# temporary working directory, where they generate their synthetic databases
# (BDD/ of 100, 1 000 and 10 000 dossiers). The report ends with the ratios
# the database code must keep; the exit status is 1 when one is missed.
# Arguments are passed to the benchmark program, e.g.
#   scripts/bench.sh --benchmark_filter=Administration
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="$racine/build/bench"

"$racine/scripts/install-deps.sh"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTALMOR_BENCH=ON -DTALMOR_TESTS=OFF
cmake --build "$construction" --target talmor_bench -j "$(nproc)"

travail="$(mktemp -d "${TMPDIR:-/tmp}/talmor-bench.XXXXXX")"
trap 'rm -rf "$travail"' EXIT
cd "$travail"
"$construction/bench/talmor_bench" "$@"
