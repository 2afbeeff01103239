#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new operator starts the program: logo, then the control bar with the
# clock and four buttons; Ctrl+Q opens and closes the quit dialog; Confirm
# ends the program with exit code 0.
source "$(dirname "$0")/e2e_lib.sh"
e2e_display
e2e_start "$1"

logo_on() { [ "$(e2e_max "$(e2e_shot logo)" 1920x1000+0+0)" -gt 150 ]; }
e2e_check "the logo shows at once" e2e_wait 30 logo_on
shot=$E2E_DIR/logo.png
box=$(e2e_ink_box "$shot" 1920x1000+0+0)
w=${box%%x*}; rest=${box#*x}; h=${rest%%+*}; xy=${rest#*+}; x=${xy%%+*}; y=${xy#*+}
cx=$((x + w / 2)); cy=$((y + h / 2))
e2e_check "the logo is in the middle (ink $box)" test $((cx > 940 && cx < 980 && cy > 520 && cy < 560)) -eq 1
e2e_check "the screen around it is black" test "$(e2e_pixel "$shot" 100 100)" = "#000000"

gone() { [ "$(e2e_max "$(e2e_shot gone)" 1920x1000+0+0)" -lt 10 ]; }
e2e_check "the logo is gone by about 3 s" e2e_wait 50 gone

bar_on() { s=$(e2e_shot bar); [ "$(e2e_pixel "$s" 845 1045)" = "#101010" ]; }
e2e_check "the control bar is there" e2e_wait 50 bar_on
shot=$E2E_DIR/bar.png
e2e_check "bar's left edge at x 842" test "$(e2e_pixel "$shot" 841 1045)/$(e2e_pixel "$shot" 842 1045)" = "#000000/#101010"
e2e_check "bar's right edge at x 1077" test "$(e2e_pixel "$shot" 1077 1045)/$(e2e_pixel "$shot" 1078 1045)" = "#101010/#000000"
# The default settings, read at start-up, put the bar's top at the screen
# height less its height.
e2e_check "bar 40 high, its top at y 1040" test "$(e2e_pixel "$shot" 845 1039)/$(e2e_pixel "$shot" 845 1040)/$(e2e_pixel "$shot" 845 1079)" = "#000000/#101010/#101010"
for bx in 84 122 160 198; do
    e2e_check "a button drawn at x $bx of the bar" test "$(e2e_max "$shot" 28x28+$((842 + bx))+1046)" -gt 60
done

clock() { convert "$E2E_DIR/$1.png" -crop 54x20+857+1050 +repage -format '%#' info:; }
first=$(clock bar)
changed() { e2e_shot tick >/dev/null; [ "$(clock tick)" != "$first" ]; }
e2e_check "the wall clock moves every second" e2e_wait 25 changed

xdotool mousemove $((842 + 198 + 14)) $((1040 + 20))
tip() { [ "$(e2e_count "$(e2e_shot tip)" 1920x1080+0+0 '#33FF33')" -gt 200 ]; }
e2e_check "hovering the Quit button shows its green tooltip" e2e_wait 40 tip
xdotool mousemove 300 300

xdotool key ctrl+q
open() { s=$(e2e_shot quit); [ "$(e2e_pixel "$s" 960 890)" = "#0055AA" ]; }
e2e_check "Ctrl+Q opens the quit dialog" e2e_wait 30 open
shot=$E2E_DIR/quit.png
e2e_check "dialog 300 wide, centred: edges at x 810 and 1109" test "$(e2e_pixel "$shot" 810 960)/$(e2e_pixel "$shot" 1109 960)/$(e2e_pixel "$shot" 809 960)" = "#0055AA/#0055AA/#000000"
e2e_check "dialog 150 high, bottom edge on the bar's top" test "$(e2e_pixel "$shot" 960 889)/$(e2e_pixel "$shot" 960 1039)" = "#000000/#0055AA"

xdotool key ctrl+q
closed() { s=$(e2e_shot closed); [ "$(e2e_pixel "$s" 960 890)" = "#000000" ]; }
e2e_check "Ctrl+Q again closes it" e2e_wait 30 closed
e2e_check "the program still runs" kill -0 "$E2E_PID"

xdotool key ctrl+q
e2e_wait 30 open
xdotool mousemove $((810 + 73 + 30)) $((890 + 110 + 10)) click 1
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "Confirm ends the program" e2e_wait 50 ended
wait "$E2E_PID"; code=$?; E2E_PID=""
e2e_check "with exit code 0" test "$code" -eq 0
e2e_end
