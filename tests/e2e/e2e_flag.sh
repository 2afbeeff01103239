#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator finds the way through a text title file during a show: flags
# the title on display with "!" and the keypad slash, goes to the last title
# by its number, finds a word typed in lower case written in capitals, goes
# on with F3 to the end of the file, and quits: the flag is in the log.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/e2e_flag.txt" "$E2E_DIR/flag.txt"
e2e_start "$1"

e2e_wait 60 e2e_splash_gone
xdotool key ctrl+o
picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
e2e_check "Ctrl+O opens the file picker" e2e_wait 30 picker
e2e_pick_type "$E2E_DIR/flag.txt"
e2e_confirm_settings
grid() { [ "$(e2e_count "$(e2e_shot grid)" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_check "the grid window shows the titles above the bar" e2e_wait 50 grid
xdotool mousemove 960 300

# The display: everything above the grid window; a title is told by its ink.
area=1920x600+0+0
ink() { e2e_ink_box "$(e2e_shot "$1")" $area; }
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
xdotool key Down Down Down
e2e_check "three steps show title 2" e2e_wait 20 lit t2
ink_t2=$(ink t2)

# The mark column of the grid's rows: the flag is the only green there.
marks=30x150+598+900
green() { convert "$1" -crop $marks +repage -fx '(g-r>0.25 && g-b>0.1) ? 1 : 0' -format '%[fx:int(mean*w*h+0.5)]' info:; }
flagged() { [ "$(green "$(e2e_shot "$1")")" -gt 15 ]; }
plain() { [ "$(green "$(e2e_shot "$1")")" -eq 0 ]; }
e2e_check "no flag before" plain before
xdotool key exclam
e2e_check "! flags the title on display" e2e_wait 20 flagged flag1
xdotool key exclam
e2e_check "! again takes the flag off" e2e_wait 20 plain flag2
xdotool key KP_Divide
e2e_check "the keypad slash flags it" e2e_wait 20 flagged flag3
e2e_check "the display still shows title 2" test "$(ink flag3)" = "$ink_t2"

# A green dialog of its own over the grid, left of its buttons, its top 2 px
# below the grid window's (at 880).
dialog_box() { convert "$1" -crop 1920x90+0+870 +repage -fill black +opaque '#33FF33' -format '%@' info: 2>/dev/null; }
xdotool key ctrl+g
goto() { [[ "$(dialog_box "$(e2e_shot goto)")" =~ ^145x65\+[0-9]+\+12$ ]]; }
e2e_check "Ctrl+G opens the go-to dialog, 145 x 65" e2e_wait 30 goto
xdotool type 13
xdotool key Return
sleep 0.3
e2e_check "13 of 12 titles: the dialog stays" goto
xdotool key BackSpace BackSpace
xdotool type 12
xdotool key Return
twelve() { s=$(ink t12); [ "${s%%x*}" -gt 400 ] && h=${s#*x} && [ "${h%%+*}" -gt 40 ]; }
e2e_check "12 goes to the last title: two wide lines on display" e2e_wait 20 twelve
no_dialog() { [[ "$(dialog_box "$(e2e_shot "$1")")" =~ ^(0x0|)$|^0x0\+ ]]; }
e2e_check "the dialog is gone" no_dialog after_goto

xdotool key ctrl+f
find() { [[ "$(dialog_box "$(e2e_shot find)")" =~ ^195x65\+[0-9]+\+12$ ]]; }
e2e_check "Ctrl+F opens the find dialog, 195 x 65" e2e_wait 30 find
xdotool type king
xdotool key Return
width() { s=$(ink "$1"); echo "${s%%x*}"; }
# Title 3 is one short line, not the two wide lines of title 12.
one_line() { s=$(ink f3); h=${s#*x}; [ "${s%%x*}" -lt 400 ] && [ "${h%%+*}" -lt 30 ]; }
e2e_check "king finds THE KING SPEAKS (title 3)" e2e_wait 20 one_line
w3=$(width f3)
xdotool key F3
longer() { [ "$(width f8)" -gt $((w3 * 2)) ]; }
e2e_check "F3 finds the King of title 8" e2e_wait 20 longer
ink_t8=$(ink f8)
# The end: a message box beside the bar, the title left on display.
box() { convert "$1" -crop 1200x80+0+960 +repage -fill black +opaque '#33FF33' -format '%@' info: 2>/dev/null; }
ended_box() { b=$(box "$(e2e_shot "$1")"); [ "${b%%x*}" -ge 180 ] 2>/dev/null; }
closed_box() { [[ "$(box "$(e2e_shot "$1")")" =~ ^(0x0|)$|^0x0\+ ]]; }
for n in 1 2 3; do
    xdotool key F3
    e2e_check "F3 past the last match: \"End of file reached.\" ($n)" e2e_wait 30 ended_box "end$n"
    xdotool key Return
    e2e_check "OK closes it ($n)" e2e_wait 30 closed_box "closed$n"
done
e2e_check "title 8 stays on display" test "$(ink still)" = "$ink_t8"

# Quit: the flag is listed in the log beside the file.
xdotool key ctrl+q
quit() { [ "$(e2e_pixel "$(e2e_shot quit)" 960 890)" = "#0055AA" ]; }
e2e_check "Ctrl+Q opens the quit dialog" e2e_wait 50 quit
xdotool mousemove $((810 + 73 + 30)) $((890 + 110 + 10)) click 1
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "Confirm ends the program" e2e_wait 50 ended
e2e_check "the log lists the flagged title" test "$(e2e_log_block "$E2E_DIR/flag.log")" = "[Flag] Row 2 Col 1 : Text [Title 2...]"
e2e_end
