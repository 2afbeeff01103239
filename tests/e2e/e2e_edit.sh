#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator corrects titles during a show: opens a Latin-1 text file,
# steps to title 7, clicks its first line, Ctrl+E, types the correction
# and confirms with Return: the grid row is marked and the audience sees the
# corrected title at once; Ctrl+Z takes it back. Quitting with the edit
# unsaved asks first; Yes saves it through the picker, in UTF-8, and the log
# beside the file lists the edit. Then a SubRip file numbered from 10 is
# played: while the timer runs Ctrl+E says "Nothing to edit." and Ctrl+Z
# does nothing; paused, a time is corrected and the file saved numbered
# from 1.
source "$(dirname "$0")/e2e_lib.sh"
e2e_display

# Twelve titles; title 3 has Latin-1 letters, title 7 a typo.
for k in $(seq 12); do
    case $k in
    3) printf 'Caf\xe9 cr\xe8me\\Second 3\n' ;;
    7) printf 'Sevn\\Second 7\n' ;;
    *) printf 'Title %s\\Second %s\n' "$k" "$k" ;;
    esac
done >"$E2E_DIR/edit.txt"
printf '10\n00:00:01,000 --> 00:00:09,000\nFirst title\n\n11\n00:00:10,000 --> 00:00:20,000\nSecond title\n\n12\n00:01:00,000 --> 00:01:10,000\nThird title\n\n' >"$E2E_DIR/ten.srt"

picker() { s=$(e2e_shot picker); [ "$(e2e_pixel "$s" 960 733)" = "#0055AA" ]; }
grid() { s=$(e2e_shot grid); [ "$(e2e_count "$s" 1920x400+0+640 '#222222')" -gt 20000 ]; }
# Opens a title file from the picker, the settings as preselected.
open_file() {
    xdotool key ctrl+o
    e2e_check "Ctrl+O opens the file picker" e2e_wait 50 picker
    e2e_pick_type "$1"
    e2e_confirm_settings
    e2e_check "the grid window shows $(basename "$1")" e2e_wait 50 grid
    xdotool mousemove 960 300
}

# The green of the program's boxes and of the edit dialog, in the middle
# of the screen, away from the green of the bar's and the grid's icons.
mid=320x1040+800+0
green_box() {
    local b
    b=$(convert "$1" -crop $mid +repage -fill black +opaque '#33FF33' -format '%@' info:)
    local x=${b#*+}
    echo "${b%%+*}+$((${x%%+*} + 800))+${x#*+}"
}
# Height of that box.
green_height() { local b; b=$(green_box "$1"); b=${b#*x}; echo "${b%%+*}"; }
green() { [ "$(e2e_count "$(e2e_shot "$1")" $mid '#33FF33')" -gt 3000 ]; }
no_green() { [ "$(e2e_count "$(e2e_shot "$1")" $mid '#33FF33')" -lt 100 ]; }
# Clicks the first button (Yes) of the message box now on screen.
box_yes() {
    local box w h x y
    box=$(green_box "$E2E_DIR/$1.png")
    w=${box%%x*}; h=${box#*x}; h=${h%%+*}
    x=${box#*+}; y=${x#*+}; x=${x%%+*}
    xdotool mousemove $((x + w / 2 - 80 + 35)) $((y + h - 20)) click 1
}
quit_confirm() {
    open() { s=$(e2e_shot quit); [ "$(e2e_pixel "$s" 960 890)" = "#0055AA" ]; }
    e2e_check "then the quit dialog" e2e_wait 50 open
    xdotool mousemove $((810 + 73 + 30)) $((890 + 110 + 10)) click 1
    ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
    e2e_check "Confirm ends the program" e2e_wait 50 ended
    if ended; then wait "$E2E_PID"; E2E_PID=""; fi
}
# Answers the save picker: the name typed over the one it offers.
save_as() {
    e2e_check "Yes opens the save picker" e2e_wait 50 picker
    xdotool mousemove 900 990 click 1
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 2 "$1"
    xdotool key Return
}

area=1920x600+0+0 # the display: everything above the grid window
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
dark() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -lt 40 ]; }

# ---------------------------------------------------------------- a text file
e2e_start "$1"
e2e_wait 60 e2e_splash_gone
open_file "$E2E_DIR/edit.txt"
for _ in $(seq 13); do xdotool key Down; sleep 0.05; done
e2e_check "thirteen steps show title 7" e2e_wait 20 lit t7
typo=$(e2e_ink_box "$E2E_DIR/t7.png" $area)

# Title 7's row is the selected one inside the grid window (whose border
# has the same blue); its first line starts after the 20 px mark column in
# a text file.
blue() { convert "$E2E_DIR/t7.png" -crop "$1" +repage -fill black +opaque '#0055AA' -format '%@' info:; }
win=$(blue 1920x400+0+640)
wx=${win#*+}; wy=${wx#*+}; wx=${wx%%+*}; wy=$((wy + 640))
row=$(blue 360x120+$((wx + 40))+$((wy + 33)))
rx=${row#*+}; ry=${rx#*+}; rx=$((${rx%%+*} + wx + 40)); ry=$((ry + wy + 33))
rh=${row#*x}; rh=${rh%%+*}
e2e_check "title 7 is selected in the grid (band $row)" test "$rh" -ge 16 -a "$rh" -le 18
# Column 0 of the row (up to 16 px from the band's left, clear of the
# current cell's frame), and the display, each as one picture's hash.
mark() { convert "$E2E_DIR/$1.png" -crop 14x15+$((rx + 1))+$((ry + 1)) +repage -format '%#' info:; }
seen() { convert "$E2E_DIR/$1.png" -crop $area +repage -format '%#' info:; }
xdotool mousemove $((rx + 35)) $((ry + 9)) click 1
sleep 0.3
xdotool mousemove 960 300
e2e_check "clicking the cell leaves title 7 on display" test "$(e2e_ink_box "$(e2e_shot clicked)" $area)" = "$typo"
plain=$(mark clicked)
before=$(seen clicked)

xdotool key ctrl+e
e2e_check "Ctrl+E opens the green edit dialog" e2e_wait 30 green dialog
dbox=$(green_box "$E2E_DIR/dialog.png")
dh=${dbox#*x}; dh=${dh%%+*}
e2e_check "the dialog is 65 px high ($dbox)" test "$dh" -eq 65
e2e_check "the display does not change while it is open" test "$(e2e_ink_box "$E2E_DIR/dialog.png" $area)" = "$typo"
# The cursor waits after the old text, nothing selected: the typo is put
# right from its end.
xdotool key BackSpace
xdotool type --delay 20 "en"
xdotool key Return
e2e_check "Return closes the dialog" e2e_wait 30 no_green fixed
shot=$E2E_DIR/fixed.png
e2e_check "the display shows the corrected title at once" test "$(seen fixed)" != "$before"
e2e_check "... as lit, as wide (the second line is the wider)" test "$(e2e_ink_box "$shot" $area)" = "$typo"
e2e_check "the row is marked in column 0" test "$(mark fixed)" != "$plain"

xdotool key ctrl+z
restored() { e2e_shot undone >/dev/null; [ "$(seen undone)" = "$before" ]; }
e2e_check "Ctrl+Z brings the old title back on the display" e2e_wait 20 restored
e2e_check "... and the mark goes" test "$(mark undone)" = "$plain"

# Corrected again, then quit: the question first.
xdotool key ctrl+e
e2e_check "Ctrl+E again" e2e_wait 30 green dialog2
xdotool key BackSpace
xdotool type --delay 20 "en"
xdotool key Return
e2e_check "corrected again" e2e_wait 30 no_green fixed3
xdotool key ctrl+q
e2e_check "Ctrl+Q asks about the unsaved edit first" e2e_wait 30 green question
qh=$(green_height "$E2E_DIR/question.png")
e2e_check "the question is two lines high (box 86 px: $qh)" test "$qh" -eq 86
e2e_check "no quit dialog yet" test "$(e2e_pixel "$E2E_DIR/question.png" 960 890)" != "#0055AA"
box_yes question
save_as "$E2E_DIR/edit-saved.txt"
quit_confirm
e2e_check "the edited titles are saved" test -f "$E2E_DIR/edit-saved.txt"
e2e_check "title 7 saved corrected" grep -qx 'Seven\\Second 7' "$E2E_DIR/edit-saved.txt"
e2e_check "title 3 saved in UTF-8" grep -qx "$(printf 'Caf\xc3\xa9 cr\xc3\xa8me')\\\\Second 3" "$E2E_DIR/edit-saved.txt"
e2e_check "twelve titles, nothing else" test "$(wc -l <"$E2E_DIR/edit-saved.txt")" -eq 12
e2e_check "the loaded file is untouched" grep -qx 'Sevn\\Second 7' "$E2E_DIR/edit.txt"
e2e_check "the log lists the one edit that stands" test "$(e2e_log_block "$E2E_DIR/edit.log")" = '[Edit] Row 7 Col 1 : [Sevn]? [Seven]'

# ---------------------------------------------------------------- a SubRip file
e2e_start "$1"
e2e_wait 60 e2e_splash_gone
open_file "$E2E_DIR/ten.srt"
xdotool key space
e2e_check "Space starts the timer: title 1 on display" e2e_wait 20 lit s1
xdotool key ctrl+e
e2e_check "Ctrl+E while the timer runs says so" e2e_wait 30 green nothing
nh=$(green_height "$E2E_DIR/nothing.png")
e2e_check "in a one-line box (68 px: $nh)" test "$nh" -eq 68
xdotool key Return
e2e_check "Return closes it" e2e_wait 30 no_green nothing_gone
xdotool key ctrl+z
sleep 0.5
e2e_check "Ctrl+Z does nothing" no_green undo_running
e2e_check "title 1 still on display" lit s1b
xdotool key space
sleep 0.3
# Paused: Ctrl+E opens title 1's first line; Shift+Tab goes back to its
# time out, and again to its time in, which is typed over.
xdotool key ctrl+e
e2e_check "paused, Ctrl+E opens the dialog" e2e_wait 30 green srt_dialog
for _ in 1 2; do
    xdotool key shift+Tab
    sleep 0.5
done
e2e_check "the dialog is still up, on the time in" green srt_time
xdotool key ctrl+a
xdotool type --delay 20 "00:00:01,500"
xdotool key Return
e2e_check "the time in is corrected" e2e_wait 30 no_green srt_fixed
xdotool key ctrl+q
e2e_check "Ctrl+Q asks about the unsaved edit" e2e_wait 30 green srt_question
box_yes srt_question
save_as "$E2E_DIR/ten-saved.srt"
quit_confirm
expected=$(printf '1\n00:00:01,500 --> 00:00:09,000\nFirst title\n\n2\n00:00:10,000 --> 00:00:20,000\nSecond title\n\n3\n00:01:00,000 --> 00:01:10,000\nThird title\n')
e2e_check "the SubRip file is saved numbered from 1" test "$(cat "$E2E_DIR/ten-saved.srt")" = "$expected"
e2e_check "the log gives the time in as column 1" test "$(e2e_log_block "$E2E_DIR/ten.log")" = '[Edit] Row 1 Col 1 : [00:00:01,000]? [00:00:01,500]'
e2e_end
