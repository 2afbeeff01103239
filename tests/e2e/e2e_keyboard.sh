#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A show run from the keyboard alone: Ctrl+O, the path typed straight into
# the picker (whose name line has the focus) and Return, the settings
# choice confirmed with Return, and the title file loads. Down held for
# 1.5 s of the keyboard's repeats steps once: title 1 is on display, not a
# later one. Ctrl+E on the title on air, " again" typed and Return: the
# title keeps its text with " again" after it, on the display at once, in
# the file saved through the save picker (again by keyboard) and in the log.
source "$(dirname "$0")/e2e_lib.sh"
e2e_display

# Title 1 is short, every other title a long line: the width of what is lit
# tells title 1 from the others.
{
    printf 'One\n'
    for k in $(seq 2 30); do printf 'Title number %s, a long line of the show\n' "$k"; done
} >"$E2E_DIR/show.txt"

area=1920x600+0+0 # the display: everything above the grid window
picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
grid() { [ "$(e2e_count "$(e2e_shot grid)" 1920x400+0+640 '#222222')" -gt 20000 ]; }
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
# Width of what is lit on the display in screenshot $1.
ink_width() { local b; b=$(e2e_ink_box "$E2E_DIR/$1.png" $area); echo "${b%%x*}"; }
mid=320x1040+800+0 # the green of the edit dialog and the program's boxes
green() { [ "$(e2e_count "$(e2e_shot "$1")" $mid '#33FF33')" -gt 3000 ]; }
no_green() { [ "$(e2e_count "$(e2e_shot "$1")" $mid '#33FF33')" -lt 100 ]; }

e2e_start "$1"
e2e_wait 60 e2e_splash_gone
xdotool mousemove 960 300

# ---------------------------------------------------------------- the picker
xdotool key ctrl+o
e2e_check "Ctrl+O opens the file picker" e2e_wait 50 picker
sleep 0.3
# Tab goes on to the picker's other fields and Shift+Tab comes back to the
# name line; nothing is clicked.
xdotool key Tab Tab shift+Tab shift+Tab
xdotool type --delay 2 "$E2E_DIR/show.txt"
xdotool key Return
e2e_confirm_settings
e2e_check "the typed file loads: the grid window shows" e2e_wait 50 grid
e2e_check "nothing on the display yet" test "$(e2e_max "$E2E_DIR/grid.png" $area)" -lt 40

# ---------------------------------------------------------------- a held key
xdotool keydown Down
sleep 1.5
xdotool keyup Down
sleep 0.3
e2e_check "Down held: a title on display" lit held
wide_held=$(ink_width held)
e2e_check "... title 1, short ($wide_held px wide)" test "${wide_held:-9999}" -lt 200
# The key pressed again, twice: the next title, long; then back to title 1.
xdotool key Down
sleep 0.2
xdotool key Down
e2e_check "two more presses show title 2" e2e_wait 20 lit t2
wide2=$(ink_width t2)
e2e_check "... a long line ($wide2 px)" test "${wide2:-0}" -gt $((wide_held * 3))
xdotool key Up
sleep 0.2
xdotool key Up
e2e_check "two presses of Up: title 1 again" e2e_wait 20 lit t1
e2e_check "... as wide as when Down was held" test "$(ink_width t1)" = "$wide_held"

# ---------------------------------------------------------------- edit on air
xdotool key ctrl+e
e2e_check "Ctrl+E opens the edit dialog" e2e_wait 30 green dialog
xdotool type --delay 20 " again"
xdotool key Return
e2e_check "Return closes it" e2e_wait 30 no_green edited
# "One again" is more than twice as wide as "One"; "again" alone, typed
# over the title, would not be.
wide_edit=$(ink_width edited)
e2e_check "the display shows the longer title at once ($wide_edit px)" \
    test "${wide_edit:-0}" -gt $((wide_held * 2))

# Quit: the save question, Yes (Tab from No, where the focus starts), the
# save picker's name line typed over, then the quit dialog.
xdotool key ctrl+q
e2e_check "Ctrl+Q asks about the unsaved edit" e2e_wait 30 green question
xdotool key Tab Return
e2e_check "Yes opens the save picker" e2e_wait 50 picker
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 2 "$E2E_DIR/saved.txt"
xdotool key Return
quit_up() { [ "$(e2e_pixel "$(e2e_shot quit)" 960 890)" = "#0055AA" ]; }
e2e_check "then the quit dialog" e2e_wait 50 quit_up
xdotool mousemove $((810 + 73 + 30)) $((890 + 110 + 10)) click 1
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "Confirm ends the program" e2e_wait 50 ended
if ended; then wait "$E2E_PID"; E2E_PID=""; fi
e2e_check "title 1 saved as its text with \" again\" after it" \
    test "$(head -1 "$E2E_DIR/saved.txt" 2>/dev/null)" = "One again"
e2e_check "the other titles saved as they were" \
    test "$(sed -n 30p "$E2E_DIR/saved.txt" 2>/dev/null)" = "Title number 30, a long line of the show"
e2e_check "the log lists the edit" \
    test "$(e2e_log_block "$E2E_DIR/show.log")" = '[Edit] Row 1 Col 1 : [One]? [One again]'
e2e_end
