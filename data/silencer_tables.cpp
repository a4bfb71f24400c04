// Sample tables of the splitter silencers RQ-2 and RQ-3: attenuation, pressure drop and
// air-flow noise for splitters of d = 100 and 200 mm, in the text layouts the silencer program
// reads (no header; CR LF line ends; the line between two blocks is empty).
//
// Grids: lengths L = 500, 1000, ..., 3000 mm (blocks); gaps s = 30, 40, ..., 100 mm for
// d = 100 and 60, 80, ..., 200 mm for d = 200 (columns); bands 63 ... 8000 Hz; velocities
// between the splitters v = 2, 4, ..., 20 m/s. σ = s / (s + d) is the share of the face that is
// open to the air.
//
// Attenuation De (de<d><k>.dat, whole dB), per band:
//   x  = a · shape_d(band) · series(band) · (d / s)^p · L / 1000 m
//   De = Dmax · (1 − exp(−x / Dmax))
// Attenuation per metre is a = 22 dB/m at s = d and grows as the gap narrows (p = 0.9); the
// band shape peaks in the middle bands, one octave lower for the thick splitters; Dmax = 55 dB
// stands for the flanking transmission that caps every real silencer, so long and narrow
// silencers level off. RQ-3 splitters have a resonator backing that adds low-frequency
// attenuation (×1.30 at 63 Hz down to ×1.05 at 500 Hz).
//
// Pressure drop Δp (dp<d><k>.dat, whole Pa):
//   Δp = ζ · ρ/2 · v²,  ζ = 0.5 · (1 − σ) + (1 − σ)² + λ · L / (2 s)
// the entry contraction and the exit expansion of the splitter rows plus friction along
// passages of hydraulic diameter 2 s; ρ = 1.2 kg/m³, λ = 0.025 for RQ-2 and 0.032 for the
// perforated facing of RQ-3.
//
// Air-flow noise Lw (sg<d>.dat, for a face of 1 m²; the program corrects for other areas):
//   Lw(band) = 60 dB + 50 · log10(v / 10 m/s) + 10 · log10(σ / 0.5) + spectrum_d(band)
// The spectrum falls towards the high bands, the thick splitters' a little lower in frequency.
// The bands are rounded to whole dB and LwA is the A-weighted sum of the rounded bands, to
// 0.1 dB(A). Rows: (5 m/s, s1), (5, s2), (10, s1), (10, s2), (20, s1), (20, s2) with
// s1, s2 = 50, 100 mm (d = 100) or 100, 200 mm (d = 200); columns LwA, 63 ... 8000 Hz.
//
// Ranking value (pb<d>.dat, one decimal), the cost-like figure by which the search lists its
// variants, lowest first; per splitter count n, height H and length L (no blank line between
// the 11 blocks L = 500, 750, ..., 3000 mm; rows H = 300, 450, 600, 900, 1200 mm and, for
// d = 200, 1500 and 1800 mm; columns n = 1..8):
//   value = c0 + cn · n + cs · (d / 100) · n · H · L + cc · 2 · (H + n · (d + s_typ)) · L
// with H and L in m: a fixed part, a part per splitter, the splitters' absorbent face and the
// casing's sheet, whose width takes a typical gap s_typ = 0.65 · d.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "data/generator.h"
#include "platform/core/text.h"

namespace sample_data {
namespace {

constexpr int kBands = 8;
constexpr int kBlocks = 6;
constexpr int kColumns = 8;
constexpr int kVelocityRows = 10;
constexpr const char* kLineEnd = "\r\n";

constexpr double kAWeighting[kBands] = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};

struct Thickness {
  int d;                    // mm
  double s0, ds;            // gap columns, mm
  double s1, s2;            // gaps of the air-flow noise rows, mm
  double shape[kBands];     // attenuation by band, 1 at the peak
  double spectrum[kBands];  // air-flow noise by band, dB
};

constexpr Thickness kThicknesses[] = {
    {100,
     30,
     10,
     50,
     100,
     {0.12, 0.25, 0.50, 0.85, 1.00, 0.90, 0.60, 0.40},
     {0, -2, -4, -7, -10, -14, -19, -25}},
    {200,
     60,
     20,
     100,
     200,
     {0.22, 0.42, 0.75, 1.00, 0.95, 0.70, 0.45, 0.30},
     {1, -1, -4, -8, -12, -16, -21, -27}},
};

struct Series {
  int digit;                    // file name digit: 2 = RQ-2, 3 = RQ-3
  double lowFrequency[kBands];  // attenuation factor of the resonator backing
  double friction;              // λ
};

constexpr Series kSeries[] = {
    {2, {1, 1, 1, 1, 1, 1, 1, 1}, 0.025},
    {3, {1.30, 1.25, 1.15, 1.05, 1, 1, 1, 1}, 0.032},
};

// Attenuation model.
constexpr double kAttenuationPerMetre = 22;  // dB/m at s = d, at the band of the peak
constexpr double kGapExponent = 0.9;
constexpr double kMaxAttenuation = 55;  // dB, flanking limit

// Pressure-drop model.
constexpr double kAirDensity = 1.2;  // kg/m³

// Ranking model.
constexpr int kRankingBlocks = 11;
constexpr double kRankingHeights[] = {300, 450, 600, 900, 1200, 1500, 1800};  // mm
constexpr double kRankingFixed = 50;
constexpr double kRankingPerSplitter = 40;
constexpr double kRankingSplitterFace = 30;  // per m² of one splitter face at d = 100 mm
constexpr double kRankingCasing = 20;        // per m² of casing sheet
constexpr double kTypicalGapShare = 0.65;

// Air-flow noise model.
constexpr double kNoiseAt10 = 60;         // dB at 10 m/s, σ = 0.5, 1 m², before the spectrum
constexpr double kVelocityExponent = 50;  // dB per decade of velocity
constexpr double kNoiseVelocities[] = {5, 10, 20};

double Length(int block) { return 500.0 * (block + 1); }
double Gap(const Thickness& t, int column) { return t.s0 + t.ds * column; }
double OpenShare(const Thickness& t, double s) { return s / (s + t.d); }
long Whole(double x) { return std::lround(x); }

double Attenuation(const Thickness& t, const Series& series, int band, double s, double L) {
  double x = kAttenuationPerMetre * t.shape[band] * series.lowFrequency[band] *
             std::pow(t.d / s, kGapExponent) * L / 1000;
  return kMaxAttenuation * (1 - std::exp(-x / kMaxAttenuation));
}

double PressureDrop(const Thickness& t, const Series& series, double v, double s, double L) {
  double sigma = OpenShare(t, s);
  double zeta = 0.5 * (1 - sigma) + (1 - sigma) * (1 - sigma) + series.friction * L / (2 * s);
  return zeta * kAirDensity / 2 * v * v;
}

double FlowNoise(const Thickness& t, int band, double v, double s) {
  return kNoiseAt10 + kVelocityExponent * std::log10(v / 10) +
         10 * std::log10(OpenShare(t, s) / 0.5) + t.spectrum[band];
}

double RankingValue(int d, int n, double H, double L) {
  const double h = H / 1000, l = L / 1000;
  const double width = n * (d + kTypicalGapShare * d) / 1000;
  return kRankingFixed + kRankingPerSplitter * n + kRankingSplitterFace * (d / 100.0) * n * h * l +
         kRankingCasing * 2 * (h + width) * l;
}

// One line of whole numbers, each right-aligned in `width`, one blank between two.
std::string WholeLine(const long (&cells)[kColumns], int width) {
  std::string line;
  for (int j = 0; j < kColumns; ++j) {
    if (j > 0) line += ' ';
    line += platform::Format("%*ld", width, cells[j]);
  }
  return line + kLineEnd;
}

std::string AttenuationFile(const Thickness& t, const Series& series) {
  std::string text;
  for (int k = 0; k < kBlocks; ++k) {
    if (k > 0) text += kLineEnd;
    for (int band = 0; band < kBands; ++band) {
      long cells[kColumns];
      for (int j = 0; j < kColumns; ++j) {
        cells[j] = Whole(Attenuation(t, series, band, Gap(t, j), Length(k)));
      }
      text += WholeLine(cells, 2);
    }
  }
  return text;
}

std::string PressureDropFile(const Thickness& t, const Series& series) {
  std::string text;
  for (int k = 0; k < kBlocks; ++k) {
    if (k > 0) text += kLineEnd;
    for (int i = 0; i < kVelocityRows; ++i) {
      long cells[kColumns];
      for (int j = 0; j < kColumns; ++j) {
        cells[j] = Whole(PressureDrop(t, series, 2.0 * (i + 1), Gap(t, j), Length(k)));
      }
      text += WholeLine(cells, 4);
    }
  }
  return text;
}

std::string FlowNoiseFile(const Thickness& t) {
  std::string text;
  for (double v : kNoiseVelocities) {
    for (double s : {t.s1, t.s2}) {
      long bands[kBands];
      double weighted = 0;
      for (int band = 0; band < kBands; ++band) {
        bands[band] = Whole(FlowNoise(t, band, v, s));
        weighted += std::pow(10.0, (static_cast<double>(bands[band]) + kAWeighting[band]) / 10);
      }
      text += platform::Format("%4.1f", 10 * std::log10(weighted));
      for (long level : bands) text += platform::Format(" %3ld", level);
      text += kLineEnd;
    }
  }
  return text;
}

std::string RankingFile(const Thickness& t) {
  const int rows = t.d == 100 ? 5 : 7;
  std::string text;
  for (int k = 0; k < kRankingBlocks; ++k) {
    for (int r = 0; r < rows; ++r) {
      for (int n = 1; n <= kColumns; ++n) {
        if (n > 1) text += ' ';
        text +=
            platform::Format("%6.1f", RankingValue(t.d, n, kRankingHeights[r], 250.0 * (k + 2)));
      }
      text += kLineEnd;
    }
  }
  return text;
}

// Replaces `folder` + `name` by `text` through a temporary file, checking every write.
platform::Result<void> WriteText(const std::string& folder, const std::string& name,
                                 const std::string& text) {
  std::string path = folder + name;
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return platform::Fail(path + ": cannot write");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return platform::Fail(path + ": cannot write: " + ec.message());
  }
  return {};
}

}  // namespace

platform::Result<void> WriteSilencerTables(const std::string& folder) {
  for (const Thickness& t : kThicknesses) {
    if (auto done = WriteText(folder, platform::Format("sg%d.dat", t.d), FlowNoiseFile(t)); !done) {
      return done;
    }
    if (auto done = WriteText(folder, platform::Format("pb%d.dat", t.d), RankingFile(t)); !done) {
      return done;
    }
    for (const Series& series : kSeries) {
      std::string suffix = platform::Format("%d%d.dat", t.d, series.digit);
      if (auto done = WriteText(folder, "de" + suffix, AttenuationFile(t, series)); !done) {
        return done;
      }
      if (auto done = WriteText(folder, "dp" + suffix, PressureDropFile(t, series)); !done) {
        return done;
      }
    }
  }
  return {};
}

}  // namespace sample_data
