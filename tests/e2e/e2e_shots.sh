#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's pictures, taken as an operator sees the screen: a show with a
# title on air, the grid window and the control bar; then the settings window
# over it. Each is checked, then kept in screenshots/ of the folder the test
# runs in (tools/screenshots.sh copies them into docs/screenshots/).
source "$(dirname "$0")/e2e_lib.sh"
data=$2
out=$PWD/screenshots
e2e_display
cp "$data/e2e_show.txt" "$E2E_DIR/show.txt"
e2e_start "$1"

e2e_check "the splash is over" e2e_wait 100 e2e_splash_gone
bar_on() { [ "$(e2e_pixel "$(e2e_shot bar)" 845 1045)" = "#101010" ]; }
e2e_check "the bar waits at the bottom" e2e_wait 50 bar_on

xdotool key ctrl+o
picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
e2e_check "Ctrl+O opens the file picker" e2e_wait 50 picker
e2e_pick_type "$E2E_DIR/show.txt"
e2e_confirm_settings
grid() { [ "$(e2e_count "$(e2e_shot grid)" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_check "the file is read, its grid shown" e2e_wait 50 grid

# Title 2 (two lines): title 1, the empty step between, title 2. The
# pointer goes where it hides nothing.
xdotool mousemove 1900 20
xdotool key Down Down Down
# The display frame above the grid window carries the title's white text.
lit() { [ "$(e2e_count "$(e2e_shot "$1")" 1920x640+0+0 '#FFFFFF')" -gt 500 ]; }
e2e_check "title 2 on air" e2e_wait 30 lit show
e2e_check "the bar is there" test "$(e2e_pixel "$E2E_DIR/show.png" 845 1045)" = "#101010"
e2e_check "the grid is there" test "$(e2e_count "$E2E_DIR/show.png" 1920x400+0+640 '#222222')" -gt 20000

xdotool key ctrl+s
# The window, 690 x 310 with its accent edge, above the bar.
sett() { s=$(e2e_shot settings); [ "$(e2e_pixel "$s" 960 730)/$(e2e_pixel "$s" 615 900)" = "#0055AA/#0055AA" ]; }
e2e_check "Ctrl+S opens the settings window" e2e_wait 30 sett
e2e_check "with the title still on air" lit settings

mkdir -p "$out"
cp "$E2E_DIR/show.png" "$E2E_DIR/settings.png" "$out/"
echo "screenshots kept in $out"

xdotool key ctrl+s
xdotool key ctrl+q
sleep 0.8
xdotool key ctrl+q
e2e_end
