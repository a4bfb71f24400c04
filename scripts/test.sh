#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   scripts/test.sh             optimised build in build/, as a packager builds (no precompiled
#                               headers), with each test source also checked alone
#   scripts/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#                               (Debug, precompiled headers)
# The two builds differ on purpose: a source that forgets an include compiles with the
# precompiled headers, or after another test source of its batch, and fails in the first build;
# code that only misbehaves when optimised fails its tests there. Both compile each test binary
# as one unit (AIR_UNITY_BATCH=0): every clash of names between its test sources shows at once,
# and the shared headers and templates are compiled once per binary (the optimised build's
# tests took about 60 % of the CPU time of batches of eight). A build folder configured
# otherwise (an older build/ in Debug) is configured again; later builds re-run CMake by
# themselves when a CMakeLists.txt changes. Compiles go through ccache, shared by every folder
# and clone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

case "${1:-}" in
  "")
    build_dir=build
    settings=(-DCMAKE_BUILD_TYPE=Release -DAIR_PCH=OFF -DAIR_CHECK_TESTS_ALONE=ON
              -DAIR_UNITY_BATCH=0 -DAIR_SANITIZE=OFF)
    ;;
  --sanitize)
    build_dir=build-asan
    settings=(-DCMAKE_BUILD_TYPE=Debug -DAIR_PCH=ON -DAIR_CHECK_TESTS_ALONE=OFF
              -DAIR_UNITY_BATCH=0 -DAIR_SANITIZE=ON)
    ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac

# Whether the folder's cache holds every one of `settings` (NAME:TYPE=value lines).
configured_so() {
  local cache=$build_dir/CMakeCache.txt setting name value
  [ -f "$build_dir/build.ninja" ] && [ -f "$cache" ] || return 1
  for setting in "${settings[@]}"; do
    name=${setting#-D}
    value=${name#*=}
    name=${name%%=*}
    grep -qx "$name:[A-Z]*=$value" "$cache" || return 1
  done
}
if ! configured_so; then
  cmake -S . -B "$build_dir" -G Ninja "${settings[@]}" >/dev/null
fi
jobs=$(nproc)
start=$SECONDS
cmake --build "$build_dir" -j "$jobs"
echo "$build_dir: built in $((SECONDS - start)) s"
# The long run of the property tests (label properties_long) is run on its own.
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" -LE properties_long
