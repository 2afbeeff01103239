#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projector switched to another mode during a show: the virtual display
# goes from 1920 x 1080 to 1280 x 720 and back (RandR), while a title is on
# air and while the quit dialog is open. The title stays on air, centred in
# the new width; the bar, the grid window and the dialog stay wholly on the
# screen, the dialog's Confirm can be clicked, and after growing back the bar
# is at the bottom again, below the picture.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
command -v xrandr >/dev/null || { echo "FAIL: xrandr is missing (x11-xserver-utils)"; exit 1; }
e2e_display 1920x1080
cp "$data/e2e_show.txt" "$E2E_DIR/show.txt"
e2e_start "$1"

mode() { xrandr --output screen --mode "$1"; }
size() { identify -format '%wx%h' "$1"; }

e2e_wait 60 e2e_splash_gone
# The small mode, made while the program holds the display open (a server
# that its last client leaves resets and forgets it).
xrandr --newmode 1280x720 74.48 1280 1336 1472 1664 720 721 724 746 -hsync +vsync &&
    xrandr --addmode screen 1280x720 || { echo "FAIL: the virtual display takes no 1280x720 mode"; exit 1; }
xdotool key ctrl+o
picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
e2e_wait 30 picker
e2e_pick_type "$E2E_DIR/show.txt"
e2e_confirm_settings
grid() { [ "$(e2e_count "$(e2e_shot grid)" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_check "the file opens, its grid above the bar" e2e_wait 50 grid
xdotool mousemove 960 300
xdotool key Down Down Down # title 2, two lines

# The title's ink, above the grid window: its horizontal middle.
ink_mid() { # shot, region
    local box w x
    box=$(e2e_ink_box "$1" "$2")
    w=${box%%x*}; x=${box#*+}; x=${x%%+*}
    echo $((x + w / 2))
}
near() { [ $(($1 - $2)) -le 3 ] && [ $(($2 - $1)) -le 3 ]; }
lit() { [ "$(e2e_max "$(e2e_shot "$1")" "$2")" -gt 150 ]; }
e2e_check "title 2 on air" e2e_wait 20 lit big 1920x500+0+0
e2e_check "centred at 960" near "$(ink_mid "$E2E_DIR/big.png" 1920x500+0+0)" 960

# The bar in its stepping layout (376 px), centred, on the last rows.
bar_at() { # shot, width, height
    local s=$1 l=$(( ($2 - 376) / 2 )) y=$(( $3 - 18 ))
    [ "$(e2e_pixel "$s" $((l - 1)) $y)/$(e2e_pixel "$s" $l $y)/$(e2e_pixel "$s" $((l + 375)) $y)/$(e2e_pixel "$s" $((l + 376)) $y)" = "#000000/#101010/#101010/#000000" ]
}
# The grid window's frame (828 px as the file sizes it, 160 high, linked):
# centred, its bottom on the bar's top, both side edges on the screen.
grid_at() { # shot, width, height
    local s=$1 l=$(( ($2 - 828) / 2 )) t=$(( $3 - 40 - 160 ))
    [ "$(e2e_pixel "$s" $(($2 / 2)) $t)/$(e2e_pixel "$s" $l $((t + 80)))/$(e2e_pixel "$s" $((l + 827)) $((t + 80)))/$(e2e_pixel "$s" $(($2 / 2)) $((t + 159)))" = "#0055AA/#0055AA/#0055AA/#0055AA" ]
}
e2e_check "the bar at the bottom of the big screen" bar_at "$E2E_DIR/big.png" 1920 1080
e2e_check "the grid window above it" grid_at "$E2E_DIR/big.png" 1920 1080

# ---------------------------------------------------------------- shrink
mode 1280x720
# Waits for the new layout as a whole; the checks below then read that shot.
laid() { # shot name, width, height
    local s
    s=$(e2e_shot "$1")
    [ "$(size "$s")" = "$2x$3" ] && bar_at "$s" "$2" "$3" && grid_at "$s" "$2" "$3" &&
        near "$(ink_mid "$s" "$2x400+0+0")" $(($2 / 2))
}
e2e_wait 50 laid small 1280 720
shot=$E2E_DIR/small.png
e2e_check "on 1280 x 720 the bar is at the bottom, wholly on the screen" bar_at "$shot" 1280 720
e2e_check "the grid window above it, wholly on the screen" grid_at "$shot" 1280 720
# The top 400 rows: the preview of the next title stands above the grid
# window, below them.
e2e_check "the title is still on air" test "$(e2e_max "$shot" 1280x400+0+0)" -gt 150
e2e_check "centred in the new width" near "$(ink_mid "$shot" 1280x400+0+0)" 640

# ---------------------------------------------------------------- grow back
mode 1920x1080
e2e_wait 50 laid grown 1920 1080
shot=$E2E_DIR/grown.png
e2e_check "back on 1920 x 1080 the bar is at the bottom again" bar_at "$shot" 1920 1080
e2e_check "below the picture: nothing of it where it stood on the small screen" \
    test "$(e2e_max "$shot" 1280x200+320+500)" -lt 40
e2e_check "the grid window above it" grid_at "$shot" 1920 1080
e2e_check "the title centred at 960 again" near "$(ink_mid "$shot" 1920x500+0+0)" 960
dark() { [ "$(e2e_max "$(e2e_shot "$1")" "$2")" -lt 40 ]; }
xdotool key Down
e2e_check "the show steps on: the empty title" e2e_wait 20 dark stepped 1920x500+0+0
xdotool key Down
e2e_check "then title 3" e2e_wait 20 lit stepped2 1920x500+0+0

# ---------------------------------------------------------------- quit dialog
# 300 x 150, centred, its bottom edge on the bar's top.
dialog_at() { # shot, width, height
    local s=$1 m=$(($2 / 2)) b=$(($3 - 40 - 1))
    [ "$(e2e_pixel "$s" $m $((b - 149)))/$(e2e_pixel "$s" $m $b)/$(e2e_pixel "$s" $((m - 150)) $((b - 75)))/$(e2e_pixel "$s" $((m + 149)) $((b - 75)))" = "#0055AA/#0055AA/#0055AA/#0055AA" ]
}
xdotool key ctrl+q
quit() { dialog_at "$(e2e_shot "$1")" 1920 1080; }
e2e_check "Ctrl+Q opens the quit dialog over the bar" e2e_wait 30 quit quit
mode 1280x720
# The dialog is a window of its own: it and the background are painted apart.
quitsmall() { s=$(e2e_shot "$1"); [ "$(size "$s")" = 1280x720 ] && dialog_at "$s" 1280 720 && bar_at "$s" 1280 720; }
e2e_check "on 1280 x 720 the whole dialog is on the screen, over the bar" e2e_wait 50 quitsmall quitsmall
e2e_check "the title on air centred in the new width" near "$(ink_mid "$E2E_DIR/quitsmall.png" 1280x400+0+0)" 640
mode 1920x1080
quitbig() { s=$(e2e_shot "$1"); [ "$(size "$s")" = 1920x1080 ] && dialog_at "$s" 1920 1080 && bar_at "$s" 1920 1080; }
e2e_check "grown back, the dialog is over the bar at the bottom again" e2e_wait 50 quitbig quitgrown
mode 1280x720
e2e_check "shrunk again" e2e_wait 50 quitsmall quitsmall2
# Confirm: left of the middle, on the dialog's button row.
xdotool mousemove $((640 - 150 + 73 + 30)) $((720 - 41 - 149 + 110 + 10)) click 1
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "Confirm can be clicked: the program ends" e2e_wait 50 ended
wait "$E2E_PID"; E2E_PID=""
e2e_check "its log holds no warning" bash -c "! grep -qi 'warning\|error' '$E2E_DIR/kelvo.log'"
e2e_end
