#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad input through the real program, one row at a time: what the operator
# is told (each message the program shows is also one line on its standard
# error, "kelvo: ..." with " / " for the box's line breaks), and that after
# every row the program still runs and steps a good file. Run as root, the
# program runs as nobody, so that a file without read permission is one.
# The rows come in two parts, each its own test on its own program: PART
# "files" for files that cannot be read as they are, "content" for what a
# file holds and its name; both when no part is named.
# Usage: e2e_badinput.sh KELVO_BINARY DATA_DIR [PART]
source "$(dirname "$0")/e2e_lib.sh"
kelvo=$1
part=${3:-all}
e2e_display

good=$E2E_DIR/good.txt
printf 'Good one\nGood two\nGood three\n' > "$good"
bad=$E2E_DIR/bad
mkdir -p "$bad"
: > "$bad/empty.txt"
: > "$bad/empty.srt"
mkdir "$bad/x.srt"
printf 'Locked away\n' > "$bad/locked.txt"
chmod 000 "$bad/locked.txt"
printf 'Soon gone\n' > "$bad/gone_early.txt"
printf 'First of two\nSecond of two\n' > "$bad/gone_late.txt"
[ "$part" = files ] || head -c 50000000 /dev/urandom > "$bad/random.srt"
printf 'before\0after\nsecond title\n' > "$bad/nul.txt"
{ printf 'Short first\n'; head -c 1000000 /dev/zero | tr '\0' 'w'; printf '\nShort last\n'; } > "$bad/long_line.txt"
printf '1\n99:59:59,999 --> 99:59:59,999\nAt the end of time\n\n2\n00:00:01,000 --> 00:00:02,000\nAn hour ago\n\n' > "$bad/hours_99.srt"
odd="$bad/it's a \"show\" Ünïcødé.txt"
printf 'Odd name, good titles\nSecond\n' > "$odd"

if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$E2E_DIR/home" "$E2E_DIR/work" "$E2E_DIR/run"
    chmod 755 "$E2E_DIR"
    chown -R nobody "$E2E_DIR"
    chown root "$bad/locked.txt"
    e2e_start setpriv --reuid=nobody --regid=nogroup --clear-groups "$kelvo"
else
    e2e_start "$kelvo"
fi

e2e_wait 60 e2e_splash_gone

said() { grep -c '^kelvo: ' "$E2E_DIR/kelvo.log"; }
# Messages since mark $1, as one line, but for the question before a file
# is closed, which open_typed answers.
since() {
    grep '^kelvo: ' "$E2E_DIR/kelvo.log" | tail -n +"$(($1 + 1))" |
        grep -v 'to close the current file' | tr '\n' ' '
}
green() { [ "$(e2e_count "$(e2e_shot green)" 1920x1040+0+0 '#33FF33')" -gt 2000 ]; }
no_green() { ! green; }
picker_up() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
area=1920x600+0+0
lit() { [ "$(e2e_max "$(e2e_shot lit)" $area)" -gt 150 ]; }

# Ctrl+O, the close question answered Yes when a file is loaded, the path
# typed into the picker's file field.
open_typed() {
    local mark
    mark=$(said)
    xdotool key ctrl+o
    sleep 0.8
    if [ "$(said)" -gt "$mark" ]; then
        xdotool key Tab Return # Yes: the focus starts on No
        sleep 0.6
    fi
    e2e_wait 30 picker_up || true
    e2e_pick_type "$1"
}

# Return answers a message box with one button; the boxes come one by one.
answer_all() {
    for _ in 1 2 3 4; do
        e2e_wait 15 green || return 0
        xdotool key Return
        sleep 0.4
    done
}

# After every row: the program runs and a good file opens and steps.
steps_good() {
    kill -0 "$E2E_PID" || return 1
    open_typed "$good"
    e2e_confirm_settings
    answer_all
    xdotool mousemove 960 300
    xdotool key Down
    e2e_wait 30 lit
}

# One row: what is done, then what the operator must be told (a pattern of
# the message lines; "" for nothing).
row() {
    local what=$1 tell=$2 mark=$3
    local told
    told=$(since "$mark")
    if [ -n "$tell" ]; then
        e2e_check "$what: told \"$tell\" (told: $told)" grep -q -- "$tell" <<<"$told"
    else
        e2e_check "$what: nothing to tell (told: $told)" test -z "$told"
    fi
    e2e_check "$what: then a good file still steps" steps_good
}

if [ "$part" != content ]; then
m=$(said); open_typed "$bad/empty.txt"; e2e_confirm_settings; answer_all
row "an empty text file" "" "$m"

m=$(said); open_typed "$bad/empty.srt"; e2e_confirm_settings; answer_all
row "an empty SubRip file" "" "$m"

# A folder is opened in the picker, as its name asks; the picker stays.
m=$(said); open_typed "$bad/x.srt"; sleep 0.8
e2e_check "a folder named x.srt: the picker stays open" picker_up
xdotool key Escape; sleep 0.4
row "a folder named x.srt" "" "$m"

m=$(said); open_typed "$bad/locked.txt"; e2e_confirm_settings; answer_all
row "a file without read permission" "Can't read file: / $bad/locked.txt / .*ermission denied" "$m"

m=$(said); open_typed "$bad/missing.txt"; answer_all
e2e_check "a missing file: the picker stays open" picker_up
xdotool key Escape; sleep 0.4
row "a file that is not there" "File not found: / $bad/missing.txt" "$m"

m=$(said); open_typed "$bad/gone_early.txt"; sleep 0.8
rm -f "$bad/gone_early.txt"
xdotool key Return; sleep 0.3; answer_all
row "a file deleted before confirming" "Can't read file: / $bad/gone_early.txt" "$m"

m=$(said); open_typed "$bad/gone_late.txt"; e2e_confirm_settings; answer_all
xdotool mousemove 960 300
xdotool key Down; sleep 0.3
rm -f "$bad/gone_late.txt"
xdotool key Down Down
e2e_check "a file deleted after loading: its titles still step" e2e_wait 30 lit
row "a file deleted after loading" "" "$m"
fi

if [ "$part" != files ]; then

m=$(said); open_typed "$bad/random.srt"; e2e_confirm_settings
e2e_wait 600 green; answer_all
row "50 MB of random bytes" "Problem encountered, see 'File info'." "$m"

m=$(said); open_typed "$bad/nul.txt"; e2e_confirm_settings; answer_all
row "a NUL byte" "" "$m"

# Onto the long title and past it to the short one after it: the keys are
# answered at once. (A line too wide for the display, wrapped and centred on
# its line, shows next to nothing, as any too-wide line does.)
m=$(said); open_typed "$bad/long_line.txt"; e2e_confirm_settings; answer_all
xdotool mousemove 960 300
xdotool key Down Down Down Down Down
e2e_check "a million-character line: the keys after it are answered" e2e_wait 30 lit
row "a million-character line" "Problem encountered, see 'File info'." "$m"

m=$(said); open_typed "$bad/hours_99.srt"; e2e_confirm_settings; answer_all
row "99:59:59,999 time codes" "Problem encountered, see 'File info'." "$m"

# The virtual display's keyboard has no keys for the accented letters: give
# four spare key codes those letters, so that they can be typed.
xmodmap -e "keycode 200 = Udiaeresis" -e "keycode 201 = idiaeresis" \
        -e "keycode 202 = oslash" -e "keycode 203 = eacute"
sleep 0.3
m=$(said); open_typed "$odd"; e2e_confirm_settings; answer_all
xdotool mousemove 960 300
xdotool key Down
e2e_check "a name with spaces, quotes and non-ASCII letters opens and steps" e2e_wait 30 lit
row "a name with spaces, quotes and non-ASCII letters" "" "$m"
fi

echo "--- what the program told"
grep '^kelvo: ' "$E2E_DIR/kelvo.log"
e2e_end
