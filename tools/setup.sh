#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on Debian 12, then either builds the program and
# starts it on the desktop ("run"), or builds everything and runs the whole
# test suite under a virtual 1920x1080 display ("test"). Works as root and
# through sudo.
set -euo pipefail

mode=${1:-run}
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"

case "$mode" in
run|test) ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
          # the desk control (OSC); titles on phones: Qt's HTTP server and
          # WebSockets, the QR code
          liblo-dev qt6-httpserver-dev qt6-websockets-dev libqrencode-dev)
if [ "$mode" = test ]; then
    # The virtual display and what drives and checks the real program on
    # it (xrandr switches its mode); Qt Gui's private headers, through which
    # a widget test changes the virtual screen, and the X library the benches
    # ask for round trips; the fuzzing compiler; the peers of the benchmarks;
    # what builds the Debian package and its manual page, checks it as
    # lintian and the desktop read it, and reads the page; an X server with
    # the dummy video driver, which gives one desktop two monitors (the
    # audience screen's test); OSC's own sender and ss, which the desk test
    # uses; the browser that opens the phones' page in its test.
    packages+=(xvfb xauth openbox xdotool imagemagick x11-utils x11-xserver-utils
               xserver-xorg-core xserver-xorg-video-dummy
               qt6-base-private-dev libxcb1-dev
               clang libclang-rt-14-dev ffmpeg python3-srt
               dpkg-dev debhelper lintian help2man man-db file desktop-file-utils appstream
               librsvg2-bin chromium
               liblo-tools iproute2)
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
# "run" needs neither the test module nor the benches' libraries.
testing=OFF
[ "$mode" = test ] && testing=ON
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing

case "$mode" in
run)
    # The program alone; the tests, benchmarks and fuzz targets are for "test".
    cmake --build "$build" -j "$jobs"
    # The program is for a screen someone looks at: on a hidden virtual
    # screen, with no window manager, nothing could be seen or driven.
    if [ -z "${DISPLAY:-}" ]; then
        echo "No display: run it from a desktop session, or see the test command" \
             "(bash tools/setup.sh test). The program is built as $build/kelvo." >&2
        exit 1
    fi
    exec "$build/kelvo"
    ;;
test)
    cmake --build "$build" -j "$jobs"
    # Widget tests share one virtual screen; the end-to-end tests start
    # their own, with a window manager.
    xvfb-run -a -s "-screen 0 1920x1080x24" \
        ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
esac
