#!/bin/sh
# Checks an installed tree of Quarlo (an unpacked package or a DESTDIR
# install): the files a user's desktop and the launcher rely on, the desktop
# and AppStream data, the handbook, and the launcher's first and later starts
# for two users in temporary homes.
#
# usage: check_install.sh ROOT SOURCE_DIR
# ROOT holds usr/ (and lib/systemd/) as they would be installed in /.
set -eu

root=$(readlink -f "$1")
src=$(readlink -f "$2")
usr="$root/usr"
id=org.quarlo.Quarlo
faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}
need() {
    for f in "$@"; do [ -e "$root/$f" ] || fault "missing /$f"; done
}

# Files.
need usr/games/quarlo usr/lib/quarlo/quarlo \
     usr/bin/quarlo-server usr/bin/quarlo-club usr/bin/quarlo-engine usr/bin/quarlo-pack usr/bin/quarlo-online \
     usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
     usr/share/quarlo/Help/handbook.css usr/share/quarlo/Help/en/index.html usr/share/quarlo/Help/ru/index.html \
     usr/share/man/man6/quarlo.6.gz usr/share/doc/quarlo/copyright usr/share/doc/quarlo/changelog.Debian.gz \
     usr/share/doc/quarlo/README.server.md lib/systemd/system/quarlo-server.service
for tool in quarlo-server quarlo-club quarlo-engine quarlo-pack quarlo-online; do
    need "usr/share/man/man1/$tool.1.gz"
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -e "$icon" ]; then
        fault "missing icon $size"
    elif [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')" != "${size}x${size}" ]; then
        fault "icon $icon is not $size x $size"
    fi
done
for pack in QovCards06A.dll QovCards06B.dll QovCards06C.dll QovBackG03.dll QovCGraph1.dll; do
    need "usr/share/quarlo/packs/$pack"
done
[ -x "$usr/games/quarlo" ] || fault "the launcher is not executable"

# Desktop and AppStream data, the handbook.
desktop-file-validate "$usr/share/applications/$id.desktop" || fault "desktop-file-validate"
grep -qx 'Categories=Game;CardGame;' "$usr/share/applications/$id.desktop" || fault "desktop file categories"
appstreamcli validate --no-net --explain "$usr/share/metainfo/$id.metainfo.xml" || fault "appstreamcli validate"
python3 "$src/tests/packaging/check_handbook.py" "$usr/share/quarlo/Help" || fault "handbook links"
systemd_enable=$(grep -c '^WantedBy=' "$root/lib/systemd/system/quarlo-server.service" || true)
[ "$systemd_enable" = 1 ] || fault "the server unit cannot be enabled"

# The launcher. The game is replaced by a script that notes where and how
# it was started; the tools are the real ones.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mv "$usr/lib/quarlo/quarlo" "$work/real-game"
cat > "$usr/lib/quarlo/quarlo" <<'FAKE'
#!/bin/sh
{ echo "pwd=$(pwd)"; echo "dir=$QUARLO_PROGRAM_DIR"; echo "args=$*"; } > "$QUARLO_PROGRAM_DIR/started"
FAKE
chmod +x "$usr/lib/quarlo/quarlo"
restore() { mv -f "$work/real-game" "$usr/lib/quarlo/quarlo"; rm -rf "$work"; }
trap restore EXIT

start() { # HOME, XDG_DATA_HOME
    env -i PATH=/usr/bin:/bin HOME="$1" XDG_DATA_HOME="$2" "$usr/games/quarlo" --hello
}

first="$work/anna/.local/share/quarlo/Quarlo"
mkdir -p "$work/anna" "$work/boris"
start "$work/anna" "" || fault "first start failed"
[ -d "$first" ] || fault "no program folder $first"
[ "$(stat -c %a "$first")" = 700 ] || fault "the program folder is readable by others"
for club in Quarlo2.clb Quarlo2.net; do
    "$usr/bin/quarlo-club" verify "$first/$club" || fault "$club is not a valid club file"
done
for pack in "$usr"/share/quarlo/packs/*.dll; do
    cmp -s "$pack" "$first/${pack##*/}" || fault "pack ${pack##*/} not reachable from the program folder"
done
[ -f "$first/Help/ru/rules.html" ] || fault "handbook not reachable from the program folder"
grep -q . "$first/QuarloOnline.ini" || fault "no deployment file"
printf 'pwd=%s\ndir=%s\nargs=--hello\n' "$first" "$first" | cmp -s - "$first/started" ||
    { fault "the game was not started in its folder:"; cat "$first/started"; }

# A later start keeps the user's files and renews the links.
echo "played" >> "$first/Quarlo2.clb"
echo "server=http://games.example.org:8580" > "$first/QuarloOnline.ini"
ln -s "$usr/share/quarlo/packs/QovGone.dll" "$first/QovGone.dll"
rm "$first/QovBackG03.dll" && echo "my own" > "$first/QovBackG03.dll"
start "$work/anna" "" || fault "second start failed"
tail -n1 "$first/Quarlo2.clb" | grep -qx played || fault "a later start replaced the club file"
grep -qx 'server=http://games.example.org:8580' "$first/QuarloOnline.ini" || fault "a later start replaced the deployment file"
[ ! -L "$first/QovGone.dll" ] || fault "a link to a pack no longer installed stayed"
grep -qx "my own" "$first/QovBackG03.dll" || fault "the user's own pack was replaced"

# Another user, with an absolute XDG_DATA_HOME, gets a folder of their own;
# a relative one is ignored.
start "$work/boris" "$work/boris/data" || fault "start with XDG_DATA_HOME failed"
"$usr/bin/quarlo-club" verify "$work/boris/data/quarlo/Quarlo/Quarlo2.clb" || fault "second user's club file"
tail -n1 "$work/boris/data/quarlo/Quarlo/Quarlo2.clb" | grep -qx played && fault "two users share a club file"
(cd "$work/boris" && start "$work/boris" "relative") || fault "start with a relative XDG_DATA_HOME failed"
[ -e "$work/boris/.local/share/quarlo/Quarlo/started" ] || fault "a relative XDG_DATA_HOME was not ignored"
[ ! -e "$work/boris/relative" ] || fault "a relative XDG_DATA_HOME was used"

# No home: a message, no folder anywhere.
if env -i PATH=/usr/bin:/bin "$usr/games/quarlo" 2> "$work/nohome.err"; then fault "started without HOME"; fi
grep -q 'HOME is not set' "$work/nohome.err" || fault "no message without HOME"

[ "$faults" = 0 ] || { echo "$faults fault(s)"; exit 1; }
echo "all checks passed"
