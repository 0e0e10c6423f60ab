#!/usr/bin/env bash
# Load figures of quarlo-server on this machine, the load on the same machine
# (loopback only), score-table reads (POST /ranking gid=80, 200 rows):
#   1. 8 busy connections
#   2. 64 busy connections
#   3. 64 busy connections while 10,000 idle keep-alive connections are held
#   4. 10,000 busy connections
#   5. 64 busy connections while 1,000 clients send one byte a second
# Each run prints wrk's requests per second, its p50/p99 and its errors.
#   bench/server_load.sh [--server BIN] [--db sqlite|postgresql] [--seconds N] [--build DIR] [-- SERVER FLAGS]
# --server picks another quarlo-server binary (to compare with an older one);
# flags after "--" go to the server (e.g. -- --network-threads 2).
# wrk comes from Debian; the script installs it when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
server=""
extra=()
db=sqlite
seconds=10
while [ $# -gt 0 ]; do
  case "$1" in
    --server) server=$2; shift 2 ;;
    --db) db=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
server=${server:-$build/bin/quarlo-server}
holder=$build/bin/quarlo-idle-holder
for f in "$server" "$holder"; do
  [ -x "$f" ] || { echo "build first: $f is missing" >&2; exit 1; }
done
if ! command -v wrk >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends wrk >/dev/null
fi
ulimit -n "$(ulimit -Hn)"

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  [ "$db" = postgresql ] && tools/test-postgres.sh stop "$work/pg" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

target="$work/bench.sqlite"
if [ "$db" = postgresql ]; then
  tools/test-postgres.sh start "$work/pg" >/dev/null
  target=$(cat "$work/pg/url")
fi

port=$((20000 + RANDOM % 20000))
flags=(--listen "127.0.0.1:$port" --db "$target" --data "$work/data" --tables-base-port $((port + 100))
       --rate-limit 0 --quiet)
# Every load comes from one address here: no cap per address (newer servers).
if "$server" --help | grep -q connections-per-address; then flags+=(--connections-per-address 0); fi
"$server" "${flags[@]}" "${extra[@]}" &
server_pid=$!
for _ in $(seq 1 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

post() {  # path body: one request, answer discarded
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'POST %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n%s' \
    "$1" "${#2}" "$2" >&3
  cat <&3 >/dev/null
  exec 3<&-
}
for i in $(seq 0 199); do
  post /ranking "gid=80&nick=P$i&city=Moscow&country=1-001&score=$(( (i * 37) % 1400 - 700 ))&R7=M&R8=5.7f&R9=#&R10=#*"
done

cat > "$work/read.lua" <<'LUA'
wrk.method = "POST"
wrk.body = "gid=80"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA

# wrk's output boiled down to one line.
run() {  # label connections [timeout]
  local label=$1 connections=$2 timeout=${3:-2s}
  local out
  out=$(wrk -t2 -c"$connections" -d"${seconds}s" --timeout "$timeout" --latency -s "$work/read.lua" \
        "http://127.0.0.1:$port/ranking" 2>&1 || true)
  local rps p50 p99 requests errors
  rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p50=$(awk '$1 == "50%" {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  requests=$(awk '/requests in/ {print $1}' <<<"$out")
  errors=$(grep -o 'Socket errors:.*' <<<"$out" || echo "Socket errors: none")
  printf '%-44s %10s req/s  p50 %-9s p99 %-9s %s requests; %s\n' "$label" "${rps:-0}" "${p50:--}" "${p99:--}" \
    "${requests:-0}" "$errors"
}

echo "quarlo-server load: $server ${extra[*]}, $db, ${seconds} s a run, $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg)"
run "8 connections" 8
run "64 connections" 64
"$holder" "$port" 10000 $((seconds + 8)) > "$work/idle.txt" &
holder_pid=$!
sleep 5  # all of them connected and answered once
run "64 connections + 10000 idle keep-alive" 64
wait "$holder_pid" || true
echo "    $(cat "$work/idle.txt")"
run "10000 connections" 10000 10s
"$holder" "$port" 1000 $((seconds + 3)) --slow > "$work/slow.txt" &
holder_pid=$!
sleep 2
run "64 connections + 1000 slow clients" 64
wait "$holder_pid" || true
echo "    $(cat "$work/slow.txt")"
