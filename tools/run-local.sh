#!/usr/bin/env bash
# Runs the game from its program directory with a quarlo-server of its own:
# the server starts on free loopback ports with its database and data folder
# under the build tree, QuarloOnline.ini points the game at it, and the
# server stops when the game closes. With SERVER set (a base address such as
# http://games.example.org:8580) no server is started and the game uses that
# one instead.
#   tools/run-local.sh BUILD_DIR PROGRAM_DIR [PACK...]
set -u
build=$1 rundir=$2
shift 2
online="$build/bin/quarlo-online"
server_bin="$build/bin/quarlo-server"

if [ -n "${SERVER:-}" ]; then
  "$online" deployment "$SERVER" > "$rundir/QuarloOnline.ini" || exit 1
  exec "$rundir/quarlo"
fi

state="$build/run/server"
mkdir -p "$state/data/downloads"
# The handbook and the menu's pages, served under /pages/.
"$(dirname "$0")/site-pages.sh" "$state/data"
# Our packs, so the options' download buttons find them on this server too.
for f in "$@"; do
  [ -e "$build/packs/$f" ] && cp -u "$build/packs/$f" "$state/data/downloads/$f"
done

log="$state/server.log"
pid=""
stop_server() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
}
trap stop_server EXIT
trap 'exit 130' INT TERM

# The HTTP port and the ten table ports above it must all be free: try a few
# bases until the server takes one.
base=""
for try in $(seq 0 29); do
  candidate=$((18580 + try * 20))
  : > "$log"
  "$server_bin" --listen "127.0.0.1:$candidate" --tables-base-port "$candidate" \
    --db "$state/quarlo-server.sqlite" --data "$state/data" 2>>"$log" &
  pid=$!
  for _ in $(seq 1 50); do
    if grep -q "listening on" "$log"; then base=$candidate; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$base" ] && break
  stop_server
  pid=""
done
if [ -z "$base" ]; then
  echo "run: could not start quarlo-server (see $log); the game runs without it" >&2
else
  echo "run: quarlo-server on http://127.0.0.1:$base (log: $log)"
fi
"$online" deployment "http://127.0.0.1:${base:-8580}" > "$rundir/QuarloOnline.ini"
"$rundir/quarlo"
