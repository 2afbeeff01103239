#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator looks for the settings: before any title file the bar's
# Settings button does nothing, Ctrl+S opens the window all the same; once a
# file is read the button opens and closes it. Each of the four pages is
# photographed and kept in e2e_sett_pages/ of the folder the test runs in.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/e2e_show.txt" "$E2E_DIR/show.txt"
e2e_start "$1"

e2e_check "the splash is over" e2e_wait 100 e2e_splash_gone
sleep 0.5

# The window is 690 x 310, centred, its bottom edge on the bar's top (1040).
shown() { s=$(e2e_shot "$1"); [ "$(e2e_pixel "$s" 960 730)/$(e2e_pixel "$s" 615 900)" = "#0055AA/#0055AA" ]; }
hidden() { s=$(e2e_shot "$1"); [ "$(e2e_pixel "$s" 960 730)/$(e2e_pixel "$s" 615 900)" = "#000000/#000000" ]; }

# Settings button of the 236 px bar: x 918 .. 946 at y 1046 .. 1074.
xdotool mousemove 932 1060 click 1
sleep 0.8
e2e_check "the Settings button does nothing before a file is read" hidden before
xdotool mousemove 960 300
xdotool key ctrl+s
e2e_check "Ctrl+S opens the settings window" e2e_wait 30 shown ctrls

# The four pages, by their tabs at the window's top left.
page() { # tab x, name
    xdotool mousemove "$1" 772 click 1
    sleep 0.5
    e2e_shot "page-$2" >/dev/null
    convert "$E2E_DIR/page-$2.png" -crop 690x310+615+730 +repage "$E2E_DIR/page-$2.png"
}
page 650 display
page 725 advanced
page 800 general
page 880 save
mkdir -p e2e_sett_pages && cp "$E2E_DIR"/page-*.png e2e_sett_pages/
echo "pages kept in $PWD/e2e_sett_pages"
diff_pages() { # two pages differ
    [ "$(compare -metric AE "$E2E_DIR/page-$1.png" "$E2E_DIR/page-$2.png" null: 2>&1)" -gt 2000 ]
}
e2e_check "the Advanced tab shows another page" diff_pages display advanced
e2e_check "the General tab shows another page" diff_pages advanced general
e2e_check "the Save / Load tab shows another page" diff_pages general save
# The Save / Load page: its white button texts, the two Load buttons that
# need a file greyed.
e2e_check "Save buttons written in white" test "$(e2e_max "$E2E_DIR/page-save.png" 250x15+40+73)" -gt 240
e2e_check "Load general settings greyed before any settings file" test "$(e2e_max "$E2E_DIR/page-save.png" 200x15+40+183)" -lt 120
e2e_check "Load default settings always usable" test "$(e2e_max "$E2E_DIR/page-save.png" 200x15+40+233)" -gt 240
xdotool key ctrl+s
e2e_check "Ctrl+S closes it again" e2e_wait 30 hidden closed

# A file, and the button toggles the window.
xdotool key ctrl+o
picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
e2e_check "Ctrl+O opens the file picker" e2e_wait 50 picker
e2e_pick_type "$E2E_DIR/show.txt"
e2e_confirm_settings
grid() { s=$(e2e_shot grid); [ "$(e2e_count "$s" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_check "the file is read" e2e_wait 50 grid
# Settings button of the 376 px stepping bar: x 996 .. 1024.
xdotool mousemove 1010 1060 click 1
e2e_check "after a file is read the button opens the window" e2e_wait 30 shown opened
xdotool mousemove 1010 1060 click 1
# The grid lies under the window's lower part: its top edge tells.
gone_top() { [ "$(e2e_pixel "$(e2e_shot closed2)" 960 730)" = "#000000" ]; }
e2e_check "and closes it" e2e_wait 30 gone_top

xdotool key ctrl+q
sleep 0.8
xdotool key ctrl+q
e2e_end
