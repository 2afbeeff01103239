#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator changes how the grid looks from the settings window's General
# page: the white scheme turns every cell white with dark text at once, a
# 14-point grid font gives taller rows and a wider grid. Quitting with the
# general settings and starting again brings both back.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/e2e_show.txt" "$E2E_DIR/show.txt"
cfg=$E2E_DIR/home/.kelvo/kelvo.cfg

# The current row is the blue band across the grid. Down the middle of the
# screen the band and the grid line below it are one row high; along its
# middle the blue grows with the table's width.
row_height() { # screenshot
    convert "$1" -crop 1x160+960+880 -depth 8 txt:- |
        awk 'NR > 1 { if ($0 ~ /#0055AA/) { r++; if (r > m) m = r } else r = 0 } END { print m + 1 }'
}
band_top() { # screenshot: first row of the longest blue run
    convert "$1" -crop 1x160+960+880 -depth 8 txt:- |
        awk -F'[,:]' 'NR > 1 { if ($0 ~ /#0055AA/) { if (!r) s = $2; r++; if (r > m) { m = r; t = s } } else r = 0 } END { print 880 + t }'
}
band_width() { # screenshot
    e2e_count "$1" 1920x1+0+$(($(band_top "$1") + 3)) '#0055AA'
}
# Darkest value (0 .. 255) inside a region.
e2e_min() { convert "$1" -crop "$2" -colorspace gray -format '%[fx:int(255*minima)]' info:; }

# The cells below the current row, left of the scroll bar: rows 1 to 5.
cells=660x90+600+932

open_show() {
    e2e_wait 100 e2e_splash_gone
    sleep 0.5
    xdotool key ctrl+o
    picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
    e2e_wait 50 picker
    e2e_pick_type "$E2E_DIR/show.txt"
    e2e_confirm_settings
}
dark_grid() { s=$(e2e_shot "$1"); [ "$(e2e_count "$s" $cells '#222222')" -gt 40000 ]; }
# Black text smoothed on white passes through the dark grey: a few pixels.
no_dark() { [ "$(e2e_count "$1" $cells '#222222')" -lt 200 ]; }

e2e_start "$1"
open_show
e2e_check "the file is read into a dark grid" e2e_wait 50 dark_grid dark
height9=$(row_height "$E2E_DIR/dark.png")
width9=$(band_width "$E2E_DIR/dark.png")
e2e_check "rows of 18 px in the 9-point grid font" test "$height9" -eq 18

# The General page of the settings window.
xdotool mousemove 960 300 key ctrl+s
sleep 0.8
xdotool mousemove 800 772 click 1
sleep 0.5
# "white" at 740, 843: one click, and the cells not under the window are white.
xdotool mousemove 740 843 click 1
mark_white() { [ "$(e2e_count "$(e2e_shot click)" 12x90+595+932 '#FFFFFF')" -gt 1000 ]; }
e2e_check "one click on white turns the cells beside the settings window white" e2e_wait 20 mark_white
xdotool key ctrl+s
white_grid() {
    s=$(e2e_shot white)
    no_dark "$s" && [ "$(e2e_count "$s" $cells '#FFFFFF')" -gt 40000 ]
}
e2e_check "with the window closed every cell is white" e2e_wait 20 white_grid
e2e_check "and the titles are written in black" test "$(e2e_min "$E2E_DIR/white.png" 200x14+610+932)" -lt 40
e2e_check "the current row keeps the selection colour" test "$(row_height "$E2E_DIR/white.png")" -eq 18
mkdir -p e2e_look_shots && cp "$E2E_DIR/dark.png" "$E2E_DIR/white.png" e2e_look_shots/

# The grid font: the picker, 14 typed in its size line, confirmed.
xdotool key ctrl+s
sleep 0.8
xdotool mousemove 660 829 click 1
font_picker() { [ "$(e2e_pixel "$(e2e_shot fontpick)" 960 645)" = "#0055AA" ]; }
e2e_check "the Font button opens the grid font picker" e2e_wait 30 font_picker
xdotool mousemove $((707 + 461)) $((645 + 59)) click 1
xdotool key ctrl+a
xdotool type 14
xdotool mousemove $((707 + 377)) $((645 + 373)) click 1
sleep 0.5
xdotool key ctrl+s
taller() { [ "$(row_height "$(e2e_shot big)")" -eq 20 ]; }
e2e_check "14 points give rows of 20 px" e2e_wait 20 taller
width14=$(band_width "$E2E_DIR/big.png")
e2e_check "and a wider grid ($width9 -> $width14 px)" test "$width14" -gt $((width9 + 100))
e2e_check "still white" no_dark "$E2E_DIR/big.png"
cp "$E2E_DIR/big.png" e2e_look_shots/
echo "screenshots kept in $PWD/e2e_look_shots"

# Quit saving the general settings: the dialog above the bar, at 810, 890.
xdotool mousemove 300 300 key ctrl+q
dialog() { [ "$(e2e_pixel "$(e2e_shot quit)" 960 890)" = "#0055AA" ]; }
e2e_check "Ctrl+Q opens the quit dialog" e2e_wait 30 dialog
xdotool mousemove $((810 + 18)) $((890 + 67)) click 1
sleep 0.3
xdotool mousemove $((810 + 109)) $((890 + 120)) click 1
saved() { [ "$(e2e_count "$(e2e_shot saved)" 1920x1080+0+0 '#33FF33')" -gt 2000 ]; }
e2e_check "the settings are saved" e2e_wait 30 saved
xdotool key Return
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "and the program ends" e2e_wait 50 ended
wait "$E2E_PID"; E2E_PID=""
e2e_check "kelvo.cfg holds the grid font size" grep -q '^GridFontSize=14 ' "$cfg"
e2e_check "and the white scheme" grep -q '^GridColoDark=false ' "$cfg"

# A new run: the font is back, and the white scheme.
e2e_start "$1"
open_show
white_again() {
    s=$(e2e_shot again)
    no_dark "$s" && [ "$(e2e_count "$s" $cells '#FFFFFF')" -gt 40000 ]
}
e2e_check "started again, the file is read into a white grid" e2e_wait 50 white_again
e2e_check "with rows of 20 px" test "$(row_height "$E2E_DIR/again.png")" -eq 20
e2e_check "as wide as before the quit" test "$(band_width "$E2E_DIR/again.png")" -eq "$width14"
cp "$E2E_DIR/again.png" e2e_look_shots/

xdotool key ctrl+q
sleep 0.8
xdotool key ctrl+q
e2e_end
