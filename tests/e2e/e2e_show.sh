#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a show run brought up: settings saved on the big screen read on a
# 1280 x 720 projector screen keep the bar on it; a drag in the grid puts a
# title on air only at the release; with the quit dialog open the show's
# keys still step the titles, and the save choice stays as the mouse left it.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display 1280x720
cp "$data/e2e_show.txt" "$E2E_DIR/show.txt"
# General settings as a 1920 x 1080 screen saved them: the bar at 1040, the
# display low and to the left (its centre at 201).
mkdir -p "$E2E_DIR/home/.kelvo"
sed -e 's/^Menu-Y=-1 /Menu-Y=1040 /' -e 's/^Rows-Y=1 /Rows-Y=900 /' -e 's/^Rows-W=-1 /Rows-W=400 /' \
    "$(dirname "$0")/../../src/Help/Kelvo_Default.cfg" >"$E2E_DIR/home/.kelvo/kelvo.cfg"
grep -q '^Menu-Y=1040 ' "$E2E_DIR/home/.kelvo/kelvo.cfg" || { echo "FAIL: settings not prepared"; exit 1; }
e2e_start "$1"

# The bar, 236 px wide and centred, wholly on the screen: its last row at 719.
bar_on() { s=$(e2e_shot "$1"); [ "$(e2e_pixel "$s" 640 679)/$(e2e_pixel "$s" 640 680)/$(e2e_pixel "$s" 640 719)" = "#000000/#101010/#101010" ]; }
e2e_check "the bar comes up at the bottom of the small screen" e2e_wait 60 bar_on start

xdotool key ctrl+o
# The picker (642 x 307) over the bar: its file field, then the path.
picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 640 373)" = "#0055AA" ]; }
e2e_check "Ctrl+O opens the picker on the screen" e2e_wait 30 picker
xdotool mousemove 620 632 click 1
sleep 0.3
xdotool type --delay 2 "$E2E_DIR/show.txt"
xdotool key Return
e2e_confirm_settings
grid() { [ "$(e2e_count "$(e2e_shot grid)" 1280x400+0+300 '#222222')" -gt 10000 ]; }
e2e_check "the file opens, its grid on the screen" e2e_wait 50 grid
bar_stays() { s=$(e2e_shot "$1"); [ "$(e2e_pixel "$s" 640 719)" = "#101010" ]; }
e2e_check "the bar is still on the screen" bar_stays opened
xdotool mousemove 640 100

# The display frame, saved at 900, came back onto the screen at the bottom,
# about its centre: its left end shows beside the grid window.
area=220x150+0+530
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
dark() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -lt 40 ]; }

# A slow drag down the grid (rows 2 to 4) puts nothing on air until the
# button goes up; then the row highlighted there is on air.
xdotool mousemove 400 597 mousedown 1
for y in 603 609 615 621 627 633; do xdotool mousemove 400 $y; sleep 0.1; done
e2e_check "nothing on air while the button is held" dark held
held=$E2E_DIR/held.png
# The selection blue (a light gradient over #0055AA) across row 4.
blue() { [[ "$(e2e_pixel "$held" 460 "$1")" =~ ^#005[0-9A-F]A[0-9A-F]$ ]]; }
e2e_check "the highlight followed the mouse to row 4" blue 627
e2e_check "and left row 2" bash -c "! [[ '$(e2e_pixel "$held" 460 591)' =~ ^#005[0-9A-F]A[0-9A-F]$ ]]"
xdotool mouseup 1
e2e_check "at the release, the highlighted title is on air" e2e_wait 20 lit released
xdotool mousemove 640 100
xdotool key Up
e2e_check "Up empties the display again" e2e_wait 20 dark cleared

xdotool key ctrl+q
# 300 x 150, centred over the bar, bottom edge on the bar's top (680).
dialog() { s=$(e2e_shot "$1"); [ "$(e2e_pixel "$s" 640 530)/$(e2e_pixel "$s" 640 679)" = "#0055AA/#0055AA" ]; }
e2e_check "Ctrl+Q opens the quit dialog on the screen" e2e_wait 30 dialog quit
# Choose "general settings" with the mouse, then drive the show by keys.
xdotool mousemove $((490 + 10 + 8)) $((530 + 60 + 8)) click 1
sleep 0.3
e2e_check "nothing on display yet" dark before
xdotool key Down
e2e_check "Down with the dialog open shows title 1" e2e_wait 20 lit t1
xdotool key space
e2e_check "Space empties the display" e2e_wait 20 dark e1
xdotool key space
e2e_check "Space shows title 2" e2e_wait 20 lit t2
e2e_check "the quit dialog is still open" dialog still

# Confirm: the choice made with the mouse is still the one in force.
xdotool mousemove $((490 + 73 + 30)) $((530 + 110 + 10)) click 1
saved() { [ "$(e2e_count "$(e2e_shot saved)" 1280x720+0+0 '#33FF33')" -gt 1000 ]; }
e2e_check "Confirm saves the general settings chosen before the keys" e2e_wait 30 saved
xdotool key Return
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "the program ends" e2e_wait 50 ended
wait "$E2E_PID"; E2E_PID=""
e2e_check "the saved bar top fits the small screen" grep -q '^Menu-Y=680 ' "$E2E_DIR/home/.kelvo/kelvo.cfg"
e2e_end
