#!/usr/bin/env bash
# Installs the release build into a temporary prefix and checks the result as a player's machine would
# see it: the program runs headless from its installed path, from another working folder, with its
# installed data; the menu entry, metainfo, icons and manual page are in place and valid.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/bootstrap.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install build/release --prefix "$prefix" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }
game="$prefix/games/ridgeline"
[ -x "$game" ] || fail "no program at $game"
share="$prefix/share"
for size in 16 22 24 32 48 64 128 256 512; do
  [ -s "$share/icons/hicolor/${size}x${size}/apps/ridgeline.png" ] || fail "no ${size} px icon"
done
gzip -t "$share/man/man6/ridgeline.6.gz" || fail "the manual page is not a gzip file"
zcat "$share/man/man6/ridgeline.6.gz" | grep -q -- '\\-\\-render\\-icon' || fail "the manual page lacks the options"
desktop-file-validate "$share/applications/"*.desktop
appstreamcli validate --no-net "$share/metainfo/"*.metainfo.xml

# A script from another working folder, with the player's folders in the scratch space.
mkdir -p "$scratch/elsewhere"
cp tests/scripts/single_run_stage1.rls "$scratch/elsewhere/run.rls"
cd "$scratch/elsewhere"
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" XDG_CONFIG_HOME="$scratch/home/config"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$game" --help | grep -q "$share/ridgeline (beside the program)" || fail "--help does not show the installed data"
"$game" --headless --seed 7 --script run.rls 2>"$scratch/log" || { cat "$scratch/log"; fail "the script failed"; }
grep -q "Data folder: $share/ridgeline (beside the program)" "$scratch/log" || {
  cat "$scratch/log"
  fail "the installed program did not read its installed data"
}
[ -f "$XDG_DATA_HOME/ridgeline/progress.db" ] || fail "no saved progress under XDG_DATA_HOME"
cd "$root"
echo "install check: passed"
