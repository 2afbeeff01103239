#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator opens the manual with F1: it stands at the top left, 740 px
# wide and down to the bar, with readable text; the mouse wheel takes it to
# its last page; F1 closes it again. While the timer plays a SubRip file F1
# does nothing; after a pause it opens the manual.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/e2e_timer.srt" "$E2E_DIR/timer.srt"
e2e_start "$1"

e2e_wait 60 e2e_splash_gone

# The frame's blue border, 1 px: from x 1 to 740, from y 1 down to 1039
# (1080 less the 40 px bar less 1).
blue=#0055AA
framed() {
    local s=$1
    [ "$(e2e_pixel "$s" 370 1)" = $blue ] && [ "$(e2e_pixel "$s" 1 500)" = $blue ] &&
        [ "$(e2e_pixel "$s" 740 500)" = $blue ] && [ "$(e2e_pixel "$s" 370 1039)" = $blue ]
}
unframed() {
    local s=$1
    [ "$(e2e_pixel "$s" 1 500)" != $blue ] && [ "$(e2e_pixel "$s" 740 500)" != $blue ]
}
text_area=720x960+8+40
handle=#777777

xdotool key F1
opened() { framed "$(e2e_shot first)"; }
e2e_check "F1 opens the help window at 1,1, 740 x 1039" e2e_wait 30 opened
first=$E2E_DIR/first.png
e2e_check "nothing of it right of x 740 or below y 1039" \
    test "$(e2e_pixel "$first" 741 500)/$(e2e_pixel "$first" 370 1040)" = "#000000/#000000"
e2e_check "the manual is written in light text" test "$(e2e_max "$first" $text_area)" -gt 200
light=$(convert "$first" -crop $text_area +repage -colorspace gray -threshold 60% -format '%[fx:int(mean*w*h)]' info:)
e2e_check "... a page full of it ($light light pixels)" test "$light" -gt 20000
e2e_check "its scroll bar's handle stands at the top" test "$(e2e_count "$first" 10x200+729+40 $handle)" -gt 100

# Down to the last page with the wheel, over the text.
xdotool mousemove 370 500
xdotool click --repeat 400 --delay 5 5
at_end() { [ "$(e2e_count "$(e2e_shot last)" 10x200+729+830 $handle)" -gt 100 ]; }
e2e_check "the mouse wheel scrolls it to its last page" e2e_wait 30 at_end
last=$E2E_DIR/last.png
convert "$first" -crop $text_area +repage "$E2E_DIR/first_text.png"
convert "$last" -crop $text_area +repage "$E2E_DIR/last_text.png"
differ=$(compare -metric AE "$E2E_DIR/first_text.png" "$E2E_DIR/last_text.png" null: 2>&1 | cut -d' ' -f1)
e2e_check "the last page shows other text than the first ($differ pixels differ)" test "$differ" -gt 10000
e2e_check "... readable too" test "$(e2e_max "$last" $text_area)" -gt 200
e2e_check "the window is still in its place" framed "$last"

xdotool key F1
closed() { s=$(e2e_shot closed); unframed "$s" && [ "$(e2e_max "$s" $text_area)" -lt 40 ]; }
e2e_check "F1 again closes it" e2e_wait 30 closed

# A SubRip file from the picker, played by the timer.
xdotool key ctrl+o
picker() { s=$(e2e_shot picker); [ "$(e2e_pixel "$s" 960 733)" = $blue ]; }
e2e_check "Ctrl+O opens the file picker" e2e_wait 50 picker
e2e_pick_type "$E2E_DIR/timer.srt"
e2e_confirm_settings
grid() { s=$(e2e_shot grid); [ "$(e2e_count "$s" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_check "the grid window shows the titles" e2e_wait 50 grid
xdotool mousemove 960 300

xdotool key space
playing() { [ "$(e2e_max "$(e2e_shot playing)" 1920x500+0+0)" -gt 150 ]; }
e2e_check "Space starts the timer: title 1 on display" e2e_wait 20 playing
# F1, then a key whose effect shows: once the speed read-out has changed,
# F1 has been handled before it.
xdotool key F1 plus
puls_at=26x20+931+1056
faster() { [ "$(e2e_max "$(e2e_shot refused)" $puls_at)" -gt 150 ]; }
e2e_check "the speed read-out answers the key after F1" e2e_wait 20 faster
e2e_check "while the timer plays F1 does nothing" unframed "$E2E_DIR/refused.png"

xdotool key space F1
reopened() { framed "$(e2e_shot paused)"; }
e2e_check "paused, F1 opens the help window" e2e_wait 30 reopened
e2e_check "the program still runs" kill -0 "$E2E_PID"
e2e_end
