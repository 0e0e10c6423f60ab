#!/bin/sh
# Builds the Debian package from a finished build, checks its control data,
# unpacks it into a temporary root and checks that tree (check_install.sh).
#
# usage: package_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$(readlink -f "$1")
src=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/quarlo_*.deb)

fields() { dpkg-deb -f "$deb" "$1"; }
status=0
[ "$(fields Package)" = quarlo ] || { echo "FAULT: package name $(fields Package)"; status=1; }
[ "$(fields Section)" = games ] || { echo "FAULT: section $(fields Section)"; status=1; }
# The run-time libraries come from dpkg-shlibdeps, the fonts from our list.
for dep in libqt6widgets6 libc6 fonts-comic-neue timgm6mb-soundfont; do
    fields Depends | grep -q "$dep" || { echo "FAULT: Depends lacks $dep: $(fields Depends)"; status=1; }
done
# No file of the package is owned by anyone but root, or writable by others.
dpkg-deb -c "$deb" | awk '$2 != "root/root" || substr($1, 9, 1) == "w" { print "FAULT: " $0; bad = 1 } END { exit bad }' ||
    status=1
# The package must not enable the server: no maintainer scripts at all.
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    [ ! -e "$work/control/$script" ] || { echo "FAULT: $script in the package"; status=1; }
done

dpkg-deb -x "$deb" "$work/root"
sh "$src/tests/packaging/check_install.sh" "$work/root" "$src" || status=1
exit $status
