#pragma once
// Compares a text produced by a test (a recorded drawing's Dump(), a report) with a reference
// file committed beside the test, and on a mismatch prints a line diff.
//
//   EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), "design/grille/testdata/x.ref"));
//
// A relative path is taken from the source tree (AIR_SOURCE_DIR, set by ctest; otherwise the
// tree this was built from). The reference's first line is a header saying how to regenerate
// it; it is not compared. With AIR_UPDATE_REFERENCES=1 in the environment the reference is
// written from the actual text (header included) and the check passes; review the change with
// git diff before committing it.

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/source_tree.h"

namespace air_testing {

::testing::AssertionResult MatchesReference(const std::string& actual,
                                            const std::string& referencePath);

// Compares `actual` byte for byte with a golden file in a legacy format (a saved project):
// the whole file counts, first line included, and AIR_UPDATE_REFERENCES never rewrites it, since
// its bytes are the format that old files rely on (the folder's README says where they come
// from). A mismatch prints the same line diff as MatchesReference.
::testing::AssertionResult MatchesGoldenFile(const std::string& actual,
                                             const std::string& goldenPath);

// A line diff of `expected` against `actual`: lines only in `expected` start with "-", lines
// only in `actual` with "+", each with its line number in its own text (a reference counts
// from the line after its header); at most `maxLines` lines are shown.
// Empty when the texts are equal.
std::string LineDiff(const std::string& expected, const std::string& actual, int maxLines = 40);

}  // namespace air_testing
