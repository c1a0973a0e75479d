#!/usr/bin/env bash
# Installs the Debian packages Ridgeline needs to build, run and test. Silent when all are present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libglm-dev libsqlite3-dev libtomlplusplus-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core libgl1-mesa-dri libegl1
  desktop-file-utils appstream
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "bootstrap: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
