#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator moves the control bar up, quits saving the settings as general
# settings and starts again: kelvo.cfg is in the private home, and the bar
# comes up where it was left (at the same height; general settings centre it).
source "$(dirname "$0")/e2e_lib.sh"
e2e_display
e2e_start "$1"
cfg=$E2E_DIR/home/.kelvo/kelvo.cfg

bar_at() { # screenshot name, top of the bar: the bar's grey there, the screen black above
    local s; s=$(e2e_shot "$1")
    [ "$(e2e_pixel "$s" 845 $(($2 - 1)))/$(e2e_pixel "$s" 845 "$2")/$(e2e_pixel "$s" 845 $(($2 + 39)))" = "#000000/#101010/#101010" ]
}
e2e_check "the bar waits at the bottom after the splash" e2e_wait 60 bar_at start 1040

# Drag it by its empty left end, 660 px up.
xdotool mousemove 847 1060 mousedown 1
for y in 1000 900 800 700 600 500 400; do xdotool mousemove 847 $y; sleep 0.05; done
xdotool mouseup 1
e2e_check "the bar follows the mouse up to y 380" e2e_wait 30 bar_at moved 380
e2e_check "and left the bottom" test "$(e2e_pixel "$E2E_DIR/moved.png" 845 1045)" = "#000000"

xdotool mousemove 300 300 key ctrl+q
# The bar is in the upper half: the quit dialog opens below it, at 810, 420.
dialog() { s=$(e2e_shot quit); [ "$(e2e_pixel "$s" 960 420)/$(e2e_pixel "$s" 960 569)" = "#0055AA/#0055AA" ]; }
e2e_check "Ctrl+Q opens the quit dialog below the bar" e2e_wait 30 dialog
xdotool mousemove $((810 + 10 + 8)) $((420 + 60 + 8)) click 1
sleep 0.3
xdotool mousemove $((810 + 73 + 30)) $((420 + 110 + 10)) click 1
saved() { [ "$(e2e_count "$(e2e_shot saved)" 1920x1080+0+0 '#33FF33')" -gt 2000 ]; }
e2e_check "Confirm with the general choice says the settings are saved" e2e_wait 30 saved
xdotool key Return
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "OK ends the program" e2e_wait 50 ended
wait "$E2E_PID"; code=$?; E2E_PID=""
e2e_check "with exit code 0" test "$code" -eq 0

e2e_check "kelvo.cfg is in the private home" test -f "$cfg"
e2e_check "117 lines" test "$(wc -l <"$cfg")" -eq 117
e2e_check "each ending in CR LF" test "$(grep -c $'\r$' "$cfg")" -eq 117
e2e_check "the bar's place is in it" grep -q '^Menu-Y=380 ' "$cfg"
cp "$cfg" "$E2E_DIR/saved.cfg"

e2e_start "$1"
e2e_check "started again, the bar comes up where it was left" e2e_wait 60 bar_at again 380
e2e_check "and not at the bottom" test "$(e2e_pixel "$E2E_DIR/again.png" 845 1045)" = "#000000"
e2e_check "centred, 236 px wide" test "$(e2e_pixel "$E2E_DIR/again.png" 841 385)/$(e2e_pixel "$E2E_DIR/again.png" 842 385)/$(e2e_pixel "$E2E_DIR/again.png" 1077 385)/$(e2e_pixel "$E2E_DIR/again.png" 1078 385)" = "#000000/#101010/#101010/#000000"

# Quitting without saving leaves the file as it was.
xdotool mousemove 300 300 key ctrl+q
e2e_wait 30 dialog
xdotool mousemove $((810 + 73 + 30)) $((420 + 110 + 10)) click 1
e2e_check "Confirm without saving ends it" e2e_wait 50 ended
wait "$E2E_PID"; E2E_PID=""
e2e_check "kelvo.cfg unchanged" cmp -s "$cfg" "$E2E_DIR/saved.cfg"
e2e_end
