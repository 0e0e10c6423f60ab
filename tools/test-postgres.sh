#!/usr/bin/env bash
# A scratch PostgreSQL for the server tests, from Debian's postgresql package.
#   tools/test-postgres.sh start STATE_DIR   initdb + pg_ctl start on 127.0.0.1 (a free port);
#                                            writes STATE_DIR/url for the tests
#   tools/test-postgres.sh stop STATE_DIR    stops it and removes its files
# The cluster lives in a temporary folder. PostgreSQL refuses to run as root,
# so as root it runs as the unprivileged user "nobody".
set -euo pipefail

action=${1:?start or stop}
state=${2:?state folder}
mkdir -p "$state"

bin=""
for dir in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
  if [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ] && [ -x "$dir/postgres" ]; then bin=$dir; break; fi
done
if [ -z "$bin" ]; then
  echo "test-postgres: no PostgreSQL server found under /usr/lib/postgresql (apt-get install postgresql)" >&2
  exit 1
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then as_owner=(runuser -u nobody --); fi

stop() {
  [ -f "$state/data" ] || return 0
  local data
  data=$(cat "$state/data")
  if [ -d "$data/db" ]; then
    "${as_owner[@]}" "$bin/pg_ctl" -D "$data/db" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  case "$data" in /tmp/quarlo-pg.*) rm -rf "$data" ;; esac
  rm -f "$state/data" "$state/url"
}

case "$action" in
  stop)
    stop
    ;;
  start)
    stop  # a cluster left over from an interrupted run
    data=$(mktemp -d /tmp/quarlo-pg.XXXXXX)
    echo "$data" > "$state/data"
    chmod 755 "$data"
    if [ ${#as_owner[@]} -gt 0 ]; then chown nobody "$data"; fi
    if ! "${as_owner[@]}" "$bin/initdb" -D "$data/db" -A trust -U postgres -E UTF8 --locale=C \
        >"$data/initdb.log" 2>&1; then
      cat "$data/initdb.log" >&2
      stop
      exit 1
    fi
    # Scratch data: no fsync. No Unix socket, only loopback TCP.
    for attempt in $(seq 1 20); do
      port=$((20000 + RANDOM % 30000))
      if "${as_owner[@]}" "$bin/pg_ctl" -D "$data/db" -l "$data/server.log" -w -t 30 \
          -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories= -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=400" \
          start >/dev/null 2>&1; then
        echo "postgresql://postgres@127.0.0.1:$port/postgres" > "$state/url"
        echo "test-postgres: PostgreSQL from $bin on 127.0.0.1:$port"
        exit 0
      fi
    done
    tail -20 "$data/server.log" >&2 || true
    stop
    exit 1
    ;;
  *)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
