#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A laptop and a projector side by side on one desktop: an X server with the
# dummy video driver, a 3840 x 1080 screen and two RandR monitors, LAPTOP on
# the left and PROJECTOR on the right. With the projector chosen for the
# audience (in the general settings), the title is centred on the projector
# and nothing else is there: the bar, the grid and the settings window are
# on the laptop. The projector unplugged mid-title puts the title on the
# laptop, said once on the standard error; plugged in again, it goes back.
source "$(dirname "$0")/e2e_lib.sh"
data=$2
xorg=/usr/lib/xorg/Xorg
if [ ! -x "$xorg" ] || [ ! -f /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
    echo "SKIP: no X server with the dummy driver (xserver-xorg-core, xserver-xorg-video-dummy)"
    exit 77
fi
command -v xrandr >/dev/null || { echo "FAIL: xrandr is missing (x11-xserver-utils)"; exit 1; }

mkdir -p "$E2E_DIR/conf.d"
cat >"$E2E_DIR/xorg.conf" <<'CONF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "3840x1080" 148.50 3840 3848 3880 3920 1080 1083 1088 1100
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3840 1080
        Modes "3840x1080"
    EndSubSection
EndSection
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
CONF
exec 7< <("$xorg" -displayfd 1 -config "$E2E_DIR/xorg.conf" -configdir "$E2E_DIR/conf.d" \
    -noreset -nolisten tcp -logfile "$E2E_DIR/xorg.log" 2>/dev/null & echo "pid $!")
read -r line <&7
E2E_XVFB=${line#pid }
num=""
read -r -t 20 num <&7 || true
if [ -z "$num" ]; then
    echo "SKIP: the X server with the dummy driver did not start (see $E2E_DIR/xorg.log)"
    E2E_KEEP=1
    exit 77
fi
export DISPLAY=:$num
output=$(xrandr | awk '/ connected/ {print $1; exit}')
xrandr --setmonitor LAPTOP 1920/508x1080/286+0+0 "$output" &&
    xrandr --setmonitor PROJECTOR 1920/508x1080/286+1920+0 none ||
    { echo "FAIL: no RandR monitors on the dummy screen"; exit 1; }
e2e_wm

mkdir -p "$E2E_DIR/home/.kelvo"
printf 'ScrnAudi=PROJECTOR\r\n' >"$E2E_DIR/home/.kelvo/kelvo.cfg"
cp "$data/e2e_show.txt" "$E2E_DIR/show.txt"
e2e_start "$1"

laptop=1920x1080+0+0
projector=1920x1080+1920+0
# Horizontal middle of what is lit in a region, in the region's own pixels.
ink_mid() {
    local box w x
    box=$(e2e_ink_box "$1" "$2")
    w=${box%%x*}; x=${box#*+}; x=${x%%+*}
    echo $((x + w / 2))
}
lit() { [ "$(e2e_max "$1" "$2")" -ge 100 ]; }
dark() { [ "$(e2e_max "$1" "$2")" -lt 10 ]; }

# The general settings are read when the logo goes: the bar at the bottom
# of the laptop.
bar_up() { lit "$(e2e_shot bar)" 1920x60+0+1020; }
e2e_check "the bar comes up on the laptop" e2e_wait 80 bar_up
xdotool key ctrl+o
picker() { [ "$(e2e_pixel "$(e2e_shot picker)" 960 733)" = "#0055AA" ]; }
e2e_check "the file picker opens on the laptop, where the bar is" e2e_wait 30 picker
e2e_pick_type "$E2E_DIR/show.txt"
e2e_confirm_settings
xdotool mousemove 960 300
xdotool key space

# The title on the projector, centred on it; the laptop's upper part dark.
on_projector() {
    local s mid
    s=$(e2e_shot projector)
    lit "$s" 1920x300+1920+0 && dark "$s" 1920x600+0+0 || return 1
    mid=$(ink_mid "$s" 1920x300+1920+0)
    [ "$mid" -ge 900 ] && [ "$mid" -le 1020 ]
}
e2e_check "the title is centred on the projector" e2e_wait 30 on_projector
shot=$(e2e_shot layout)
e2e_check "the grid and the bar are on the laptop" lit "$shot" 1920x300+0+780
e2e_check "nothing but the title on the projector" dark "$shot" 1920x700+1920+300

xdotool key ctrl+s
settings() { local s; s=$(e2e_shot settings); lit "$s" 700x300+610+720 && dark "$s" 1920x700+1920+300; }
e2e_check "the settings window opens on the laptop" e2e_wait 30 settings
# Its General page, where the screen is chosen: the whole desktop, half
# size, kept in screenshots/ of the folder the test runs in.
xdotool mousemove 808 773 click 1
sleep 0.5
mkdir -p "$PWD/screenshots"
convert "$(e2e_shot general)" -resize 50% "$PWD/screenshots/audience.png"
xdotool key ctrl+s

# Unplugged, mid-title: the title on the laptop, centred on it.
xrandr --delmonitor PROJECTOR
on_laptop() {
    local s mid
    s=$(e2e_shot laptop)
    lit "$s" 1920x300+0+0 && dark "$s" 1920x1080+1920+0 || return 1
    mid=$(ink_mid "$s" 1920x300+0+0)
    [ "$mid" -ge 900 ] && [ "$mid" -le 1020 ]
}
e2e_check "unplugged, the title goes to the laptop" e2e_wait 50 on_laptop
said() { [ "$(grep -c 'audience screen "PROJECTOR" is not plugged in' "$E2E_DIR/kelvo.log")" = "$1" ]; }
e2e_check "the standard error says so once" said 1

# Plugged in again: the title goes back; nothing more is said.
xrandr --setmonitor PROJECTOR 1920/508x1080/286+1920+0 none
e2e_check "plugged in again, the title is back on the projector" e2e_wait 50 on_projector
e2e_check "nothing more is said" said 1
e2e_check "the program still runs" kill -0 "$E2E_PID"
e2e_end
