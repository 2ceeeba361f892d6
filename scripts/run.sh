#!/usr/bin/env bash
# Sets up, builds and runs tolvi-study; arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./build/tolvi-study "$@"
