#include "silencer/core/casing_mass.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace rq {
namespace casing_mass_test {
namespace {

using Pieces = std::vector<std::pair<float, int>>;  // (width, count) of the filled entries

Pieces Filled(const CasingPieces& pieces) {
  Pieces filled;
  for (int i = 0; i < kCasingPieceKinds; ++i) {
    if (pieces.CasingPiece_Count[i] != 0) {
      filled.emplace_back(pieces.CasingPiece_Width[i], pieces.CasingPiece_Count[i]);
    }
  }
  return filled;
}

struct Geometry {
  int n;
  float d, B, H, L, s;
  int series, perforated, foil, screen, rails;
};

// Worked examples of the estimate: the layout each finds and the mass in kg to 0.1 kg.
TEST(CasingMass, WorkedExamples) {
  struct Case {
    int line;
    Geometry g;
    Pieces pieces;
    float mass;
  };
  const Case cases[] = {
      // U0 = 990; layout 11 at once.
      {__LINE__, {4, 100, 800, 600, 1500, 100, 0, 0, 0, 0, 0}, {{990, 2}, {470, 2}}, 144.3f},
      // U0 = 1990; nothing at 1990 and 1985, layout 10 at 1980.
      {__LINE__, {4, 100, 800, 600, 800, 100, 0, 0, 0, 0, 0}, {{1980, 1}, {880, 1}}, 96.5f},
      // No layout at any width: the casing pieces add nothing; H > 960 adds the side rails.
      {__LINE__, {5, 100, 1000, 1000, 1500, 100, 0, 0, 0, 0, 0}, {}, 202.6f},
      // All four options: layout 9 at 1990; p = 4, q = 3.
      {__LINE__, {3, 100, 600, 600, 1000, 100, 0, 1, 1, 1, 1}, {{1990, 1}, {470, 1}}, 105.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Geometry& g = c.g;
    CasingPieces pieces;
    pieces.CasingPiece_Width.fill(7);  // stale entries of an earlier estimate
    pieces.CasingPiece_Count.fill(7);
    float mass = -1;
    tm_project(pieces, mass, g.n, g.d, g.B, g.H, g.L, g.s, g.series, g.perforated, g.foil, g.screen,
               g.rails);
    EXPECT_EQ(Filled(pieces), c.pieces);
    EXPECT_NEAR(mass, c.mass, 0.05);
  }
}

// The widest sheet width wins, and at that width the lowest layout number; the length picks
// the starting width at its class edges.
TEST(CasingMass, LayoutByLengthClassAndSheetWidth) {
  struct Case {
    int line;
    Geometry g;
    Pieces pieces;
  };
  const Case cases[] = {
      // Layout 10 at U0 = 1240 although layout 3 would fit at a narrower width.
      {__LINE__, {2, 100, 400, 500, 2500, 100, 0, 0, 0, 0, 0}, {{1240, 1}, {620, 1}}},
      // n = 4, B = 800, H = 600: layout 11 takes U itself for 880 <= U <= 1360.
      {__LINE__, {4, 100, 800, 600, 1000, 100, 0, 0, 0, 0, 0}, {{1980, 1}, {880, 1}}},
      {__LINE__, {4, 100, 800, 600, 1001, 100, 0, 0, 0, 0, 0}, {{990, 2}, {470, 2}}},
      {__LINE__, {4, 100, 800, 600, 2000, 100, 0, 0, 0, 0, 0}, {{990, 2}, {470, 2}}},
      {__LINE__, {4, 100, 800, 600, 2001, 100, 0, 0, 0, 0, 0}, {{1240, 2}, {220, 2}}},
      // U0 = 1490: layout 3 (n even) before layout 10, which fits there too.
      {__LINE__, {4, 100, 800, 600, 3000, 100, 0, 0, 0, 0, 0}, {{1430, 2}}},
      // Nothing at 990 .. 965; layout 9 at 960.
      {__LINE__, {1, 100, 200, 300, 1500, 100, 0, 0, 0, 0, 0}, {{960, 1}, {100, 1}}},
      // One piece round the casing for a small section: layout 1 (n odd), 2 (n even).
      {__LINE__, {3, 100, 200, 300, 800, 100, 0, 0, 0, 0, 0}, {{1030, 1}}},
      {__LINE__, {2, 100, 200, 300, 800, 100, 0, 0, 0, 0, 0}, {{1030, 1}}},
      // B + H = 1890 mm with n even: layout 13 at U = 925, its third piece of width 0.
      {__LINE__, {2, 100, 1000, 890, 1500, 100, 0, 0, 0, 0, 0}, {{925, 2}, {925, 2}, {0, 2}}},
      // A length without a starting sheet width searches no layout.
      {__LINE__, {4, 100, 800, 600, 250, 100, 0, 0, 0, 0, 0}, {}},
      {__LINE__, {4, 100, 800, 600, 3001, 100, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Geometry& g = c.g;
    CasingPieces pieces;
    float mass = 0;
    tm_project(pieces, mass, g.n, g.d, g.B, g.H, g.L, g.s, g.series, g.perforated, g.foil, g.screen,
               g.rails);
    EXPECT_EQ(Filled(pieces), c.pieces);
  }
}

}  // namespace
}  // namespace casing_mass_test
}  // namespace rq
