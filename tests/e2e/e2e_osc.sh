#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A show stepped from a desk over OSC: the general settings name the port;
# a desk made with liblo sends every address and hears back the title on
# air after each change; oscsend, the library's own sender, fires a command
# and a table of malformed messages, which change nothing and are written
# once each to the standard error. A command sent while the clear question
# is open acts as its key would.
source "$(dirname "$0")/e2e_lib.sh"
desk_bin=$3
e2e_display

printf 'Title one\nTitle two\\Second line\nTitle three\nFour\nFive\n' >"$E2E_DIR/show.txt"
# A port nobody here listens on.
for _ in $(seq 20); do
    port=$((20000 + RANDOM % 30000))
    ss -Hauln "sport = :$port" | grep -q . || break
done
mkdir -p "$E2E_DIR/home/.kelvo"
printf 'OscPort=%s\r\nOscAddr=127.0.0.1\r\n' "$port" >"$E2E_DIR/home/.kelvo/kelvo.cfg"

area=1920x600+0+0 # the display: everything above the grid window
lit() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -gt 150 ]; }
dark() { [ "$(e2e_max "$(e2e_shot "$1")" $area)" -lt 40 ]; }
grid() { [ "$(e2e_count "$(e2e_shot grid)" 1920x400+0+640 '#222222')" -gt 20000 ]; }

e2e_start "$1" "$E2E_DIR/show.txt"
e2e_wait 60 e2e_splash_gone
xdotool mousemove 960 300
e2e_confirm_settings
e2e_check "the title file loads" e2e_wait 50 grid
listening() { ss -Hauln "sport = :$port" | grep -q "127.0.0.1:$port"; }
e2e_check "the program listens on 127.0.0.1 port $port alone" e2e_wait 30 listening

# The desk: commands in through a pipe, what it hears into a file.
mkfifo "$E2E_DIR/desk.in"
"$desk_bin" "$port" <"$E2E_DIR/desk.in" >"$E2E_DIR/desk.out" 2>"$E2E_DIR/desk.err" &
desk_pid=$!
exec 8>"$E2E_DIR/desk.in"
heard_count() { wc -l <"$E2E_DIR/desk.out"; }
last_heard() { tail -n 1 "$E2E_DIR/desk.out"; }
heard() { [ "$(last_heard)" = "$1" ]; }
# Sends a command from the desk and waits for the feedback it must bring.
step() { # command, expected feedback
    echo "$1" >&8
    e2e_check "$1: the desk hears $2" e2e_wait 30 heard "$2"
}
none='"" "" "" ""'

step "/kelvo/next" '/kelvo/title issss 1 "Title one" "" "" ""'
e2e_check "... and the display shows it" e2e_wait 20 lit one
step "/kelvo/next" "/kelvo/title issss 0 $none"
e2e_check "... the display is empty" e2e_wait 20 dark empty
step "/kelvo/next" '/kelvo/title issss 2 "Title two" "Second line" "" ""'
step "/kelvo/previous" "/kelvo/title issss 0 $none"
step "/kelvo/previous" '/kelvo/title issss 1 "Title one" "" "" ""'
step "/kelvo/go i 3" '/kelvo/title issss 3 "Title three" "" "" ""'
e2e_check "... on the display" e2e_wait 20 lit three
step "/kelvo/blackout" "/kelvo/title issss 3 $none"
e2e_check "... the display is hidden" e2e_wait 20 dark hidden
step "/kelvo/blackout" '/kelvo/title issss 3 "Title three" "" "" ""'
e2e_check "... and shown again" e2e_wait 20 lit shown
# A text file: play steps on as Space does; the timer's commands change nothing.
step "/kelvo/play" "/kelvo/title issss 0 $none"
before=$(heard_count)
for c in /kelvo/pause /kelvo/faster /kelvo/slower "/kelvo/jump f 1.5"; do echo "$c" >&8; done
step "/kelvo/next" '/kelvo/title issss 4 "Four" "" "" ""'
e2e_check "pause, faster, slower and jump changed nothing: one message for the next step" \
    test "$(heard_count)" -eq $((before + 1))

# oscsend, the library's own sender: the display follows it too.
oscsend 127.0.0.1 "$port" /kelvo/blackout
e2e_check "oscsend's blackout hides the display" e2e_wait 20 dark oscsend
step "/kelvo/blackout" '/kelvo/title issss 4 "Four" "" "" ""'
e2e_check "... the desk shows it again" e2e_wait 20 lit four
e2e_ink_box "$E2E_DIR/four.png" $area >"$E2E_DIR/four.box"

# Malformed messages: each ignored, none changes the display or answers.
before=$(heard_count)
bad() {
    oscsend 127.0.0.1 "$port" "$@"
    echo "$*" >&8
}
for _ in 1 2; do
    bad /kelvo/next f 1.0
    bad /kelvo/blackout i 1
    bad /kelvo/go
    bad /kelvo/go s three
    bad /kelvo/go i 0
    bad /kelvo/go i 99
    bad /kelvo/go f 2.5
    bad /kelvo/go ii 1 2
    bad /kelvo/jump s back
    bad '/kelvo/*'
    bad /kelvo/Next
    bad /cue/next
    printf 'not osc at all' >/dev/udp/127.0.0.1/"$port"
done
# The desk's next command comes after them all: its answer is the first since.
step "/kelvo/next" "/kelvo/title issss 0 $none"
e2e_check "no malformed message answered" test "$(heard_count)" -eq $((before + 1))
step "/kelvo/previous" '/kelvo/title issss 4 "Four" "" "" ""'
e2e_check "the show stood still: title 4 as before" \
    test "$(e2e_ink_box "$(e2e_shot after_bad)" $area)" = "$(cat "$E2E_DIR/four.box")"
once() { [ "$(grep -cF "kelvo: OSC message $1 ignored: $2" "$E2E_DIR/kelvo.log")" -eq 1 ]; }
e2e_check "an extra argument: written once" once "/kelvo/next ,f" "takes no argument"
e2e_check "a missing number: written once" once "/kelvo/go ," "takes one number"
e2e_check "text for a number: written once" once "/kelvo/go ,s" "takes one number"
e2e_check "no such title: written once" once "/kelvo/go ,i" "no title of that number"
e2e_check "an unknown address: written once" once "/kelvo/Next ," "unknown address"
e2e_check "a pattern: written once" once "/kelvo/* ," "unknown address"
e2e_check "not OSC at all: written once" \
    test "$(grep -c "ignored: not an OSC message" "$E2E_DIR/kelvo.log")" -eq 1

# The clear question: while it is open a desk's step acts as Down would;
# Yes puts the file back at its beginning.
echo "/kelvo/clear" >&8
mid=320x1040+800+0
question() { [ "$(e2e_count "$(e2e_shot question)" $mid '#33FF33')" -gt 1000 ]; }
e2e_check "clear asks first" e2e_wait 30 question
step "/kelvo/next" "/kelvo/title issss 0 $none"
step "/kelvo/previous" '/kelvo/title issss 4 "Four" "" "" ""'
xdotool key Tab Return
e2e_check "Yes clears the display" e2e_wait 30 heard "/kelvo/title issss 0 $none"
e2e_check "... nothing on it" e2e_wait 20 dark cleared
step "/kelvo/next" '/kelvo/title issss 1 "Title one" "" "" ""'

exec 8>&-
wait "$desk_pid"
e2e_check "the desk understood every line it sent" test ! -s "$E2E_DIR/desk.err"
e2e_check "the program is still running" kill -0 "$E2E_PID"
e2e_end
