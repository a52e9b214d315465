#!/usr/bin/env bash
# Start-up benchmark, not a test: the instructions (valgrind's callgrind, the
# whole process from its first instruction) of one run of each calculator on
# its bundled example, beside a minimal static C program (bench/floor.c) that
# reads the same data file and writes the same bytes to the console and the
# result file.  Needs valgrind and a C compiler that links statically.
#   bench/run.sh [build-dir]      (default build/default, built beforehand)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/default}")
src=$PWD
cc=${CC:-cc}

[ -f "$build/calculators.txt" ] || { echo "no $build/calculators.txt: configure it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of one run of $1 in the folder $2.
instructions() {
  (cd "$2" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" >/dev/null 2>"$work/valgrind.txt") ||
    { cat "$work/valgrind.txt" >&2; return 1; }
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/valgrind.txt"
}

printf '%-10s %12s %12s %7s\n' calculator program 'static C' ratio
# The calculators and their files, as the build names them.
while read -r -u 3 calc data result; do
  program=$build/$calc/$calc
  [ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

  # The calculator's bytes, from a plain run.
  mkdir -p "$work/$calc/run" "$work/$calc/prog" "$work/$calc/floor"
  cp "$src/examples/$calc/"* "$work/$calc/run/"
  (cd "$work/$calc/run" && "$program" >"$work/$calc/console")
  cp "$work/$calc/run/$result" "$work/$calc/result"

  "$cc" -O2 -static -DDATA_FILE="\"$data\"" -DRESULT_FILE="\"$result\"" \
    -DCONSOLE_BYTES="\"$work/$calc/console\"" -DRESULT_BYTES="\"$work/$calc/result\"" \
    "$src/bench/floor.c" -o "$work/$calc/floor-program"

  cp "$src/examples/$calc/"* "$work/$calc/prog/"
  cp "$src/examples/$calc/"* "$work/$calc/floor/"
  n_prog=$(instructions "$program" "$work/$calc/prog")
  n_floor=$(instructions "$work/$calc/floor-program" "$work/$calc/floor")

  # Both must have left the same bytes.
  (cd "$work/$calc/floor" && "$work/$calc/floor-program" >"$work/$calc/floor-console")
  cmp -s "$work/$calc/console" "$work/$calc/floor-console" &&
    cmp -s "$work/$calc/prog/$result" "$work/$calc/floor/$result" ||
    { echo "$calc: the C program's bytes differ from the calculator's" >&2; exit 1; }

  printf '%-10s %12s %12s %7s\n' "$calc" "$n_prog" "$n_floor" \
    "$(awk -v a="$n_prog" -v b="$n_floor" 'BEGIN { printf "%.1f", a / b }')"
done 3<"$build/calculators.txt"
