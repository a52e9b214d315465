#!/usr/bin/env bash
# Every tracked C++ source is as clang-format writes it, in the style of the
# root .clang-format.  The version is pinned: clang-format 14, from Debian's
# clang-format-14 package, which .ci/run installs; another version may break
# lines differently.
set -euo pipefail
cd "$(dirname "$0")/../.."
format=${CLANG_FORMAT:-clang-format-14}
command -v "$format" >/dev/null || { echo "check_format: $format not found" >&2; exit 1; }
git ls-files -z '*.cpp' '*.hpp' '*.c' '*.h' | xargs -0 "$format" --dry-run --Werror
echo "check_format: every tracked C++ source is formatted"
