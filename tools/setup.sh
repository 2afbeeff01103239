#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, then starts the program
# ("run") or runs the whole test suite under a virtual 1920x1080 display
# ("test"). Works as root and through sudo.
set -euo pipefail

mode=${1:-run}
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"

packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
          xvfb xauth openbox xdotool imagemagick x11-utils)
if [ "$mode" = test ]; then
    packages+=(clang libclang-rt-14-dev ffmpeg python3-srt)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"

case "$mode" in
run)
    if [ -n "${DISPLAY:-}" ]; then
        exec "$build/kelvo"
    fi
    # No display: start the program on a virtual one.
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/kelvo"
    ;;
test)
    # Widget tests share one virtual screen; the end-to-end tests start
    # their own, with a window manager.
    xvfb-run -a -s "-screen 0 1920x1080x24" \
        ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
