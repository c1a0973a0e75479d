#!/usr/bin/env bash
# Remakes the replay fixtures in tests/replays/ with the current build: each tests/replays/NAME.rls drives
# a run and saves tests/replays/NAME.rlr. Run it when a change is meant to alter the physics or the rules
# (the replay tests then fail until the fixtures are remade), and say so in the commit.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build/release --target ridgeline >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for script in tests/replays/*.rls; do
  name=$(basename "$script" .rls)
  log="$work/$name.log"
  build/release/ridgeline --headless --save "$work/$name.db" --seed 7 --script "$script" >"$log" 2>&1 ||
    { cat "$log"; exit 1; }
  build/release/ridgeline --headless --replay "tests/replays/$name.rlr" >"$log" 2>&1 || { cat "$log"; exit 1; }
  echo "remade tests/replays/$name.rlr"
done
