#!/bin/sh
# Redraws every program's task picture into its res/ folder.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target task_pictures
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$root/build/tools/task_pictures" "$root"
