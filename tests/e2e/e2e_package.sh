#!/usr/bin/env bash
# Kelvo as a desktop program: `cmake --install` puts the program, its desktop
# entry, its icon in the theme's sizes and its metainfo in place, each valid
# for the desktop's own tools; `cpack -G DEB` packs the same files with the
# libraries found by dpkg-shlibdeps; the package unpacked into a scratch root
# starts there, shows its logo and bar, and quits with code 0.
# Usage: e2e_package.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/e2e_lib.sh"
build=$1
src=$2
id=org.kelvo.Kelvo
inst=$E2E_DIR/inst
root=$E2E_DIR/root

# What every install holds, below the prefix /usr.
files=(
    usr/bin/kelvo
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/48x48/apps/$id.png
    usr/share/icons/hicolor/128x128/apps/$id.png
    usr/share/icons/hicolor/256x256/apps/$id.png
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/doc/kelvo/README.md
)

# ---------------------------------------------------------------- cmake --install
e2e_check "cmake --install runs" bash -c "DESTDIR='$inst' cmake --install '$build' --prefix /usr >'$E2E_DIR/install.log' 2>&1"
for f in "${files[@]}"; do
    e2e_check "installs $f" test -f "$inst/$f"
done
e2e_check "the program can be run" test -x "$inst/usr/bin/kelvo"
quiet() { "$@" >"$E2E_DIR/said.txt" 2>&1 || { cat "$E2E_DIR/said.txt"; return 1; }; }
# Not even a warning or a hint.
e2e_check "the desktop entry is valid" test -z "$(desktop-file-validate "$inst/usr/share/applications/$id.desktop" 2>&1)"
e2e_check "the metainfo is valid" quiet appstreamcli validate --no-net "$inst/usr/share/metainfo/$id.metainfo.xml"
entry() { sed -n "s/^$1=//p" "$inst/usr/share/applications/$id.desktop"; }
e2e_check "the entry starts the installed program" test "$(entry Exec)" = kelvo
e2e_check "the entry names the installed icon" test "$(entry Icon)" = "$id"
e2e_check "the metainfo launches the entry" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$inst/usr/share/metainfo/$id.metainfo.xml"
# Its screenshots are the README's, kept in docs/screenshots.
for shot in $(grep -o '/screenshots/[a-z]*\.png' "$inst/usr/share/metainfo/$id.metainfo.xml"); do
    e2e_check "the metainfo's ${shot#/screenshots/} is a README screenshot" \
        bash -c "test -f '$src/docs$shot' && grep -q 'docs$shot' '$src/README.md'"
done
for size in 48 128 256; do
    e2e_check "icon ${size}x$size" test "$(identify -format '%wx%h' "$inst/usr/share/icons/hicolor/${size}x$size/apps/$id.png")" = "${size}x$size"
done
# The scalable icon is the same drawing: as the desktop draws it, it matches
# the 256 px picture but for the edges' smoothing.
rsvg-convert -w 256 -h 256 "$inst/usr/share/icons/hicolor/scalable/apps/$id.svg" -o "$E2E_DIR/svg.png"
differ=$(compare -metric AE -fuzz 10% "$E2E_DIR/svg.png" "$inst/usr/share/icons/hicolor/256x256/apps/$id.png" null: 2>&1)
e2e_check "the SVG icon draws as the PNG icon ($differ pixels differ)" test "${differ:-99999}" -lt 100

# ---------------------------------------------------------------- cpack -G DEB
e2e_check "cpack builds the package" bash -c "cpack --config '$build/CPackConfig.cmake' -G DEB -B '$E2E_DIR/pkg' >'$E2E_DIR/cpack.log' 2>&1"
debs=("$E2E_DIR"/pkg/*.deb)
e2e_check "one package: ${debs[*]##*/}" test ${#debs[@]} -eq 1 -a -f "${debs[0]}"
deb=${debs[0]}
field() { dpkg-deb -f "$deb" "$1"; }
e2e_check "package kelvo" test "$(field Package)" = kelvo
depends=$(field Depends)
echo "     Depends: $depends"
# dpkg-shlibdeps found the libraries the program links; the screen plugins
# and the font, loaded at run time, are named.
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins fonts-dejavu-core; do
    e2e_check "depends on $dep" grep -qxF "$dep" <<<"$names"
done
# Each dependency is met on this machine, at the version asked for (one
# of its alternatives, where it gives some).
met_one() { # "name" or "name (op version)"
    local name=${1%% *} ver
    ver=$(dpkg-query -W -f='${Version}\n' "$name" 2>/dev/null | head -1)
    [ -n "$ver" ] || return 1
    [[ $1 =~ \((.+)\ (.+)\) ]] || return 0
    dpkg --compare-versions "$ver" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
}
met() {
    local alt
    IFS='|' read -ra alts <<<"$1"
    for alt in "${alts[@]}"; do
        met_one "$(sed 's/^ *//; s/ *$//' <<<"$alt")" && return 0
    done
    return 1
}
IFS=',' read -ra deps <<<"$depends"
for dep in "${deps[@]}"; do
    dep=$(sed 's/^ *//; s/ *$//' <<<"$dep")
    e2e_check "dependency met here: $dep" met "$dep"
done
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
e2e_check "the package holds what cmake --install puts in place" test "$listed" = "$(printf '%s\n' "${files[@]}" | sort)"

# ---------------------------------------------------------------- the installed program
dpkg -x "$deb" "$root"
e2e_check "every library of the unpacked program is found" bash -c "! ldd '$root/usr/bin/kelvo' | grep -q 'not found'"
e2e_display
# The scratch root's share folder, as the desktop's own would be searched.
export XDG_DATA_DIRS="$root/usr/share:/usr/share"
e2e_start "$root/usr/bin/kelvo"

logo_on() { [ "$(e2e_max "$(e2e_shot logo)" 1920x1000+0+0)" -gt 150 ]; }
e2e_check "the installed program shows its logo" e2e_wait 50 logo_on
box=$(e2e_ink_box "$E2E_DIR/logo.png" 1920x1000+0+0)
w=${box%%x*}; rest=${box#*x}; h=${rest%%+*}; xy=${rest#*+}; x=${xy%%+*}; y=${xy#*+}
cx=$((x + w / 2)); cy=$((y + h / 2))
e2e_check "in the middle of the screen (ink $box)" test $((cx > 940 && cx < 980 && cy > 520 && cy < 560)) -eq 1
bar_on() { s=$(e2e_shot bar); [ "$(e2e_pixel "$s" 845 1045)/$(e2e_pixel "$s" 845 1039)" = "#101010/#000000" ]; }
e2e_check "then its control bar at the bottom" e2e_wait 60 bar_on
# The window carries the icon installed in the scratch root: its pixels hold
# the logo's accent and green (ARGB 0xff0055aa, 0xff33ff33), which the
# toolkit's stand-in icon, shown when the theme has none, does not.
ours=0
for w in $(xdotool search --pid "$E2E_PID" 2>/dev/null); do
    n=$(xprop -id "$w" -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | tr ',' '\n' | tr -d ' ' |
        grep -c -xE '4278212010|4281597747')
    [ "$n" -gt "$ours" ] && ours=$n
done
e2e_check "its window shows the installed icon ($ours pixels of its colours)" test "$ours" -gt 100

xdotool mousemove 300 300 key ctrl+q
quit() { [ "$(e2e_pixel "$(e2e_shot quit)" 960 890)" = "#0055AA" ]; }
e2e_check "Ctrl+Q opens the quit dialog" e2e_wait 30 quit
xdotool mousemove $((810 + 73 + 30)) $((890 + 110 + 10)) click 1
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "Confirm ends it" e2e_wait 50 ended
wait "$E2E_PID"; code=$?; E2E_PID=""
e2e_check "with exit code 0" test "$code" -eq 0
e2e_end
