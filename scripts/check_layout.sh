#!/usr/bin/env bash
# Fails when a tracked C++ file is not in the layout of the root .clang-format, naming each.
# Mend with `clang-format -i <file>`.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: run scripts/setup.sh" >&2
  exit 1
fi
off=$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run 2>&1 \
  | sed -n 's/^\([^:]*\.\(cpp\|h\)\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$off" ]; then
  printf '%s: not in the project layout (clang-format -i)\n' $off
  exit 1
fi
