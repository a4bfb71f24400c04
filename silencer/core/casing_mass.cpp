/*
 * Chooses the sheet pieces for a silencer casing, then adds up the mass of the casing and the
 * parts fitted to it. tm_project clears the pieces and calls SearchLayout, which tries sheet
 * widths from wide to narrow and, at each width, the kanal_limit functions in table order until
 * one returns 1. The pieces that function wrote feed the casing mass; the other terms use only the
 * dimensions and option flags. When no layout fits, the pieces stay zero and the sum goes on
 * without them.
 */
#include "silencer/core/casing_mass.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/core/text.h"

namespace rq {
namespace {

constexpr double kSteelDensity = 8e-6;  // kg/mm³
constexpr float kSheetWidthStep = 5;    // mm
constexpr int kSheetWidths = 101;       // U0, U0 - 5, ..., U0 - 500
constexpr float kRemainderLimit = 0;    // upper limit of the remainder piece of layout 13
constexpr float kSectionLength = 250;   // mm, the splitters' sections

float F(double value) { return platform::ToStoredFloat(value); }

// Both helpers stop at 8, so a count such as 9 is neither odd nor even here, and kanal_limit1 to
// kanal_limit3 reject it.
bool Odd(int n) { return n == 1 || n == 3 || n == 5 || n == 7; }
bool Even(int n) { return n == 2 || n == 4 || n == 6 || n == 8; }

// Writes the pieces (width, count) from the first entry on; returns 1 (the layout fits).
int Fill(CasingPieces& pieces, std::initializer_list<std::pair<float, int>> list) {
  // Entries beyond the list keep their old values, so the caller has to clear the pieces
  // beforehand.
  int i = 0;
  for (const auto& [width, count] : list) {
    pieces.CasingPiece_Width[i] = width;
    pieces.CasingPiece_Count[i] = count;
    ++i;
  }
  return 1;
}

// The starting sheet width for length L; 0 when L has none.
float StartingSheetWidth(float L) {
  // Ranges exclude their lower end and include the upper one: L = 1000 gives 1990, and anything
  // just above it gives 990.
  if (L > 250 && L <= 1000) return 1990;
  if (L > 1000 && L <= 2000) return 990;
  if (L > 2000 && L <= 2500) return 1240;
  if (L > 2500 && L <= 3000) return 1490;
  return 0;
}

using Layout = int (*)(CasingPieces&, int, float, float, float, float, float, float);
// The order is a priority: at a given sheet width the first layout that fits wins. kanal_limit8
// repeats the one-piece test without a parity condition, so it also takes counts outside 1 to 8.
constexpr Layout kLayouts[] = {kanal_limit1,  kanal_limit2,  kanal_limit3,
                               kanal_limit8,  kanal_limit9,  kanal_limit10,
                               kanal_limit11, kanal_limit12, kanal_limit13};

void SearchLayout(CasingPieces& pieces, int n, float d, float B, float H, float L, float s) {
  const float start = StartingSheetWidth(L);
  if (start == 0) return;
  // Width is the outer loop, so a wider sheet with a late layout beats a narrower one with an
  // early layout. From 1990 the steps end at 1490.
  for (int step = 0; step < kSheetWidths; ++step) {
    const float U = F(start - double(kSheetWidthStep) * step);
    for (Layout layout : kLayouts) {
      if (layout(pieces, n, U, d, B, H, L, s) == 1) return;
    }
  }
}

// Adds `term` to the partial sum, held as a 32-bit float.
void Add(float& sum, double term) { sum = F(sum + term); }

}  // namespace

int kanal_limit1(CasingPieces& pieces, int n, float U, float, float B, float H, float, float) {
  // B = 500 and H = 300 give 1000 + 600 + 30 = 1630, which fits when U is at least that. The
  // unnamed parameters are there for the shared Layout signature.
  const float whole = F(2.0 * B + 2.0 * H + 30);
  if (!Odd(n) || !(whole <= U)) return 0;
  return Fill(pieces, {{whole, 1}});
}

int kanal_limit2(CasingPieces& pieces, int n, float U, float, float B, float H, float, float) {
  const float whole = F(2.0 * B + 2.0 * H + 30);
  if (!Even(n) || !(whole <= U)) return 0;
  return Fill(pieces, {{whole, 1}});
}

int kanal_limit3(CasingPieces& pieces, int n, float U, float, float B, float H, float, float) {
  const float half = F(double(B) + H + 30);
  // The piece may be at most 100 mm narrower than the sheet. B = 500 and H = 300 give 830, so U
  // from 830 to 930 fits.
  if (!Even(n) || !(F(U - 100.0) <= half && half <= U)) return 0;
  return Fill(pieces, {{half, 2}});
}

int kanal_limit8(CasingPieces& pieces, int, float U, float, float B, float H, float, float) {
  const float whole = F(2.0 * B + 2.0 * H + 30);
  if (!(whole <= U)) return 0;
  return Fill(pieces, {{whole, 1}});
}

int kanal_limit9(CasingPieces& pieces, int, float U, float, float B, float H, float, float) {
  // The second piece is what U leaves of 2B + 2H + 60. The bounds on U keep it between 100 mm and
  // H - 20.
  if (!(F(2.0 * B + H + 80) <= U && U <= F(2.0 * B + 2.0 * H - 40))) return 0;
  return Fill(pieces, {{U, 1}, {F(2.0 * B + 2.0 * H + 60 - U), 1}});
}

int kanal_limit10(CasingPieces& pieces, int, float U, float, float B, float H, float, float) {
  // At the lower bound both pieces measure B + H + 30. A wider U shrinks the second one, down to B
  // + 80.
  if (!(F(double(B) + H + 30) <= U && U <= F(double(B) + 2.0 * H - 20))) return 0;
  return Fill(pieces, {{U, 1}, {F(2.0 * B + 2.0 * H + 60 - U), 1}});
}

int kanal_limit11(CasingPieces& pieces, int, float U, float, float B, float H, float, float) {
  // Two pairs share the outline, and each pair adds up to B + H + 60. The upper bound on U leaves
  // at least 100 mm for the second width.
  if (!(F(double(B) + 80) <= U && U <= F(double(B) + H - 40))) return 0;
  return Fill(pieces, {{U, 2}, {F(double(B) + H + 60 - U), 2}});
}

int kanal_limit12(CasingPieces& pieces, int, float U, float, float B, float H, float, float) {
  // The third piece takes the rest after two sheets of width U, again between 100 mm and H - 20.
  if (!(F(double(B) + H / 2.0 + 55) <= U && U <= F(double(B) + H - 5))) return 0;
  return Fill(pieces, {{U, 1}, {U, 1}, {F(2.0 * B + 2.0 * H + 90 - 2.0 * U), 1}});
}

int kanal_limit13(CasingPieces& pieces, int n, float U, float, float B, float H, float, float) {
  // Unlike Even, this test also accepts even counts above 8.
  if (n % 2 != 0) return 0;
  if (!(F(B / 2.0 + 55) <= U && U <= F(B / 2.0 + H / 2.0 - 20))) return 0;
  const float remainder = F(double(B) + H - 1890);
  if (!(remainder >= 0 && remainder <= kRemainderLimit)) return 0;
  return Fill(pieces, {{U, 2}, {U, 2}, {remainder, 2}});
}

void tm_project(CasingPieces& pieces, float& mass, int n, float d, float B, float H, float L,
                float s, int series, int perforated, int foil, int screen, int rails) {
  pieces = CasingPieces{};
  SearchLayout(pieces, n, d, B, H, L, s);

  // L = 1100 gives 4 whole sections, so N = 4n and J = 4n * 3 = 12n.
  const double k = std::floor(double(L) / kSectionLength);  // whole 250 mm sections
  const double N = n * k;
  const double J = 4.0 * n * (k - 1);

  double casing = 0;
  for (int i = 0; i < 5; ++i) {
    if (pieces.CasingPiece_Width[i] == 0) continue;
    // One piece 1630 mm wide at L = 1000 adds 1630 * 990 * 8e-6, about 12.9 kg.
    casing += double(pieces.CasingPiece_Count[i]) * pieces.CasingPiece_Width[i] * (L - 10.0) * 1.0 *
              kSteelDensity;
  }
  casing += J * (H - 7.0) * 38 * 1.0 * kSteelDensity;
  if (H > 960) casing += 4.0 * n * (L - 7.0) * 48 * 1.0 * kSteelDensity;
  // The casing terms are summed in double and rounded once. From here on Add rounds after each
  // term, so merging or reordering terms can change the last digits.
  float sum = F(casing);

  if (rails) {
    const double railWidth = d == 100 ? 181 : 323;
    Add(sum, 2.0 * n * railWidth * (H - 5.0) * 0.8 * kSteelDensity);
  }
  // This term is added when series is zero, while the perforated, screen and foil terms are added
  // when their flag is nonzero.
  if (series == 0) Add(sum, N * 243 * (H - 7.0) * 0.5 * kSteelDensity);
  if (perforated) Add(sum, 3 * N * 243 * (H - 7.0) * 1e-6);
  if (screen) Add(sum, 2.72 * N * 243 * (H - 7.0) * 1e-6);
  if (foil) Add(sum, 0.095 * 2 * N * (243.0 + d) * (H - 7.0) * 1e-6);
  if (d != 100) Add(sum, 1.132 * N * (H - 5.0) / 955);
  Add(sum, 1.477 * N * (H - 5.0) / 955);
  Add(sum, 0.9452 * 4 * (double(B) + H - 70) * 0.01);
  if (B > 1000 && H > 1000 && L > 1000) Add(sum, 1.36 * 2 * (double(B) + H + 70) * 0.01);
  // L = 1000 gives floor(920 / 300) + 1 = 4. With rails, H = 500 gives floor(460 / 250) + 1 = 2;
  // without them q is 0.
  const double p = std::floor((L - 80.0) / 300) + 1;
  const double q = rails ? std::floor((H - 40.0) / 250) + 1 : 0;
  Add(sum, 0.02 * 4 * n * (p + q));
  Add(sum, 0.02 * n * J);
  Add(sum, 0.108 * 8);
  mass = sum;
}

}  // namespace rq
