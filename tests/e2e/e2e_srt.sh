#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator plays a SubRip file by the timer: opens it from the picker, the
# bar takes its timer layout, Space starts the clock, each title comes at its
# time in and goes after its time out, "+" speeds the clock up, Right jumps,
# and the program quits with Ctrl+Q and Confirm.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
e2e_display
cp "$data/e2e_timer.srt" "$E2E_DIR/timer.srt"
e2e_start "$1"

e2e_wait 60 e2e_splash_gone

xdotool key ctrl+o
picker() { s=$(e2e_shot picker); [ "$(e2e_pixel "$s" 960 733)" = "#0055AA" ]; }
e2e_check "Ctrl+O opens the file picker" e2e_wait 50 picker

# The picker's file field, then the path.
e2e_pick_type "$E2E_DIR/timer.srt"
e2e_confirm_settings
grid() { s=$(e2e_shot grid); [ "$(e2e_count "$s" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_check "the grid window shows the titles above the bar" e2e_wait 50 grid
shot=$E2E_DIR/grid.png
# 778 px, centred: from x 571 to 1348; its top at y 1040.
e2e_check "the bar takes its timer layout (778 px)" test "$(e2e_pixel "$shot" 570 1060)/$(e2e_pixel "$shot" 571 1060)/$(e2e_pixel "$shot" 1348 1060)/$(e2e_pixel "$shot" 1349 1060)" = "#000000/#101010/#101010/#000000"
for bx in 240 320 391 436 507; do
    e2e_check "a timer button drawn at x $bx of the bar" test "$(e2e_max "$shot" 30x30+$((571 + bx + 2))+1043)" -gt 60
done
xdotool mousemove 960 300

# Read-outs on the bar: the timer, the speed and the jump.
time_at=70x20+726+1050
puls_at=26x20+931+1056
jump_at=26x20+1047+1056
readout() { convert "$E2E_DIR/$1.png" -crop "$2" +repage -format '%#' info:; }
e2e_check "the speed read-out is empty at 100 %" test "$(e2e_max "$shot" $puls_at)" -lt 40
e2e_check "the jump read-out is empty" test "$(e2e_max "$shot" $jump_at)" -lt 40

# The display area: everything above the grid window.
area=1920x600+0+0
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
dark() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -lt 40 ]; }
e2e_check "nothing on display before the start" dark start
now() { date +%s%N; }
since() { echo $((($(now) - $1) / 1000000)); } # ms

# The clock starts on title 1's time in (1 s): title 1 at once, gone after
# its time out (3 s, 2 s later), title 2 at 5 s (4 s after the start).
xdotool key space
t0=$(now)
e2e_check "Space starts the timer: title 1 on display" e2e_wait 10 lit t1
first=$(readout t1 $time_at)
e2e_check "title 1 leaves after its time out" e2e_wait 40 dark t1off
off=$(since "$t0")
e2e_check "... about 2 s after the start (${off} ms)" test "$off" -ge 1800 -a "$off" -le 3500
e2e_check "the timer read-out runs" test "$(readout t1off $time_at)" != "$first"
e2e_check "title 2 comes at its time in" e2e_wait 40 lit t2
on=$(since "$t0")
e2e_check "... about 4 s after the start (${on} ms)" test "$on" -ge 3800 -a "$on" -le 5500

for _ in 1 2 3 4 5; do xdotool key plus; done
faster() { [ "$(e2e_max "$(e2e_shot faster)" $puls_at)" -gt 150 ]; }
e2e_check "five + keys show the speed (1.05)" e2e_wait 20 faster

xdotool key Right
tj=$(now)
jumped() { [ "$(e2e_max "$(e2e_shot jumped)" $jump_at)" -gt 150 ]; }
e2e_check "Right jumps and shows the jump (+0.2)" e2e_wait 20 jumped
cleared() { [ "$(e2e_max "$(e2e_shot cleared)" $jump_at)" -lt 40 ]; }
e2e_check "the jump read-out clears after about 2.6 s" e2e_wait 60 cleared
shown=$(since "$tj")
e2e_check "... not before 2 s (${shown} ms)" test "$shown" -ge 2000 -a "$shown" -le 4500
e2e_check "the program still runs" kill -0 "$E2E_PID"

xdotool key ctrl+q
open() { s=$(e2e_shot quit); [ "$(e2e_pixel "$s" 960 890)" = "#0055AA" ]; }
e2e_check "Ctrl+Q opens the quit dialog" e2e_wait 50 open
xdotool mousemove $((810 + 73 + 30)) $((890 + 110 + 10)) click 1
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "Confirm ends the program" e2e_wait 50 ended
code=none
if ended; then wait "$E2E_PID"; code=$?; E2E_PID=""; fi
e2e_check "with exit code 0" test "$code" = 0
e2e_end
