#!/usr/bin/env bash
# Builds Ridgeline and runs the whole test suite. With --sanitize: address and undefined-behaviour build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/bootstrap.sh
dir=build/release
flags=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build/asan
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIDGELINE_SANITIZE=ON -DRIDGELINE_BENCH=OFF)
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600
