#!/usr/bin/env bash
# Sets up the machine, builds the programs with their sample data and starts one of them.
#   scripts/run.sh          the design program Mur5
#   scripts/run.sh rq       the silencer program RQ
# Without a display it starts a virtual one (Xvfb), so the program runs headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$(nproc)"

program=Mur5
[ "${1:-}" = "rq" ] && program=RQ
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "build/bin/$program"
fi
exec "build/bin/$program"
