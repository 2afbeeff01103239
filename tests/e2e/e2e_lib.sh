# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: a private X display with a window manager,
# the real program on it, screenshots and pixel checks.
# Usage: source this file, then e2e_start KELVO_BINARY.
set -u

E2E_DIR=$(mktemp -d /tmp/kelvo-e2e.XXXXXX)
E2E_FAILS=0
E2E_PID=""
E2E_XVFB=""
E2E_WM=""

e2e_cleanup() {
    [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null
    [ -n "$E2E_WM" ] && kill "$E2E_WM" 2>/dev/null
    [ -n "$E2E_XVFB" ] && kill "$E2E_XVFB" 2>/dev/null
    wait 2>/dev/null
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# A display of our own: Xvfb picks a free number and tells it on a pipe.
# Usage: e2e_display [WIDTHxHEIGHT], 1920x1080 unless given.
e2e_display() {
    local size=${1:-1920x1080}
    exec 7< <(Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp 2>/dev/null & echo "pid $!")
    read -r line <&7
    E2E_XVFB=${line#pid }
    local num=""
    read -r -t 10 num <&7 || true
    [ -n "$num" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=:$num
    e2e_wm
}

# Starts the window manager on $DISPLAY and waits until it is up.
e2e_wm() {
    openbox >/dev/null 2>&1 &
    E2E_WM=$!
    # The window manager is ready when it owns the root window's properties.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
        sleep 0.1
    done
    # Let it settle (it hands the focus around once it is up), as on a desktop
    # that has been running for a while.
    sleep 1
}

# Starts the program (the command and its words) in a private home and
# working folder.
e2e_start() {
    mkdir -p "$E2E_DIR/home" "$E2E_DIR/work" "$E2E_DIR/run"
    chmod 700 "$E2E_DIR/run"
    (cd "$E2E_DIR/work" && HOME="$E2E_DIR/home" XDG_RUNTIME_DIR="$E2E_DIR/run" exec "$@") \
        >"$E2E_DIR/kelvo.log" 2>&1 &
    E2E_PID=$!
}

# The splash logo is gone: nothing lit above the bar.
e2e_splash_gone() { [ "$(e2e_max "$(e2e_shot splash)" 1920x1000+0+0)" -lt 10 ]; }

# Types a path into the file field of the open file picker and confirms it.
e2e_pick_type() {
    xdotool mousemove 900 990 click 1
    sleep 0.3
    xdotool type --delay 2 "$1"
    xdotool key Return
}

e2e_shot() { import -window root "$E2E_DIR/$1.png"; echo "$E2E_DIR/$1.png"; }

# Colour of one pixel as #RRGGBB.
e2e_pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1; }

# Bounding box WxH+X+Y of what is not black inside a region WxH+X+Y.
e2e_ink_box() { convert "$1" -crop "$2" +repage -fuzz 2% -format '%@' info: 2>/dev/null; }

# Lightest value (0 .. 255) inside a region.
e2e_max() { convert "$1" -crop "$2" -colorspace gray -format '%[fx:int(255*maxima)]' info:; }

# Number of pixels of one colour inside a region.
e2e_count() { convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" -format '%[fx:int(mean*w*h+0.5)]' info:; }

e2e_check() { # description, then a command that must succeed
    local what=$1; shift
    if "$@"; then echo "ok   - $what"; else echo "FAIL - $what"; E2E_FAILS=$((E2E_FAILS + 1)); fi
}

# Waits up to $1 tenths of a second for a command to succeed.
e2e_wait() {
    local tries=$1; shift
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}

e2e_end() {
    if [ "$E2E_FAILS" -ne 0 ]; then
        echo "--- program output"; cat "$E2E_DIR/kelvo.log"
        echo "$E2E_FAILS check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}

# The settings choice that comes up when a title file has been chosen: its
# frame takes Return for its Confirm button: the choice preselected. Return
# waits for the frame (300 wide, centred, its top at y 870 on the 1920 x
# 1080 screen); a file that gets a message box instead has it answered.
e2e_choice_up() { local s; s=$(e2e_shot settings_choice); [ "$(e2e_pixel "$s" 960 870)/$(e2e_pixel "$s" 810 960)/$(e2e_pixel "$s" 1109 960)" = "#0055AA/#0055AA/#0055AA" ]; }
e2e_confirm_settings() { e2e_wait 30 e2e_choice_up || true; xdotool key Return; sleep 0.3; }

# The lines of the last block of a log beside a title file, its heading left
# out; nothing when there is no log.
e2e_log_block() { awk '/^\[Log\] /{b=""; next} {b=b $0 "\n"} END{printf "%s", b}' "$1" 2>/dev/null; }
