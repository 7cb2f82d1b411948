#!/usr/bin/env bash
# Builds Talmor with AddressSanitizer and UndefinedBehaviorSanitizer (leak
# detection on) in build/test and runs the whole test suite with ctest. The
# windows are tested on Qt's offscreen platform: no display is needed.
# Exits non-zero when a build step or a test fails.
#
# On a CI machine (CI=true), or with TALMOR_FUZZ_CI=1, the fuzz targets are
# then built with clang in build/fuzz and each is run for 20 seconds
# (scripts/fuzz.sh 20).
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="$racine/build/test"

"$racine/scripts/install-deps.sh"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Debug -DTALMOR_SANITIZE=ON -DTALMOR_TESTS=ON
cmake --build "$construction" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
cd "$construction"
ctest --output-on-failure -j "$(nproc)"

if [ "${CI:-}" = "true" ] || [ "${TALMOR_FUZZ_CI:-}" = "1" ]; then
    "$racine/scripts/fuzz.sh" 20
fi
