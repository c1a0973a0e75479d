#!/usr/bin/env bash
# Checks the include direction between source folders and that SDL, Box2D and SQLite stay in the engine
# layer and the app: platform <- foundation <- {vehicle, world, camera, services} <- {race, menu} <- content
# <- app; folders of one rank may use each other one way only. The one upward include allowed is
# race/oyunici.h. Prints each breach; exits 1 if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
rank() {
  case "$1" in
    platform) echo 0 ;; foundation) echo 1 ;;
    vehicle | world | camera | services) echo 2 ;;
    race | menu) echo 3 ;; content) echo 4 ;; app) echo 5 ;;
    *) echo -1 ;;
  esac
}
status=0
edges=()
while IFS= read -r file; do
  folder=${file#src/}
  folder=${folder%%/*}
  mine=$(rank "$folder")
  while IFS= read -r line; do
    target=$(sed -E 's/^#include[[:space:]]*[<"]([^">]+)[">].*/\1/' <<<"$line")
    case "$target" in
      SDL*/* | SDL*.h | box2d/* | sqlite3.h)
        if [ "$folder" != platform ] && [ "$folder" != app ]; then
          echo "$file: $target belongs to the engine layer"
          status=1
        fi
        continue ;;
    esac
    to=${target%%/*}
    [ "$to" = "$target" ] && continue
    theirs=$(rank "$to")
    [ "$theirs" -lt 0 ] && continue
    [ "$target" = race/oyunici.h ] && continue
    if [ "$to" != "$folder" ] && [ "$theirs" -eq "$mine" ]; then
      edges+=("$folder>$to")
    elif [ "$to" != "$folder" ] && [ "$theirs" -gt "$mine" ]; then
      echo "$file: includes $target (from $folder, which must not see $to)"
      status=1
    fi
    if [ "$folder" != platform ] && [[ "$target" =~ ^platform/[a-z_]+/ ]]; then
      echo "$file: includes the engine's private header $target"
      status=1
    fi
  done < <(grep -E '^#include[[:space:]]*[<"]' "$file" || true)
done < <(git ls-files 'src/*.h' 'src/*.cpp')
# Folders of one rank may use each other one way only.
for e in $(printf '%s\n' "${edges[@]}" | sort -u); do
  back="${e#*>}>${e%%>*}"
  if printf '%s\n' "${edges[@]}" | grep -qx "$back" && [[ "$e" < "$back" ]]; then
    echo "folders ${e%%>*} and ${e#*>} include each other"
    status=1
  fi
done
[ $status -eq 0 ] && echo "include direction: ok"
exit $status
