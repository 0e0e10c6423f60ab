#!/usr/bin/env bash
# CPU cost of the animated screens: the intro, the main menu and the idle
# table, each at 760 x 500 and full screen, under a virtual display. Each
# figure is the game process's own CPU ticks over ten seconds. The menu
# shows the holiday calendar when the calendar pack has been built.
#   bench/anim_cpu.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
bin=$build/bin/quarlo-anim-cpu
club=$build/bin/quarlo-club
[ -x "$bin" ] || { echo "build first: $bin is missing" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Quarlo"
"$club" init "$work/Quarlo/Quarlo2.clb"
"$club" init "$work/Quarlo/Quarlo2.net"
# The menu with its holiday calendar, as make run lays it out.
cal=$build/packs/QovCalendar01.dll
[ -e "$cal" ] && cp "$cal" "$work/Quarlo/"
for screen in intro menu table; do
  for mode in 1 2; do
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" "$screen" "$mode" "$work/Quarlo" 2>/dev/null
  done
done
