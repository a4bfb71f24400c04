#include "silencer/core/product_tables.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/text.h"
#include "platform/core/text_file.h"
#include "platform/testing/fixture_files.h"

namespace rq {
namespace product_tables_test {
namespace {

using air_testing::TempFolder;
using air_testing::WriteBytes;

// Fixture files are built from functions of the 0-based block k, row r and column j. Squares
// along the grids make the interval matter: between columns 6 and 7 the mean is 42.5, while
// the interval below would give 41.5 and the one above 55.5.
using IntCell = std::function<int(int k, int r, int j)>;
using FloatCell = std::function<double(int r, int c)>;

std::string BlocksText(int rows, const IntCell& cell, const std::string& separator = "",
                       const std::string& remark = "", const std::string& lineEnd = "\r\n") {
  std::string text;
  for (int k = 0; k < kLengthBlocks; ++k) {
    if (k > 0) text += separator + lineEnd;
    for (int r = 0; r < rows; ++r) {
      for (int j = 0; j < kGapColumns; ++j)
        text += platform::Format(j ? " %d" : "%d", cell(k, r, j));
      text += remark + lineEnd;
    }
  }
  return text;
}

std::string FlowNoiseText(const FloatCell& cell) {
  std::string text;
  for (int r = 0; r < kFlowNoiseRows; ++r) {
    for (int c = 0; c < kFlowNoiseColumns; ++c)
      text += platform::Format(c ? " %.2f" : "%.2f", cell(r, c));
    text += "\r\n";
  }
  return text;
}

// The first `count` lines of a text; the text with its line `number` (from 1) replaced.
std::string FirstLines(const std::string& text, int count) {
  size_t end = 0;
  for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

std::string ReplaceLine(const std::string& text, int number, const std::string& line) {
  size_t begin = FirstLines(text, number - 1).size();
  return text.substr(0, begin) + line + text.substr(text.find('\r', begin));
}

int Attenuation(int k, int r, int j) { return 1000 * r + 100 * k * k + j * j; }
int Pressure(int k, int r, int j) { return 10000 * k * k + 100 * r * r + j * j; }

// Air-flow noise rows (5, s1) (5, s2) (10, s1) (10, s2) (20, s1) (20, s2); column c adds c dB.
double FlowNoise(int r, int c) {
  const double rows[] = {40, 46, 55, 61, 70, 76};
  return rows[r] + c;
}

class ProductTablesTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    WriteBytes(m_folder.File(name), text);
  }
  void WriteAll() {
    for (const char* d : {"100", "200"}) {
      for (const char* series : {"2", "3"}) {
        Write(std::string("de") + d + series + ".dat", BlocksText(kBandCount, Attenuation));
        Write(std::string("dp") + d + series + ".dat", BlocksText(kVelocityRows, Pressure));
      }
      Write(std::string("sg") + d + ".dat", FlowNoiseText(FlowNoise));
    }
  }
  std::string Folder() const { return m_folder.Path(); }
  std::string File(const std::string& name) const { return m_folder.File(name); }

  TempFolder m_folder;
  ProductTables m_tables;
};

// Attenuation: exact columns and blocks, the closed last interval, means between columns and
// between blocks, with the value 1000·row + 100·block² + column².
TEST_F(ProductTablesTest, Attenuation) {
  WriteAll();
  ASSERT_TRUE(de100_database(m_tables, 0, Folder()));
  struct Case {
    int line;
    int band;
    float s, L;
    float expected;
  } cases100[] = {
      {__LINE__, 250, 40, 500, 2001},      // column 2 exactly, block 1
      {__LINE__, 250, 30, 500, 2000},      // first column
      {__LINE__, 250, 100, 500, 2049},     // last column through the closed last interval
      {__LINE__, 250, 95, 500, 2042.5f},   // mean of the 90 and 100 mm columns
      {__LINE__, 250, 35, 500, 2000.5f},   // mean of the 30 and 40 mm columns
      {__LINE__, 63, 30, 750, 50},         // mean of blocks 1 and 2
      {__LINE__, 63, 30, 1000, 100},       // inner block exactly
      {__LINE__, 63, 30, 2750, 2050},      // mean of blocks 5 and 6
      {__LINE__, 8000, 100, 3000, 9549},   // last band, last column, last block
      {__LINE__, 1000, 95, 750, 4092.5f},  // mean of four cells
      {__LINE__, 125, 40, 499, 0},         // below the length range: no result
      {__LINE__, 125, 40, 3001, 0},        // above it
      {__LINE__, 100, 40, 1000, 0},        // not a band
  };
  for (const auto& c : cases100) {
    SCOPED_TRACE(c.line);
    EXPECT_FLOAT_EQ(de100_value(m_tables, c.band, c.s, c.L), c.expected);
  }

  ASSERT_TRUE(de200_database(m_tables, 0, Folder()));
  Case cases200[] = {
      {__LINE__, 250, 60, 500, 2000},      // first column
      {__LINE__, 250, 70, 500, 2000.5f},   // mean of the 60 and 80 mm columns
      {__LINE__, 250, 80, 500, 2001},      // column 2 exactly
      {__LINE__, 250, 190, 500, 2042.5f},  // mean of the 180 and 200 mm columns
      {__LINE__, 250, 200, 3000, 4549},    // last column, last block
  };
  for (const auto& c : cases200) {
    SCOPED_TRACE(c.line);
    EXPECT_FLOAT_EQ(de200_value(m_tables, c.band, c.s, c.L), c.expected);
  }
}

// Pressure drop: velocity rows 2..20 m/s, gap columns, length blocks; rails take 80 %.
// Cell value 10000·block² + 100·row² + column².
TEST_F(ProductTablesTest, PressureDrop) {
  WriteAll();
  ASSERT_TRUE(dp100_database(m_tables, 0, Folder()));
  ASSERT_TRUE(dp200_database(m_tables, 0, Folder()));
  struct Case {
    int line;
    int d, rails;
    float v, s, L;
    float expected;
  } cases[] = {
      {__LINE__, 100, 0, 2, 30, 500, 0},
      {__LINE__, 100, 0, 4, 30, 500, 100},             // row 2 exactly
      {__LINE__, 100, 0, 3, 30, 500, 50},              // mean of the 2 and 4 m/s rows
      {__LINE__, 100, 0, 19, 30, 500, 7250},           // mean of the 18 and 20 m/s rows
      {__LINE__, 100, 0, 20, 100, 3000, 258149},       // last row, column and block
      {__LINE__, 100, 0, 2, 95, 500, 42.5f},           // mean of the 90 and 100 mm columns
      {__LINE__, 100, 0, 2, 30, 750, 5000},            // mean of blocks 1 and 2
      {__LINE__, 100, 0, 3, 95, 750, 5092.5f},         // mean of eight cells
      {__LINE__, 100, 1, 3, 95, 750, 5092.5f * 0.8f},  // rails
      {__LINE__, 100, 7, 20, 100, 3000, 206519.2f},    // any non-zero rails value
      {__LINE__, 200, 0, 2, 70, 500, 0.5f},            // mean of the 60 and 80 mm columns
      {__LINE__, 200, 0, 2, 200, 500, 49},             // last column
      {__LINE__, 200, 0, 20, 200, 3000, 258149},
      {__LINE__, 100, 0, 10, 50, 499, -1},  // outside the lengths: nothing written
      {__LINE__, 200, 0, 10, 100, 3000.5f, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    float dp = -1;
    if (c.d == 100)
      dp100_value(m_tables, dp, c.rails, c.v, c.s, c.L);
    else
      dp200_value(m_tables, dp, c.rails, c.v, c.s, c.L);
    EXPECT_FLOAT_EQ(dp, c.expected);
  }
}

// Air-flow noise along gap and velocity, at a face area of 1 m² (no correction). Rows
// 40, 46 / 55, 61 / 70, 76 dB at 5 / 10 / 20 m/s for s1 / s2, plus the column number.
TEST_F(ProductTablesTest, FlowNoiseAlongGapAndVelocity) {
  WriteAll();
  ASSERT_TRUE(sg100_database(m_tables, Folder()));
  ASSERT_TRUE(sg200_database(m_tables, Folder()));
  struct Case {
    int line;
    int d, band;
    float v, s;
    float expected;
  } cases[] = {
      {__LINE__, 100, 0, 5, 50, 40},        // LwA column
      {__LINE__, 100, 63, 10, 100, 62},     // 10 m/s, s2, column 1
      {__LINE__, 100, 8000, 20, 50, 78},    // 20 m/s, s1, column 8
      {__LINE__, 100, 0, 10, 75, 58},       // mean of s1 and s2
      {__LINE__, 100, 0, 5, 30, 37.6f},     // gap line extended below s1
      {__LINE__, 100, 0, 7.5f, 50, 47.5f},  // between 5 and 10 m/s
      {__LINE__, 100, 0, 2, 50, 31},        // 5-10 m/s line extended below 5 m/s
      {__LINE__, 100, 0, 3, 100, 40},
      {__LINE__, 100, 0, 10, 50, 55},  // upper segment with weight 0
      {__LINE__, 100, 0, 15, 50, 62.5f},
      {__LINE__, 100, 0, 20, 100, 76},
      {__LINE__, 100, 1000, 10, 50, 60},  // column 5
      {__LINE__, 200, 0, 10, 150, 58},    // d = 200: s1 = 100, s2 = 200
      {__LINE__, 200, 250, 2, 100, 34},
      {__LINE__, 100, 100, 10, 50, 0},  // not a band
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    float lw = c.d == 100 ? sg100_value(m_tables, c.band, c.v, c.s, 1000, 1000)
                          : sg200_value(m_tables, c.band, c.v, c.s, 1000, 1000);
    EXPECT_NEAR(lw, c.expected, 1e-4);
  }
}

// The face-area correction on a table of constant 20 dB, at and beside its breakpoints; a
// level below 0 after the correction gives 0.
TEST_F(ProductTablesTest, FlowNoiseFaceAreaCorrection) {
  Write("sg100.dat", FlowNoiseText([](int, int) { return 20.0; }));
  ASSERT_TRUE(sg100_database(m_tables, Folder()));
  struct Case {
    int line;
    float B, H;
    float expected;
  } cases[] = {
      {__LINE__, 130, 300, 20.1f},      // 0.039 m², the smallest silencer
      {__LINE__, 333, 300, 20.1f},      // 0.0999 m²
      {__LINE__, 250, 400, 10},         // 0.1 m²: jump to -10
      {__LINE__, 400, 400, 11.6f},      // 0.16 m²: -10 + 0.06 · 26.67
      {__LINE__, 500, 500, 14},         // 0.25 m²: -6
      {__LINE__, 500, 1000, 17},        // 0.5 m²: -3
      {__LINE__, 1000, 750, 18.5f},     // 0.75 m²
      {__LINE__, 1000, 1000, 20},       // 1 m²: 0
      {__LINE__, 1500, 1000, 21.5f},    // 1.5 m²
      {__LINE__, 2000, 1000, 23},       // 2 m²: +3
      {__LINE__, 1999, 2000, 24.998f},  // just below 4 m²: +5
      {__LINE__, 2000, 2000, 26},       // 4 m²: jump to +6
      {__LINE__, 3200, 1800, 26},       // 5.76 m², the largest silencer
      {__LINE__, 3996, 2500, 26},       // 9.99 m²
      {__LINE__, 4000, 2500, 30},       // 10 m²: jump to +10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(sg100_value(m_tables, 0, 10, 50, c.B, c.H), c.expected, 1e-4);
  }

  Write("sg100.dat", FlowNoiseText([](int, int) { return 5.0; }));
  ASSERT_TRUE(sg100_database(m_tables, Folder()));
  EXPECT_EQ(sg100_value(m_tables, 0, 10, 50, 250, 400), 0);          // 5 - 10 dB
  EXPECT_NEAR(sg100_value(m_tables, 0, 10, 50, 500, 500), 0, 1e-6);  // 5 - 6 dB
  EXPECT_NEAR(sg100_value(m_tables, 0, 10, 50, 1000, 1000), 5, 1e-6);
}

// Every intermediate value is held as a 32-bit float, not only the result: with the fixture
// above these points give a last digit other than a calculation carried through in double
// (worked out by rounding e, f, X, Y, F, G, g and l to single precision step by step).
TEST_F(ProductTablesTest, IntermediatesAreHeldAsFloats) {
  WriteAll();
  ASSERT_TRUE(ReadProductTables(m_tables, 100, 0, Folder()));
  struct DeCase {
    int line;
    int band;
    float s, L;
    float expected;
  } de[] = {
      {__LINE__, 63, 33, 700, 40.30000305175781f},      // double throughout: 40.29999923706055
      {__LINE__, 8000, 33, 1234, 7240.69970703125f},    // 7240.7001953125
      {__LINE__, 63, 97.3f, 1234, 285.8899841308594f},  // 285.8900146484375
  };
  for (const auto& c : de) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(de100_value(m_tables, c.band, c.s, c.L), c.expected);
  }
  struct DpCase {
    int line;
    int rails;
    float v, s, L;
    float expected;
  } dp[] = {
      {__LINE__, 0, 3.3f, 33, 700, 4065.2998046875f},      // 4065.300048828125
      {__LINE__, 0, 19.9f, 97.3f, 700, 12060.490234375f},  // 12060.4892578125
      {__LINE__, 1, 3.3f, 33, 700, 3252.23974609375f},     // 3252.239990234375
  };
  for (const auto& c : dp) {
    SCOPED_TRACE(c.line);
    float value = -1;
    dp100_value(m_tables, value, c.rails, c.v, c.s, c.L);
    EXPECT_EQ(value, c.expected);
  }
  struct SgCase {
    int line;
    float v, s, B;
    float expected;
  } sg[] = {
      {__LINE__, 7.7f, 37, 1000, 46.53999710083008f},      // 1 m²; 46.540000915527344
      {__LINE__, 2.2f, 97.3f, 1000, 37.275997161865234f},  // 37.2760009765625
      {__LINE__, 3.3f, 61.1f, 1500, 37.73200225830078f},   // 1.5 m², +1.5 dB; 37.731998443603516
  };
  for (const auto& c : sg) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(sg100_value(m_tables, 0, c.v, c.s, c.B, 1000), c.expected);
  }
}

// The series digit picks the file: 0 reads "...2.dat", any other value "...3.dat".
TEST_F(ProductTablesTest, SeriesSelectsTheFile) {
  for (const char* d : {"100", "200"}) {
    Write(std::string("de") + d + "2.dat",
          BlocksText(kBandCount, [](int, int, int) { return 12; }));
    Write(std::string("de") + d + "3.dat",
          BlocksText(kBandCount, [](int, int, int) { return 13; }));
    Write(std::string("dp") + d + "2.dat",
          BlocksText(kVelocityRows, [](int, int, int) { return 22; }));
    Write(std::string("dp") + d + "3.dat",
          BlocksText(kVelocityRows, [](int, int, int) { return 23; }));
  }
  struct Case {
    int line;
    int series;
    float de, dp;
  } cases[] = {
      {__LINE__, 0, 12, 22}, {__LINE__, 1, 13, 23}, {__LINE__, 2, 13, 23}, {__LINE__, -1, 13, 23}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    float dp = 0;
    ASSERT_TRUE(de100_database(m_tables, c.series, Folder()));
    ASSERT_TRUE(dp100_database(m_tables, c.series, Folder()));
    EXPECT_EQ(de100_value(m_tables, 500, 50, 1000), c.de);
    dp100_value(m_tables, dp, 0, 10, 50, 1000);
    EXPECT_EQ(dp, c.dp);
    ASSERT_TRUE(de200_database(m_tables, c.series, Folder()));
    ASSERT_TRUE(dp200_database(m_tables, c.series, Folder()));
    EXPECT_EQ(de200_value(m_tables, 500, 100, 1000), c.de);
    dp200_value(m_tables, dp, 0, 10, 100, 1000);
    EXPECT_EQ(dp, c.dp);
  }
}

// Remarks after the numbers, labels on the lines between blocks, LF line ends, numbers
// running on over a line end and a missing last line end read as the plain layout does.
TEST_F(ProductTablesTest, ReadsTheLegacyLayoutLoosely) {
  struct Case {
    int line;
    std::string text;
  } cases[] = {
      {__LINE__, BlocksText(kBandCount, Attenuation, "L = next block", "   dB remark")},
      {__LINE__, BlocksText(kBandCount, Attenuation, "", "", "\n")},
      {__LINE__, BlocksText(kBandCount, Attenuation, "", "", "\n")
                     .substr(0, BlocksText(kBandCount, Attenuation, "", "", "\n").size() - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Write("de1002.dat", c.text);
    m_tables = {};
    ASSERT_TRUE(de100_database(m_tables, 0, Folder()));
    EXPECT_EQ(de100_value(m_tables, 8000, 100, 3000), 9549);
    EXPECT_EQ(de100_value(m_tables, 250, 40, 1000), 2101);
  }

  // One row written over two lines: the stream reading takes the numbers where they stand.
  std::string wrapped;
  for (int r = 0; r < kFlowNoiseRows; ++r) {
    wrapped += platform::Format("%.1f %.1f %.1f %.1f\n", FlowNoise(r, 0), FlowNoise(r, 1),
                                FlowNoise(r, 2), FlowNoise(r, 3));
    wrapped += platform::Format("  %.1f %.1f %.1f %.1f %.1f remark\n", FlowNoise(r, 4),
                                FlowNoise(r, 5), FlowNoise(r, 6), FlowNoise(r, 7), FlowNoise(r, 8));
  }
  Write("sg100.dat", wrapped);
  ASSERT_TRUE(sg100_database(m_tables, Folder()));
  EXPECT_FLOAT_EQ(sg100_value(m_tables, 8000, 20, 100, 1000, 1000), 84);
}

// A missing, short or malformed file is refused with a message naming it; the table keeps
// what it held.
TEST_F(ProductTablesTest, RefusesMissingShortAndMalformedFiles) {
  WriteAll();
  ASSERT_TRUE(de100_database(m_tables, 0, Folder()));
  ASSERT_TRUE(dp100_database(m_tables, 0, Folder()));
  ASSERT_TRUE(sg100_database(m_tables, Folder()));
  const ProductTables before = m_tables;

  std::string full = BlocksText(kBandCount, Attenuation);
  std::string sg = FlowNoiseText(FlowNoise);
  struct Case {
    int line;
    const char* file;
    std::string text;  // empty: no file at all
    std::string message;
  } cases[] = {
      {__LINE__, "de1002.dat", "",
       "Error: Can not open the product table !\n%: No such file or directory"},
      {__LINE__, "de1002.dat", "\r\n",
       "Error: The product table is too short !\n%: the file ends before line 1 of 53"},
      {__LINE__, "de1002.dat", full.substr(0, full.rfind("\r\n", full.size() - 3) + 2),
       "Error: The product table is too short !\n%: the file ends before line 53 of 53"},
      {__LINE__, "de1002.dat", ReplaceLine(full, 12, "2 3 4 n/a 6 7 8 9"),
       "Error: The product table holds text where a number belongs !\n%: line 12"},
      {__LINE__, "de1002.dat", "1 2 3 4 5 6 7 8.5\r\n" + full,
       "Error: The product table holds an invalid number !\n%: line 1 holds a fraction"},
      {__LINE__, "de1002.dat", "1 2 3 4 5 6 7 3000000000\r\n" + full,
       "Error: The product table holds an invalid number !\n%: line 1 holds a number out of range"},
      {__LINE__, "dp1002.dat", FirstLines(BlocksText(kVelocityRows, Pressure), 4),
       "Error: The product table is too short !\n%: the file ends before line 5 of 65"},
      {__LINE__, "sg100.dat", sg.substr(0, sg.size() - 8),
       "Error: The product table is too short !\n%: the file ends before line 6 of 6"},
      {__LINE__, "sg100.dat", "1e39" + sg.substr(5),
       "Error: The product table holds an invalid number !\n%: line 1 holds a number out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string path = File(c.file);
    std::filesystem::remove(path);
    if (!c.text.empty()) Write(c.file, c.text);
    std::string name = c.file;
    auto read = name == "sg100.dat"    ? sg100_database(m_tables, Folder())
                : name == "dp1002.dat" ? dp100_database(m_tables, 0, Folder())
                                       : de100_database(m_tables, 0, Folder());
    ASSERT_FALSE(read);
    std::string expected = c.message;
    expected.replace(expected.find('%'), 1, path);
    EXPECT_EQ(read.error().message, expected);
    EXPECT_EQ(m_tables.AttenuationTable, before.AttenuationTable);
    EXPECT_EQ(m_tables.PressureDropTable100, before.PressureDropTable100);
    EXPECT_EQ(m_tables.FlowNoiseTable100, before.FlowNoiseTable100);
  }
}

// A pipe would block the reader and an endless or huge file would fill the memory: both are
// refused at once, naming the file.
TEST_F(ProductTablesTest, RefusesWhatIsNoRegularFileOrTooLarge) {
  std::filesystem::remove(File("de1002.dat"));
  air_testing::TempFolder pipes;
  const std::string pipe = pipes.MakePipe("de1002.dat");
  auto read = de100_database(m_tables, 0, pipes.Path());
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().message,
            "Error: Can not open the product table !\n" + pipe + ": it is not a regular file");

  Write("sg100.dat", FlowNoiseText(FlowNoise) + std::string(platform::kLargestTextFile, ' '));
  read = sg100_database(m_tables, Folder());
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().message,
            "Error: Can not open the product table !\n" + File("sg100.dat") + ": File too large");
}

// The tables of one thickness are read together or not at all.
TEST_F(ProductTablesTest, ReadsTheTablesOfAThicknessTogether) {
  WriteAll();
  ASSERT_TRUE(ReadProductTables(m_tables, 200, 1, Folder()));
  EXPECT_FLOAT_EQ(de200_value(m_tables, 250, 70, 500), 2000.5f);
  EXPECT_NE(m_tables.PressureDropTable200, PressureDropCells{});
  EXPECT_NE(m_tables.FlowNoiseTable200, FlowNoiseCells{});
  EXPECT_EQ(m_tables.PressureDropTable100, PressureDropCells{});

  const ProductTables before = m_tables;
  std::filesystem::remove(File("sg100.dat"));
  auto read = ReadProductTables(m_tables, 100, 0, Folder());
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().message.find(File("sg100.dat")), std::string::npos);
  EXPECT_EQ(m_tables.PressureDropTable100, before.PressureDropTable100);
  EXPECT_EQ(m_tables.AttenuationTable, before.AttenuationTable);

  EXPECT_TRUE(ReadProductTables(m_tables, 150, 0, Folder()));  // no thickness: nothing read
  EXPECT_EQ(m_tables.AttenuationTable, before.AttenuationTable);
}

}  // namespace
}  // namespace product_tables_test
}  // namespace rq
