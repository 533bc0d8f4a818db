#!/bin/sh
# Renders the common widgets and small dialogs to PNG files for review.
#   scripts/render_widgets.sh [output folder] [scale]
# Defaults: build/widget-renders, scale 1 (2 shows them as on a high-density screen).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
out="${1:-$build/widget-renders}"
scale="${2:-1}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target tunavo_render_widgets --parallel 2
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" \
    "$build/tests/ui/main/tunavo_render_widgets" "$out"
