#!/usr/bin/env bash
# The long kill test: a program saving 1 000 dossiers is killed (SIGKILL) at
# random moments, 200 times by default (first argument or TALMOR_ARRETS), and
# after each kill the dossier file must be exactly the old or the new
# version, whole. Built with the sanitizers in build/test, like the suite.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="$racine/build/test"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Debug -DTALMOR_SANITIZE=ON -DTALMOR_TESTS=ON >/dev/null
cmake --build "$construction" -j "$(nproc)" --target tests_arret_brutal talmor_sauvegarde_en_boucle

export TALMOR_ARRETS="${1:-${TALMOR_ARRETS:-200}}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$racine/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$construction/tests/tests_arret_brutal"
