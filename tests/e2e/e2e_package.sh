#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kelvo as a desktop program: `cmake --install` puts the program, its manual
# page, its desktop entry, its icon in the theme's sizes, its metainfo and its
# language files in place, each valid for the desktop's own tools;
# `dpkg-buildpackage -b`, run on a copy of the source tree, builds the package
# of the same files, which lintian passes but for the one tag the README
# explains; installed with apt-get, the program opens a SubRip file named on
# its command line, `man kelvo` shows its page, and apt-get removes it all.
# Usage: e2e_package.sh BUILD_DIR SOURCE_DIR DATA_DIR
source "$(dirname "$0")/e2e_lib.sh"
build=$1
src=$2
data=$3
id=org.kelvo.Kelvo
inst=$E2E_DIR/inst
root=$E2E_DIR/root

# What every install holds, below the prefix /usr.
files=(
    usr/bin/kelvo
    usr/share/man/man1/kelvo.1
    usr/share/kelvo/Kelvo_Lang_En.txt
    usr/share/kelvo/Kelvo_Lang_Fr.txt
    usr/share/kelvo/Kelvo_Help_En.htm
    usr/share/kelvo/Kelvo_Help_Fr.htm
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
e2e_check "the entry starts the installed program with the file opened" test "$(entry Exec)" = "kelvo %f"
e2e_check "the entry opens SubRip files" test "$(entry MimeType)" = "application/x-subrip;"
e2e_check "the entry names the installed icon" test "$(entry Icon)" = "$id"
e2e_check "the metainfo launches the entry" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$inst/usr/share/metainfo/$id.metainfo.xml"
e2e_check "the metainfo names the licence" grep -q "<project_license>GPL-3.0-or-later</project_license>" "$inst/usr/share/metainfo/$id.metainfo.xml"
e2e_check "the metainfo names this release" grep -q "<release version=\"$("$build/kelvo" --version | sed 's/^kelvo //')\" date=\"" "$inst/usr/share/metainfo/$id.metainfo.xml"
e2e_check "the manual page is a page" bash -c "MANWIDTH=80 man -l '$inst/usr/share/man/man1/kelvo.1' 2>/dev/null | grep -q '^SYNOPSIS'"
for size in 48 128 256; do
    e2e_check "icon ${size}x$size" test "$(identify -format '%wx%h' "$inst/usr/share/icons/hicolor/${size}x$size/apps/$id.png")" = "${size}x$size"
done
# The scalable icon is the same drawing: as the desktop draws it, it matches
# the 256 px picture but for the edges' smoothing.
rsvg-convert -w 256 -h 256 "$inst/usr/share/icons/hicolor/scalable/apps/$id.svg" -o "$E2E_DIR/svg.png"
differ=$(compare -metric AE -fuzz 10% "$E2E_DIR/svg.png" "$inst/usr/share/icons/hicolor/256x256/apps/$id.png" null: 2>&1)
e2e_check "the SVG icon draws as the PNG icon ($differ pixels differ)" test "${differ:-99999}" -lt 100

# ---------------------------------------------------------------- dpkg-buildpackage -b
# On a copy: the package's files land beside the tree, never beside the
# source tree itself.
tree=$E2E_DIR/deb/kelvo
mkdir -p "$tree"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$src" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
        xargs -0 -r cp --parents -t "$tree")
else
    tar -C "$src" --exclude=./build --exclude='./build-*' -cf - . | tar -C "$tree" -xf -
fi
jobs=$(nproc); [ "$jobs" -gt 6 ] && jobs=6
e2e_check "dpkg-buildpackage -b builds the package" \
    bash -c "cd '$tree' && dpkg-buildpackage -b -uc -us -j$jobs >'$E2E_DIR/deb.log' 2>&1 || { tail -40 '$E2E_DIR/deb.log'; false; }"
e2e_check "the program alone: no test or bench built" bash -c "! grep -qE 'Linking CXX executable (tst|bench|fuzz)_' '$E2E_DIR/deb.log'"
debs=("$E2E_DIR"/deb/kelvo_*.deb)
e2e_check "one package: ${debs[*]##*/}" test ${#debs[@]} -eq 1 -a -f "${debs[0]}"
deb=${debs[0]}
# No error, no warning, but the maintainer's address the project does not have.
lintian --fail-on none "$deb" >"$E2E_DIR/lintian.txt" 2>&1
grep -E '^[EW]: ' "$E2E_DIR/lintian.txt" | sed 's/^/     lintian: /'
e2e_check "lintian: no error or warning but malformed-contact Maintainer" \
    test "$(grep -E '^[EW]: ' "$E2E_DIR/lintian.txt")" = "E: kelvo: malformed-contact Maintainer Kelvo developers <>"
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
    # A virtual package (qt6-websockets-abi): what an installed package
    # provides under that name, at the version it gives.
    [ -n "$ver" ] || ver=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
        sed -n 's/^ii *|//p' | tr ',' '\n' | sed -n "s/^ *$name (= \(.*\)) *\$/\1/p" | head -1)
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
# What cmake --install puts in place, the documents compressed as Debian
# does, with the package's changelog, copyright and lintian overrides.
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
want=$(printf '%s\n' "${files[@]}" usr/share/doc/kelvo/changelog.gz usr/share/doc/kelvo/copyright usr/share/lintian/overrides/kelvo |
       sed 's|^usr/share/man/man1/kelvo.1$|&.gz|; s|^usr/share/doc/kelvo/README.md$|&.gz|' | sort)
e2e_check "the package holds what cmake --install puts in place" test "$listed" = "$want"
[ "$listed" = "$want" ] || diff <(echo "$want") <(echo "$listed") | sed 's/^/     /'
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/kelvo/copyright >"$E2E_DIR/copyright"
e2e_check "its copyright file is machine-readable, GPL-3+" bash -c \
    "head -1 '$E2E_DIR/copyright' | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' && grep -qx 'License: GPL-3+' '$E2E_DIR/copyright'"

# ---------------------------------------------------------------- installed on this machine
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
if ! "${as_root[@]}" true 2>/dev/null; then
    echo "skip - installing the package needs root (or sudo without a password)"
    e2e_end
    exit 0
fi
# A suite of another build tree on this machine may be installing it too:
# one at a time, and apt-get waits for dpkg's lock rather than failing.
if exec 8>>/tmp/kelvo-e2e-package.lock 2>/dev/null; then
    e2e_check "no other suite installs the package meanwhile" flock -w 600 8
fi
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
if dpkg-query -W -f='${Status}' kelvo 2>/dev/null | grep -q 'install ok installed'; then
    echo "skip - a kelvo package is installed here already: it is left as it is"
    e2e_end
    exit 0
fi
removed=""
remove() { [ -n "$removed" ] || "${apt[@]}" remove -y kelvo >"$E2E_DIR/remove.log" 2>&1; removed=1; }
trap 'remove; e2e_cleanup' EXIT
installs() { "${apt[@]}" install -y "$deb" >"$E2E_DIR/apt.log" 2>&1 || { tail -20 "$E2E_DIR/apt.log"; false; }; }
e2e_check "apt-get installs it" installs
e2e_check "kelvo is on the path" test "$(command -v kelvo)" = /usr/bin/kelvo
e2e_check "kelvo --version" test "$(kelvo --version)" = "$("$build/kelvo" --version)"
e2e_check "man kelvo shows its page" bash -c "MANWIDTH=80 man kelvo 2>/dev/null | grep -q 'kelvo \[options\] \[FILE\]'"
e2e_check "every library of the installed program is found" bash -c "! ldd /usr/bin/kelvo | grep -q 'not found'"

e2e_display
cp "$data/e2e_timer.srt" "$E2E_DIR/timer.srt"
e2e_start kelvo "$E2E_DIR/timer.srt"

logo_on() { [ "$(e2e_max "$(e2e_shot logo)" 1920x1000+0+0)" -gt 150 ]; }
e2e_check "the installed program shows its logo" e2e_wait 50 logo_on
box=$(e2e_ink_box "$E2E_DIR/logo.png" 1920x1000+0+0)
w=${box%%x*}; rest=${box#*x}; h=${rest%%+*}; xy=${rest#*+}; x=${xy%%+*}; y=${xy#*+}
cx=$((x + w / 2)); cy=$((y + h / 2))
e2e_check "in the middle of the screen (ink $box)" test $((cx > 940 && cx < 980 && cy > 520 && cy < 560)) -eq 1
# The window carries the icon installed in the theme: its pixels hold the
# logo's accent and green (ARGB 0xff0055aa, 0xff33ff33), which the
# toolkit's stand-in icon, shown when the theme has none, does not.
ours=0
for win in $(xdotool search --pid "$E2E_PID" 2>/dev/null); do
    n=$(xprop -id "$win" -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | tr ',' '\n' | tr -d ' ' |
        grep -c -xE '4278212010|4281597747')
    [ "$n" -gt "$ours" ] && ours=$n
done
e2e_check "its window shows the installed icon ($ours pixels of its colours)" test "$ours" -gt 100

# The file given opens when the logo has gone, after the settings choice.
grid() { s=$(e2e_shot grid); [ "$(e2e_count "$s" 1920x400+0+640 '#222222')" -gt 20000 ]; }
e2e_wait 60 e2e_splash_gone
nogrid() { [ "$(e2e_count "$(e2e_shot choice)" 1920x400+0+640 '#222222')" -lt 20000 ]; }
e2e_check "no grid before the settings are chosen" nogrid
e2e_confirm_settings
e2e_check "the SubRip file of its command line opens: the grid shows its titles" e2e_wait 50 grid
shot=$E2E_DIR/grid.png
e2e_check "the bar takes its timer layout (778 px)" test "$(e2e_pixel "$shot" 570 1060)/$(e2e_pixel "$shot" 571 1060)/$(e2e_pixel "$shot" 1348 1060)/$(e2e_pixel "$shot" 1349 1060)" = "#000000/#101010/#101010/#000000"

xdotool mousemove 300 300 key ctrl+q
quit() { [ "$(e2e_pixel "$(e2e_shot quit)" 960 890)" = "#0055AA" ]; }
e2e_check "Ctrl+Q opens the quit dialog" e2e_wait 30 quit
xdotool mousemove $((810 + 73 + 30)) $((890 + 110 + 10)) click 1
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_check "Confirm ends it" e2e_wait 50 ended
wait "$E2E_PID"; code=$?; E2E_PID=""
e2e_check "with exit code 0" test "$code" -eq 0

remove
e2e_check "apt-get removes it" bash -c "! dpkg-query -W -f='\${Status}' kelvo 2>/dev/null | grep -q 'install ok installed'"
e2e_check "and its files" bash -c "[ ! -e /usr/bin/kelvo ] && [ ! -e /usr/share/man/man1/kelvo.1.gz ] && [ ! -e /usr/share/kelvo ]"
e2e_end
