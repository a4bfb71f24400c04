#!/usr/bin/env bash
# Fails when two of the project's static libraries define the same external function or
# object. A static link takes whichever archive it reads first, so such a pair links without
# a word and one family silently runs the other's routine (two families once each had their
# own `mur5::Calculate_Cooling_vel`). Run by CTest after the build: check_one_definition.sh <build dir>
set -euo pipefail
build_dir=${1:?usage: check_one_definition.sh <build dir>}
found=0
while IFS= read -r line; do
  echo "defined in more than one library: $line" >&2
  found=1
done < <(
  find "$build_dir" -name '*.a' -not -path '*/_deps/*' -print0 |
    while IFS= read -r -d '' lib; do
      # Strong definitions only: inline and template code is weak (W/V) and may repeat.
      nm --defined-only --extern-only "$lib" 2>/dev/null |
        awk -v lib="$lib" 'NF == 3 && $2 ~ /^[TDBR]$/ && $3 != "main" { print $3 "\t" lib }' |
        sort -u
    done |
    sort | awk -F'\t' '$1 == prev && $2 != prevlib { print $1 " (" prevlib ", " $2 ")" }
                       { prev = $1; prevlib = $2 }' | c++filt
)
exit $found
