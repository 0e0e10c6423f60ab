#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a number of seconds each.
#   fuzz/run.sh BUILD_FUZZ_DIR SECONDS
# Each target starts from its seed corpus fuzz/corpus/<name>/ plus what
# earlier runs found (kept in BUILD_FUZZ_DIR/work/<name>/, never in the
# source tree). A crash, leak, sanitizer report or failed property stops the
# target and leaves its input in BUILD_FUZZ_DIR/artifacts/.
set -uo pipefail
dir=$1
seconds=$2
src="$(cd "$(dirname "$0")" && pwd)"

status=0
shopt -s nullglob
targets=("$dir"/*_fuzzer)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $dir" >&2
  exit 1
fi
mkdir -p "$dir/artifacts"
for bin in "${targets[@]}"; do
  name=$(basename "$bin")
  mkdir -p "$dir/work/$name"
  log="$dir/$name.log"
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$dir/artifacts/$name-" "$dir/work/$name" "$src/corpus/$name" >"$log" 2>&1; then
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
    echo "$name: ${runs:-?} runs in ${seconds} s, nothing found"
  else
    echo "$name: FAILED (log: $log)"
    grep -E -A30 'ERROR|runtime error|property failed' "$log" | head -60
    status=1
  fi
done
exit $status
