#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The log beside a title file across two shows. The first: the operator
# opens the file, flags the title on display with "!" and quits. The second
# (the program started again): the same file, a title corrected with Ctrl+E,
# Ctrl+Q, the edit saved under another name, quit. The log holds both
# blocks, the first as it was, each under its line with the date, the time
# and the title file's name.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/e2e_flag.txt" "$E2E_DIR/show.txt"
log=$E2E_DIR/show.log

picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
grid() { [ "$(e2e_count "$(e2e_shot grid)" 1920x400+0+640 '#222222')" -gt 20000 ]; }
open_file() {
    xdotool key ctrl+o
    e2e_check "Ctrl+O opens the file picker" e2e_wait 50 picker
    e2e_pick_type "$1"
    e2e_confirm_settings
    e2e_check "the grid window shows $(basename "$1")" e2e_wait 50 grid
    xdotool mousemove 960 300
}
area=1920x600+0+0 # the display: everything above the grid window
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
# The green of the program's boxes and of the edit dialog, mid-screen.
mid=320x1040+800+0
green_box() {
    local b
    b=$(convert "$1" -crop $mid +repage -fill black +opaque '#33FF33' -format '%@' info:)
    local x=${b#*+}
    echo "${b%%+*}+$((${x%%+*} + 800))+${x#*+}"
}
green() { [ "$(e2e_count "$(e2e_shot "$1")" $mid '#33FF33')" -gt 3000 ]; }
no_green() { [ "$(e2e_count "$(e2e_shot "$1")" $mid '#33FF33')" -lt 100 ]; }
box_yes() {
    local box w h x y
    box=$(green_box "$E2E_DIR/$1.png")
    w=${box%%x*}; h=${box#*x}; h=${h%%+*}
    x=${box#*+}; y=${x#*+}; x=${x%%+*}
    xdotool mousemove $((x + w / 2 - 80 + 35)) $((y + h - 20)) click 1
}
quit_confirm() {
    open() { [ "$(e2e_pixel "$(e2e_shot quit)" 960 890)" = "#0055AA" ]; }
    e2e_check "then the quit dialog" e2e_wait 50 open
    xdotool mousemove $((810 + 73 + 30)) $((890 + 110 + 10)) click 1
    ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
    e2e_check "Confirm ends the program" e2e_wait 50 ended
    if ended; then wait "$E2E_PID"; E2E_PID=""; fi
}
heading='^\[Log\] [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} show\.txt$'
line() { sed -n "$1p" "$log"; }

# ---------------------------------------------------------------- the first show
e2e_start "$1"
e2e_wait 60 e2e_splash_gone
open_file "$E2E_DIR/show.txt"
xdotool key Down Down Down
e2e_check "three steps show title 2" e2e_wait 20 lit t2
xdotool key exclam
sleep 0.3
xdotool key ctrl+q
quit_confirm
e2e_check "the log has its first block: two lines" test "$(wc -l <"$log" 2>/dev/null)" = 2
e2e_check "... a heading with the date, the time and the file's name" grep -Eq "$heading" <(line 1)
e2e_check "... then the flag" test "$(line 2)" = "[Flag] Row 2 Col 1 : Text [Title 2...]"
first=$(cat "$log")

# ---------------------------------------------------------------- the second show
e2e_start "$1"
e2e_wait 60 e2e_splash_gone
open_file "$E2E_DIR/show.txt"
xdotool key Down Down Down
e2e_check "three steps show title 2 again" e2e_wait 20 lit s2
# Title 2's row is the selected band inside the grid window (whose border
# has the same blue); its first line starts after the 20 px mark column.
blue() { convert "$E2E_DIR/s2.png" -crop "$1" +repage -fill black +opaque '#0055AA' -format '%@' info:; }
win=$(blue 1920x400+0+640)
wx=${win#*+}; wy=${wx#*+}; wx=${wx%%+*}; wy=$((wy + 640))
row=$(blue 360x120+$((wx + 40))+$((wy + 33)))
rx=${row#*+}; ry=${rx#*+}; rx=$((${rx%%+*} + wx + 40)); ry=$((ry + wy + 33))
xdotool mousemove $((rx + 35)) $((ry + 9)) click 1
sleep 0.3
xdotool mousemove 960 300
xdotool key ctrl+e
e2e_check "Ctrl+E opens the edit dialog" e2e_wait 30 green dialog
# The edit line opens with the cursor after the text: typing adds to it.
xdotool type --delay 20 " fixed"
xdotool key Return
e2e_check "Return closes it" e2e_wait 30 no_green fixed
e2e_check "nothing is added to the log before the quit" test "$(cat "$log")" = "$first"
xdotool key ctrl+q
e2e_check "Ctrl+Q asks about the unsaved edit" e2e_wait 30 green question
box_yes question
e2e_check "Yes opens the save picker" e2e_wait 50 picker
xdotool mousemove 900 990 click 1
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 2 "$E2E_DIR/show-fixed.txt"
xdotool key Return
quit_confirm
e2e_check "the edit is saved" grep -qx 'Title 2 fixed' "$E2E_DIR/show-fixed.txt"
e2e_check "the log has both blocks: five lines" test "$(wc -l <"$log")" = 5
e2e_check "the first block as it was" test "$(head -n 2 "$log")" = "$first"
e2e_check "an empty line between the blocks" test -z "$(line 3)"
e2e_check "the second block's heading" grep -Eq "$heading" <(line 4)
e2e_check "... then the edit" test "$(line 5)" = "[Edit] Row 2 Col 1 : [Title 2]? [Title 2 fixed]"
e2e_check "no copy is left beside the log" test -z "$(ls -A "$E2E_DIR" | grep -F '.show.log.')"
e2e_end
