#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's pictures, taken as an operator sees the screen: a show with a
# title on air, the grid window, its preview of the next title and the
# control bar; then the settings window over it; then a title armed under
# blind cueing. Each is checked, then kept in screenshots/ of the folder the test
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

# Blind cueing from the General page (its tab, then the check box at 360,
# 140 of the page), the window closed, and a click on title 4 arms it: the
# preview beside the grid window shows it in green, title 2 stays on air.
xdotool mousemove 808 773 click 1
sleep 0.3
xdotool mousemove 986 939 click 1
sleep 0.3
xdotool key ctrl+s
sleep 0.3
xdotool mousemove 712 992 click 1
xdotool mousemove 1900 20
# The caption's green, its letters smoothed.
green() { convert "$1" -crop 300x20+1140+795 +repage -fuzz 25% -fill black +opaque '#33FF33' \
    -fill white -opaque '#33FF33' -format '%[fx:int(mean*w*h+0.5)]' info:; }
armed() { [ "$(green "$(e2e_shot "$1")")" -gt 20 ]; }
e2e_check "a click arms title 4, shown in the preview" e2e_wait 30 armed preview
e2e_check "the armed row is marked in the grid" \
    test "$(e2e_pixel "$E2E_DIR/preview.png" 600 992)" != "$(e2e_pixel "$E2E_DIR/preview.png" 600 1010)"
e2e_check "with title 2 still on air" lit preview

mkdir -p "$out"
cp "$E2E_DIR/show.png" "$E2E_DIR/settings.png" "$E2E_DIR/preview.png" "$out/"
echo "screenshots kept in $out"

xdotool key ctrl+q
sleep 0.8
xdotool key ctrl+q
e2e_end
