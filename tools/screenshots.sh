#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots again and puts them into docs/screenshots/:
# runs their end-to-end test (a virtual 1920x1080 display with a window
# manager, as the test suite has) on the program built in build/, or in the
# build folder given, then copies what it took. Needs the packages of
# "bash tools/setup.sh test".
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
if [ ! -x "$build/kelvo" ]; then
    echo "No program in $build: build it first (bash tools/setup.sh test)." >&2
    exit 1
fi
rm -rf "$build/screenshots"
(cd "$build" && bash "$here/tests/e2e/e2e_shots.sh" "$build/kelvo" "$here/tests/data")
mkdir -p "$here/docs/screenshots"
cp "$build/screenshots/show.png" "$build/screenshots/settings.png" \
    "$build/screenshots/preview.png" "$here/docs/screenshots/"
echo "docs/screenshots/show.png, settings.png and preview.png taken again: look at them before committing."
# The laptop and projector picture needs an X server with two monitors (the
# dummy video driver); without one it is left as it is.
if (cd "$build" && bash "$here/tests/e2e/e2e_audience.sh" "$build/kelvo" "$here/tests/data"); then
    cp "$build/screenshots/audience.png" "$here/docs/screenshots/"
    echo "docs/screenshots/audience.png taken again too."
else
    echo "docs/screenshots/audience.png left as it is (no two-monitor X server here)."
fi
