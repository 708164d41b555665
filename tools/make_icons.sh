#!/bin/sh
# Redraws the programs' icons into packaging/icons/.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target icons
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$root/build/tools/icons" "$root/packaging"
