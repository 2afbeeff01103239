#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator runs a show from a text title file: opens it from the picker,
# steps with the keyboard and the keypad (Num Lock on and off), hides and
# shows the display, nudges it, and declines to close the file.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/e2e_show.txt" "$E2E_DIR/show.txt"
e2e_start "$1"

e2e_wait 60 e2e_splash_gone

xdotool key ctrl+o
picker() { s=$(e2e_shot picker); [ "$(e2e_pixel "$s" 960 733)" = "#0055AA" ]; }
e2e_check "Ctrl+O opens the file picker" e2e_wait 30 picker
shot=$E2E_DIR/picker.png
e2e_check "picker 642 x 307, centred, bottom edge on the bar" test "$(e2e_pixel "$shot" 639 900)/$(e2e_pixel "$shot" 1280 900)/$(e2e_pixel "$shot" 960 732)/$(e2e_pixel "$shot" 960 1039)" = "#0055AA/#0055AA/#000000/#0055AA"

# The picker's file field, then the path.
e2e_pick_type "$E2E_DIR/show.txt"
e2e_confirm_settings
grid() { s=$(e2e_shot grid); [ "$(e2e_count "$s" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_check "the grid window shows the titles above the bar" e2e_wait 50 grid
shot=$E2E_DIR/grid.png
e2e_check "the bar takes its stepping layout (376 px)" test "$(e2e_pixel "$shot" 771 1062)/$(e2e_pixel "$shot" 772 1062)/$(e2e_pixel "$shot" 1147 1062)/$(e2e_pixel "$shot" 1148 1062)" = "#000000/#101010/#101010/#000000"
xdotool mousemove 960 300

# The display area: everything above the grid window.
area=1920x600+0+0
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
dark() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -lt 40 ]; }
e2e_check "nothing on display before the first step" dark start

step() { xdotool key "$1"; }
step Down;  e2e_check "Down shows title 1" e2e_wait 20 lit t1
step Down;  e2e_check "Down empties the display" e2e_wait 20 dark e1
step space; e2e_check "Space shows title 2" e2e_wait 20 lit t2
box2=$(e2e_ink_box "$E2E_DIR/t2.png" $area)
step KP_2;  e2e_check "keypad 2 (Num Lock on) empties" e2e_wait 20 dark e2
step KP_Down; e2e_check "keypad 2 (Num Lock off) shows title 3" e2e_wait 20 lit t3
step KP_Up; e2e_check "keypad 8 (Num Lock off) empties" e2e_wait 20 dark e3
step KP_8;  e2e_check "keypad 8 (Num Lock on) shows title 2" e2e_wait 20 lit t2b
e2e_check "title 2 looks as it did" test "$(e2e_ink_box "$E2E_DIR/t2b.png" $area)" = "$box2"
step Up;    e2e_check "Up empties" e2e_wait 20 dark e4
step Down;  e2e_check "Down shows title 2 again" e2e_wait 20 lit t2c

step x;     e2e_check "X hides the display" e2e_wait 20 dark hidden
step x;     e2e_check "X shows it again" e2e_wait 20 lit shown
step KP_Decimal; e2e_check "keypad . hides it" e2e_wait 20 dark hidden2
step KP_Delete;  e2e_check "keypad . (Num Lock off) shows it" e2e_wait 20 lit shown2

# Nudges, measured on the ink of title 2, away from the screen's edges.
for _ in 1 2 3 4; do xdotool key shift+Next shift+End; done
sleep 0.3
moved() { # key, dx, dy
    local before after
    before=$(e2e_ink_box "$(e2e_shot before)" $area)
    xdotool key "$1"
    sleep 0.3
    after=$(e2e_ink_box "$(e2e_shot after)" $area)
    local bx=${before#*+} ax=${after#*+}
    local by=${bx#*+} ay=${ax#*+}
    bx=${bx%%+*}; ax=${ax%%+*}
    [ $((ax - bx)) -eq "$2" ] && [ $((ay - by)) -eq "$3" ]
}
e2e_check "Home moves the display 1 px left" moved Home -1 0
e2e_check "End moves it 1 px right" moved End 1 0
e2e_check "Page Up moves it 1 px up" moved Prior 0 -1
e2e_check "Page Down moves it 1 px down" moved Next 0 1
e2e_check "keypad 7 moves it 1 px left" moved KP_7 -1 0
e2e_check "keypad 3 (Num Lock off) moves it 1 px down" moved KP_Next 0 1
e2e_check "Ctrl+Right moves it 1 px right" moved ctrl+Right 1 0
e2e_check "Shift+Home moves it 5 px left" moved shift+Home -5 0
e2e_check "Shift+Page Down moves it 5 px down" moved shift+Next 0 5

# A second file: the question, answered No (the focus is on No).
before=$(e2e_ink_box "$(e2e_shot keep)" $area)
xdotool key ctrl+o
question() { [ "$(e2e_count "$(e2e_shot question)" 1920x1040+0+0 '#33FF33')" -gt 5000 ]; }
e2e_check "Ctrl+O with a file loaded asks first" e2e_wait 30 question
qbox=$(convert "$E2E_DIR/question.png" -crop 1920x1040+0+0 +repage -fill black +opaque '#33FF33' -format '%@' info:)
qh=${qbox#*x}; qh=${qh%%+*}
e2e_check "the question is two lines high (box 86 px: $qh)" test "$qh" -eq 86
xdotool key Return
answered() { [ "$(e2e_count "$(e2e_shot answered)" 1920x1040+0+0 '#33FF33')" -lt 100 ]; }
e2e_check "No closes the question" e2e_wait 30 answered
e2e_check "the title stays on display" test "$(e2e_ink_box "$E2E_DIR/answered.png" $area)" = "$before"
e2e_check "no picker opened" test "$(e2e_pixel "$E2E_DIR/answered.png" 960 733)" != "#0055AA"

xdotool key ctrl+q
sleep 0.5
xdotool key ctrl+q
e2e_check "the program still runs" kill -0 "$E2E_PID"
e2e_end
