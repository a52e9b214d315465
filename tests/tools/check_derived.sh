#!/usr/bin/env bash
# Derives the end-to-end cases of every calculator again (tests/*/derive.py)
# and writes the mathematics tables again (common/math/make_tables.py, which
# writes common/math/crmath_tables.hpp), and fails when that changes anything
# below tests/ or common/math/: a file changed, removed or added.  An
# expected file or a table that was edited by hand, or a case folder that no
# script derives, shows up here.
#
#     tests/tools/check_derived.sh        (from any working directory)
#
# Needs python3 and git, and a git checkout; writes no file outside tests/
# and common/math/ except git's own objects.  The comparison is between the
# tree as it stood before the scripts ran and after, untracked files
# included, so it also holds in a checkout with changes not yet committed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The folders the scripts write.
derived=(tests common/math)

# The git tree of those folders as the working tree holds them: every file git
# does not ignore, tracked or not, hashed byte for byte (no line-end
# conversion) through an index of its own.
snapshot() {
    GIT_INDEX_FILE="$scratch/index" git -c core.autocrlf=false add --all -- "${derived[@]}"
    GIT_INDEX_FILE="$scratch/index" git write-tree
    rm -f "$scratch/index"
}

before=$(snapshot)

scripts=(tests/*/derive.py)
if [ ! -f "${scripts[0]}" ]; then
    echo "check_derived: no tests/*/derive.py found" >&2
    exit 1
fi
scripts+=(common/math/make_tables.py)
for script in "${scripts[@]}"; do
    # -B: no bytecode caches beside the scripts.
    python3 -B "$script" >/dev/null
done

after=$(snapshot)

if [ "$before" != "$after" ]; then
    echo "check_derived: running the scripts again changed ${derived[*]}:" >&2
    git --no-pager diff --stat "$before" "$after" >&2
    git --no-pager diff "$before" "$after" >"$scratch/diff"
    head -n 200 "$scratch/diff" >&2
    exit 1
fi
echo "check_derived: ${#scripts[@]} scripts wrote their files again; ${derived[*]} unchanged"
