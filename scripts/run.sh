#!/usr/bin/env bash
# Sets up the machine, builds one program with its sample data and starts it.
#   scripts/run.sh          the design program Mur5
#   scripts/run.sh rq       the silencer program RQ
# The build is optimised and has no tests, in build-run/ (the program and its sample data in
# build-run/bin/); when nothing changed, the program starts at once. Without a display the
# program runs under a virtual one (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-mur5}" in
  mur5) program=Mur5 ;;
  rq) program=RQ ;;
  *) echo "usage: scripts/run.sh [mur5|rq]" >&2; exit 2 ;;
esac

bash scripts/setup.sh
build_dir=build-run
# Configured once; later builds re-run CMake by themselves when a CMakeLists.txt changes.
if [ ! -f "$build_dir/build.ninja" ]; then
  echo "First build of $program in $build_dir/ (a few minutes; later runs only rebuild what changed)"
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" --target "$program" sample_data_files | { grep -v '^ninja: no work to do' || true; }

# The program starts in its own folder, as it was installed to run: the silencer program keeps
# its list of chosen silencers (project.nal, the sample list among the sample data) in the
# working folder, and the sample projects lie beside it.
executable="$PWD/$build_dir/bin/$program"
auth="$PWD/$build_dir/xauthority"
cd "$build_dir/bin"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$executable"
fi
exec xvfb-run -a -f "$auth" -s "-screen 0 1600x1000x24" bash -c '
  echo "No display: $1 runs under a virtual display (xvfb-run) on $DISPLAY; Ctrl+C stops it;" \
       "screenshot: DISPLAY=$DISPLAY XAUTHORITY=$2 xwd -root -silent | xwdtopnm -quiet | pnmtopng > shot.png"
  exec "$3"' run "$program" "$auth" "$executable"
