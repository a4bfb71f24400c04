#!/bin/sh
# Compiler launcher of the checks of test sources alone (AIR_CHECK_TESTS_ALONE): compiles a
# source with -fsyntax-only, which writes no object file, and on success leaves an empty one
# where the build looks for it. A precompiled header (-x c++-header) compiles as given.
out=
prev=
header=
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  [ "$prev" = "-x" ] && [ "$arg" = "c++-header" ] && header=1
  prev=$arg
done
if [ -n "$header" ] || [ -z "$out" ]; then
  exec "$@"
fi
"$@" -fsyntax-only && : > "$out"
