#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds
# (default 30), starting from a corpus of the bundled examples and the data
# files of the end-to-end cases. Prints the executions of each target and
# stops at the first finding, which libFuzzer writes as crash-*, timeout-* or
# leak-* in build/fuzz/findings/.
#   fuzz/run.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

# Absolute paths: the program targets work in a directory of their own.
bin=$PWD/build/fuzz/fuzz
corpus=$PWD/build/fuzz/corpus
findings=$PWD/build/fuzz/findings
mkdir -p "$findings"

# The program targets work in a directory of their own under TMPDIR, in
# memory where there is room, and remove it at their end; a crash or a hang
# skips that, so they get this directory, which goes with the script.
scratch=$(mktemp -d -p /dev/shm calc-fuzz.XXXXXX 2>/dev/null || mktemp -d -p /tmp calc-fuzz.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM

# Each calculator's data file, as the build names it.
declare -A data_file=()
calculators=()
while read -r calc data result; do
  data_file[$calc]=$data
  calculators+=("$calc")
done < build/fuzz/calculators.txt

# The data files of one calculator, from its example and its end-to-end cases.
data_files() {
  find "examples/$1" "tests/$1" -name "${data_file[$1]}" -type f 2>/dev/null
}

fill_corpus() {
  local target=$1 dir=$corpus/$1 n=0
  mkdir -p "$dir"
  case $target in
    reader_fuzz)
      for calc in "${calculators[@]}"; do
        for f in $(data_files "$calc"); do cp "$f" "$dir/$calc-$((n++))"; done
      done ;;
    editing_fuzz)
      head -c 64 /dev/zero > "$dir/zeros" ;;
    *_fuzz)
      local calc=${target%_fuzz}
      # The first byte says whether an old result file is there (bit 0) and
      # whether the input also runs with a console that fails (bit 1).
      for f in $(data_files "$calc"); do
        { printf '\0'; cat "$f"; } > "$dir/new-$n"
        { printf '\1'; cat "$f"; } > "$dir/old-$n"
        { printf '\3'; cat "$f"; } > "$dir/old-console-full-$((n++))"
      done ;;
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(reader_fuzz editing_fuzz)
  for calc in "${calculators[@]}"; do targets+=("${calc}_fuzz"); done
fi

# An input that runs for ten minutes is a hang, which libFuzzer reports as a
# timeout-* finding.  Only a hang comes near it: one input takes milliseconds,
# and a few seconds at the most on a busy machine.
hang_seconds=600

status=0
for target in "${targets[@]}"; do
  fill_corpus "$target"
  log=build/fuzz/$target.log
  if TMPDIR=$scratch "$bin/$target" -max_total_time="$seconds" -timeout="$hang_seconds" -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/$target-" "$corpus/$target" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    printf '%-16s %12s executions, no finding\n' "$target" "$runs"
  else
    printf '%-16s FINDING, see %s and %s\n' "$target" "$log" "$findings"
    tail -n 30 "$log"
    status=1
  fi
done
exit $status
