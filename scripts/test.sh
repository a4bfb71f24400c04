#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   scripts/test.sh             normal build in build/
#   scripts/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
# A build folder is configured once; later builds re-run CMake by themselves when a
# CMakeLists.txt changes. Compiles go through ccache, shared by every folder and clone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build_dir=build
extra=()
case "${1:-}" in
  "") ;;
  --sanitize) build_dir=build-asan; extra=(-DAIR_SANITIZE=ON) ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
jobs=$(nproc)
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${extra[@]}" >/dev/null
fi
start=$SECONDS
cmake --build "$build_dir" -j "$jobs"
echo "$build_dir: built in $((SECONDS - start)) s"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
