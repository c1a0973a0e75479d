#!/usr/bin/env bash
# Builds the Debian package (build/package/ridgeline_VERSION_ARCH.deb) and lists its files.
# The package build leaves the checkout's data/ out of the program's search: it reads /usr/share/ridgeline.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/bootstrap.sh
dir=build/package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DRIDGELINE_CHECKOUT_DATA=OFF -DRIDGELINE_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
# Only what the package holds: the program and the files it draws for the desktop.
cmake --build "$dir" --target ridgeline ridgeline_desktop_files
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/ridgeline_*.deb)
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
dpkg-deb --contents "$deb"
echo "$deb"
