#!/usr/bin/env bash
# Sets up, builds and runs every test (offscreen, with a private D-Bus session and X display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A warning fails the build here, and so in CI.
TOLVI_WERROR=ON bash scripts/build.sh
exec dbus-run-session -- xvfb-run -a ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
