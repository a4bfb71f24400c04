#!/usr/bin/env bash
# Fails when a tracked test source (*_test.cpp) keeps a name where another test source of its
# batch could see it, naming each file. Test sources compile several to a unit: anonymous
# namespaces of one unit merge and an overload of another file could quietly win. So each test
# source holds everything it declares in a namespace named for the file (`namespace
# grille_report_test {` in grille_report_test.cpp, inside the enclosing namespaces); outside it
# only includes, comments and the enclosing namespaces. A macro a test defines is #undef'd
# before the file ends, so that it cannot reach the next file of the unit. Each includes
# <gtest/gtest.h> itself: the check of test sources alone (AIR_CHECK_TESTS_ALONE) precompiles it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*_test.cpp' | xargs -0 awk '
  function fail(line, why) { printf "%s:%d: %s\n", file, line, why; bad = 1 }
  function finish() {
    if (file == "") return
    if (own != 1) fail(1, "needs exactly one `namespace " name " {`, has " own + 0)
    if (!gtest) fail(1, "does not include <gtest/gtest.h> itself")
    for (m in defined) fail(defined[m], "macro " m " is not #undef'"'"'d in the file")
  }
  FNR == 1 {
    finish()
    file = FILENAME; name = file; sub(/.*\//, "", name); sub(/\.cpp$/, "", name)
    own = 0; inside = 0; outside = 0; gtest = 0; delete defined
  }
  $0 == "#include <gtest/gtest.h>" { gtest = 1 }
  $0 == "namespace " name " {" { own++; inside = 1; next }
  $0 == "}  // namespace " name { inside = 0; next }
  /^[ \t]*#[ \t]*define[ \t]/ { m = $0; sub(/^[ \t]*#[ \t]*define[ \t]+/, "", m);
                                sub(/[^A-Za-z0-9_].*/, "", m); defined[m] = FNR }
  /^[ \t]*#[ \t]*undef[ \t]/ { m = $0; sub(/^[ \t]*#[ \t]*undef[ \t]+/, "", m);
                               sub(/[^A-Za-z0-9_].*/, "", m); delete defined[m] }
  inside || outside { next }
  /^[ \t]*$/ || /^[ \t]*(\/\/|\/\*|\*|#)/ { next }
  /^namespace [A-Za-z_][A-Za-z0-9_:]* \{$/ { next }
  /^\}  \/\/ namespace [A-Za-z_][A-Za-z0-9_:]*$/ { next }
  { fail(FNR, "outside `namespace " name " {`: " $0); outside = 1 }
  END {
    finish()
    if (bad) print "Put what a test file declares in a namespace named for the file."
    exit bad
  }'
