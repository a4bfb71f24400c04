#!/usr/bin/env bash
# The fuzzing build (clang 16, libFuzzer, ASan + UBSan) in build-fuzz/, and its runs.
#   scripts/fuzz.sh build                    install the tools, configure and build
#   scripts/fuzz.sh check                    build, then fuzz every harness a few seconds (ctest -L fuzz)
#   scripts/fuzz.sh run [RUNS] [HARNESS...]  build, then fuzz the harnesses (all when none is named)
#                                            for RUNS executions each (default 10000000), at most
#                                            AIR_FUZZ_JOBS at once (default 3); logs and findings in
#                                            build-fuzz/logs and build-fuzz/findings; the design
#                                            sweep runs RUNS designs of each of its nine families
# AIR_FUZZ_SANITIZERS=undefined builds without AddressSanitizer (about three times faster for the
# harnesses that allocate much) into AIR_FUZZ_BUILD (default build-fuzz, or build-fuzz-ubsan
# then).
# A finding is an input that crashed or broke a harness's check: fix the fault, then copy the
# input into fuzz/corpus/<harness>/ so that the normal test run replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizers=${AIR_FUZZ_SANITIZERS:-address,undefined}
default_dir=build-fuzz
[ "$sanitizers" = "address,undefined" ] || default_dir=build-fuzz-ubsan
build_dir=${AIR_FUZZ_BUILD:-$default_dir}
harnesses=(number_fuzz cp1251_fuzz bitmap_fuzz product_table_fuzz mur_file_fuzz pro_file_fuzz
           sg_table_fuzz de_table_fuzz dp_table_fuzz list_file_fuzz ranking_table_fuzz
           text_table_fuzz grille_results_fuzz design_sweep_fuzz)

build() {
  bash scripts/setup.sh --fuzz
  cmake -S fuzz/engine -B "$build_dir" -G Ninja -DCMAKE_C_COMPILER=clang-16 \
    -DCMAKE_CXX_COMPILER=clang++-16 -DAIR_FUZZ_SANITIZERS="$sanitizers" >/dev/null
  cmake --build "$build_dir" -j "${AIR_FUZZ_JOBS:-3}"
  # The design sweep computes on the sample product data of the normal build's program folder.
  if [ ! -f build/sample_data.stamp ]; then
    [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build --target sample_data_files
  fi
}

# A harness to run, "name" or "name:family" (the design sweep, one family per run).
run_one() {
  local name=${1%%:*} runs=$2 family=""
  [ "$1" != "$name" ] && family=${1#*:}
  local tag=$name${family:+-family$family}
  local work="$build_dir/corpus/$tag"
  mkdir -p "$work" "$build_dir/findings" "$build_dir/logs"
  # The status is taken inside the if: under set -e a failing fuzzer would otherwise end this
  # function before the finding is reported.
  local status=0
  if AIR_SWEEP_FAMILY=$family "$build_dir/fuzz/$name" -runs="$runs" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build_dir/findings/$tag-" \
      "$work" "fuzz/corpus/$name" >"$build_dir/logs/$tag.log" 2>&1; then
    :
  else
    status=$?
  fi
  local done_line input
  done_line=$(grep -E '^Done [0-9]+ runs' "$build_dir/logs/$tag.log" | tail -1 || true)
  input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$build_dir/logs/$tag.log" | tail -1 || true)
  if [ $status -eq 0 ]; then
    echo "$tag: ${done_line:-finished}"
  else
    echo "$tag: FINDING (exit $status) ${input:-(no input written)}, see $build_dir/logs/$tag.log"
  fi
  return $status
}

case "${1:-}" in
  build)
    build
    ;;
  check)
    build
    ctest --test-dir "$build_dir" -L fuzz --output-on-failure -j "${AIR_FUZZ_JOBS:-3}"
    ;;
  run)
    build
    runs=${2:-10000000}
    shift $(( $# >= 2 ? 2 : 1 ))
    [ $# -gt 0 ] && harnesses=("$@")
    # The design sweep runs once per family (slot, round slot, wall, ceiling, duct nozzles,
    # grilles, ceiling, swirl and variable diffusers), each for RUNS designs.
    runs_of=()
    for name in "${harnesses[@]}"; do
      if [ "$name" = design_sweep_fuzz ]; then
        for family in 0 1 2 3 4 5 6 7 8; do runs_of+=("design_sweep_fuzz:$family"); done
      else
        runs_of+=("$name")
      fi
    done
    failed=0
    pids=()
    for name in "${runs_of[@]}"; do
      while [ "$(jobs -rp | wc -l)" -ge "${AIR_FUZZ_JOBS:-3}" ]; do wait -n || failed=1; done
      run_one "$name" "$runs" &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    exit $failed
    ;;
  *)
    sed -n '2,10p' "$0"
    exit 2
    ;;
esac
