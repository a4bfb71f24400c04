/*
 * Checks the conversion between UTF-8 and code page 1251 in both directions, against byte strings
 * written out by hand. Text the code page can hold must come back unchanged with a count of zero.
 * Anything else must become '?' and be counted, without stopping the conversion of what follows.
 */
#include "platform/core/cp1251.h"

#include <gtest/gtest.h>

namespace platform {
namespace cp1251_test {
namespace {

// Byte values from the code page 1251 table.
TEST(Cp1251, RussianTextRoundTrip) {
  const std::string utf8 = "Информация: Ёлка ёж, №5 — «тест» € 20°";
  // The literal is split before "5" because a hex escape takes every hex digit after it: "\xB95"
  // would be one escape.
  const std::string cp1251 =
      "\xC8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFF: \xA8\xEB\xEA\xE0 \xB8\xE6, \xB9"
      "5 \x97 \xAB\xF2\xE5\xF1\xF2\xBB \x88 20\xB0";
  Cp1251Text out = Utf8ToCp1251(utf8);
  EXPECT_EQ(out.bytes, cp1251);
  EXPECT_EQ(out.replaced, 0);
  EXPECT_EQ(Cp1251ToUtf8(cp1251), utf8);
}

TEST(Cp1251, EveryByteSurvivesReadAndWrite) {
  std::string all;
  // Starts at 1, as NUL has its own row in the table below; 0x98, which the code page leaves
  // unassigned, must survive too.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  Cp1251Text back = Utf8ToCp1251(Cp1251ToUtf8(all));
  EXPECT_EQ(back.bytes, all);
  EXPECT_EQ(back.replaced, 0);
}

TEST(Cp1251, UnrepresentableAndMalformedBecomeQuestionMarks) {
  struct Case {
    int line;
    std::string utf8;
    std::string expected;
    // One per character the code page lacks, but malformed input counts by broken piece: the
    // cut-off E2 82 gives 1, while ED A0 80, where A0 cannot follow ED, gives 3.
    int replaced;
  } cases[] = {
      {__LINE__, "", "", 0},
      {__LINE__,
       "a\xE4\xB8\xAD"
       "b",
       "a?b", 1},                                                     // a Chinese character
      {__LINE__, "\xF0\x9F\x98\x80\xD0\x96", "?\xC6", 1},             // emoji, then Ж
      {__LINE__, "\xC3\xA9t\xC3\xA9", "?t?", 2},                      // é is not in 1251
      {__LINE__, "x\xFFy", "x?y", 1},                                 // stray byte
      {__LINE__, "x\x80\x80y", "x??y", 2},                            // lone continuation bytes
      {__LINE__, "x\xE2\x82", "x?", 1},                               // cut short at the end
      {__LINE__, "x\xE2\x82y", "x?y", 1},                             // cut short in the middle
      {__LINE__, "\xC0\xAF", "??", 2},                                // overlong '/'
      {__LINE__, "\xED\xA0\x80z", "???z", 3},                         // UTF-16 surrogate
      {__LINE__, std::string("a\0b", 3), std::string("a\0b", 3), 0},  // NUL is kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Cp1251Text out = Utf8ToCp1251(c.utf8);
    EXPECT_EQ(out.bytes, c.expected);
    EXPECT_EQ(out.replaced, c.replaced);
  }
}

TEST(Cp1251, LongTextConvertsWhole) {
  std::string utf8, cp1251;
  for (int i = 0; i < 3000; ++i) {
    // Adds 2 + 2 + 3 = 7 bytes for 3 of output, so 21000 bytes must come out as 9000.
    utf8 += "Жж\xE4\xB8\xAD";
    cp1251 += "\xC6\xE6?";
  }
  Cp1251Text out = Utf8ToCp1251(utf8);
  EXPECT_EQ(out.bytes, cp1251);
  EXPECT_EQ(out.replaced, 3000);
  EXPECT_EQ(Cp1251ToUtf8("\xC6\xE6"), "Жж");
}

}  // namespace
}  // namespace cp1251_test
}  // namespace platform
