#!/bin/sh
# Starts Quarlo for the user who runs it.
#
# The game keeps its settings and records in its program folder and a few
# shared files one level up. Installed, the executable sits in a read-only
# system folder shared by everyone, so each user gets a program folder of
# their own under the XDG data home, prepared here on the first start:
# the two empty club files (made by quarlo-club, never by the game), links
# to the installed packs and handbook, and the address of the online
# services. Later starts keep the user's files and only renew the links.
set -eu

fail() {
    echo "quarlo: $*" >&2
    exit 1
}

# Everything else is found relative to this script, so an unpacked copy of
# the package works as well as the installed one.
here=$(dirname "$(readlink -f "$0")")
prefix=$(dirname "$here")
game="$prefix/lib/quarlo/quarlo"
club_tool="$prefix/bin/quarlo-club"
online_tool="$prefix/bin/quarlo-online"
share="$prefix/share/quarlo"

[ -n "${HOME:-}" ] || fail "HOME is not set, so there is no place for your records"
data_home=${XDG_DATA_HOME:-}
# A relative XDG_DATA_HOME is invalid and must be ignored.
case "$data_home" in
    /*) ;;
    *) data_home="$HOME/.local/share" ;;
esac
base="$data_home/quarlo"
dir="$base/Quarlo"

# Records are the user's own: nobody else needs to read them.
umask 077
mkdir -p "$dir" || fail "cannot create the folder $dir"

for club in Quarlo2.clb Quarlo2.net; do
    if [ ! -e "$dir/$club" ]; then
        # A second start at the same moment may have made it meanwhile.
        "$club_tool" init "$dir/$club" || [ -e "$dir/$club" ] || fail "cannot create the club file $dir/$club"
    fi
done

# Packs: a link to each installed one; a pack the user put there (or
# downloaded one level up) wins, and links to packs no longer installed go.
for link in "$dir"/*.dll; do
    if [ -L "$link" ] && [ ! -e "$link" ]; then rm -f "$link"; fi
done
for pack in "$share"/packs/*.dll; do
    [ -e "$pack" ] || continue
    name=${pack##*/}
    if [ ! -e "$dir/$name" ] && [ ! -L "$dir/$name" ]; then
        ln -s "$pack" "$dir/$name" || fail "cannot link the pack $name"
    fi
done

# The handbook follows the installed copy; a real folder of the user's stays.
if [ -L "$dir/Help" ] || [ ! -e "$dir/Help" ]; then
    ln -sfn "$share/Help" "$dir/Help" || fail "cannot link the handbook"
fi

if [ ! -e "$dir/QuarloOnline.ini" ]; then
    if ! "$online_tool" deployment "${QUARLO_SERVER:-http://127.0.0.1:8580}" > "$dir/QuarloOnline.ini.new" ||
        ! mv "$dir/QuarloOnline.ini.new" "$dir/QuarloOnline.ini"; then
        rm -f "$dir/QuarloOnline.ini.new"
        fail "cannot write $dir/QuarloOnline.ini"
    fi
fi

# Downloads from the options land one level up from the current folder.
cd "$dir"
QUARLO_PROGRAM_DIR=$dir
export QUARLO_PROGRAM_DIR
exec "$game" "$@"
