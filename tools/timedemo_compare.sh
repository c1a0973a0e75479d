#!/usr/bin/env bash
# Runs, back to back on one display, the floor probe (clear + present, and one full-screen layer, through
# the timedemo's own window and renderer) and the timedemo, and prints both rates and our frame time over
# the floor's. Given a second build (an older commit's, say), it runs that one too, in the same display,
# so that before and after come from one run. Without a DISPLAY it starts its own Xvfb at 1280x720
# (apt-get install xvfb).
# Usage: tools/timedemo_compare.sh [build dir, default build/release] [baseline build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("${1:-build/release}")
[ -n "${2:-}" ] && builds+=("$2")
for build in "${builds[@]}"; do
  [ -x "$build/ridgeline" ] && [ -x "$build/bench/floor_probe" ] || { echo "build $build first" >&2; exit 1; }
done

xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb" >&2; exit 1; }
  for n in $(seq 90 120); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    break
  done
  sleep 1
fi
export SDL_AUDIODRIVER=dummy

summaries=()
for build in "${builds[@]}"; do
  echo "== $build"
  floor=$("$build/bench/floor_probe")
  demo=$("$build/ridgeline" --timedemo --seed 1 2>/dev/null) # the same run, props included, in every build
  echo "$floor"
  echo "$demo"
  # floor: "floor: clear + present + one opaque layer 573.3 fps (1.744 ms)"; timedemo: "presented ... per second"
  floor_ms=$(sed -n 's/^floor: clear + present + one opaque layer .* (\([0-9.]*\) ms)$/\1/p' <<<"$floor")
  clear_ms=$(sed -n 's/^floor: clear + present [0-9.]* fps (\([0-9.]*\) ms)$/\1/p' <<<"$floor")
  ours_fps=$(sed -n 's/^  presented [0-9]* frames, \([0-9.]*\) presented frames per second$/\1/p' <<<"$demo")
  [ -n "$floor_ms" ] && [ -n "$ours_fps" ] || { echo "could not read the figures" >&2; exit 1; }
  summaries+=("$(awk -v b="$build" -v f="$floor_ms" -v c="$clear_ms" -v o="$ours_fps" 'BEGIN {
    ours_ms = 1000 / o
    printf "summary (%s): ridgeline %.1f fps (%.3f ms); floor %.1f fps (%.3f ms, clear + present alone %.3f ms)\n", b, o, ours_ms, 1000 / f, f, c
    printf "summary (%s): our frame time over the floor: %.2fx", b, ours_ms / f
  }')")
done
printf '%s\n' "${summaries[@]}"
