#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator looks at the problems of a faulty SubRip file: opens it, Ctrl+I
# shows the file info window with the three problems in red in the order
# found, a click on one makes its title the current one and puts it on
# display, and Ctrl+I again closes the window.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/srt_problems_in_three_titles.srt" "$E2E_DIR/faulty.srt"
e2e_start "$1"

e2e_wait 60 e2e_splash_gone

xdotool key ctrl+o
picker() { s=$(e2e_shot picker); [ "$(e2e_pixel "$s" 960 733)" = "#0055AA" ]; }
e2e_check "Ctrl+O opens the file picker" e2e_wait 50 picker
e2e_pick_type "$E2E_DIR/faulty.srt"
e2e_confirm_settings

# The reader reports the problems in one message, in the program's green.
message() { s=$(e2e_shot message); [ "$(e2e_count "$s" 1920x1080+0+0 '#33FF33')" -gt 200 ]; }
e2e_check "a message tells of the problems" e2e_wait 50 message
xdotool key Return
green=$(e2e_count "$E2E_DIR/message.png" 1920x1080+0+0 '#33FF33')
grid() { s=$(e2e_shot grid); [ "$(e2e_count "$s" 1920x400+0+640 '#222222')" -gt 2000 ] && [ "$(e2e_count "$s" 1920x1080+0+0 '#33FF33')" -lt $((green - 200)) ]; }
e2e_check "the message closes and the grid window shows the titles" e2e_wait 50 grid
xdotool mousemove 960 300

# The display area: above the grid and the info window.
area=1920x400+0+0
e2e_check "nothing on display yet" test "$(e2e_max "$E2E_DIR/grid.png" $area)" -lt 40

red() { e2e_count "$1" 1920x1080+0+0 '#FF0000'; }
# The window's frame: its blue border left of the grid window and above the bar.
frame() { convert "$1" -crop 700x1035+0+0 +repage -fill black +opaque '#0055AA' -fill white -opaque '#0055AA' -format '%@' info:; }
xdotool key ctrl+i
opened() { s=$(e2e_shot info); [ "$(e2e_count "$s" 700x1035+0+0 '#0055AA')" -gt 300 ]; }
e2e_check "Ctrl+I opens the file info window" e2e_wait 30 opened
read -r fw fh fx fy <<<"$(frame "$E2E_DIR/info.png" | tr 'x+' '  ')"
echo "# info window: ${fw}x${fh}+$fx+$fy"
# Beside a low grid window it opens low: the problems are further down.
# Its top grip pulled up makes it taller.
xdotool mousemove $((fx + 300)) $((fy + 2)) mousedown 1
for i in $(seq 1 20); do xdotool mousemove $((fx + 300)) $((fy + 2 - 10 * i)); sleep 0.02; done
xdotool mouseup 1
xdotool mousemove 960 300
taller() { s=$(e2e_shot info); [ "$(red "$s")" -gt 3000 ]; }
e2e_check "pulled taller, it shows the red problem rows" e2e_wait 30 taller
read -r tw th tx ty <<<"$(frame "$E2E_DIR/info.png" | tr 'x+' '  ')"
echo "# info window: ${tw}x${th}+$tx+$ty"
e2e_check "... growing upwards, its bottom kept" test $((ty + th)) = $((fy + fh)) -a "$th" -gt "$fh"
shot=$E2E_DIR/info.png
# The red label cells of the problem rows: one block, 210 px wide, three
# rows of 18 px.
box=$(convert "$shot" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' -format '%@' info:)
echo "# red cells: $box"
read -r bw bh bx by <<<"$(echo "$box" | tr 'x+' '  ')"
e2e_check "three red rows, 210 px wide ($box)" test "$bw" -ge 205 -a "$bw" -le 212 -a "$bh" -ge 50 -a "$bh" -le 56
# The heading's text is white on its red; the rows below carry no text.
light_in() { e2e_max "$shot" "${bw}x14+$bx+$(($by + 2 + 18 * $1))"; }
e2e_check "the heading row has white text on red" test "$(light_in 0)" -gt 200
e2e_check "the other two red rows hold no text" test "$(light_in 1)" -lt 120 -a "$(light_in 2)" -lt 120
# Each problem's text beside its red cell, after the arrow icon.
for i in 0 1 2; do
    e2e_check "problem $((i + 1)) has its text" test "$(e2e_max "$shot" "250x14+$(($bx + 240))+$(($by + 2 + 18 * i))")" -gt 200
done

# A click on the second problem (title 4, "Four") makes it current: its
# title comes on display.
xdotool mousemove $(($bx + 300)) $(($by + 9 + 18)) click 1
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
e2e_check "a click on problem 2 puts its title on display" e2e_wait 30 lit four
e2e_check "the window stays open" test "$(red "$E2E_DIR/four.png")" -gt 3000
four=$(e2e_ink_box "$E2E_DIR/four.png" $area)
xdotool mousemove $(($bx + 300)) $(($by + 9)) click 1
other() { s=$(e2e_shot two); [ "$(e2e_ink_box "$s" $area)" != "$four" ]; }
e2e_check "a click on problem 1 shows another title" e2e_wait 30 other
xdotool mousemove $(($bx + 300)) $(($by + 9 + 18)) click 1
again() { s=$(e2e_shot four2); [ "$(e2e_ink_box "$s" $area)" = "$four" ]; }
e2e_check "problem 2 again shows title 4 as before" e2e_wait 30 again
xdotool mousemove 960 300

xdotool key ctrl+i
closed() { s=$(e2e_shot closed); [ "$(red "$s")" = 0 ]; }
e2e_check "Ctrl+I again closes the window" e2e_wait 30 closed
e2e_check "the title stays on display" test "$(e2e_ink_box "$E2E_DIR/closed.png" $area)" = "$four"
e2e_check "the program still runs" kill -0 "$E2E_PID"
e2e_end
