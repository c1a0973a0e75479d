#!/usr/bin/env bash
# Builds Ridgeline (Release) and starts the game; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/bootstrap.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIDGELINE_BENCH=OFF >/dev/null
cmake --build build/release --target ridgeline
exec ./build/release/ridgeline "$@"
