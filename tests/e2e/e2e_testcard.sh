#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test card as an operator sets up a projection with it: Ctrl+T lays the
# lines over the screen and labels the display, the bar and the grid window
# at their corners; dragging the bar takes its label along with new figures,
# and the same place shows the same figures again; Ctrl+T takes it all away.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/e2e_show.txt" "$E2E_DIR/show.txt"
e2e_start "$1"

# Up with its bar, then the splash logo gone.
up() { [ "$(e2e_pixel "$(e2e_shot up)" 960 1070)" = "#101010" ]; }
e2e_wait 60 up
e2e_check "the program is up, its splash gone" e2e_wait 60 e2e_splash_gone

# Bounding box WxH+X+Y, on the screen, of the pixels of one colour inside a region.
box_of() {
    local b r=${2#*x} x y
    b=$(convert "$1" -crop "$2" +repage -fill black +opaque "$3" -format '%@' info: 2>/dev/null)
    r=${r#*+}; x=${r%%+*}; y=${r#*+}
    local at=${b#*+}
    echo "${b%%+*}+$((${at%%+*} + x))+$((${at#*+} + y))"
}
xy_of() { local b=${1#*+}; echo "${b%%+*} ${b#*+}"; } # WxH+X+Y -> "X Y"
red() { e2e_count "$1" 1920x1080+0+0 '#FF0000'; }
# The bar: its own colour, with the red label on its left end; its grey in
# one piece, as the smoothed letters of the preview may hold a pixel of it.
bar_box() { convert "$1" -fill black +opaque '#101010' -morphology Open Square:2 -format '%@' info: 2>/dev/null; }
# The red inside a part's box: its label.
label_in() { box_of "$1" "$2" '#FF0000'; }
# A label's picture, to compare its figures between two screenshots.
label_pic() { convert "$1" -crop "$2" +repage "$E2E_DIR/$3.png"; echo "$E2E_DIR/$3.png"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
differ() { ! same "$1" "$2"; }

shot=$(e2e_shot before)
e2e_check "no test card at start-up" test "$(red "$shot")" -eq 0
bar0=$(bar_box "$shot")

xdotool key ctrl+t
on() { [ "$(red "$(e2e_shot "$1")")" -gt 1000 ]; }
e2e_check "Ctrl+T shows the test card" e2e_wait 20 on card
shot=$E2E_DIR/card.png
# 20 px apart both ways on 1920 x 1080, the middle ones lighter, at 540 and 960.
e2e_check "a line every 20 px, the middle ones lighter" test \
    "$(e2e_pixel "$shot" 10 520)/$(e2e_pixel "$shot" 10 540)/$(e2e_pixel "$shot" 15 530)/$(e2e_pixel "$shot" 940 530)/$(e2e_pixel "$shot" 960 530)" \
    = "#444444/#888888/#000000/#444444/#888888"
e2e_check "the last lines on the screen's last row and column" test \
    "$(e2e_pixel "$shot" 1919 530)/$(e2e_pixel "$shot" 15 1079)" = "#444444/#444444"
# The display (black on black) is seen by its red outline, one pixel outside.
outline=$(box_of "$shot" 1920x300+0+0 '#FF0000')
read -r ox oy <<<"$(xy_of "$outline")"
e2e_check "the display's outline and label at its corner" test \
    "$(e2e_pixel "$shot" $((ox + 1)) $((oy + 1)))/$(e2e_pixel "$shot" $((ox + 30)) $((oy + 1)))" = "#FF0000/#FF0000"
e2e_check "no line across the display" test "$(e2e_pixel "$shot" 960 $((oy + 60)))" = "#000000"
e2e_check "the bar stays where it was" test "$(bar_box "$shot")" = "$bar0"
e2e_check "the bar's label sits on its top left corner" \
    test "$(xy_of "$(label_in "$shot" "$bar0")")" = "$(xy_of "$bar0")"

# A file: the grid window above the bar, labelled at its corner too.
xdotool key ctrl+o
picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
e2e_check "Ctrl+O opens the file picker over the card" e2e_wait 30 picker
e2e_pick_type "$E2E_DIR/show.txt"
e2e_confirm_settings
grid() { [ "$(e2e_count "$(e2e_shot grid)" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_check "the grid window comes up" e2e_wait 50 grid
xdotool mousemove 960 300
sleep 0.3
shot=$(e2e_shot grid)
# The window's blue edge, above the bar.
gridbox=$(box_of "$shot" 1920x500+0+540 '#0055AA')
e2e_check "the grid window's label sits on its top left corner" \
    test "$(xy_of "$(label_in "$shot" "$gridbox")")" = "$(xy_of "$gridbox")"

# Unbind the bar from the grid window (its link button), then drag the bar
# by its surface between two buttons, clear of its label.
read -r gx gy <<<"$(xy_of "$gridbox")"
gw=${gridbox%%x*}
xdotool mousemove $((gx + gw - 39 + 14)) $((gy + 126 + 14)) click 1
drag() { # dx dy, in six steps
    local b x y
    b=$(bar_box "$(e2e_shot pre)")
    read -r x y <<<"$(xy_of "$b")"
    xdotool mousemove $((x + 100)) $((y + 20)) mousedown 1
    for i in 1 2 3 4 5 6; do xdotool mousemove $((x + 100 + $1 * i / 6)) $((y + 20 + $2 * i / 6)); sleep 0.05; done
    xdotool mouseup 1
    xdotool mousemove 960 300
    sleep 0.3
}
drag -300 -400
shot=$(e2e_shot moved)
bar1=$(bar_box "$shot")
e2e_check "the bar follows the drag" test "$bar1" != "$(bar_box "$E2E_DIR/grid.png")"
label1=$(label_in "$shot" "$bar1")
e2e_check "its label goes with it" test "$(xy_of "$label1")" = "$(xy_of "$bar1")"
pic1=$(label_pic "$shot" "$label1" label1)
drag 60 100
shot=$(e2e_shot moved2)
bar2=$(bar_box "$shot")
e2e_check "a second drag moves it again" test "$bar2" != "$bar1"
pic2=$(label_pic "$shot" "$(label_in "$shot" "$bar2")" label2)
e2e_check "and its label shows other figures" differ "$pic1" "$pic2"
drag -60 -100
shot=$(e2e_shot back)
e2e_check "dragged back to the first place" test "$(bar_box "$shot")" = "$bar1"
pic3=$(label_pic "$shot" "$(label_in "$shot" "$bar1")" label3)
e2e_check "its label shows the figures it showed there" same "$pic1" "$pic3"

xdotool key ctrl+t
off() { [ "$(red "$(e2e_shot "$1")")" -eq 0 ]; }
e2e_check "Ctrl+T takes the card away" e2e_wait 20 off gone
e2e_check "and its lines" test "$(e2e_pixel "$E2E_DIR/gone.png" 10 540)" = "#000000"
e2e_end
