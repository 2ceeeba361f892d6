#!/usr/bin/env bash
# Configures and builds into ./build (Ninja).
set -euo pipefail
cd "$(dirname "$0")/.."
# TOLVI_WERROR=ON makes warnings errors (scripts/test.sh sets it); unset, the
# build folder keeps its last choice.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  ${TOLVI_WERROR:+-DTOLVI_WERROR="$TOLVI_WERROR"} >/dev/null
cmake --build build --parallel "$(nproc)"
